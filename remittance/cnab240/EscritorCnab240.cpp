#include "remittance/cnab240/EscritorCnab240.h"

#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/money.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "remittance/ArquivoRemessa.h"

#include <utility>

namespace remessa::cnab240 {

namespace {

bool palavraEm(const QString& texto, qsizetype i, QLatin1StringView palavra)
{
    if (texto.mid(i, palavra.size()).compare(palavra, Qt::CaseInsensitive) != 0)
        return false;
    const auto separa = [&](qsizetype k) { return k < 0 || k >= texto.size() || !texto[k].isLetterOrNumber(); };
    return separa(i - 1) && separa(i + palavra.size());
}

} // namespace

QString SqlDoLote(const QString& base, const QStringList& filtro)
{
    // The filter goes after the outer query's FROM, before its ORDER BY when
    // the host orders the items.
    qsizetype ordem = -1;
    int nivel = 0;
    for (qsizetype i = 0; i < base.size(); ++i) {
        const QChar c = base[i];
        if (c == u'\'') {
            i = base.indexOf(u'\'', i + 1);
            if (i < 0)
                break;
        } else if (c == u'-' && base.mid(i, 2) == u"--") {
            i = base.indexOf(u'\n', i);
            if (i < 0)
                break;
        } else if (c == u'/' && base.mid(i, 2) == u"/*") {
            i = base.indexOf(QStringLiteral("*/"), i + 2);
            if (i < 0)
                break;
            ++i;
        } else if (c == u'(') {
            ++nivel;
        } else if (c == u')') {
            --nivel;
        } else if (nivel == 0 && palavraEm(base, i, QLatin1StringView("ORDER"))) {
            qsizetype k = i + 5;
            while (k < base.size() && base[k].isSpace())
                ++k;
            if (palavraEm(base, k, QLatin1StringView("BY")))
                ordem = i;
        }
    }
    QString corpo = ordem < 0 ? base : base.left(ordem);
    const QString resto = ordem < 0 ? QString() : base.mid(ordem);
    if (!corpo.endsWith(u'\n'))
        corpo += u'\n';
    corpo += filtro.join(u'\n');
    return resto.isEmpty() ? corpo : corpo + u'\n' + resto;
}

namespace {

// The lotes as the host gives them: the rows of its lote groups, and for each
// the batch's items narrowed to the lote's modality and purpose.
class LotesDoHost : public FonteLotes {
public:
    LotesDoHost(TLotePagamentoEletronico& batch, QStringList filtro) : batch_(batch), filtro_(std::move(filtro))
    {
        skorv::db::Query& lotes = batch_.Q_Lote;
        lotes.close();
        lotes.paramByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))
            .setAsFloat(batch_.Q_Pagamento.fieldByName(QStringLiteral("sequencial_pagamento")).asFloat());
        lotes.open();
    }

    bool Proximo(LoteCnab240& lote) override
    {
        skorv::db::Query& lotes = batch_.Q_Lote;
        if (primeiro_)
            lotes.first();
        else
            lotes.next();
        primeiro_ = false;
        if (lotes.eof())
            return false;
        lote.numero = int(grupo_.valor("numero_lote"));
        lote.modalidade = grupo_.aparado("modalidade_pagamento");
        lote.finalidade = grupo_.aparado("finalidade_doc");
        lote.quantidade = int(grupo_.valor("qtde_lotes"));

        skorv::db::Query& itens = batch_.Q_Arquivo;
        itens.close();
        itens.clearSql();
        itens.setSqlText(SqlDoLote(batch_.SQLArquivo, filtro_));
        itens.paramByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))
            .setAsFloat(batch_.Q_Pagamento.fieldByName(QStringLiteral("sequencial_pagamento")).asFloat());
        itens.paramByName(QStringLiteral("DATA_PAGAMENTO"))
            .setAsDateTime(batch_.Q_Pagamento.fieldByName(QStringLiteral("data_pagamento")).asDateTime());
        itens.paramByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(grupo_.texto("modalidade_pagamento"));
        itens.paramByName(QStringLiteral("FINALIDADE_DOC")).setAsString(grupo_.texto("finalidade_doc"));
        itens.open();
        return true;
    }

    skorv::db::DataSet& Itens() override { return batch_.Q_Arquivo; }

private:
    TLotePagamentoEletronico& batch_;
    QStringList filtro_;
    ItemRemessa grupo_{batch_.Q_Lote};
    bool primeiro_ = true;
};

// The file is written in pieces of about this many bytes.
constexpr qsizetype kBloco = 1 << 20;

} // namespace

EscritorCnab240::EscritorCnab240(TLotePagamentoEletronico& lote, TControleRemessa& controle,
                                 const QString& tagPrograma)
    : run_(lote, controle, tagPrograma)
    , controle_(controle)
    , dataPagamento_(run_.DataPagamento())
    , agora_(skorv::clock::now())
{
}

EscritorCnab240::~EscritorCnab240() = default;

bool EscritorCnab240::Titulo() const
{
    return it().aparado("tipo") == u"D";
}

QString EscritorCnab240::ModalidadeItem() const
{
    return it().aparado("modalidade_pagamento");
}

double EscritorCnab240::ValorNoLote() const
{
    return it().valor("VALOR_BRUTO");
}

QStringList EscritorCnab240::FiltroDoLote() const
{
    return {QStringLiteral("WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC"),
            QStringLiteral("  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ")};
}

Registro240 EscritorCnab240::Novo(std::span<const Field> leiaute, const char* nome)
{
    for (const auto& [dados, linha] : linhasVazias_)
        if (dados == leiaute.data())
            return Registro240(leiaute, nome, problemas_, linha);
    linhasVazias_.emplace_back(leiaute.data(), Registro240::LinhaVazia(leiaute));
    return Registro240(leiaute, nome, problemas_, linhasVazias_.back().second);
}

int EscritorCnab240::ProximoDetalhe()
{
    if (primeiroDoItem_)
        primeiroDoItem_ = false;
    else if (SequenciaPorRegistro())
        ++sequencia_;
    return sequencia_;
}

void EscritorCnab240::Grava(const QByteArray& linha)
{
    if (saida_.capacity() < kBloco)
        saida_.reserve(kBloco + 2 * kTamanhoRegistro);
    saida_ += linha;
    saida_ += "\r\n";
    if (saida_.size() >= kBloco)
        Descarrega();
}

void EscritorCnab240::Descarrega()
{
    if (saida_.isEmpty())
        return;
    // The records are in the file's code page already.
    ArquivoRemessa.escreveBytes(std::exchange(saida_, QByteArray()));
}

void EscritorCnab240::GravaDetalhe(const Registro240& registro)
{
    const QByteArray linha = registro.linha();
    if (verificando_)
        return;
    Grava(linha);
    QuantidadeTitulosRemessa += 1;
    controle_.QuantidadeRegistrosRemessa += 1;
    ++contagemLote_;
}

void EscritorCnab240::GravaControle(const Registro240& registro)
{
    const QByteArray linha = registro.linha();
    if (!verificando_)
        Grava(linha);
}

void EscritorCnab240::VerificaFinalidade()
{
    if (finalidadeLogada_ || !it().vazio("finalidade_doc"))
        return;
    finalidadeLogada_ = true;
    run_.LogItem(QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!"));
}

void EscritorCnab240::Executa()
{
    run_.ReabreItens();

    // Every run counts from zero, whatever an earlier run left in the control.
    controle_.SomaValoresRemessa = 0;
    controle_.ValorTotalRemessa = 0;
    controle_.QuantidadeRegistrosControle = 0;
    controle_.QuantidadeRegistrosRemessa = 0;
    QuantidadeTitulosRemessa = 0;
    ErroArquivoRemessa = 0;
    auto& itens = run_.lote().Q_Arquivo;
    if (!itens.isEmpty()) {
        itens.first();
        controle_.ValorTotalRemessa = it().valor("valor_total");
    }

    VerificaItens();
    run_.TestaLog();
    if (run_.SemItens())
        return;

    run_.TestaDiretorio(true);
    AbreArquivo();
    run_.EscreveEContabiliza(
        [this] {
            LotesDoHost lotes(run_.lote(), FiltroDoLote());
            EscreveArquivo(lotes);
        },
        VerificaAposErro());
}

void EscritorCnab240::AbreArquivo()
{
    run_.MontaNomeArquivo();
    run_.ConfirmaArquivoNovo();
    run_.AbreArquivo();
}

void EscritorCnab240::VerificaItens()
{
    run_.CarregaDadosVerificacao(ValidaInscricao());
    auto& itens = run_.lote().Q_Arquivo;
    for (itens.first(); !itens.eof(); itens.next()) {
        finalidadeLogada_ = false;
        VerificaItem();
        const QString modalidade = ModalidadeItem();
        bool escreve = !modalidade.isEmpty();
        VerificaFinalidade();
        if (finalidadeLogada_)
            escreve = false;
        if (escreve && !ModalidadeEscrita(modalidade)) {
            run_.RecusaModalidade(NomeLeiaute());
            escreve = false;
        }
        if (escreve)
            ExperimentaRegistros();
    }
    itens.first();
}

void EscritorCnab240::ExperimentaRegistros()
{
    Problemas problemas;
    problemas_ = &problemas;
    verificando_ = true;
    lote_ = {1, ModalidadeItem(), it().aparado("finalidade_doc"), 1};
    sequencia_ = 1;
    primeiroDoItem_ = true;
    contagemLote_ = 1;
    centavosLote_ = 0;
    const QString chave = lote_.modalidade + u'|' + lote_.finalidade;
    try {
        InicioLote();
        auto cabecalho = problemasCabecalho_.constFind(chave);
        if (cabecalho == problemasCabecalho_.constEnd()) {
            Problemas doCabecalho;
            problemas_ = &doCabecalho;
            try {
                HeaderArquivo();
                HeaderLote();
            } catch (const skorv::EAbort&) {
                throw;
            } catch (const skorv::Exception& e) {
                doCabecalho.adiciona(e.message());
            }
            problemas_ = &problemas;
            cabecalho = problemasCabecalho_.insert(chave, doCabecalho.lista());
        }
        for (const QString& problema : *cabecalho)
            problemas.adiciona(problema);
        CalculaValores();
        Item();
        TrailerLote();
    } catch (const skorv::EAbort&) {
        throw;
    } catch (const skorv::Exception& e) {
        problemas.adiciona(e.message());
    }
    problemas_ = nullptr;
    verificando_ = false;
    for (const QString& problema : problemas.lista())
        run_.LogItem(problema);
}

void EscritorCnab240::EscreveArquivo(FonteLotes& lotes)
{
    contagemLote_ = 1;
    centavosLote_ = 0;
    centavosRemessa_ = 0;
    saida_.clear();
    lote_ = {};
    try {
        bool primeiro = true;
        LoteCnab240 proximo;
        while (lotes.Proximo(proximo)) {
            lote_ = proximo;
            if (primeiro) {
                primeiro = false;
                HeaderArquivo();
                controle_.QuantidadeRegistrosControle += 1;
                controle_.QuantidadeRegistrosRemessa += 1;
            }
            EscreveLote(lotes);
        }
        itens_.reset();
        controle_.QuantidadeRegistrosControle += 1;
        controle_.QuantidadeRegistrosRemessa += 1;
        TrailerArquivo();
        Descarrega();
    } catch (...) {
        // What was built before the error goes to the file all the same.
        itens_.reset();
        try {
            Descarrega();
        } catch (...) {
        }
        throw;
    }
}

void EscritorCnab240::EscreveLote(FonteLotes& lotes)
{
    InicioLote();
    HeaderLote();
    ++contagemLote_;
    controle_.QuantidadeRegistrosControle += 1;
    controle_.QuantidadeRegistrosRemessa += 1;

    skorv::db::DataSet& itens = lotes.Itens();
    itens_.reset();
    itens_.emplace(itens);
    sequencia_ = 0;
    for (itens.first(); !itens.eof(); itens.next()) {
        ++sequencia_;
        primeiroDoItem_ = true;
        CalculaValores();
        Item();
        centavosLote_ += skorv::money::toCents(ValorNoLote());
        centavosRemessa_ += skorv::money::toCents(it().valor("VALOR_BRUTO"));
        controle_.SomaValoresRemessa = double(centavosRemessa_) / 100.0;
    }

    TrailerLote();
    controle_.QuantidadeRegistrosControle += 1;
    controle_.QuantidadeRegistrosRemessa += 1;
    contagemLote_ = 1;
    centavosLote_ = 0;
}

} // namespace remessa::cnab240
