/*
 * Writes a batch of payments as a CNAB 240 file for bank 033. The entry function builds the
 * writer, whose constructor sets up the output file, and the inherited Executa then works through
 * the overrides. The lote's modality steers the work: it decides whether the lote is accepted,
 * which version its header carries and which segments Item writes. Two amounts run through the
 * segments: VALOR_BRUTO, read from the item, and Nominal, derived from it with the additions and
 * deductions that CalculaValores must have stored in valores_ for that item.
 */
#include "remittance/cnab240/U_GeraPagamentoEletronicoSantander.h"

#include "frame/Rotinas.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "remittance/CamposRemessa.h"
#include "remittance/Modalidade.h"
#include "remittance/cnab240/LeiauteSantander240.h"

namespace remessa::cnab240 {

namespace {

const QString kTag = QStringLiteral("/*PRG #7990*/");

// ModalidadeEscrita, HeaderLote and Item all ask this function, so a code added here is accepted,
// gets version 031 and is written as segments A and B in one step.
bool credito(const QString& m)
{
    return ModalidadeEm(m, {u"01", u"03", u"05", u"10", u"20"});
}

// A code added here is accepted and reaches SegmentoN through Item's last branch. Unless SegmentoN
// gets a branch for it too, it is written on the vehicle-tax form.
bool tributo(const QString& m)
{
    return ModalidadeEm(m, {u"16", u"17", u"18", u"22", u"23", u"24", u"25", u"26", u"27"});
}

} // namespace

EscritorSantander::EscritorSantander(TLotePagamentoEletronico& lote, TControleRemessa& controle)
    : EscritorCNAB240(lote, controle, kTag)
{
    // Set in the constructor so that the extension and the message are in place before Executa
    // starts.
    run().DefineArquivo(QStringLiteral(".TXT"), QStringLiteral("Arquivo %1 gerado!"));
}

QString EscritorSantander::NomeLeiaute() const
{
    return QStringLiteral("CNAB 240 Santander");
}

bool EscritorSantander::ModalidadeEscrita(const QString& m) const
{
    // Item relies on this list: its last branch does not test for taxes, so a modality let through
    // without a branch of its own would be written as segments N and B.
    return credito(m) || tributo(m) || ModalidadeEm(m, {u"35", u"30", u"31", u"11"});
}

bool EscritorSantander::ValidaInscricao()
{
    // The result is kept for VerificaItem, which passes it on to VerificaLancamento.
    // ValidaInscricao therefore has to run first; before that the flag has not been set by this
    // check.
    validaInscricao_ = run().ValidarCnpjCpf() == 1;
    return validaInscricao_;
}

void EscritorSantander::VerificaItem()
{
    VerificaLancamento(validaInscricao_);
}

void EscritorSantander::CalculaValores()
{
    // Runs once the current item is in place and before its segments. Nominal needs both amounts,
    // and the GPS and DARF forms also write the additions directly.
    const ValoresItem v = CalculaValoresItem(LeDadosValoresItem(it()), DataPagamento(), Hoje());
    valores_ = {v.acrescimos(), v.deducoes()};
}

double EscritorSantander::Nominal() const
{
    // Takes the additions out of the gross amount and puts the deductions back: 980.00 gross with
    // no additions and 20.00 of deductions gives 1000.00.
    return it().valor("VALOR_BRUTO") - valores_.acrescimos + valores_.deducoes;
}

void EscritorSantander::PreencheEmpresa(Registro240& r)
{
    const ItemRemessa& p = par();
    // Shared by the file header and the lote header, so a change here reaches both. The
    // registration type is sent as a number, and toInt makes it 0 when the text is empty or not
    // numeric. Agency and account keep their first 5 and 12 characters.
    r("tipo_inscricao_empresa", qint64(p.aparado("tipo_inscricao_empresa").toInt()))
        ("cnpj_empresa", Digitos(p.texto("cnpj_empresa"), 14))
        ("codigo_convenio_santander", p.texto("codigo_convenio_santander"))
        ("codigo_agencia", p.texto("codigo_agencia").left(5))
        ("digito_agencia", MaiusculasAZ(p.texto("digito_agencia").left(1)))
        ("numero_conta", p.texto("numero_conta").left(12))
        ("digito_conta", MaiusculasAZ(p.texto("digito_conta").left(1)))
        ("razao_social_empresa", Texto(p.texto("razao_social_empresa"), 30));
}

void EscritorSantander::HeaderArquivo()
{
    Registro240 r = Novo(santander::HeaderArquivo, "Header de arquivo");
    PreencheEmpresa(r);
    // The company's data come from par(), but the payment number comes from pag().
    r("data_geracao", Data(Hoje()))("hora_geracao", HHNNSS(Agora().time()))
        ("numero_pagamento", pag().texto("numero_pagamento"));
    GravaControle(r);
}

void EscritorSantander::HeaderLote()
{
    const QString& m = lote().modalidade;
    // Bills (11) and taxes keep this default. Credits change it to 031, and 35, 30 and 31 change
    // it to 030; so 20 gives 031, 31 gives 030 and 17 stays at 010.
    QString versao = QStringLiteral("010");
    if (credito(m))
        versao = QStringLiteral("031");
    else if (ModalidadeEm(m, {u"35", u"30", u"31"}))
        versao = QStringLiteral("030");
    Registro240 r = Novo(santander::HeaderLote, "Header de lote");
    PreencheEmpresa(r);
    r("numero_lote", qint64(lote().numero))
        ("finalidade_doc", lote().finalidade)
        ("modalidade_pagamento", m)
        ("versao_leiaute_lote", versao);
    PreencheEnderecoEmpresa(r);
    GravaControle(r);
}

void EscritorSantander::PreencheDetalhe(Registro240& r, const char* segmento)
{
    // Takes the next sequence number of the lote, so it belongs once in each record, in the order
    // in which the records are written.
    r("numero_lote", qint64(lote().numero))("sequencial", qint64(ProximoDetalhe()))
        ("segmento", QString::fromLatin1(segmento));
}

void EscritorSantander::SegmentoA()
{
    const ItemRemessa& i = it();
    const QString digito = i.aparado("digito_conta_corrente");
    Registro240 r = Novo(santander::SegmentoA, "Segmento A");
    PreencheDetalhe(r, "A");
    // The payment and the real payment both carry the gross amount. A two-character check digit is
    // spread over two fields: "07" gives "0" and "7", while a single "7" leaves the second one
    // empty.
    r("codigo_compensacao", i.texto("codigo_compensacao"))
        ("codigo_banco_fornecedor", Inteiro(i, "codigo_banco_fornecedor"))
        ("codigo_agencia_fornecedor", Inteiro(i, "codigo_agencia_fornecedor").left(5))
        ("conta_corrente", i.texto("conta_corrente").left(12))
        ("digito_conta_corrente", digito.left(1))
        ("digito_conta_corrente_2", digito.mid(1, 1))
        ("razao_social_favorecido", Texto(i.texto("razao_social_favorecido"), 30))
        ("sequencial_item_pagamento", Inteiro(i, "sequencial_item_pagamento"))
        ("data_pagamento", Data(i, "data_pagamento_sem_formato"))
        ("valor_pagamento", i.centavos("VALOR_BRUTO"))
        ("nosso_numero", i.texto("nosso_numero"))
        ("valor_real_pagamento", i.centavos("VALOR_BRUTO"))
        ("OBSERVACAO_PAGFOR", i.texto("OBSERVACAO_PAGFOR").left(40));
    GravaDetalhe(r);
}

void EscritorSantander::SegmentoB()
{
    const ItemRemessa& i = it();
    Registro240 r = Novo(santander::SegmentoB, "Segmento B");
    // Follows segment A for credits and segment N for taxes. It breaks the payment down: the
    // nominal amount goes in as the document's value, with abatement, discount, interest and fine
    // in separate fields. The sending time is hours and minutes on a 24-hour clock, so five past
    // two in the afternoon is written as 1405.
    r("numero_lote", qint64(lote().numero))("sequencial", qint64(ProximoDetalhe()))
        ("tipo_inscricao_favorecido", TipoInscricao(i.texto("tipo_pessoa_favorecido")))
        ("cnpj_favorecido", Digitos(i.texto("cnpj_favorecido"), 14))
        ("endereco_fornecedor", Texto(i.texto("endereco_fornecedor"), 30))
        ("BAIRRO_FORNECEDOR", Texto(i.texto("BAIRRO_FORNECEDOR"), 15))
        ("CIDADE_FORNECEDOR", Texto(i.texto("CIDADE_FORNECEDOR"), 20))
        ("CEP_FORNECEDOR", FormataDigitos8(i.texto("CEP_FORNECEDOR")).left(8))
        ("UF_FORNECEDOR", MaiusculasAZ(i.texto("UF_FORNECEDOR")))
        ("data_vencimento", Data(i, "data_vencimento_sem_formato"))
        ("valor_documento", EmCentavos(Nominal()))
        ("valor_abatimento", i.centavos("ABATIMENTO"))
        // A percentage discount goes to the bank as the amount it takes off.
        ("valor_desconto", EmCentavos(DescontoEmValor(i)))
        ("valor_mora", i.centavos("VALOR_MORA"))
        ("valor_multa", i.centavos("MULTA"))
        ("hora_envio", Agora().time().toString(QStringLiteral("HHmm")));
    GravaDetalhe(r);
}

void EscritorSantander::SegmentoI()
{
    const ItemRemessa& i = it();
    Registro240 r = Novo(santander::SegmentoI, "Segmento I");
    PreencheDetalhe(r, "I");
    // The one record of a modality 35 item. Its payment amount is Nominal, where segments A, J, O
    // and N write VALOR_BRUTO.
    r("razao_social_empresa", Texto(par().texto("razao_social_empresa"), 40))
        ("valor_pagamento", EmCentavos(Nominal()))
        ("data_pagamento", DataPagamentoTexto())
        ("sequencial_item_pagamento", Texto(Inteiro(i, "sequencial_item_pagamento"), 20))
        ("identificacao_empresa", par().texto("identificacao_empresa"))
        ("codigo_convenio_santander", par().texto("codigo_convenio_santander"));
    GravaDetalhe(r);
}

void EscritorSantander::SegmentoJ()
{
    const ItemRemessa& i = it();
    Registro240 r = Novo(santander::SegmentoJ, "Segmento J");
    PreencheDetalhe(r, "J");
    // The title and nominal values take Nominal and the payment takes the gross amount: 1050.00
    // gross with 50.00 of additions writes 1000.00 twice and 1050.00 once. The bar code is cut to
    // 44 characters, not converted, so the item must already hold it in bar code form.
    r("CODIGO_BARRA_BOLETO", i.texto("CODIGO_BARRA_BOLETO").left(44))
        ("razao_social_favorecido", i.texto("razao_social_favorecido").left(30))
        ("data_vencimento", Data(i, "data_vencimento_sem_formato"))
        ("valor_titulo", EmCentavos(Nominal()))
        ("data_pagamento", Data(i, "data_pagamento_sem_formato"))
        ("valor_pagamento", i.centavos("VALOR_BRUTO"))
        ("valor_nominal", EmCentavos(Nominal()))
        ("sequencial_item_pagamento", Texto(Inteiro(i, "sequencial_item_pagamento"), 20))
        ("identificacao_empresa", par().texto("identificacao_empresa"));
    GravaDetalhe(r);
    // J-52 completes the J record just written and has to come right after it. Two helpers fill
    // it, the second adding the drawer, before it is written as a detail of its own.
    Registro240 j52 = Novo(febraban::SegmentoJ52, "Segmento J-52");
    PreencheSegmentoJ52(j52);
    PreencheSacadorJ52(j52);
    GravaDetalhe(j52);
}

void EscritorSantander::SegmentoO()
{
    const ItemRemessa& i = it();
    Registro240 r = Novo(santander::SegmentoO, "Segmento O");
    PreencheDetalhe(r, "O");
    // As in segment J, the first 44 characters are taken as the bar code without conversion. The
    // amount is the gross one, and Nominal has no part in this record.
    r("CODIGO_BARRA_BOLETO", i.texto("CODIGO_BARRA_BOLETO").left(44))
        ("nome_contribuinte", i.texto("nome_contribuinte").left(30))
        ("data_vencimento", Data(i, "data_vencimento_sem_formato"))
        ("data_pagamento", DataPagamentoTexto())
        ("valor_pagamento", i.centavos("VALOR_BRUTO"))
        ("sequencial_item_pagamento", Texto(Inteiro(i, "sequencial_item_pagamento"), 20))
        ("identificacao_empresa", par().texto("identificacao_empresa"));
    GravaDetalhe(r);
}

void EscritorSantander::SegmentoN()
{
    const ItemRemessa& i = it();
    const QString& m = lote().modalidade;
    const double bruto = i.valor("VALOR_BRUTO");
    const QDate vencimento = i.data("data_vencimento_sem_formato");
    // Fills the fields shared by the tax forms and takes the record's sequence number through
    // PreencheDetalhe, so each branch calls it exactly once. For GPS (17) the contributor type is
    // passed through Digitos; the other forms take its first two characters as they are.
    const auto comum = [&](Registro240& r) {
        PreencheDetalhe(r, "N");
        r("seu_numero", Texto(Inteiro(i, "sequencial_item_pagamento"), 20))
            ("identificacao_empresa", par().texto("identificacao_empresa"))
            ("nome_contribuinte", i.texto("nome_contribuinte").left(30))
            ("data_pagamento", DataPagamentoTexto())
            ("valor_pagamento", EmCentavos(bruto))
            ("codigo_receita_tributo", i.texto("codigo_receita_tributo").left(6))
            ("tipo_contribuinte", (m == u"17" ? Digitos(i.texto("tipo_contribuinte"), 2)
                                              : i.texto("tipo_contribuinte").left(2)))
            ("id_contribuinte", Digitos(i.texto("id_contribuinte"), 14));
    };
    if (m == u"17") {
        Registro240 r = Novo(santander::SegmentoNGps, "Segmento N (GPS)");
        comum(r);
        // The tax amount is the gross one, and the additions are repeated in
        // valor_outras_entidades without being subtracted from it.
        r("codigo_tributo", m)("exercicio", i.texto("exercicio").left(6))("valor_tributo", EmCentavos(bruto))
            ("valor_outras_entidades", EmCentavos(valores_.acrescimos));
        GravaDetalhe(r);
    } else if (m == u"16") {
        Registro240 r = Novo(santander::SegmentoNDarf, "Segmento N (DARF)");
        comum(r);
        // This form does not split the additions: the fine is fixed at zero and the interest field
        // carries them whole, so additions of 30.00 give a fine of 0 and interest of 30.00. The
        // period is filled with the payment date, not with the item's exercicio.
        r("codigo_tributo", m)("exercicio", DataPagamentoTexto())
            ("numero_referencia_tributo", ZerosEsquerda(i.texto("numero_referencia_tributo").left(17), 17))
            ("valor_principal", EmCentavos(bruto))("valor_multa", QStringLiteral("0"))
            ("valor_juros", EmCentavos(valores_.acrescimos))("data_vencimento", Data(vencimento, "data_vencimento_sem_formato"));
        GravaDetalhe(r);
    } else if (m == u"18") {
        const double receita = i.valor("valor_receita_bruta_acumulada");
        Registro240 r = Novo(santander::SegmentoNDarfSimples, "Segmento N (DARF Simples)");
        comum(r);
        // Unlike the DARF form, fine and interest come separately from the item. The percentage is
        // worked out from Nominal and the accumulated gross revenue.
        r("codigo_tributo", m)("exercicio", DataPagamentoTexto())
            ("valor_receita_bruta_acumulada", EmCentavos(receita))
            ("percentual_receita_bruta", PercentualReceitaBruta(Nominal(), receita))
            ("valor_principal", EmCentavos(bruto))("valor_multa", i.centavos("MULTA"))
            ("valor_juros", i.centavos("VALOR_MORA"));
        GravaDetalhe(r);
    } else if (ModalidadeEm(m, {u"22", u"23", u"24"})) {
        Registro240 r = Novo(santander::SegmentoNGare, "Segmento N (GARE)");
        comum(r);
        // Here the period is the item's own exercicio, cut to six characters, and interest and
        // fine are again separate fields.
        r("codigo_tributo", m)("data_vencimento", Data(vencimento, "data_vencimento_sem_formato"))
            ("inscricao_estadual_tributo", Digitos(i.texto("inscricao_estadual_tributo"), 12))
            ("codigo_divida_ativa", Digitos(i.texto("codigo_divida_ativa"), 13))
            ("exercicio", i.texto("exercicio").left(6))
            ("numero_parcela_notificacao", Digitos(i.texto("numero_parcela_notificacao"), 13))
            ("valor_receita", EmCentavos(bruto))("valor_juros", i.centavos("VALOR_MORA"))
            ("valor_multa", i.centavos("MULTA"));
        GravaDetalhe(r);
    } else {
        // Modality 26 has its own layout; 25 and 27 share the vehicle one. Naming the span type in
        // one arm lets the other table convert to it, which gives the conditional a single type
        // even if the tables differ in size.
        Registro240 r = Novo(m == u"26" ? std::span<const Field>(santander::SegmentoNLicenciamento)
                                        : santander::SegmentoNVeiculo,
                             "Segmento N (IPVA/DPVAT)");
        comum(r);
        // The instalment is read from the item for 25 alone, as its first character; 26 and 27 get
        // the fixed value 5.
        r("codigo_tributo", ZerosEsquerda(Digitos(m, 2), 2))("exercicio", i.texto("exercicio").left(4))
            ("renavam", Digitos(i.texto("renavam"), 9))
            ("unidade_federativa", i.texto("unidade_federativa").left(2))
            ("codigo_municipio", Digitos(i.texto("codigo_municipio"), 5))("placa", Digitos(i.texto("placa"), 7))
            ("numero_parcela_notificacao",
             m == u"25" ? i.texto("numero_parcela_notificacao").left(1) : QStringLiteral("5"))
            ("novo_renavam", Digitos(i.texto("novo_renavam"), 12));
        GravaDetalhe(r);
    }
}

void EscritorSantander::Item()
{
    const QString& m = lote().modalidade;
    // The order of the calls is the order of the records in the file, so B must stay behind the A
    // or N it completes.
    if (credito(m)) {
        SegmentoA();
        SegmentoB();
    } else if (m == u"35") {
        SegmentoI();
    } else if (ModalidadeEm(m, {u"30", u"31"})) {
        SegmentoJ();
    } else if (m == u"11") {
        SegmentoO();
    } else {
        // Reached by the modalities that tributo lists, since ModalidadeEscrita admits no others
        // beyond those tested above.
        SegmentoN();
        SegmentoB();
    }
}

void EscritorSantander::TrailerLote()
{
    Registro240 r = Novo(febraban::TrailerLote, "Trailer de lote");
    PreencheTrailerLote(r);
    // The layout is the common one, so the bank code is set after the shared fill, making 033 the
    // value that stands.
    r("codigo_banco", QStringLiteral("033"));
    GravaControle(r);
}

void EscritorSantander::TrailerArquivo()
{
    Registro240 r = Novo(febraban::TrailerArquivo, "Trailer de arquivo");
    PreencheTrailerArquivo(r);
    // The bank code is set last here too, and the count of accounts is left empty.
    r("codigo_banco", QStringLiteral("033"))("quantidade_contas", QString());
    GravaControle(r);
}

} // namespace remessa::cnab240

void GeraPagamentoEletronicoSantander(TLotePagamentoEletronico** lote, TControleRemessa* controle)
{
    // Needs a non-null controle, a non-null lote and a batch behind it, because they are
    // dereferenced without a test. The writer is local and ends with this call.
    remessa::cnab240::EscritorSantander escritor(**lote, *controle);
    escritor.Executa();
}
