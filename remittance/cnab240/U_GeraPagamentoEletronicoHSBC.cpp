/*
 * Fills and writes the records of bank 399's CNAB 240 remittance. The entry function builds a
 * writer and calls Executa, which the base classes supply and which drives the overrides given
 * here. CalculaValores leaves an item's additions and deductions in valores_, and ValorNoLote and
 * segments A, D and J read them there, so it has to run first for that item. LoteDeBoletos decides
 * between the boleto form and the other one in the lote header, the item, the amounts and the lote
 * trailer. Headers and trailers go out through GravaControle, segments through GravaDetalhe.
 */
#include "remittance/cnab240/U_GeraPagamentoEletronicoHSBC.h"

#include "frame/Rotinas.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "remittance/CamposRemessa.h"
#include "remittance/Modalidade.h"
#include "remittance/cnab240/LeiauteHSBC240.h"

namespace remessa::cnab240 {

namespace {

// Z(M(D15(x), 2, 14), 14): the registration number of a company in 14 digits.
QString Inscricao14(const QString& texto)
{
    // Position 0 of the 15-character form is dropped, so 012345678000199 becomes 12345678000199.
    return FormataDigitos15(texto).mid(1, 14);
}

} // namespace

EscritorHSBC::EscritorHSBC(TLotePagamentoEletronico& lote, TControleRemessa& controle)
    : EscritorCNAB240(lote, controle, QStringLiteral("/*PRG #7325*/"))
{
}

QString EscritorHSBC::NomeLeiaute() const
{
    return QStringLiteral("CNAB 240 HSBC");
}

bool EscritorHSBC::ModalidadeEscrita(const QString&) const
{
    // A lote of any modality but the boletos' is written with segments A and B.
    return true;
}

bool EscritorHSBC::ValidaInscricao()
{
    // The answer is kept as well as returned, because VerificaItem reads it later for the items.
    // Until this has run the member is false and the CPF/CNPJ check is left out.
    validaInscricao_ = run().ValidarCnpjCpf() == 1;
    return validaInscricao_;
}

void EscritorHSBC::VerificaItem()
{
    // Failures are logged one by one and none of them ends the method, so one item can gather
    // several messages.
    const ItemRemessa& i = it();
    const QString m = ModalidadeItem();
    const bool banco399 = i.valor("codigo_banco_fornecedor") == 399;
    const QString contaIncompleta =
        QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
    // These two checks apply to items that are titles; the registration number is checked only if
    // ValidaInscricao turned that on.
    if (Titulo()) {
        run().VerificaTituloLiquidado();
        if (validaInscricao_)
            run().VerificaCpfCnpj();
    }
    run().VerificaModalidade();
    VerificaBancoFornecedor({u"01", u"02", u"03", u"05", u"07", u"30", u"31", u"34"});
    // For these modalities the account is demanded only when the payee also banks at 399; a payee
    // at another bank passes without it.
    if (ModalidadeEm(m, {u"01", u"30", u"31"}) && banco399
        && (Inteiro(i, "codigo_agencia_fornecedor").isEmpty() || i.vazio("conta_corrente")
            || i.texto("digito_conta_corrente").isEmpty()))
        run().LogItem(contaIncompleta);
    // Modality 02 needs the agency alone: SegmentoA writes zeros for its account.
    if (m == u"02" && i.vazio("codigo_agencia_fornecedor"))
        run().LogItem(QStringLiteral("Verifique a Agencia e dígito da Agência!"));
    // Modality 03 needs agency, account and digit whatever the payee's bank is.
    if (m == u"03"
        && (i.vazio("codigo_agencia_fornecedor") || i.vazio("conta_corrente")
            || i.texto("digito_conta_corrente").isEmpty()))
        run().LogItem(contaIncompleta);
    if (ModalidadeEm(m, {u"30", u"31"}) && banco399 && i.vazio("carteira"))
        run().LogItem(QStringLiteral(
            "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!"));
    if (m == u"03" && banco399 && i.aparado("finalidade_doc").toInt() != 50 && i.vazio("nosso_numero"))
        run().LogItem(QStringLiteral(
            "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"));
}

void EscritorHSBC::CalculaValores()
{
    partes_ = CalculaValoresItem(LeDadosValoresItem(it()), DataPagamento(), Hoje());
    valores_ = {partes_.acrescimos(), partes_.deducoes()};
}

bool EscritorHSBC::LoteDeBoletos() const
{
    return ModalidadeEm(lote().modalidade, {u"30", u"31"});
}

// Additions are taken off the gross amount, and a boleto lote also gets its deductions added back.
// With a gross of 105, additions of 5 and deductions of 10, a boleto counts 110 and any other item
// 100. These are the amounts SegmentoJ writes as valor_nominal and SegmentoA as valor_pagamento;
// change the formulas together.
double EscritorHSBC::ValorNoLote() const
{
    const double semAcrescimos = it().valor("VALOR_BRUTO") - valores_.acrescimos;
    return LoteDeBoletos() ? semAcrescimos + valores_.deducoes : semAcrescimos;
}

// Company fields common to both headers. The account digit stays out because the headers treat it
// differently: the file header passes the whole text, the lote header its first character.
void EscritorHSBC::PreencheEmpresa(Registro240& r)
{
    const ItemRemessa& p = par();
    r("cnpj_empresa", Inscricao14(p.texto("cnpj_empresa")))
        ("identificacao_empresa", p.texto("identificacao_empresa"))
        ("codigo_agencia", p.texto("codigo_agencia"))
        ("numero_conta_HSBC", p.texto("numero_conta_HSBC"))
        ("razao_social_empresa", Texto(p.texto("razao_social_empresa"), 30));
}

void EscritorHSBC::HeaderArquivo()
{
    Registro240 r = Novo(hsbc::HeaderArquivo, "Header de arquivo");
    PreencheEmpresa(r);
    r("digito_conta_HSBC", MaiusculasAZ(par().texto("digito_conta_HSBC")))
        ("nome_banco", Texto(par().texto("BANCO"), 30))
        ("data_geracao", Data(Hoje()))
        ("hora_geracao", HHNNSS(Agora().time()))
        ("numero_pagamento", pag().texto("numero_pagamento"));
    GravaControle(r);
}

void EscritorHSBC::HeaderLote()
{
    const ItemRemessa& p = par();
    Registro240 r = Novo(hsbc::HeaderLote, "Header de lote");
    PreencheEmpresa(r);
    // Boleto lotes carry the fixed purpose 01; the other lotes carry the one set on the batch.
    r("numero_lote", qint64(lote().numero))
        ("finalidade_doc", LoteDeBoletos() ? QStringLiteral("01") : lote().finalidade)
        ("modalidade_pagamento", lote().modalidade)
        ("digito_conta_HSBC", MaiusculasAZ(p.texto("digito_conta_HSBC").left(1)));
    PreencheEnderecoEmpresa(r);
    GravaControle(r);
}

// SequenciaPorRegistro is false for this bank, so segments A, B and D of one item get the same
// number from ProximoDetalhe.
void EscritorHSBC::PreencheInicioHSBC(Registro240& r)
{
    r("numero_lote", qint64(lote().numero))("sequencial", qint64(ProximoDetalhe()));
}

void EscritorHSBC::SegmentoA()
{
    const ItemRemessa& i = it();
    const QString m = ModalidadeItem();
    QString conta;
    // Each branch gives 13 characters. Modalities 02 and 34 send zeros, 07 sends ones, and the
    // rest join 12 account digits and one check digit: account 12345 with digit 6 becomes
    // 0000000123456. An empty digit turns into a space, which keeps the width.
    if (ModalidadeEm(m, {u"02", u"34"}))
        conta = QStringLiteral("0000000000000");
    else if (m == u"07")
        conta = QStringLiteral("1111111111111");
    else
        conta = ZerosEsquerda(i.texto("conta_corrente_HSBC"), 12)
              + EspacosDireita(i.aparado("digito_conta_corrente_HSBC").left(1), 1);
    Registro240 r = Novo(hsbc::SegmentoA, "Segmento A");
    PreencheInicioHSBC(r);
    // The agency is zeroed for 05, 07 and 34, which is not the list used for the account: 02 keeps
    // its agency but sends no account, while 05 sends its account without an agency.
    r("CODIGO_COMPENSACAO", Texto(i.texto("CODIGO_COMPENSACAO"), 3))
        ("codigo_banco_fornecedor", Inteiro(i, "codigo_banco_fornecedor"))
        ("codigo_agencia_fornecedor",
         ModalidadeEm(m, {u"05", u"07", u"34"}) ? QStringLiteral("00000") : Inteiro(i, "codigo_agencia_fornecedor"))
        ("conta_corrente_HSBC", conta)
        ("razao_social_favorecido", Texto(i.texto("razao_social_favorecido"), 30))
        ("sequencial_item_pagamento", Inteiro(i, "sequencial_item_pagamento"))
        ("data_vencimento", Data(i, "DATA_VENCIMENTO_SEM_FORMATO"))
        ("valor_pagamento", EmCentavos(i.valor("VALOR_BRUTO") - valores_.acrescimos));
    GravaDetalhe(r);
}

void EscritorHSBC::SegmentoB()
{
    const ItemRemessa& i = it();
    const QString cep = i.texto("CEP_FORNECEDOR");
    Registro240 r = Novo(hsbc::SegmentoB, "Segmento B");
    PreencheInicioHSBC(r);
    // The postal code is cut around a separator at index 5: 12345-678 gives 12345 and 678.
    r("tipo_inscricao_favorecido", TipoInscricao(i.texto("tipo_pessoa_favorecido")))
        ("cnpj_favorecido", Inscricao14(i.texto("cnpj_favorecido")))
        ("endereco_fornecedor", Texto(i.texto("endereco_fornecedor"), 30))
        ("BAIRRO_FORNECEDOR", Texto(i.texto("BAIRRO_FORNECEDOR"), 15))
        ("CIDADE_FORNECEDOR", Texto(i.texto("CIDADE_FORNECEDOR"), 20))
        ("CEP_FORNECEDOR", MaiusculasAZ(cep.left(5)))
        ("complemento_cep_fornecedor", MaiusculasAZ(cep.mid(6, 3)))
        ("UF_FORNECEDOR", MaiusculasAZ(i.texto("UF_FORNECEDOR")));
    GravaDetalhe(r);
}

void EscritorHSBC::SegmentoD()
{
    const ItemRemessa& i = it();
    Registro240 r = Novo(hsbc::SegmentoD, "Segmento D");
    PreencheInicioHSBC(r);
    // The gross amount is split in two: 105 with additions of 5 is written as a tax of 100 and an
    // addition of 5. The period is six characters of the due date, from the third on, so 15032024
    // would give 032024.
    r("cnpj_favorecido", Inscricao14(i.texto("cnpj_favorecido")))
        ("CODIGO_PARAMETRO_PAG_INSS", i.texto("CODIGO_PARAMETRO_PAG_INSS"))
        ("competencia", i.texto("DATA_VENCIMENTO").mid(2, 6))
        ("valor_tributo", EmCentavos(i.valor("VALOR_BRUTO") - valores_.acrescimos))
        ("valor_acrescimo", EmCentavos(valores_.acrescimos));
    GravaDetalhe(r);
}

void EscritorHSBC::SegmentoJ()
{
    const ItemRemessa& i = it();
    const double nominal = i.valor("VALOR_BRUTO") - valores_.acrescimos + valores_.deducoes;
    // Deductions take precedence over additions. With deductions of 10 and additions of 5 the
    // record shows 10 and 0; additions appear only when there are no deductions. The nominal
    // amount above still takes both into account.
    const bool deducoes = valores_.deducoes > 0;
    Registro240 r = Novo(hsbc::SegmentoJ, "Segmento J");
    PreencheInicioHSBC(r);
    r("codigo_banco_fornecedor", Inteiro(i, "codigo_banco_fornecedor"))
        ("DIGITO_CODIGO_BARRA", i.texto("DIGITO_CODIGO_BARRA").left(1))
        ("fator_vencimento", i.texto("fator_vencimento"))
        ("valor_documento", i.centavos("valor_documento"))
        ("campo_livre", MaiusculasAZ(RetiraAcentos(i.texto("campo_livre"))))
        ("razao_social_favorecido", Texto(i.texto("razao_social_favorecido"), 30))
        ("DATA_VENCIMENTO", i.texto("DATA_VENCIMENTO"))
        ("valor_nominal", EmCentavos(nominal))
        ("valor_desconto", deducoes ? Centavos(valores_.deducoes) : QStringLiteral("0"))
        ("valor_acrescimo", !deducoes && valores_.acrescimos > 0 ? Centavos(valores_.acrescimos) : QStringLiteral("0"))
        ("data_pagamento", DataPagamentoTexto())
        ("valor_pagamento", i.centavos("valor_documento"))
        ("sequencial_item_pagamento", Texto(Inteiro(i, "sequencial_item_pagamento"), 20));
    GravaDetalhe(r);
}

void EscritorHSBC::Item()
{
    // The lote's modality decides the form of the record, whereas segment D depends on the
    // modality of the item itself and follows A and B.
    if (LoteDeBoletos()) {
        SegmentoJ();
        return;
    }
    SegmentoA();
    SegmentoB();
    if (ModalidadeItem() == u"34")
        SegmentoD();
}

void EscritorHSBC::TrailerLote()
{
    Registro240 r = Novo(hsbc::TrailerLote, "Trailer de lote");
    // Count and total come from the base's running figures for the lote. The currency quantity is
    // fifteen zeros for boletos and empty text otherwise.
    r("numero_lote", qint64(lote().numero))
        ("quantidade_registros", qint64(ContagemLote()))
        ("valor_total", qint64(CentavosLote()))
        ("quantidade_moeda", LoteDeBoletos() ? QStringLiteral("000000000000000") : QString());
    GravaControle(r);
}

void EscritorHSBC::TrailerArquivo()
{
    Registro240 r = Novo(febraban::TrailerArquivo, "Trailer de arquivo");
    // The shared fill comes first, since the two fields set after it replace what it wrote.
    PreencheTrailerArquivo(r);
    r("codigo_banco", QStringLiteral("399"))("quantidade_contas", QString());
    GravaControle(r);
}

} // namespace remessa::cnab240

// Both pointers, and the batch that `lote` leads to, must be set before the call, as they are
// dereferenced at once. The writer works on references to them and lives only for this call.
void GeraPagamentoEletronicoHSBC(TLotePagamentoEletronico** lote, TControleRemessa* controle)
{
    remessa::cnab240::EscritorHSBC escritor(**lote, *controle);
    escritor.Executa();
}
