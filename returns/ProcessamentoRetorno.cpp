/*
 * Runs one return file through a reader and leaves the matched records as rows in Q_Retorno. Two
 * scope guards frame the work: one copies the screen's state, which reader and run then change,
 * and writes it back on leaving; the other keeps the data set's controls disabled while rows are
 * posted. leRetorno drives the reading and hands each row to a callback. An exception empties the
 * rows and passes on, while a refused file ends in a warning and Abort.
 */
#include "returns/ProcessamentoRetorno.h"

#include "hostapi/TProcessamentoRetorno.h"
#include "platform/core/errors.h"
#include "platform/core/notices.h"
#include "returns/ArquivoRetorno.h"
#include "returns/LeituraRetorno.h"
#include "returns/LocalizadorBanco.h"

#include <array>

namespace skorv::retorno {

namespace {

const QString kAvisoRemessa = QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");

// Whatever happens, the screen ends up showing the state the run reached.
class EstadoDaTela {
public:
    // The copy starts from the screen's present values, so whatever the reader leaves alone is
    // written back unchanged.
    explicit EstadoDaTela(TProcessamentoRetorno& tela) : tela_(tela)
    {
        estado.TipoConfirmacao = tela.TipoConfirmacao;
        estado.legenda = tela.Label8.Caption;
        estado.processaHabilitado = tela.b_processa.Enabled;
    }
    ~EstadoDaTela() { escreve(); }
    EstadoDaTela(const EstadoDaTela&) = delete;
    EstadoDaTela& operator=(const EstadoDaTela&) = delete;

    void escreve()
    {
        tela_.TipoConfirmacao = estado.TipoConfirmacao;
        tela_.Label8.Caption = estado.legenda;
        tela_.b_processa.Enabled = estado.processaHabilitado;
    }

    EstadoTela estado;

private:
    TProcessamentoRetorno& tela_;
};

void esvaziaResultado(skorv::db::DataSet& linhas)
{
    linhas.close();
    linhas.open();
    if (!linhas.isEmpty())
        linhas.deleteRecord();
}

// Posts the rows as the reader builds them. An error on the way (a
// malformed line found only when its row is built, a database error) takes
// the rows already posted away again: the host never sees half a file.
class Postagem {
public:
    // The fields are looked up by name once here, so that posta can reach them by column number
    // for each row.
    explicit Postagem(skorv::db::MemDataSet& linhas) : linhas_(linhas)
    {
        for (int c = 0; c < TLinhaRetorno::QuantidadeColunas; ++c)
            campos_[size_t(c)] = &linhas.fieldByName(TLinhaRetorno::nome(TLinhaRetorno::Coluna(c)));
        linhas_.disableControls();
    }
    ~Postagem() { linhas_.enableControls(); }
    Postagem(const Postagem&) = delete;
    Postagem& operator=(const Postagem&) = delete;

    void posta(int id, const ValoresLinha& v)
    {
        linhas_.append();
        campos_[TLinhaRetorno::ID]->setValue(double(id));
        for (int c = 0; c < TLinhaRetorno::QuantidadeColunas; ++c) {
            // ID comes from the `id` argument alone. A column not set is skipped and keeps what
            // append gave it.
            if (c == TLinhaRetorno::ID || !v.definida(TLinhaRetorno::Coluna(c)))
                continue;
            // Emptying a column that the new row holds empty changes nothing.
            if (v.nula(TLinhaRetorno::Coluna(c)) && campos_[size_t(c)]->isNull())
                continue;
            campos_[size_t(c)]->setValue(v.valor(TLinhaRetorno::Coluna(c)));
        }
        linhas_.post();
    }
    void desfaz() { linhas_.emptyDataSet(); }

private:
    skorv::db::MemDataSet& linhas_;
    std::array<skorv::db::Field*, TLinhaRetorno::QuantidadeColunas> campos_{};
};

} // namespace

void ProcessaRetorno(TProcessamentoRetorno& tela, LeitorRetorno& leitor, LocalizadorItens& localizador)
{
    EstadoDaTela tela_(tela);
    EstadoTela& estado = tela_.estado;

    leitor.inicio(estado);
    esvaziaResultado(tela.Q_Retorno);
    const ArquivoRetorno arquivo(tela.Edit2.Text);
    bool lido = false;
    {
        // The inner block ends the posting early: controls are enabled again before the warning or
        // the move to the first row.
        Postagem postagem(tela.Q_Retorno);
        try {
            lido = leRetorno(arquivo, leitor, localizador, estado,
                             [&postagem](int id, const ValoresLinha& v) { postagem.posta(id, v); });
        } catch (...) {
            postagem.desfaz();
            throw;
        }
    }
    if (!lido) {
        // Written before the warning, so that the screen already shows the reached state; the
        // destructor later writes the same values again.
        tela_.escreve();
        skorv::notify(skorv::NoticeKind::Warning, kAvisoRemessa);
        skorv::Abort();
    }
    tela.Q_Retorno.first();
}

void ProcessaRetorno(TProcessamentoRetorno& tela, LeitorRetorno& leitor)
{
    LocalizadorBanco localizador(leitor.etiqueta(), tela.Q_LocalizaPagamento);
    ProcessaRetorno(tela, leitor, localizador);
}

} // namespace skorv::retorno
