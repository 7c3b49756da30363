/*
 * Turns the rows of Q_Arquivo into a payment file whose detail record depends on the modality
 * code. verificaItem first checks what the record of a modality will need; EscritorUnibanco then
 * writes the header, the detail records through detalhe, and the trailer. valoresDoItem and
 * valorPagamento serve both phases, so the amount checked is worked out in the same way as the
 * amount written. The writer refers to the current row, so moving the cursor changes what it
 * writes. The entry point keeps the counters and sums handed to the trailer and the control
 * object.
 */
#include "remittance/U_GeraPagamentoEletronicoUnibanco.h"

#include "frame/Rotinas.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/clock.h"
#include "remittance/ArquivoRemessa.h"
#include "remittance/CampoControleUnibanco.h"
#include "remittance/CamposRemessa.h"
#include "remittance/LeiauteUnibanco320.h"
#include "remittance/Modalidade.h"
#include "remittance/RemessaPagamento.h"
#include "remittance/ValoresItem.h"

#include <cmath>

using namespace remessa;

namespace {

// These nine codes are the ones detalhe has a branch for. The two lists must change together: a
// code accepted here without a branch there would pass the check and produce no record.
bool modalidadeConhecida(const QString& m)
{
    return ModalidadeEm(m, {u"01", u"02", u"03", u"04", u"05", u"06", u"07", u"30", u"31"});
}

// The favoured bank read as a number; null reads as 0.
double bancoFavorecido(const ItemRemessa& it) { return it.valor("codigo_banco_fornecedor"); }

// A lone dot counts as no value, so a column holding just "." is reported as missing.
bool vazioOuPonto(const ItemRemessa& it, const char* coluna)
{
    const QString t = it.aparado(coluna);
    return t.isEmpty() || t == u".";
}

// Checking and writing both come through here so that they use the same percentage order. Calling
// CalculaValoresItem directly in one of them could make the two amounts differ.
ValoresItem valoresDoItem(const RemessaPagamento& run)
{
    return CalculaValoresItem(LeDadosValoresItem(run.item()), run.DataPagamento(), skorv::clock::today(),
                              OrdemPercentual::PercentualVezesValor);
}

// Takes the additions out of the gross and puts the deductions back: gross 1000, additions 20 and
// deductions 50 give 1000 - 20 + 50 = 1030. The result drops below zero when the additions exceed
// gross plus deductions, which verificaItem tests for.
double valorPagamento(const ItemRemessa& it, const ValoresItem& v)
{
    return it.valor("VALOR_BRUTO") - v.acrescimos() + v.deducoes();
}

// Problems are logged without leaving the function, so a row with several of them gets several
// messages. The first block holds for type D rows; the rest covers other types as well, because
// detalhe picks the record by modality alone.
void verificaItem(RemessaPagamento& run, bool validaInscricao)
{
    const ItemRemessa& it = run.item();
    const QString m = it.texto("modalidade_pagamento");
    if (it.aparado("tipo") == u"D") {
        // Prepared once because the rules for 02, 03 and 04 share this message.
        const QString bancoDeveSer409 =
            QStringLiteral("Para esta modalidade %1 o banco do favorecido deve ser 409-Unibanco!")
                .arg(it.texto("descricao_modalidade"));
        run.VerificaTituloLiquidado();
        if (validaInscricao)
            run.VerificaCpfCnpj();
        if (m == u"02") {
            if (bancoFavorecido(it) != 409)
                run.LogItem(bancoDeveSer409);
            // toInt clears the flag for empty or non-numeric text, so such a code is reported with
            // the same message as a number other than 5 or 7.
            bool numero = false;
            const int camara = it.aparado("codigo_compensacao").toInt(&numero);
            if (!numero || (camara != 5 && camara != 7))
                run.LogItem(QStringLiteral("Para esta modalidade %1 deve ser informado no campo \"Câmaras de "
                                           "Compensação\" a opção DOC ou TED!")
                                .arg(it.texto("descricao_modalidade")));
        }
        if (m == u"03") {
            if (bancoFavorecido(it) != 409)
                run.LogItem(bancoDeveSer409);
            // ordemCredito writes the digits of this column where other records put the title
            // number, so 03 cannot do without it.
            if (vazioOuPonto(it, "numero_titulo_banco"))
                run.LogItem(QStringLiteral("É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro "
                                           "de titulos à pagar!"));
        }
        if (m == u"04" && bancoFavorecido(it) != 409)
            run.LogItem(bancoDeveSer409);
        // boleto and cobranca both write nosso_numero, hence one rule for the two codes.
        if ((m == u"30" || m == u"31") && vazioOuPonto(it, "nosso_numero"))
            run.LogItem(QStringLiteral("É necessário informar o \"Nosso Número\" na modalidade de pagamento!"));
        if (m == u"30") {
            // At most one of these two messages is logged: an empty field is reported as missing,
            // and a filled one is tested for the leading 5 that belongs to another modality.
            if (it.texto("campo_livre").isEmpty())
                run.LogItem(QStringLiteral(
                    "É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!"));
            else if (it.aparado("campo_livre").startsWith(u'5'))
                run.LogItem(QStringLiteral("Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" "
                                           "pois é uma cobrança sem registro!"));
        }
        // boleto writes the bar code data as separate fields, so the columns are tested one by one
        // and the message names the one to fill in.
        if (m == u"31") {
            if (it.vazio("codigo_banco_fornecedor"))
                run.LogItem(
                    QStringLiteral("É necessário informar o \"Código Banco Favorecido\" na modalidade de pagamento!"));
            if (it.vazio("digito_codigo_barra"))
                run.LogItem(
                    QStringLiteral("É necessário informar o \"Dígito do Código de Barra\" na modalidade de pagamento!"));
            if (it.vazio("fator_vencimento"))
                run.LogItem(
                    QStringLiteral("É necessário informar o \"Fator de Vencimento\" na modalidade de pagamento!"));
            if (it.vazio("campo_livre"))
                run.LogItem(QStringLiteral("É necessário informar o \"Campo Livre\" na modalidade de pagamento!"));
            if (it.vazio("valor_documento"))
                run.LogItem(QStringLiteral("É necessário informar o \"Valor Documento\" na modalidade de pagamento!"));
        }
    }
    // The result is kept so that a missing modality is not reported a second time as an unknown
    // one.
    const bool temModalidade = run.VerificaModalidade();

    // What the layout cannot carry is refused here rather than written as a
    // record of the wrong length or with an undefined value.
    if (temModalidade && !modalidadeConhecida(m))
        run.RecusaModalidade(QStringLiteral("UNIBANCO 320"));
    const ValoresItem v = valoresDoItem(run);
    run.VerificaValorNaoNegativo(valorPagamento(it, v));
    // Dates are checked for the modalities that write them: ordemCredito takes the original due
    // date, referencia and boleto the unformatted one.
    if (m == u"03")
        run.VerificaData("DATA_VENCIMENTO_ORIGINAL");
    if (m == u"06" || m == u"31")
        run.VerificaData("data_vencimento_sem_formato");
    // receitaBruta divides by this value. The negated comparison catches zero, negative numbers
    // and NaN alike; dividing by zero would give an infinity or NaN, whose conversion to qint64 is
    // undefined.
    if (m == u"05" && !(it.valor("valor_receita_bruta_acumulada") > 0))
        run.LogItem(QStringLiteral("Para a modalidade 05 é necessário informar o valor da receita bruta acumulada!"));
    // receitaBruta and referencia write the fine and the interest as fields of their own, which
    // the check on the payment amount does not cover.
    if (m == u"05" || m == u"06") {
        run.VerificaValorNaoNegativo(it.valor("MULTA"));
        run.VerificaValorNaoNegativo(it.valor("VALOR_MORA"));
    }
    // semReferencia and cobranca write deductions and additions separately. A negative value could
    // otherwise hide behind a positive payment: gross 100 with additions of -10 gives 110.
    if (m == u"07" || m == u"30") {
        run.VerificaValorNaoNegativo(v.deducoes());
        run.VerificaValorNaoNegativo(v.acrescimos());
    }
    // semReferencia also writes the gross itself, next to the payment amount derived from it.
    if (m == u"07")
        run.VerificaValorNaoNegativo(it.valor("VALOR_BRUTO"));
    // Both records carry the document value; the interest goes into the one for modality 30.
    if (m == u"30" || m == u"31") {
        run.VerificaValorNaoNegativo(it.valor("valor_documento"));
        if (m == u"30")
            run.VerificaValorNaoNegativo(it.valor("VALOR_MORA"));
    }
}

// What every type "2" record and the header take from the paying account.
struct Conta {
    QString agencia;
    QString numero;
    QString digito;
};

// The parts are cut to 4, 6 and 1 characters but not padded here. cobranca, which joins them into
// one text, does its own padding.
Conta contaDaEmpresa(const ItemRemessa& p)
{
    return {p.texto("codigo_agencia").left(4), p.texto("numero_conta").left(6), p.texto("digito_conta").left(1)};
}

// Writes the records of one file. run_ and it_ are references, so the RemessaPagamento must
// outlive the writer, and the caller moves the cursor between calls to detalhe. Account and dates
// are fixed at construction, so the records agree on them even if the day changes during the
// writing.
class EscritorUnibanco {
public:
    explicit EscritorUnibanco(const RemessaPagamento& run)
        : run_(run)
        , it_(run.item())
        , conta_(contaDaEmpresa(run.parametro()))
        , hoje_(DDMMYY(skorv::clock::today()))
        , pagamento_(DDMMYY(run.DataPagamento()))
    {
    }

    void header();
    /// False when the modality has no record (nothing written).
    bool detalhe(const ValoresItem& v, double valor, double contador);
    void trailer(double somaValores, double contador);

private:
    // The fields that open every type "2" record.
    void inicio(RegistroRemessa& r) { r(QStringLiteral("2"))(conta_.agencia)(conta_.numero)(conta_.digito); }
    // Goes into the record and, through controle, into the control field. Both take it from here
    // so that they cannot disagree.
    QString comp() const { return ZerosEsquerda(it_.texto("codigo_compensacao").left(1), 1); }
    QString finalidade() const { return it_.texto("finalidade_doc").left(1); }
    QString banco() const { return ZerosEsquerda(it_.texto("codigo_banco_fornecedor").left(4), 4); }
    QString agencia() const { return ZerosEsquerda(it_.texto("codigo_agencia_fornecedor").left(4), 4); }
    QString numeroItem() const { return it_.aparado("sequencial_item_pagamento"); }
    QString nomeFavorecido() const { return Texto(it_.texto("razao_social_favorecido"), 30); }
    QString tipoPessoa() const
    {
        // Whatever is not exactly F, an empty value included, becomes 02.
        return it_.texto("tipo_pessoa_favorecido") == u"F" ? QStringLiteral("01") : QStringLiteral("02");
    }
    // The digits are picked before the cut. 12.345.678/0001-95 is 18 characters long, and cutting
    // it to 14 first would lose three digits; this order keeps 12345678000195 whole.
    QString documento() const { return SomenteNumeros(it_.texto("cnpj_favorecido")).left(14); }
    // Accents and case are dealt with before the cut, so the 15 characters are counted on the text
    // that is actually written.
    QString titulo() const { return MaiusculasAZ(RetiraAcentos(it_.texto("numero_titulo"))).left(15); }
    QString digitoConta() const { return MaiusculasAZ(RetiraAcentos(it_.texto("digito_conta_corrente"))); }
    // Eight digits that the records split over two fields: 12345678 goes out as 12345 through
    // left(5) and as 678 through mid(5, 3).
    QString cep() const { return FormataDigitos8(it_.texto("cep_fornecedor")); }
    // favorecido is a key of 18 characters: bank 4, branch 4 and account 10. Modalities without
    // these data fill the same width with zeros or a tax reference, so a new caller has to keep to
    // 18 as well.
    QString controle(const QString& favorecido, double valor) const
    {
        return CampoControleUnibanco(favorecido, Valor(valor, 13), comp());
    }

    void credito(const QString& pv, double valor, double contador);
    void doc(const QString& pv, double valor, double contador);
    void ordemCredito(const QString& pv, double valor, double contador);
    void cheque(const QString& pv, double valor, double contador);
    void receitaBruta(const QString& pv, double valor, double contador);
    void referencia(const QString& pv, double valor, double contador);
    void semReferencia(const ValoresItem& v, const QString& pv, double valor, double contador);
    void boleto(const QString& pv, double valor, double contador);
    void cobranca(const ValoresItem& v, const QString& pv, double contador);

    const RemessaPagamento& run_;
    const ItemRemessa& it_;
    Conta conta_;
    QString hoje_;
    QString pagamento_;
};

// Takes its data from the account and the parameters, not from a payment row. The fixed 000001 is
// the number the caller's counter starts from.
void EscritorUnibanco::header()
{
    RegistroRemessa r(ArquivoRemessa, unibanco320::Header);
    r(QStringLiteral("0"))(QStringLiteral("1"))(QStringLiteral("REMESSA"))(QStringLiteral("08"))
        (QStringLiteral("CONTAS A PAGAR"))(conta_.agencia)(conta_.numero)(conta_.digito)
        (Texto(run_.parametro().texto("razao_social_empresa"), 30))(QStringLiteral("409UNIBANCO"))(hoje_)(QString())
        (QStringLiteral("000001"));
    r.fim();
}

// pv is the formatted amount for the record's fields, while valor travels along unformatted for
// the control field; cobranca has no control field and so does not take it. The last branch writes
// nothing, and the false it returns makes the caller leave the amount out of SomaValoresRemessa.
bool EscritorUnibanco::detalhe(const ValoresItem& v, double valor, double contador)
{
    const QString m = it_.texto("modalidade_pagamento");
    const QString pv = Centavos(valor);
    if (m == u"01")
        credito(pv, valor, contador);
    else if (m == u"02")
        doc(pv, valor, contador);
    else if (m == u"03")
        ordemCredito(pv, valor, contador);
    else if (m == u"04")
        cheque(pv, valor, contador);
    else if (m == u"05")
        receitaBruta(pv, valor, contador);
    else if (m == u"06")
        referencia(pv, valor, contador);
    else if (m == u"07")
        semReferencia(v, pv, valor, contador);
    else if (m == u"31")
        boleto(pv, valor, contador);
    else if (m == u"30")
        cobranca(v, pv, contador);
    else
        return false;
    return true;
}

void EscritorUnibanco::credito(const QString& pv, double valor, double contador)
{
    // With a two-character check digit, the first character joins the account and the second goes
    // into the digit field near the end. Account 12345 with digit 67 gives 0000123456 and 7; with
    // the single digit 6 it gives 0000012345 and 6. Either way the account keeps the ten
    // characters the control key counts on.
    const bool digitoDuplo = it_.aparado("digito_conta_corrente").size() >= 2;
    const QString contaFavorecido =
        digitoDuplo ? ZerosEsquerda(it_.texto("conta_corrente").left(9), 9)
                          + ZerosEsquerda(it_.texto("digito_conta_corrente").left(1), 1)
                    : ZerosEsquerda(it_.texto("conta_corrente").left(10), 10);
    RegistroRemessa r(ArquivoRemessa, unibanco320::Credito);
    inicio(r);
    r(QString())(cep().mid(5, 3))(banco())(agencia())(contaFavorecido)(QStringLiteral("4"))(QStringLiteral("0"))(comp())
        (finalidade())(pv)(numeroItem())(hoje_)(pagamento_)(nomeFavorecido())(Texto(it_.texto("endereco_fornecedor"), 30))
        (Texto(it_.texto("cidade_fornecedor"), 15))(Texto(it_.texto("uf_fornecedor"), 2))(cep().left(5))(QString())
        (EspacosDireita(QStringLiteral("AGENCIA ") + MaiusculasAZ(RetiraAcentos(it_.texto("nome_banco_fornecedor"))), 20)
             .left(20))
        (QStringLiteral("000"))(titulo())(QStringLiteral("14"))(QString())(QString())(QStringLiteral("01"))
        (QStringLiteral("0"))(QString())(controle(banco() + agencia() + contaFavorecido, valor))(tipoPessoa())
        (documento())(QString())(cep().left(5))(QString())
        (MaiusculasAZ(RetiraAcentos(it_.texto("digito_agencia_fornecedor"))).left(1))
        (digitoDuplo ? digitoConta().mid(1, 1) : digitoConta().left(1))(Contagem(contador, 6));
    r.fim();
}

void EscritorUnibanco::doc(const QString& pv, double valor, double contador)
{
    const QString contaFavorecido = ZerosEsquerda(it_.texto("conta_corrente").left(10), 10);
    // Purposes 1 to 4 translate to a five-digit code; for another value the field stays empty. The
    // purpose itself still goes out through finalidade().
    QString codigoFinalidade;
    const QString f = it_.texto("finalidade_doc");
    if (f == u"1")
        codigoFinalidade = QStringLiteral("00610");
    else if (f == u"2")
        codigoFinalidade = QStringLiteral("00636");
    else if (f == u"3")
        codigoFinalidade = QStringLiteral("00617");
    else if (f == u"4")
        codigoFinalidade = QStringLiteral("00606");
    RegistroRemessa r(ArquivoRemessa, unibanco320::Doc);
    inicio(r);
    r(QString())(banco())(agencia())(contaFavorecido)(QStringLiteral("4"))(QStringLiteral("0"))(comp())(finalidade())(pv)
        (numeroItem())(hoje_)(pagamento_)(nomeFavorecido())(QString())(titulo())(QStringLiteral("14"))(QString())
        (QString())(QStringLiteral("01"))(QStringLiteral("0"))(QString())
        (controle(banco() + agencia() + contaFavorecido, valor))(tipoPessoa())(documento())(QString())
        (codigoFinalidade)(QString())(digitoConta().left(1))(Contagem(contador, 6));
    r.fim();
}

// Differs from doc in three places: the purpose is a fixed 0, the title field holds the digits of
// numero_titulo_banco, and the item number follows the control field where doc puts person type
// and tax number.
void EscritorUnibanco::ordemCredito(const QString& pv, double valor, double contador)
{
    const QString contaFavorecido = ZerosEsquerda(it_.texto("conta_corrente").left(10), 10);
    RegistroRemessa r(ArquivoRemessa, unibanco320::OrdemCredito);
    inicio(r);
    r(QString())(banco())(agencia())(contaFavorecido)(QStringLiteral("4"))(QStringLiteral("0"))(comp())
        (QStringLiteral("0"))(pv)(numeroItem())(hoje_)(pagamento_)(nomeFavorecido())(QString())
        (SomenteNumeros(RetiraAcentos(it_.texto("numero_titulo_banco"))).left(15))(QStringLiteral("14"))
        (QStringLiteral("77445"))(DDMMYY(it_.data("DATA_VENCIMENTO_ORIGINAL")))(QString())(QStringLiteral("01"))
        (QString())(controle(banco() + agencia() + contaFavorecido, valor))
        (it_.texto("sequencial_item_pagamento").left(20))(QString())(digitoConta().left(1))(Contagem(contador, 6));
    r.fim();
}

// There is no payee account here. The account field stays empty, and ten zeros take its place in
// the control key, which keeps 4 + 4 + 10 = 18 characters.
void EscritorUnibanco::cheque(const QString& pv, double valor, double contador)
{
    RegistroRemessa r(ArquivoRemessa, unibanco320::Cheque);
    inicio(r);
    r(QString())(cep().mid(5, 3))(banco())(agencia())(QString())(QStringLiteral("4"))(QStringLiteral("0"))(comp())
        (finalidade())(pv)(numeroItem())(hoje_)(pagamento_)(nomeFavorecido())(Texto(it_.texto("endereco_fornecedor"), 30))
        (Texto(it_.texto("cidade_fornecedor"), 15))(Texto(it_.texto("uf_fornecedor"), 2))(cep().left(5))(QString())
        (titulo())(QStringLiteral("14"))(QString())(QString())(QStringLiteral("01"))(QString())
        (controle(banco() + agencia() + QString(10, u'0'), valor))(tipoPessoa())(documento())(QString())
        (Contagem(contador, 6));
    r.fim();
}

// Relies on verificaItem having required a revenue above zero. The person named is the
// contributor, not the payee, and pv goes out twice: as the payment and again ahead of the fine
// and interest.
void EscritorUnibanco::receitaBruta(const QString& pv, double valor, double contador)
{
    // The share of the payment in the gross revenue, in hundredths of a
    // percent, rounded to the even neighbour at a half.
    const double receita = it_.valor("valor_receita_bruta_acumulada");
    // A payment of 65 on a revenue of 10000 gives 0.0065 * 10000 = 65, which stands for 0.65
    // percent.
    const QString percentual = QString::number(qint64(std::nearbyint(valor / receita * 10000)));
    RegistroRemessa r(ArquivoRemessa, unibanco320::TributoReceitaBruta);
    inicio(r);
    r(QString())(Centavos(receita))(percentual)(QStringLiteral("4"))(QStringLiteral("0"))(comp())(finalidade())(pv)
        (QStringLiteral("2"))(SomenteNumeros(it_.texto("id_contribuinte")).left(14))(hoje_)(pagamento_)
        (Texto(it_.texto("nome_contribuinte"), 30))(it_.texto("codigo_receita_tributo").left(4))
        (it_.texto("exercicio").left(8))(pv)(Centavos(it_.valor("MULTA")))(Centavos(it_.valor("VALOR_MORA")))(QString())
        (QStringLiteral("14"))(QStringLiteral("1"))(QString())(it_.texto("sequencial_item_pagamento").left(11))
        (QStringLiteral("01"))(QString())
        // A tax record has no favoured bank data of its own.
        (controle(QString(18, u'0'), valor))(QString())(Contagem(contador, 6));
    r.fim();
}

void EscritorUnibanco::referencia(const QString& pv, double valor, double contador)
{
    // The reference is brought to 17 characters because it doubles as the control key, where one
    // added zero completes the 18.
    const QString ref = ZerosEsquerda(it_.texto("numero_referencia_tributo").left(17), 17);
    const QString tipo = it_.texto("tipo_contribuinte");
    // Codes 1 and 2 change places on the way out: 1 is written as 2 and 2 as 1. Other values, an
    // empty one included, become 0.
    const QString tipoContribuinte = tipo == u"1" ? QStringLiteral("2") : tipo == u"2" ? QStringLiteral("1")
                                                                                      : QStringLiteral("0");
    RegistroRemessa r(ArquivoRemessa, unibanco320::TributoReferencia);
    inicio(r);
    // The due date is preceded by two spaces that belong to the same field, so together they fill
    // ten characters.
    r(QString())(ref)(QStringLiteral(" "))(QStringLiteral("4"))(QStringLiteral("0"))(comp())(finalidade())(pv)
        (tipoContribuinte)(SomenteNumeros(it_.texto("id_contribuinte")).left(14))(hoje_)(pagamento_)
        (Texto(it_.texto("nome_contribuinte"), 30))(it_.texto("codigo_receita_tributo").left(4))
        (it_.texto("exercicio").left(8))(pv)(Centavos(it_.valor("MULTA")))(Centavos(it_.valor("VALOR_MORA")))(QString())
        (QStringLiteral("14"))(QStringLiteral("1"))(QStringLiteral("  ") + YYYYMMDD(it_.data("data_vencimento_sem_formato")))
        (it_.texto("sequencial_item_pagamento").left(11))(QStringLiteral("01"))(QString())
        (controle(ref + QStringLiteral("0"), valor))(QString())(Contagem(contador, 6));
    r.fim();
}

// Gross, deductions and additions stand beside the pv worked out from them: 1000, 50 and 20 go
// with a payment of 1030. Unlike the other two tax records, this one cuts exercicio to 6
// characters rather than 8.
void EscritorUnibanco::semReferencia(const ValoresItem& v, const QString& pv, double valor, double contador)
{
    RegistroRemessa r(ArquivoRemessa, unibanco320::TributoSemReferencia);
    inicio(r);
    r(QString())(QStringLiteral("4"))(QStringLiteral("0"))(comp())(finalidade())(pv)
        (it_.texto("tipo_documento").left(1))(SomenteNumeros(it_.texto("id_contribuinte")).left(14))(hoje_)(pagamento_)
        (Texto(it_.texto("nome_contribuinte"), 30))(it_.texto("codigo_receita_tributo").left(4))
        (it_.texto("exercicio").left(6))(Centavos(it_.valor("VALOR_BRUTO")))(Centavos(v.deducoes()))
        (Centavos(v.acrescimos()))(QString())(QStringLiteral("14"))(QStringLiteral("2"))(QString())
        (it_.texto("sequencial_item_pagamento").left(11))(QStringLiteral("01"))(QString())
        (controle(QString(18, u'0'), valor))(QString())(Contagem(contador, 6));
    r.fim();
}

// The bank code goes out twice as it was read, the second time together with the bar code data.
// For the control key it is widened to 4 and followed by 14 zeros, since branch and account are
// not part of that key here; they go into fields of their own after it.
void EscritorUnibanco::boleto(const QString& pv, double valor, double contador)
{
    const QString bancoBoleto = it_.texto("codigo_banco_fornecedor");
    RegistroRemessa r(ArquivoRemessa, unibanco320::Boleto);
    inicio(r);
    r(QString())(bancoBoleto)(QString())(QStringLiteral("4"))(QStringLiteral("0"))(comp())(finalidade())(pv)
        (numeroItem())(hoje_)(pagamento_)(nomeFavorecido())(bancoBoleto)(QStringLiteral("9"))
        (it_.texto("digito_codigo_barra").left(1))(it_.texto("fator_vencimento"))(Centavos(it_.valor("valor_documento")))
        (MaiusculasAZ(RetiraAcentos(it_.texto("campo_livre"))))(QString())(it_.texto("nosso_numero").left(20))(QString())
        (MaiusculasAZ(RetiraAcentos(it_.texto("numero_titulo").left(15))))(QStringLiteral("14"))(QString())
        (DDMMYY(it_.data("data_vencimento_sem_formato")))(QString())(QStringLiteral("01"))(QString())
        (controle(ZerosEsquerda(bancoBoleto, 4) + QString(14, u'0'), valor))
        (it_.texto("codigo_agencia_fornecedor").left(5))(it_.texto("conta_corrente").left(15))(QString())
        (Contagem(contador, 6));
    r.fim();
}

// The one detail record of type 1, which is why it writes the account itself instead of calling
// inicio. The payment amount stands between the deductions and the additions.
void EscritorUnibanco::cobranca(const ValoresItem& v, const QString& pv, double contador)
{
    // The parts must be padded before joining, or a short one would shift those after it: 123,
    // 4567 and 8 become 0123, 004567 and 8, joined as 01230045678.
    const QString contaEmpresa = conta_.agencia.rightJustified(4, u'0') + conta_.numero.rightJustified(6, u'0')
                               + conta_.digito.rightJustified(1, u'0');
    RegistroRemessa r(ArquivoRemessa, unibanco320::Cobranca);
    r(QStringLiteral("1"))(conta_.agencia)(conta_.numero)(conta_.digito)(contaEmpresa)(contaEmpresa)
        (QStringLiteral("01"))(QString())(it_.aparado("sequencial_item_pagamento"))(QStringLiteral("14"))
        (QStringLiteral("01"))(it_.texto("nosso_numero").left(11))(pagamento_)
        (Valor(it_.valor("valor_documento"), 13).left(13))(Centavos(it_.valor("VALOR_MORA")))(QString())
        (Centavos(v.deducoes()))(pv)(Centavos(v.acrescimos()))(QString())(Contagem(contador, 6));
    r.fim();
}

// qtd_pagamentos is read from the current row, so the cursor has to be on a valid row when this is
// called. contador goes out twice: as the number of records and as the trailer's own number.
void EscritorUnibanco::trailer(double somaValores, double contador)
{
    RegistroRemessa r(ArquivoRemessa, unibanco320::Trailer);
    r(QStringLiteral("9"))(it_.texto("qtd_pagamentos").left(6))(Centavos(somaValores))(Contagem(contador, 6))(QString())
        (Contagem(contador, 6));
    r.fim();
}

} // namespace

void GeraPagamentoEletronicoUnibanco(TLotePagamentoEletronico** lote, TControleRemessa* controle)
{
    // The run's log starts empty by itself; rows of other runs stay theirs.
    RemessaPagamento run(**lote, *controle, QStringLiteral("/*PRG #7968*/"));
    // The rows are checked before the file is prepared or opened.
    run.VerificaItens(verificaItem);
    auto& itens = run.lote().Q_Arquivo;
    // Preparation comes before the test for rows, so an empty batch goes through it too, although
    // no file is opened for it.
    run.PreparaArquivo();
    if (run.SemItens())
        return;

    run.AbreArquivo();
    // The file is closed and checked however the writing ended, so its
    // damage is reported; a file that could not be written whole is never
    // booked.
    run.EscreveEContabiliza([&] {
        // The writer can be built before the cursor is placed, because its constructor copies the
        // account and the dates but no value from a payment row.
        EscritorUnibanco escritor(run);
        itens.first();
        escritor.header();
        controle->QuantidadeRegistrosControle = 1;
        ErroArquivoRemessa = 0;
        // The header is record 1, and the counter goes up before each detail. Three rows give
        // details 2 to 4 and trailer 5.
        double contador = 1;
        controle->SomaValoresRemessa = 0;
        // Counts header and trailer along with the rows, so three rows end at 5, while
        // QuantidadeRegistrosRemessa counts the rows alone and ends at 3.
        QuantidadeTitulosRemessa = 1;
        controle->QuantidadeRegistrosRemessa = 0;
        controle->ValorTotalRemessa = 0;
        for (; !itens.eof(); itens.next()) {
            ++contador;
            ++controle->QuantidadeRegistrosRemessa;
            const ValoresItem v = valoresDoItem(run);
            const double valor = valorPagamento(run.item(), v);
            // This total takes in each row before it is written; SomaValoresRemessa, which the
            // trailer states, grows after detalhe confirms a record.
            controle->ValorTotalRemessa += valor;
            if (escritor.detalhe(v, valor, contador))
                controle->SomaValoresRemessa += valor;
            ++QuantidadeTitulosRemessa;
        }
        ++contador;
        ++QuantidadeTitulosRemessa;
        ++controle->QuantidadeRegistrosControle;
        // The loop has left the cursor past the end, and the trailer still reads a column from the
        // row, so the cursor goes back to the last one first.
        itens.last();
        escritor.trailer(controle->SomaValoresRemessa, contador);
    }, true);
}
