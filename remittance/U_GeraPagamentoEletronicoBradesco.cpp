#include "remittance/U_GeraPagamentoEletronicoBradesco.h"

#include "frame/Rotinas.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/clock.h"
#include "platform/core/money.h"
#include "platform/db/dataset.h"
#include "remittance/ArquivoRemessa.h"
#include "remittance/CamposRemessa.h"
#include "remittance/LeiautePagfor500.h"
#include "remittance/Modalidade.h"
#include "remittance/RemessaPagamento.h"
#include "remittance/Texto1252.h"
#include "remittance/ValoresItem.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

using namespace remessa;

namespace {

const QString kConta = QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");

// The amounts of one item as this layout writes them.
struct Valores {
    double acrescimos = 0;
    double deducoes = 0;
};

// What both the checks and the detail record decide by, read once per item.
// The modality is a view of the item's row: valid while the item is fixed.
struct Item {
    Texto1252 m;
    bool titulo = false;
    bool b237 = false;
    Valores v;
    double valorBruto = 0;
};

bool tipoTitulo(const ItemRemessa& it) { return Aparado(it.texto1252("tipo")) == "D"; }

bool banco237(const ItemRemessa& it) { return it.valor("codigo_banco_fornecedor") == 237; }

// The item's amounts, and its gross amount as they read it.
void valoresDoItem(const ItemRemessa& it, const QDate& pagamento, const QDate& hoje, Item& d)
{
    const DadosValoresItem dados = LeDadosValoresItem(it);
    const ValoresItem v = CalculaValoresItem(dados, pagamento, hoje);
    d.valorBruto = dados.valorBruto;
    d.v = {v.acrescimos(), v.deducoes()};
    if (d.titulo && d.m == "31" && it.valor("valor_documento") == 0)
        d.v = {};
}

// What the item is (modality, title, supplier's bank), before its amounts.
Item cabecaDoItem(const ItemRemessa& it)
{
    Item d;
    d.m = it.texto1252("modalidade_pagamento");
    d.titulo = tipoTitulo(it);
    d.b237 = banco237(it);
    return d;
}

// The item as the record reads it.
Item leItem(const ItemRemessa& it, const QDate& pagamento, const QDate& hoje)
{
    Item d = cabecaDoItem(it);
    valoresDoItem(it, pagamento, hoje, d);
    return d;
}

// The checks of one item, in their order; what they read the record reads too.
void verificaItem(RemessaPagamento& run, bool validaInscricao)
{
    const ItemRemessa& it = run.item();
    Item d = cabecaDoItem(it);
    const Texto1252& m = d.m;
    const bool titulo = d.titulo;
    const bool b237 = d.b237;
    const bool agencia = it.vazio("codigo_agencia_fornecedor");
    const bool digitoAgencia = it.vazio("digito_agencia_fornecedor");
    const bool conta = it.vazio("conta_corrente");
    const bool digitoConta = it.vazio("digito_conta_corrente");

    if (titulo)
        run.VerificaTituloLiquidado();
    if (titulo && validaInscricao)
        run.VerificaCpfCnpj();
    const bool temModalidade = run.VerificaModalidade();
    if (ModalidadeEm(m, {"03", "07", "08", "31"}) && it.vazio("codigo_banco_fornecedor"))
        run.LogItem(QStringLiteral("Código banco fornecedor incorreto!"));
    if (m == "31" && b237 && (agencia || digitoAgencia || conta || digitoConta))
        run.LogItem(kConta);
    if (m == "02" && (agencia || digitoAgencia))
        run.LogItem(QStringLiteral("Verifique a Agencia e dígito da Agência!"));
    if (ModalidadeEm(m, {"01", "05"}) && (agencia || digitoAgencia || conta || digitoConta))
        run.LogItem(kConta);
    if (ModalidadeEm(m, {"03", "07", "08"}) && (agencia || conta || digitoConta))
        run.LogItem(QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"));
    if (m == "31" && b237 && it.vazio("carteira"))
        run.LogItem(QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    if (m == "31" && b237 && it.vazio("nosso_numero"))
        run.LogItem(
            QStringLiteral("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    if (titulo && m == "01" && ModalidadeEm(it.texto1252("tipo_documento"), {"01", "03"})
        && !RemessaPagamento::NumeroTituloValido(it.texto1252("numero_titulo")))
        run.LogItem(QStringLiteral("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de "
                                   "título não é válido!"));
    if (m == "31") {
        const Texto1252 chave = Aparado(it.texto1252(b237 ? "nosso_numero" : "campo_livre"));
        if (chave.tamanho() < 5 || it.vazio("DIGITO_CODIGO_BARRA") || it.vazio("CODIGO_INDICE"))
            run.LogItem(QStringLiteral("A leitura do código de barras ou o preenchimento da linha digitável não ficou "
                                       "correto!"));
        if (it.vazio("fator_vencimento"))
            run.LogItem(
                QStringLiteral("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    }

    // What the layout cannot carry is refused here rather than written as a
    // record of the wrong length.
    if (temModalidade && !ModalidadeEm(m, {"01", "02", "03", "05", "07", "08", "30", "31"}))
        run.RecusaModalidade(QStringLiteral("PAGFOR 500"));
    run.VerificaData("data_vencimento");
    valoresDoItem(it, run.DataPagamento(), skorv::clock::today(), d);
    run.VerificaValorNaoNegativo(d.valorBruto);
    if (titulo)
        run.VerificaValorNaoNegativo(m == "31" ? it.valor("valor_documento")
                                               : d.valorBruto - d.v.acrescimos + d.v.deducoes);
}

Texto1252 bytes(std::string_view literal) { return Texto1252::deBytes(literal); }

Texto1252 brancos(int n)
{
    static constexpr std::string_view kBrancos = "                                        ";
    return Texto1252::deBytes(kBrancos.substr(0, std::size_t(n)));
}

// T(x, n) of CamposRemessa.h: cut, unaccented, upper-cased and blank-filled.
Texto1252 texto(const Texto1252& valor, int largura)
{
    return BrancosADireita(MaiusculasSemAcentos(valor, largura), largura);
}

Texto1252 informacaoComplementar(const ItemRemessa& it, const Item& d)
{
    const Texto1252& m = d.m;
    if (m == "02")
        return texto(it.texto1252("Instrucao"), 40);
    if (ModalidadeEm(m, {"03", "07", "08"}))
        return Junta(Junta(Junta(texto(it.texto1252("campo_livre"), 1), bytes("000000")),
                           Junta(ZerosAEsquerda(it.texto1252("finalidade_doc"), 2),
                                 ZerosAEsquerda(it.texto1252("tipo_conta_titulo_pagar"), 2))),
                     brancos(29));
    if (m == "31")
        return Junta(Junta(BrancosADireita(Maiusculas(Esquerda(it.texto1252("campo_livre"), 25)), 25),
                           Junta(Esquerda(it.texto1252("DIGITO_CODIGO_BARRA"), 1),
                                 Esquerda(it.texto1252("CODIGO_INDICE"), 1))),
                     brancos(13));
    if (m == "30" && !d.b237)
        return Junta(Junta(Junta(texto(it.texto1252("campo_livre"), 25),
                                 BrancosADireita(Esquerda(it.texto1252("DIGITO_CODIGO_BARRA"), 1), 1)),
                           Junta(BrancosADireita(Esquerda(it.texto1252("MOEDA"), 1), 1),
                                 BrancosADireita(it.texto1252("RECONHECIMENTO_DIVIDA"), 2))),
                     Junta(BrancosADireita(it.texto1252("CODIGO_MOTIVO_ALEGACAO"), 4), brancos(7)));
    return brancos(40);
}

void escreveHeader(const RemessaPagamento& run)
{
    const ItemRemessa& p = run.parametro();
    const QDateTime agora = skorv::clock::now();
    RegistroRemessa r(ArquivoRemessa, pagfor500::Header);
    r(QStringLiteral("0"))(p.texto("identificacao_empresa"))(QStringLiteral("2"))(FormataDigitos15(p.texto("cnpj_empresa")))
        (Texto(p.texto("razao_social_empresa"), 40))(QStringLiteral("20"))(QStringLiteral("1"))
        (run.cabecalho().texto("numero_pagamento"))(QString())(YYYYMMDD(agora.date()))(HHNNSS(agora.time()))
        (QString())(QString())(QString())(QStringLiteral("0"))(QString())(QString())(QString())(QStringLiteral("000001"));
    r.fim();
}

// What every detail record takes from the run's header and parameters.
struct Cabecalho {
    Texto1252 dataArquivo;
    Texto1252 contaComplementar;
};

Cabecalho cabecalhoDe(const RemessaPagamento& run)
{
    return {run.cabecalho().texto1252("Data_Pagamento_Arquivo"), run.parametro().texto1252("conta_complementar")};
}

// The detail record of the item `it` reads, numbered `contador`. Values go
// straight into the record, without named copies in between.
void detalhe(RegistroRemessa& r, const ItemRemessa& it, const Cabecalho& c, const Item& d, qint64 contador)
{
    const Texto1252& m = d.m;
    const bool titulo = d.titulo;
    const Valores& v = d.v;
    const Texto1252 vazio = Texto1252();

    const bool semFavorecido = it.nulo("RAZAO_SOCIAL_FAVORECIDO");
    const bool fisica = it.texto1252(semFavorecido ? "tipo_pessoa" : "tipo_pessoa_favorecido") == "F";
    const bool bancoProprio = ModalidadeEm(m, {"01", "02", "05"});
    const bool bancoFornecedor = !bancoProprio && ModalidadeEm(m, {"03", "07", "08", "30", "31"});
    const bool comConta = ModalidadeEm(m, {"01", "03", "05", "07", "08"}) || (m == "31" && d.b237);
    const bool soAgencia = !comConta && m == "02";
    const bool cobranca237 = m == "31" && d.b237;
    const bool documento01 = titulo && m == "01";
    const qint64 valorDocumento =
        !titulo    ? 0
        : m == "31" ? it.centavos("valor_documento")
                    : skorv::money::toCents(d.valorBruto - v.acrescimos + v.deducoes);

    r(bytes("1"))(bytes(fisica ? "1" : "2"))
        (fisica ? it.texto1252(semFavorecido ? "cpf_fornecedor" : "cpf_favorecido")
                : FormataDigitos(it.texto1252(semFavorecido ? "cgc_fornecedor" : "cnpj_favorecido"), 15))
        // T(x, 30) and T(x, 40) without the blanks, which their fields add alike.
        (MaiusculasSemAcentos(it.texto1252(semFavorecido ? "razao_social_fornecedor" : "razao_social_favorecido"), 30))
        (semFavorecido ? MaiusculasSemAcentos(it.texto1252("endereco_fornecedor"), 40) : vazio)
        (semFavorecido ? Esquerda(FormataDigitos(it.texto1252("cep_fornecedor"), 8), 8) : vazio)
        (bancoProprio ? bytes("237") : bancoFornecedor ? it.texto1252("codigo_banco_fornecedor") : vazio)
        (comConta || soAgencia ? it.texto1252("codigo_agencia_fornecedor") : bytes("00000"))
        (comConta   ? it.texto1252("digito_agencia_fornecedor")
         : soAgencia ? ZerosAEsquerda(it.texto1252("digito_agencia_fornecedor"), 1)
                     : bytes(" "))
        (comConta ? it.texto1252("conta_corrente") : bytes("0000000000000"))
        (comConta ? Esquerda(Junta(Aparado(it.texto1252("digito_conta_corrente")), bytes("  ")), 2) : bytes("  "))
        (m == "30" ? Aparado(it.texto1252("codigo_rastreamento"))
                   : Aparado(Junta(it.texto1252("tipo"), it.texto1252("sequencial_item_pagamento"))))
        (cobranca237 ? it.texto1252("carteira") : vazio)
        (cobranca237 ? it.texto1252("nosso_numero") : vazio)
        (vazio)
        (it.texto1252("data_vencimento"))
        (it.texto1252("data_emissao"))
        (it.nulo("data_desconto") && v.deducoes > 0 ? it.texto1252("data_vencimento") : it.texto1252("data_desconto"))
        (bytes("0"))
        (m == "31" ? it.texto1252("fator_vencimento") : vazio)
        (titulo ? EmDigitos(valorDocumento) : bytes("0000000000"))
        (EmDigitos(skorv::money::toCents(d.valorBruto)))
        (v.deducoes > 0 ? EmDigitos(skorv::money::toCents(v.deducoes)) : vazio)
        (!(v.deducoes > 0) && v.acrescimos > 0 ? EmDigitos(skorv::money::toCents(v.acrescimos)) : vazio);
    // The type read once: the document number depends on it.
    const Texto1252 tipoDocumento = !titulo ? bytes("01") : documento01 ? it.texto1252("tipo_documento") : bytes("04");
    r(tipoDocumento)
        (documento01 && ModalidadeEm(tipoDocumento, {"01", "03"})
             ? SemAcentos(NumeroDocumento(it.texto1252("numero_titulo")))
             : vazio)
        (vazio)(m)(c.dataArquivo)
        (vazio)(bytes("01"))(vazio)
        (bytes(m == "30" ? "5" : "0"))
        (bytes("00"))(it.texto1252("hora_consulta_saldo"))
        (vazio)(vazio)(vazio)(vazio)(bytes(" "))(bytes(" "))
        (informacaoComplementar(it, d))
        (bytes("00"))(Aparado(SemAcentos(it.texto1252("numero_titulo"))))
        (vazio)
        (bytes(it.texto1252("origem") == "L" ? "00298" : "00000"))
        (bytes(" "))
        (ModalidadeEm(m, {"01", "05"}) ? it.texto1252("tipo_conta") : vazio)
        (c.contaComplementar)
        (vazio)
        (EmDigitos(contador));
}

// Writes the detail record of the current item; its gross amount.
double escreveDetalhe(const RemessaPagamento& run, qint64 contador)
{
    const Item d = leItem(run.item(), run.DataPagamento(), skorv::clock::today());
    RegistroRemessa r(ArquivoRemessa, pagfor500::Detalhe);
    detalhe(r, run.item(), cabecalhoDe(run), d, contador);
    r.fim();
    return d.valorBruto;
}

void escreveTrailer(const TControleRemessa& controle, double contador)
{
    RegistroRemessa r(ArquivoRemessa, pagfor500::Trailer);
    r(QStringLiteral("9"))(Contagem(contador, 6))(Centavos(controle.SomaValoresRemessa))(QString())
        (Contagem(QuantidadeTitulosRemessa + 2, 6));
    r.fim();
}

// The detail lines of the items that passed the checks, each with its
// item's gross amount, for the write pass to put into the file as they are.
// The check pass notes the fetched row of every item; the lines are then
// built from those rows on several threads at once, this one included, each
// with a reader of its own; nothing else touches the items meanwhile. An
// item whose line could not be built (not a fetched row, or an error) is
// built again while the file is written, where it fails as it always did.
class Detalhes {
public:
    Detalhes() = default;
    Detalhes(const Detalhes&) = delete;
    Detalhes& operator=(const Detalhes&) = delete;
    ~Detalhes() { QObject::disconnect(releitura_); }

    /// Notes the row of the current item, which has just passed its checks.
    void guarda(const RemessaPagamento& run)
    {
        if (esquecidos_)
            return;
        // The lines belong to the rows read now: read again or changed
        // before they are written, they are all built again.
        if (!releitura_)
            releitura_ = QObject::connect(&run.item().dados(), &skorv::db::DataSet::dataSetChanged, [this] {
                esquecidos_ = true;
                linhas_.clear();
                partes_.clear();
                fonte_.reset();
            });
        Linha l;
        int linha = -1;
        auto fonte = run.item().LinhaFixa(linha);
        if (fonte && !fonte_)
            fonte_ = fonte;
        if (fonte && fonte == fonte_)
            l.linha = linha;
        linhas_.push_back(l);
    }

    /// Builds the lines of the rows noted.
    void constroi(const RemessaPagamento& run)
    {
        if (esquecidos_ || !fonte_ || linhas_.empty())
            return;
        Cabecalho cabecalho;
        try {
            cabecalho = cabecalhoDe(run);
        } catch (...) {
            // Every line is built while the file is written, where the
            // error comes up as it always did.
            return;
        }
        const QDate pagamento = run.DataPagamento();
        const QDate hoje = skorv::clock::today();
        const std::size_t n = linhas_.size();
        const std::size_t nucleos = std::max(1U, std::thread::hardware_concurrency());
        const std::size_t partes = std::clamp<std::size_t>(n / kItensPorParte, 1, std::min<std::size_t>(nucleos, 8));
        partes_.assign(partes, QByteArray());
        // The readers are made here: each connects to the data set.
        std::vector<std::unique_ptr<ItemRemessa>> leitores;
        for (std::size_t p = 0; p < partes; ++p)
            leitores.push_back(std::make_unique<ItemRemessa>(run.item().dados()));
        const auto constroiParte = [&](std::size_t p) noexcept {
            const std::size_t de = n * p / partes;
            const std::size_t ate = n * (p + 1) / partes;
            const ItemRemessa& it = *leitores[p];
            QByteArray& bytes = partes_[p];
            for (std::size_t i = de; i < ate; ++i) {
                Linha& l = linhas_[i];
                if (l.linha < 0)
                    continue;
                try {
                    it.FixaNaLinha(fonte_, l.linha);
                    const Item d = leItem(it, pagamento, hoje);
                    // The header is line 1, so the items are numbered from 2
                    // in the order both passes walk them.
                    RegistroRemessa r(pagfor500::Detalhe);
                    detalhe(r, it, cabecalho, d, qint64(i) + 2);
                    const std::string_view linha = r.bytes();
                    if (bytes.isEmpty())
                        bytes.reserve(qsizetype(ate - i) * qsizetype(linha.size()));
                    l.inicio = bytes.size();
                    bytes.append(linha.data(), qsizetype(linha.size()));
                    l.parte = int(p);
                    l.tamanho = qsizetype(linha.size());
                    l.valorBruto = d.valorBruto;
                } catch (...) {
                    l.tamanho = -1;
                }
            }
            it.Larga();
        };
        std::vector<std::thread> ajudantes;
        std::size_t comAjudante = 1;
        try {
            for (; comAjudante < partes; ++comAjudante)
                ajudantes.emplace_back(constroiParte, comAjudante);
        } catch (const std::system_error&) {
            // No more threads: the parts left are built here.
        }
        constroiParte(0);
        for (std::size_t p = comAjudante; p < partes; ++p)
            constroiParte(p);
        for (std::thread& t : ajudantes)
            t.join();
    }

    /// Writes the line of the item `i` into the file with its gross amount;
    /// false when there is none.
    bool escreve(std::size_t i, double& valorBruto) const
    {
        if (i >= linhas_.size() || linhas_[i].tamanho < 0)
            return false;
        const Linha& l = linhas_[i];
        ArquivoRemessa.escreveBytes(partes_[std::size_t(l.parte)].constData() + l.inicio, l.tamanho);
        ArquivoRemessa.fimDeLinha();
        valorBruto = l.valorBruto;
        return true;
    }

private:
    // A part of the items at least this large is worth a thread.
    static constexpr std::size_t kItensPorParte = 256;
    struct Linha {
        int linha = -1; // the item's row in fonte_; -1: built while writing
        int parte = 0;
        qsizetype inicio = 0;
        qsizetype tamanho = -1; // -1: not built
        double valorBruto = 0;
    };
    std::shared_ptr<const skorv::db::RowSource> fonte_;
    std::vector<QByteArray> partes_;
    std::vector<Linha> linhas_;
    QMetaObject::Connection releitura_;
    bool esquecidos_ = false;
};

} // namespace

void GeraPagamentoEletronicoBradesco(TLotePagamentoEletronico** lote, TControleRemessa* controle)
{
    RemessaPagamento run(**lote, *controle, QStringLiteral("/*PRG #7326*/"));
    Detalhes detalhes;
    run.VerificaItens([&detalhes](RemessaPagamento& r, bool validaInscricao) {
        verificaItem(r, validaInscricao);
        detalhes.guarda(r);
    });
    auto& itens = run.lote().Q_Arquivo;
    if (run.SemItens())
        return;
    detalhes.constroi(run);

    run.PreparaArquivo();
    run.AbreArquivo();
    // The error goes to the host as it is: no file check, no booking.
    run.EscreveEContabiliza([&] {
        itens.first();
        controle->SomaValoresRemessa = 0;
        controle->ValorTotalRemessa = run.item().valor("valor_total");
        qint64 contador = 1;
        escreveHeader(run);
        QuantidadeTitulosRemessa = 0;
        for (std::size_t i = 0; !itens.eof(); itens.next(), ++i) {
            ++contador;
            double valorBruto = 0;
            if (!detalhes.escreve(i, valorBruto)) {
                ItemRemessa::Fixacao fixo(run.item());
                valorBruto = escreveDetalhe(run, contador);
                fixo.Solta();
            }
            controle->SomaValoresRemessa += valorBruto;
            ++QuantidadeTitulosRemessa;
        }
        ++contador;
        escreveTrailer(*controle, double(contador));
    }, false);
}
