/*
 * Writes the CNAB 240 payment remittance of bank 001. The entry function at the end runs the
 * writer, whose overrides check each item, write headers and trailers, and choose the segments by
 * the batch's modality. Each record is built in two steps: a Preenche method fills it and the
 * segment or header method creates and writes it, which lets a derived class replace the writing
 * and reuse the filling. Amounts for segments B and J come from the shared valores_, so
 * CalculaValores must have run for the item before they are filled.
 */
#include "remittance/cnab240/U_GeraPagamentoEletronicoBrasil.h"

#include "frame/Rotinas.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "remittance/CamposRemessa.h"
#include "remittance/Modalidade.h"
#include "remittance/cnab240/LeiauteBrasil240.h"

namespace remessa::cnab240 {

EscritorBrasil::EscritorBrasil(TLotePagamentoEletronico& lote, TControleRemessa& controle)
    : EscritorCNAB240(lote, controle)
{
}

QString EscritorBrasil::NomeLeiaute() const
{
    return QStringLiteral("CNAB 240 Banco do Brasil");
}

// Item has a branch for each of these: 30 and 31 are titles, 11 is a bill, 16 to 18 and 21 to 24
// are taxes, and the remaining six end in segments A and B.
bool EscritorBrasil::ModalidadeEscrita(const QString& m) const
{
    return ModalidadeEm(m, {u"01", u"02", u"03", u"04", u"05", u"10", u"30", u"31", u"11", u"16", u"17", u"18",
                            u"21", u"22", u"23", u"24"});
}

// Ties the modality to the service type in finalidade_doc. The pairing rules apply only when
// Titulo() holds, while VerificaModalidade runs for every item.
void EscritorBrasil::VerificaItem()
{
    const QString m = ModalidadeItem();
    const QString finalidade = it().aparado("finalidade_doc");
    if (Titulo()) {
        run().VerificaTituloLiquidado();
        // Modality 04 accepts service 30 only, so any other value, an empty one included, is
        // reported.
        if (m == u"04" && finalidade != u"30")
            run().LogItem(QStringLiteral("Modalidade (cartão salário) deve ser utilizada apenas com o seviço "
                                         "(pagamento de salários)!"));
        // This one is an exclusion, not a requirement: modality 05 goes with any service except
        // 20.
        if (m == u"05" && finalidade == u"20")
            run().LogItem(QStringLiteral("Modalidade (credito em conta poupança) não deve ser utilizada com o "
                                         "seviço (pagamento de fornecedor)!"));
        // Titles need service 98, and the free field is looked at only once the service is right.
        // An item wrong in both respects therefore shows just the service message at first.
        if (ModalidadeEm(m, {u"30", u"31"})) {
            if (finalidade != u"98")
                run().LogItem(QStringLiteral("Modalidade (pagamento título BB/Outros) deve ser utilizada com o "
                                             "seviço (pagamento diversos)!"));
            else if (it().texto("CAMPO_LIVRE").isEmpty())
                run().LogItem(QStringLiteral("Na Modalidade (pagamento título BB/Outros) deve ser informado os "
                                             "dados do Boleto (Campo Livre)!"));
        }
    }
    run().VerificaModalidade();
}

QString EscritorBrasil::CodigoBanco() const
{
    return QStringLiteral("001");
}

// The result has 13 characters, nine for the agreement and four fixed: "1234567" becomes
// "0012345670126". The file header and the batch header both call this, which keeps the agreement
// equal in the two.
QString EscritorBrasil::Convenio() const
{
    return ZerosEsquerda(par().texto("codigo_convenio_pagamento").left(9), 9) + QStringLiteral("0126");
}

// One version serves all modalities, where the base class picks it by modality. It is virtual so
// that a derived class can give another.
QString EscritorBrasil::VersaoLoteBrasil() const
{
    return QStringLiteral("020");
}

// Fills the header from the start instead of extending PreencheHeaderArquivo, because the layout
// version and the reserved field are constants here and not read from the bank's parameters.
void EscritorBrasil::PreencheHeaderArquivoBrasil(Registro240& r)
{
    r("codigo_banco", CodigoBanco());
    PreencheContaEmpresa(r, Convenio());
    r("nome_banco", QStringLiteral("BANCO DO BRASIL"))
        ("data_geracao", Data(Hoje()))
        ("hora_geracao", HHNNSS(Agora().time()))
        ("numero_pagamento", pag().texto("numero_pagamento"))
        ("versao_leiaute", QStringLiteral("030"))
        ("reservado_banco", QStringLiteral("000"));
}

void EscritorBrasil::HeaderArquivo()
{
    Registro240 r = Novo(brasil::HeaderArquivo, "Header de arquivo");
    PreencheHeaderArquivoBrasil(r);
    GravaControle(r);
}

// The service type comes from the batch, not from an item, so all items of a batch share it.
// VersaoLoteBrasil and Convenio are virtual and decide two of the values.
void EscritorBrasil::PreencheHeaderLoteBrasil(Registro240& r)
{
    r("codigo_banco", CodigoBanco())
        ("numero_lote", qint64(lote().numero))
        ("finalidade_doc", lote().finalidade)
        ("modalidade_pagamento", lote().modalidade)
        ("versao_leiaute_lote", VersaoLoteBrasil());
    PreencheContaEmpresa(r, Convenio());
    PreencheEnderecoEmpresa(r);
}

void EscritorBrasil::HeaderLote()
{
    Registro240 r = Novo(brasil::HeaderLote, "Header de lote");
    PreencheHeaderLoteBrasil(r);
    GravaControle(r);
}

// Picks the clearing code in three steps: no clearing for this bank or for three modalities, then
// the item's own code, then a choice by amount when that code is 018.
QString EscritorBrasil::CompensacaoBrasil() const
{
    const ItemRemessa& i = it();
    if (i.valor("codigo_banco_fornecedor") == 1 || ModalidadeEm(ModalidadeItem(), {u"02", u"04", u"05"}))
        return QStringLiteral("000");
    const QString codigo = i.texto("codigo_compensacao");
    // Any code other than 018 is used as entered, cut to three characters and filled with zeros on
    // the left, so "9" becomes "009".
    if (codigo.trimmed() != u"018")
        return RetiraAcentos(ZerosEsquerda(MaiusculasAZ(codigo.left(3)), 3));
    // It is enough for one of the two amounts to reach 5000. With 4999.99 in both the code becomes
    // 700; with 5000.00 in either it stays 018.
    return i.valor("valor_documento") >= 5000 || i.valor("valor_bruto") >= 5000 ? QStringLiteral("018")
                                                                                 : QStringLiteral("700");
}

// PreencheInicio has to be called once per record, since it also draws the sequence number. The
// clearing code is settled next, before the account fields, and does not depend on them.
void EscritorBrasil::PreencheSegmentoABrasil(Registro240& r)
{
    const ItemRemessa& i = it();
    const QString& m = lote().modalidade;
    PreencheInicio(r);
    r("codigo_compensacao", CompensacaoBrasil());
    // Modality 10 is paid without an account, so all the bank, agency and account fields are
    // explicitly blank.
    if (m == u"10") {
        r("codigo_banco_fornecedor", QString())("codigo_agencia_fornecedor", QString())
            ("digito_agencia_fornecedor", QString())("conta_corrente", QString())
            ("digito_conta_corrente", QString())("digito_conta_corrente_2", QString());
    } else {
        // The account digit may have two characters, which go into separate fields: "X1" gives "X"
        // and "1". With a single character the second field is empty. The agency's digit is left
        // out for modality 03.
        const QString digito = i.aparado("digito_conta_corrente");
        r("codigo_banco_fornecedor", ZerosEsquerda(Inteiro(i, "codigo_banco_fornecedor"), 3))
            ("codigo_agencia_fornecedor", ZerosEsquerda(Inteiro(i, "codigo_agencia_fornecedor"), 5))
            ("digito_agencia_fornecedor", m == u"03" ? QString() : i.texto("digito_agencia_fornecedor").left(1))
            ("conta_corrente", ZerosEsquerda(i.texto("conta_corrente"), 12))
            ("digito_conta_corrente", digito.left(1))
            ("digito_conta_corrente_2", digito.mid(1, 1));
    }
    r("razao_social_favorecido", Texto(i.texto("razao_social_favorecido"), 30))
        ("sequencial_item_pagamento", Inteiro(i, "sequencial_item_pagamento"))
        ("data_pagamento", DataPagamentoTexto())
        ("valor_pagamento", i.centavos("VALOR_BRUTO"));
}

void EscritorBrasil::SegmentoA()
{
    Registro240 r = Novo(brasil::SegmentoA, "Segmento A");
    PreencheSegmentoABrasil(r);
    GravaDetalhe(r);
}

// Extends the shared segment B fill with two fields: the fine is always zero and the notice is
// blank.
void EscritorBrasil::PreencheSegmentoBBrasil(Registro240& r)
{
    PreencheSegmentoB(r);
    r("valor_multa", QStringLiteral("0"))
        ("aviso", QString());
}

void EscritorBrasil::SegmentoB()
{
    Registro240 r = Novo(brasil::SegmentoB, "Segmento B");
    PreencheSegmentoBBrasil(r);
    GravaDetalhe(r);
}

// Unlike the shared segment J, this one takes the due date, in the barcode as in its own field,
// from data_vencimento_sem_formato and also carries nosso_numero. The item's sequence number
// stands where the shared fill uses SeuNumero.
void EscritorBrasil::PreencheSegmentoJBrasil(Registro240& r)
{
    const ItemRemessa& i = it();
    const double bruto = i.valor("VALOR_BRUTO");
    PreencheInicio(r);
    r("codigo_barras", CodigoBarras(i, "DATA_VENCIMENTO_SEM_FORMATO"))
        ("razao_social_favorecido", Texto(i.texto("razao_social_favorecido"), 30))
        ("data_vencimento", Data(i, "data_vencimento_sem_formato"))
        ("valor_titulo", EmCentavos(bruto - valores_.acrescimos + valores_.deducoes))
        ("valor_desconto", EmCentavos(valores_.deducoes))
        ("valor_acrescimo", EmCentavos(valores_.acrescimos))
        ("data_pagamento", DataPagamentoTexto())
        ("valor_pagamento", EmCentavos(bruto))
        ("sequencial_item_pagamento", Texto(Inteiro(i, "sequencial_item_pagamento"), 20))
        ("nosso_numero", i.texto("nosso_numero").left(20))
        ("codigo_indice", ZerosEsquerda(Inteiro(i, "codigo_indice"), 2));
}

void EscritorBrasil::SegmentoJ()
{
    Registro240 r = Novo(brasil::SegmentoJ, "Segmento J");
    PreencheSegmentoJBrasil(r);
    GravaDetalhe(r);
}

// The payment date is the one of the run's payment and the due date that of the item, whereas the
// shared segment O reads both from the boleto's own date fields.
void EscritorBrasil::PreencheSegmentoOBrasil(Registro240& r)
{
    const ItemRemessa& i = it();
    PreencheInicio(r);
    // The code is cut to 44 characters before accents are removed and letters are raised to
    // capitals.
    r("codigo_barra_boleto", MaiusculasAZ(RetiraAcentos(i.texto("codigo_barra_boleto").left(44))))
        ("razao_social_favorecido", Texto(i.texto("razao_social_favorecido"), 30))
        ("data_vencimento", Data(i, "data_vencimento_sem_formato"))
        ("data_pagamento", DataPagamentoTexto())
        ("valor_pagamento", i.centavos("VALOR_BRUTO"))
        ("seu_numero", Texto(Inteiro(i, "sequencial_item_pagamento"), 20))
        ("nosso_numero", i.texto("nosso_numero").left(20));
}

void EscritorBrasil::SegmentoO()
{
    Registro240 r = Novo(febraban::SegmentoO, "Segmento O");
    PreencheSegmentoOBrasil(r);
    GravaDetalhe(r);
}

// Item calls this right after segment O when the item is marked as FGTS, so the record directly
// follows the bill it completes. It replaces the base version, which writes only the seal fields
// after the record's start.
void EscritorBrasil::SegmentoW()
{
    const ItemRemessa& i = it();
    Registro240 r = Novo(febraban::SegmentoWFgts, "Segmento W");
    PreencheInicio(r);
    r("codigo_receita_tributo", i.texto("codigo_receita_tributo").left(6))
        ("tipo_contribuinte", i.texto("tipo_contribuinte").left(2))
        ("id_contribuinte", SomenteAlfanumericos(i.texto("id_contribuinte")).left(14))
        ("id_fgts", i.texto("id_fgts").left(16))
        ("numero_lacre_conect_social", i.texto("numero_lacre_conect_social").left(9))
        ("digito_lacre_conect_social", i.texto("digito_lacre_conect_social").left(2));
    GravaDetalhe(r);
}

// Holds what the five tax forms have in common and draws the sequence number. The callers add the
// part specific to the tax afterwards.
void EscritorBrasil::PreencheSegmentoNBrasil(Registro240& r, double valor)
{
    const ItemRemessa& i = it();
    PreencheInicio(r);
    r("seu_numero", Texto(Inteiro(i, "sequencial_item_pagamento"), 20))
        ("nome_contribuinte", Texto(i.texto("nome_contribuinte"), 30))
        ("data_pagamento", DataPagamentoTexto())
        ("valor_pagamento", EmCentavos(valor))
        ("codigo_receita_tributo", ZerosEsquerda(i.texto("codigo_receita_tributo").left(6), 6))
        ("tipo_contribuinte", i.texto("tipo_contribuinte").left(2))
        ("id_contribuinte", Digitos(i.texto("id_contribuinte"), 14));
}

// Chooses the form by the batch's modality: 16, 17, 18 and 21 have one each. The final branch
// serves 22, 23 and 24, the only others that Item sends here.
void EscritorBrasil::SegmentoNBrasil()
{
    const ItemRemessa& i = it();
    const QString& m = lote().modalidade;
    const double bruto = i.valor("VALOR_BRUTO");
    // Interest is reported together with the other entities' amount: 10.00 of VALOR_MORA and 2.50
    // of valor_outras_entidades give 12.50. GPS does not use this sum and shows the second amount
    // in a field of its own.
    const double juros = i.valor("VALOR_MORA") + i.valor("valor_outras_entidades");
    const QDate vencimento = i.data("data_vencimento_sem_formato");
    if (m == u"16") {
        Registro240 r = Novo(febraban::SegmentoNDarf, "Segmento N (DARF)");
        PreencheSegmentoNBrasil(r, bruto);
        r("codigo_tributo", m)("exercicio", i.texto("exercicio").left(8))
            ("numero_referencia_tributo", ZerosEsquerda(i.texto("numero_referencia_tributo").left(17), 17))
            ("valor_principal", EmCentavos(bruto))("valor_multa", i.centavos("MULTA"))
            ("valor_juros", EmCentavos(juros))("data_vencimento", Data(vencimento, "data_vencimento_sem_formato"));
        GravaDetalhe(r);
    } else if (m == u"17") {
        Registro240 r = Novo(febraban::SegmentoNGps, "Segmento N (GPS)");
        PreencheSegmentoNBrasil(r, bruto);
        r("codigo_tributo", m)("exercicio", i.texto("exercicio").left(6))("valor_tributo", EmCentavos(bruto))
            ("valor_outras_entidades", i.centavos("valor_outras_entidades"));
        GravaDetalhe(r);
    } else if (m == u"18") {
        Registro240 r = Novo(febraban::SegmentoNDarfSimples, "Segmento N (DARF Simples)");
        PreencheSegmentoNBrasil(r, bruto);
        // The accumulated revenue is used twice, as a field and as the second argument of the
        // percentage, so both come from the same reading.
        const double receita = i.valor("valor_receita_bruta_acumulada");
        r("codigo_tributo", m)("exercicio", i.texto("exercicio").left(8))
            ("valor_receita_bruta_acumulada", EmCentavos(receita))
            ("percentual_receita_bruta", PercentualReceitaBruta(bruto, receita))("valor_principal", EmCentavos(bruto))
            ("valor_multa", i.centavos("MULTA"))("valor_juros", EmCentavos(juros));
        GravaDetalhe(r);
    } else if (m == u"21") {
        Registro240 r = Novo(febraban::SegmentoNDarj, "Segmento N (DARJ)");
        PreencheSegmentoNBrasil(r, bruto);
        // DARJ reports VALOR_MORA alone as interest, without the other entities' amount, and sets
        // no codigo_tributo.
        r("inscricao_estadual_tributo", Digitos(i.texto("inscricao_estadual_tributo"), 8))
            ("numero_titulo", Digitos(i.texto("numero_titulo"), 16))("valor_principal", EmCentavos(bruto))
            ("valor_juros", i.centavos("VALOR_MORA"))("valor_multa", i.centavos("MULTA"))
            ("data_vencimento", Data(vencimento, "data_vencimento_sem_formato"))("exercicio", i.texto("exercicio").left(6));
        GravaDetalhe(r);
    } else {
        Registro240 r = Novo(febraban::SegmentoNGare, "Segmento N (GARE)");
        PreencheSegmentoNBrasil(r, bruto);
        // The modality itself is the tax code here, which is what tells 22, 23 and 24 apart within
        // the same GARE layout.
        r("codigo_tributo", ZerosEsquerda(m.left(2), 2))("data_vencimento", Data(vencimento, "data_vencimento_sem_formato"))
            ("inscricao_estadual_tributo", Digitos(i.texto("inscricao_estadual_tributo"), 12))
            ("codigo_divida_ativa", Digitos(i.texto("codigo_divida_ativa"), 13))
            ("exercicio", i.texto("exercicio").left(6))
            ("numero_parcela_notificacao", Digitos(i.texto("numero_parcela_notificacao"), 13))
            ("valor_receita", EmCentavos(bruto))("valor_juros", EmCentavos(juros))
            ("valor_multa", i.centavos("MULTA"));
        GravaDetalhe(r);
    }
}

// The branches write their records in file order, and the sequence numbers follow that order. The
// last branch is the default for the credit modalities, so a new modality needs its own branch if
// segments A and B do not suit it.
void EscritorBrasil::Item()
{
    const QString& m = lote().modalidade;
    if (ModalidadeEm(m, {u"30", u"31"})) {
        SegmentoJ();
        Registro240 r = Novo(febraban::SegmentoJ52, "Segmento J-52");
        PreencheSegmentoJ52(r);
        PreencheSacadorJ52(r);
        // PreencheSegmentoJ52 has already put the fixed "001" here; this replaces it with the code
        // from the bank's parameters, for this record only.
        r("codigo_banco", par().texto("codigo_banco"));
        GravaDetalhe(r);
    } else if (m == u"11") {
        SegmentoO();
        if (it().valor("pagamento_fgts") == 1)
            SegmentoW();
    } else if (ModalidadeEm(m, {u"16", u"17", u"18", u"21", u"22", u"23", u"24"})) {
        SegmentoNBrasil();
    } else {
        SegmentoA();
        SegmentoB();
    }
}

// The notice number is six zeros for titles only. For the other modalities it is blanked,
// overriding the zeros that PreencheTrailerLote sets.
void EscritorBrasil::PreencheTrailerLoteBrasil(Registro240& r)
{
    PreencheTrailerLote(r);
    r("numero_aviso", ModalidadeEm(lote().modalidade, {u"30", u"31"}) ? QStringLiteral("000000") : QString());
}

void EscritorBrasil::TrailerLote()
{
    Registro240 r = Novo(febraban::TrailerLote, "Trailer de lote");
    PreencheTrailerLoteBrasil(r);
    GravaControle(r);
}

// The shared trailer fits as it is: it asks the virtual CodigoBanco for the code and so writes
// "001".
void EscritorBrasil::TrailerArquivo()
{
    EscritorCNAB240::TrailerArquivo();
}

} // namespace remessa::cnab240

void GeraPagamentoEletronicoBrasil(TLotePagamentoEletronico** lote, TControleRemessa* controle)
{
    // The batch is taken from the host's variable once, here. Both pointers must be valid, and the
    // objects must live until Executa returns, as the writer is given references to them.
    remessa::cnab240::EscritorBrasil escritor(**lote, *controle);
    escritor.Executa();
}
