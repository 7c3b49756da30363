/*
 * Writes the CNAB 240 payment remittance of bank 237 on top of the shared writer. The entry
 * function at the end builds the writer and runs it; the inherited run then reaches the overrides
 * here. An item is first checked by VerificaItem, then Item sends it to its segments according to
 * the batch's modality. The segments mostly call the shared fill methods and afterwards replace
 * the fields where this bank differs, so the fill has to come first. Pix() splits the PIX
 * modalities from the rest inside segments A, B, J and J-52.
 */
#include "remittance/cnab240/U_GeraPagamentoEletronicoBradescoCNAB240.h"

#include "frame/Rotinas.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "remittance/CamposRemessa.h"
#include "remittance/Modalidade.h"
#include "remittance/cnab240/LeiauteBradesco240.h"

namespace remessa::cnab240 {

EscritorBradescoCNAB240::EscritorBradescoCNAB240(TLotePagamentoEletronico& lote, TControleRemessa& controle)
    : EscritorCNAB240(lote, controle)
{
}

QString EscritorBradescoCNAB240::NomeLeiaute() const
{
    return QStringLiteral("CNAB 240 Bradesco");
}

// Keep this list in step with the branches of Item: a modality added only here would fall into its
// last branch and be written as segments A and B.
bool EscritorBradescoCNAB240::ModalidadeEscrita(const QString& m) const
{
    return ModalidadeEm(m, {u"01", u"02", u"03", u"41", u"43", u"44", u"45", u"47", u"30", u"31", u"11", u"16",
                            u"17", u"18", u"21", u"22", u"23", u"24"});
}

// The checks follow one another without an early return, so one item can raise several messages.
// They look at the item's own modality, while the segments go by the modality of the batch.
void EscritorBradescoCNAB240::VerificaItem()
{
    const ItemRemessa& i = it();
    const QString m = ModalidadeItem();
    const bool banco237 = i.valor("codigo_banco_fornecedor") == 237;
    if (Titulo())
        run().VerificaTituloLiquidado();
    run().VerificaModalidade();
    // Modality 31 needs a supplier bank because the three checks on bank 237 below depend on it.
    // An item of modality 01 or 02 may leave the bank empty.
    VerificaBancoFornecedor({u"03", u"41", u"43", u"44", u"31"});
    if (m == u"31" && banco237)
        VerificaAgenciaConta({u"31"});
    VerificaAgencia();
    VerificaAgenciaConta({u"01", u"05"});
    // Unlike VerificaAgenciaConta, this does not ask for the agency's check digit: for these four
    // modalities only the agency, the account and the account's digit are required.
    if (ModalidadeEm(m, {u"03", u"41", u"43", u"44"})
        && (i.vazio("codigo_agencia_fornecedor") || i.vazio("conta_corrente") || i.vazio("digito_conta_corrente")))
        run().LogItem(QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"));
    VerificaCarteira();
    // For titles of bank 237 this number also serves as the key that VerificaCodigoBarras
    // measures, so an empty one is reported there as well, under the barcode message.
    if (m == u"31" && banco237 && i.vazio("nosso_numero"))
        run().LogItem(QStringLiteral(
            "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    VerificaNumeroTitulo();
    VerificaCodigoBarras(5);
    VerificaFatorVencimento();
}

QString EscritorBradescoCNAB240::CodigoBanco() const
{
    return QStringLiteral("237");
}

// PreencheHeaderLote puts this in the batch header. Modality 41 gives 045, 30 gives 040, and the
// bills and taxes, such as 11 or 16, give 012.
QString EscritorBradescoCNAB240::VersaoLote() const
{
    const QString& m = lote().modalidade;
    if (ModalidadeEm(m, {u"01", u"02", u"03", u"41", u"43", u"44", u"45", u"47"}))
        return QStringLiteral("045");
    if (ModalidadeEm(m, {u"30", u"31"}))
        return QStringLiteral("040");
    return QStringLiteral("012");
}

bool EscritorBradescoCNAB240::Pix() const
{
    return ModalidadeEm(lote().modalidade, {u"45", u"47"});
}

void EscritorBradescoCNAB240::HeaderArquivo()
{
    Registro240 r = Novo(febraban::HeaderArquivo, "Header de arquivo");
    PreencheHeaderArquivo(r);
    // These constants replace what PreencheHeaderArquivo took from the bank's parameters. That is
    // why VerificaItem here does not demand the version and density fields that the base check
    // requires.
    r("nome_banco", QStringLiteral("BANCO BRADESCO"))("VERSAO_LEIAUTE_ARQUIVO_PAGFOR", QStringLiteral("089"))
        ("DENSIDADE_GRAVACAO_PAGFOR", QStringLiteral("01600"));
    GravaControle(r);
}

void EscritorBradescoCNAB240::HeaderLote()
{
    Registro240 r = Novo(febraban::HeaderLote, "Header de lote");
    PreencheHeaderLote(r);
    // The agreement is cut to nine characters but not filled with zeros, unlike in the shared
    // fill: "12345" stays "12345" instead of "000012345". The payment form is "01" for every
    // modality, where the shared fill leaves it blank for titles, bills and taxes.
    r("codigo_convenio_pagamento", par().texto("codigo_convenio_pagamento").left(9))
        ("forma_pagamento", QStringLiteral("01"));
    GravaControle(r);
}

void EscritorBradescoCNAB240::SegmentoA()
{
    const ItemRemessa& i = it();
    const QString& m = lote().modalidade;
    const bool pix = Pix();
    // The code stays 000 for payments inside bank 237 and for modalities such as 01. For a
    // supplier at bank 1, modality 03 gives 700 and modality 41 gives 018; PIX gives 009 whatever
    // the bank.
    QString camara = QStringLiteral("000");
    if (pix)
        camara = QStringLiteral("009");
    else if (i.valor("codigo_banco_fornecedor") != 237 && m == u"03")
        camara = QStringLiteral("700");
    else if (i.valor("codigo_banco_fornecedor") != 237 && ModalidadeEm(m, {u"41", u"43", u"44"}))
        camara = QStringLiteral("018");
    const bool ted = ModalidadeEm(m, {u"41", u"43", u"44"});
    QString tipoConta;
    if (ted || m == u"03")
        tipoConta = ModalidadeEm(i.texto("tipo_conta_titulo_pagar"), {u"02", u"12"}) ? QStringLiteral("PP")
                                                                                       : QStringLiteral("CC");
    Registro240 r = Novo(febraban::SegmentoA, "Segmento A");
    PreencheSegmentoA(r);
    // The purpose goes into one of two fields, and the other is left blank. Modality 03 uses the
    // two-position field, so "1" becomes "01"; modalities 41, 43 and 44 use the five-position one,
    // so "10" becomes "00010".
    r("CODIGO_COMPENSACAO", camara)
        ("informacao_2", pix ? i.texto("INFORMACAO_PIX") : QString())
        ("COMP_TIPO_SERVICO", m == u"03" ? ZerosEsquerda(i.texto("finalidade_doc"), 2) : Espacos(2))
        ("finalidade_doc", ted ? ZerosEsquerda(i.texto("finalidade_doc"), 5) : Espacos(5))
        ("tipo_conta", tipoConta);
    // A PIX payment is identified by the key or QR code in the other segments, so the bank, agency
    // and account that PreencheSegmentoA has just filled are blanked again.
    if (pix)
        r("codigo_banco_fornecedor", Espacos(3))("codigo_agencia_fornecedor", Espacos(5))
            ("digito_agencia_fornecedor", QString())("conta_corrente", Espacos(12))
            ("digito_conta_corrente", QString())("digito_conta_corrente_2", QString());
    GravaDetalhe(r);
}

void EscritorBradescoCNAB240::SegmentoB()
{
    const ItemRemessa& i = it();
    if (!Pix()) {
        Registro240 r = Novo(bradesco::SegmentoB, "Segmento B");
        PreencheSegmentoB(r);
        GravaDetalhe(r);
        return;
    }
    // The PIX record has a layout of its own, so only the common start is shared. Its PIX_QRCODE
    // field has two uses: the QR code for modality 47, and the supplier's address, up to 30
    // characters, for modality 45.
    Registro240 r = Novo(bradesco::SegmentoBPix, "Segmento B");
    PreencheInicio(r);
    r("TIPO_CHAVE", i.texto("TIPO_CHAVE"))
        ("tipo_inscricao_favorecido", TipoInscricao(i.texto("tipo_pessoa_favorecido")))
        ("cnpj_favorecido", Digitos(i.texto("cnpj_favorecido"), 14))
        ("PIX_QRCODE", lote().modalidade == u"47" ? i.texto("PIX_QRCODE")
                                                  : Texto(i.texto("endereco_fornecedor"), 30))
        ("INFORMACAO_PIX", i.texto("INFORMACAO_PIX"))
        ("CHAVE_PIX", i.texto("CHAVE_PIX"));
    GravaDetalhe(r);
}

void EscritorBradescoCNAB240::SegmentoJ()
{
    Registro240 r = Novo(febraban::SegmentoJ, "Segmento J");
    PreencheSegmentoJ(r);
    // No barcode applies to PIX, so 44 zeros take the place of the one PreencheSegmentoJ has just
    // derived from the item.
    if (Pix())
        r("codigo_barras", QString(44, u'0'));
    GravaDetalhe(r);
}

void EscritorBradescoCNAB240::SegmentoJ52()
{
    const ItemRemessa& i = it();
    if (!Pix()) {
        Registro240 r = Novo(febraban::SegmentoJ52, "Segmento J-52");
        PreencheSegmentoJ52(r);
        PreencheSacadorJ52(r);
        GravaDetalhe(r);
        return;
    }
    const bool qrcode = lote().modalidade == u"47";
    Registro240 r = Novo(bradesco::SegmentoJ52Pix, "Segmento J-52");
    // The shared fill sets movement code "00", which the next statement turns into "01" for PIX.
    // The guarantor's fields are not filled here, and with modality 45 the QR code and key stay
    // blank.
    PreencheSegmentoJ52(r);
    r("codigo_movimento", QStringLiteral("01"))
        ("PIX_QRCODE", qrcode ? i.texto("PIX_QRCODE") : QString())
        ("CHAVE_PIX", qrcode ? i.texto("CHAVE_PIX") : QString());
    GravaDetalhe(r);
}

// Modality 21 is written as DARJ and the others that Item sends here, 22 to 24, as GARE with the
// modality itself as tax code. The state registration has 8 digits in DARJ and 12 in GARE.
// Interest also differs: only GARE adds valor_outras_entidades to it.
void EscritorBradescoCNAB240::SegmentoNEstadual()
{
    const ItemRemessa& i = it();
    const QString& m = lote().modalidade;
    const double bruto = i.valor("VALOR_BRUTO");
    const QDate vencimento = i.data("data_vencimento_sem_formato");
    if (m == u"21") {
        Registro240 r = Novo(febraban::SegmentoNDarj, "Segmento N (DARJ)");
        PreencheSegmentoN(r);
        r("inscricao_estadual_tributo", Digitos(i.texto("inscricao_estadual_tributo"), 8))
            ("numero_titulo", Digitos(i.texto("numero_titulo"), 16))("valor_principal", EmCentavos(bruto))
            ("valor_juros", i.centavos("VALOR_MORA"))("valor_multa", i.centavos("MULTA"))
            ("data_vencimento", Data(vencimento, "data_vencimento_sem_formato"))("exercicio", i.texto("exercicio").left(6));
        GravaDetalhe(r);
        return;
    }
    Registro240 r = Novo(febraban::SegmentoNGare, "Segmento N (GARE)");
    PreencheSegmentoN(r);
    r("codigo_tributo", ZerosEsquerda(m.left(2), 2))("data_vencimento", Data(vencimento, "data_vencimento_sem_formato"))
        ("inscricao_estadual_tributo", Digitos(i.texto("inscricao_estadual_tributo"), 12))
        ("codigo_divida_ativa", Digitos(i.texto("codigo_divida_ativa"), 13))
        ("exercicio", i.texto("exercicio").left(6))
        ("numero_parcela_notificacao", Digitos(i.texto("numero_parcela_notificacao"), 13))
        ("valor_receita", EmCentavos(bruto))
        ("valor_juros", EmCentavos(i.valor("VALOR_MORA") + i.valor("valor_outras_entidades")))
        ("valor_multa", i.centavos("MULTA"));
    GravaDetalhe(r);
}

void EscritorBradescoCNAB240::SegmentoW()
{
    const ItemRemessa& i = it();
    Registro240 r = Novo(febraban::SegmentoWFgts, "Segmento W");
    PreencheInicio(r);
    // Punctuation is removed from the contributor's id before the cut to 14 characters. Cutting
    // "12.345.678/0001-95" first would lose its last digits.
    r("codigo_receita_tributo", i.texto("codigo_receita_tributo").left(6))
        ("tipo_contribuinte", i.texto("tipo_contribuinte").left(2))
        ("id_contribuinte", SomenteAlfanumericos(i.texto("id_contribuinte")).left(14))
        ("id_fgts", i.texto("id_fgts").left(16))
        ("numero_lacre_conect_social", i.texto("numero_lacre_conect_social").left(9))
        ("digito_lacre_conect_social", i.texto("digito_lacre_conect_social").left(2));
    GravaDetalhe(r);
}

// PIX is tested first because 45 and 47 would otherwise reach the final branch and get only
// segments A and B. The order of the calls is the order of the records in the file, and each
// segment takes its sequence number as it is filled.
void EscritorBradescoCNAB240::Item()
{
    const QString& m = lote().modalidade;
    if (Pix()) {
        SegmentoA();
        SegmentoB();
        SegmentoJ();
        SegmentoJ52();
    } else if (ModalidadeEm(m, {u"30", u"31"})) {
        SegmentoJ();
        SegmentoJ52();
    } else if (m == u"11") {
        Registro240 r = Novo(febraban::SegmentoO, "Segmento O");
        PreencheSegmentoO(r);
        GravaDetalhe(r);
        if (it().valor("pagamento_fgts") == 1)
            SegmentoW();
    } else if (ModalidadeEm(m, {u"16", u"17", u"18"})) {
        SegmentoN();
    } else if (ModalidadeEm(m, {u"21", u"22", u"23", u"24"})) {
        SegmentoNEstadual();
    } else {
        SegmentoA();
        SegmentoB();
    }
}

} // namespace remessa::cnab240

void GeraPagamentoEletronicoBradescoCNAB240(TLotePagamentoEletronico** lote, TControleRemessa* controle)
{
    // Both pointers are dereferenced unchecked, so the caller must pass a batch and a control
    // object that outlive the run.
    remessa::cnab240::EscritorBradescoCNAB240 escritor(**lote, *controle);
    escritor.Executa();
}
