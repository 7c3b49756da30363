/*
 * Writes a CNAB 240 payment remittance on the FEBRABAN layouts and serves as the base for writers
 * of single banks. The run inherited from EscritorCnab240 reaches these methods: VerificaItem
 * reports bad data, CalculaValores stores the item's amounts in valores_, and Item writes the
 * segments for the batch's modality. Fill methods are separate from those that write, so a derived
 * class can call a fill, change some fields and write the record itself. Through virtual methods
 * such as CodigoBanco and VersaoLote, a bank changes a value without repeating the fill.
 */
#include "remittance/cnab240/U_GeraPagamentoEletronicoCNAB240.h"

#include "frame/Rotinas.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "remittance/CamposRemessa.h"
#include "remittance/Modalidade.h"
#include "remittance/cnab240/Leiaute240.h"

namespace remessa::cnab240 {

namespace layout = febraban;

EscritorCNAB240::EscritorCNAB240(TLotePagamentoEletronico& lote, TControleRemessa& controle,
                                 const QString& tagPrograma)
    : EscritorCnab240(lote, controle, tagPrograma)
{
}

QString EscritorCNAB240::NomeLeiaute() const
{
    return QStringLiteral("CNAB 240");
}

// Item has to be able to write each modality named here. It treats the ones it does not test for,
// such as 01 or 41, as credits in segments A and B.
bool EscritorCNAB240::ModalidadeEscrita(const QString& m) const
{
    return ModalidadeEm(m, {u"01", u"03", u"05", u"41", u"43", u"30", u"31", u"11", u"16", u"17", u"18"});
}

// The caller passes the modalities for which the bank is mandatory, since banks differ on this.
// For any other modality an empty bank is accepted silently.
void EscritorCNAB240::VerificaBancoFornecedor(std::initializer_list<QStringView> modalidades)
{
    if (ModalidadeEm(ModalidadeItem(), modalidades) && it().vazio("codigo_banco_fornecedor"))
        run().LogItem(QStringLiteral("Código banco fornecedor incorreto!"));
}

// Demands all four parts of the account, both check digits included. One message covers them, so
// it does not tell which part is missing.
void EscritorCNAB240::VerificaAgenciaConta(std::initializer_list<QStringView> modalidades)
{
    if (ModalidadeEm(ModalidadeItem(), modalidades)
        && (it().vazio("codigo_agencia_fornecedor") || it().vazio("digito_agencia_fornecedor")
            || it().vazio("conta_corrente") || it().vazio("digito_conta_corrente")))
        run().LogItem(
            QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"));
}

// Only modality 02 is concerned: it needs the agency and its digit but not an account.
void EscritorCNAB240::VerificaAgencia()
{
    if (ModalidadeItem() == u"02"
        && (it().vazio("codigo_agencia_fornecedor") || it().vazio("digito_agencia_fornecedor")))
        run().LogItem(QStringLiteral("Verifique a Agencia e dígito da Agência!"));
}

// The wallet matters only for titles of bank 237; with another supplier bank it may be empty.
void EscritorCNAB240::VerificaCarteira()
{
    if (ModalidadeItem() == u"31" && it().valor("codigo_banco_fornecedor") == 237 && it().vazio("carteira"))
        run().LogItem(
            QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"));
}

// Checks the parts from which a title's barcode is put together. `minimo` is the least number of
// characters the key may have.
void EscritorCNAB240::VerificaCodigoBarras(int minimo)
{
    if (ModalidadeItem() != u"31")
        return;
    // The key depends on the supplier's bank: nosso_numero for 237, campo_livre for the others.
    // With a minimum of 5, "1234" is reported and "12345" passes, provided the barcode digit and
    // the currency index are filled too.
    const QString chave = it().aparado("CODIGO_BANCO_FORNECEDOR") == u"237" ? it().aparado("nosso_numero")
                                                                             : it().aparado("campo_livre");
    if (chave.size() < minimo || it().vazio("DIGITO_CODIGO_BARRA") || it().vazio("CODIGO_INDICE"))
        run().LogItem(QStringLiteral(
            "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"));
}

void EscritorCNAB240::VerificaFatorVencimento()
{
    if (ModalidadeItem() == u"31" && it().vazio("fator_vencimento"))
        run().LogItem(QStringLiteral(
            "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"));
}

// The title's number is validated only where three things meet: the item is a title, its modality
// is 01 and its document type is 01 or 03. In all other cases the number is not examined.
void EscritorCNAB240::VerificaNumeroTitulo()
{
    if (Titulo() && ModalidadeItem() == u"01" && ModalidadeEm(it().texto("tipo_documento"), {u"01", u"03"})
        && !RemessaPagamento::NumeroTituloValido(it().texto("numero_titulo")))
        run().LogItem(QStringLiteral("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de "
                                     "título não é válido!"));
}

// An alternative set of checks to VerificaItem for derived writers. `validaInscricao` decides
// whether the CPF or CNPJ is checked too.
void EscritorCNAB240::VerificaLancamento(bool validaInscricao)
{
    const ItemRemessa& i = it();
    if (Titulo()) {
        run().VerificaTituloLiquidado();
        if (validaInscricao)
            run().VerificaCpfCnpj();
        if (i.vazio("modalidade_pagamento"))
            run().LogItem(QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!"));
        VerificaFinalidade();
        // For these three modalities the boleto's typed line is mandatory.
        if (ModalidadeEm(ModalidadeItem(), {u"13", u"19", u"28"}) && i.vazio("linha_digitavel_boleto"))
            run().LogItem(
                QStringLiteral("\"Pagamento\" obriga que seja informado a linha digitável do boleto!"));
    }
    run().VerificaModalidade();
}

// Runs the checks in a fixed order and does not stop at the first failure, so the messages of one
// item appear together. A derived class that overrides this has to call the helper checks it still
// wants.
void EscritorCNAB240::VerificaItem()
{
    if (Titulo())
        run().VerificaTituloLiquidado();
    run().VerificaModalidade();
    VerificaBancoFornecedor({u"01", u"03", u"05", u"41", u"43", u"30", u"31"});
    VerificaAgencia();
    VerificaAgenciaConta({u"01", u"03", u"05", u"41", u"43"});
    VerificaCarteira();
    VerificaCodigoBarras(5);
    VerificaFatorVencimento();
    VerificaNumeroTitulo();
    // PreencheHeaderArquivo copies these two values from the bank's parameters into the file
    // header, so they must be present there. A writer that sets them as constants does not need
    // this check.
    if (par().vazio("VERSAO_LEIAUTE_ARQUIVO_PAGFOR") || par().vazio("DENSIDADE_GRAVACAO_PAGFOR"))
        run().LogItem(QStringLiteral("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão "
                                     "preenchidos corretamente no Cadastro do Banco ")
                      + par().texto("codigo_banco"));
}

// Segments B and J read valores_, so this has to run for each item before its segments are filled;
// otherwise they would show the previous item's deductions and additions.
void EscritorCNAB240::CalculaValores()
{
    valores_ = ValoresFebraban(it(), DataPagamento(), Hoje());
}

// The code is read from the parameters at the first call and kept, so later calls return the same
// text. Derived classes with a fixed bank override this, and the fills pick up their value.
QString EscritorCNAB240::CodigoBanco() const
{
    if (codigoBanco_.isEmpty())
        codigoBanco_ = Inteiro(par(), "codigo_banco");
    return codigoBanco_;
}

// Titles give 040, while bills and taxes, such as 11 or 16, give 012. Credits and PIX give 045.
QString EscritorCNAB240::VersaoLote() const
{
    const QString& m = lote().modalidade;
    if (ModalidadeEm(m, {u"01", u"02", u"03", u"05", u"41", u"43", u"44", u"45", u"47"}))
        return par().valor("codigo_banco") == 41 ? par().texto("VERSAO_LEIAUTE_ARQUIVO_PAGFOR")
                                                 : QStringLiteral("045");
    if (ModalidadeEm(m, {u"30", u"31"}))
        return QStringLiteral("040");
    return QStringLiteral("012");
}

// Shared by the file and batch headers. The agreement is a parameter because its form varies: the
// file header here passes it as stored, the batch header passes it filled to nine digits.
void EscritorCNAB240::PreencheContaEmpresa(Registro240& r, const QString& convenio)
{
    const ItemRemessa& p = par();
    // A registration type that is not a number becomes 0, as toInt returns 0 when it cannot
    // convert. The account digit is split over two fields, so "12" gives "1" and "2", and a single
    // character leaves the second one empty.
    r("tipo_inscricao_empresa", qint64(p.aparado("tipo_inscricao_empresa").toInt()))
        ("cnpj_empresa", Digitos(p.texto("cnpj_empresa"), 14))
        ("codigo_convenio_pagamento", convenio)
        ("codigo_agencia", p.texto("codigo_agencia").left(5))
        ("digito_agencia", p.texto("digito_agencia").left(1))
        ("numero_conta", p.texto("numero_conta").left(12))
        ("digito_conta", MaiusculasAZ(p.texto("digito_conta").left(1)))
        ("digito_conta_2", MaiusculasAZ(p.texto("digito_conta").mid(1, 1)))
        ("razao_social_empresa", Texto(p.texto("razao_social_empresa"), 30));
}

void EscritorCNAB240::PreencheEnderecoEmpresa(Registro240& r)
{
    const ItemRemessa& p = par();
    r("endereco", Texto(p.texto("endereco"), 30))
        ("cidade", Texto(p.texto("cidade"), 20))
        ("cep", p.texto("cep"))
        ("complemento_cep", p.texto("complemento_cep"))
        ("uf", Texto(p.texto("uf"), 2));
}

// The company's data comes from par() and the payment's number and PIX mark from pag(). Derived
// classes may call this first and then set fields such as the bank's name again.
void EscritorCNAB240::PreencheHeaderArquivo(Registro240& r)
{
    const ItemRemessa& p = par();
    r("codigo_banco", CodigoBanco());
    PreencheContaEmpresa(r, p.texto("codigo_convenio_pagamento"));
    r("nome_banco", Texto(p.texto("BANCO"), 30))
        ("data_geracao", Data(Hoje()))
        ("hora_geracao", HHNNSS(Agora().time()))
        ("numero_pagamento", pag().texto("numero_pagamento"))
        ("VERSAO_LEIAUTE_ARQUIVO_PAGFOR", p.texto("VERSAO_LEIAUTE_ARQUIVO_PAGFOR"))
        ("DENSIDADE_GRAVACAO_PAGFOR", p.texto("DENSIDADE_GRAVACAO_PAGFOR"))
        ("indicador_pix", pag().valor("REMESSA_PIX") == 1 ? QStringLiteral("PIX") : QString());
}

void EscritorCNAB240::HeaderArquivo()
{
    Registro240 r = Novo(layout::HeaderArquivo, "Header de arquivo");
    PreencheHeaderArquivo(r);
    GravaControle(r);
}

// The batch header carries the modality and service type that hold for all its items. VersaoLote
// is called here, so a derived class changes the version without replacing the fill.
void EscritorCNAB240::PreencheHeaderLote(Registro240& r)
{
    const ItemRemessa& p = par();
    const QString& m = lote().modalidade;
    r("codigo_banco", CodigoBanco())
        ("numero_lote", qint64(lote().numero))
        ("finalidade_doc", lote().finalidade)
        ("modalidade_pagamento", m)
        ("versao_leiaute_lote", VersaoLote());
    // The agreement is cut to nine characters and filled with zeros on the left: "12345" becomes
    // "000012345".
    PreencheContaEmpresa(r, ZerosEsquerda(p.texto("codigo_convenio_pagamento").left(9), 9));
    PreencheEnderecoEmpresa(r);
    // Credits and PIX state payment form "01"; for titles, bills and taxes the field is blank.
    r("forma_pagamento", ModalidadeEm(m, {u"01", u"02", u"03", u"05", u"41", u"43", u"44", u"45", u"47"})
                             ? QStringLiteral("01")
                             : QString());
}

void EscritorCNAB240::HeaderLote()
{
    Registro240 r = Novo(layout::HeaderLote, "Header de lote");
    PreencheHeaderLote(r);
    GravaControle(r);
}

// Starts a detail record and takes its sequence number from ProximoDetalhe. Call it once for each
// record, in the order the records are written, or the numbering no longer matches the file.
// Headers and trailers do not use it.
void EscritorCNAB240::PreencheInicio(Registro240& r)
{
    // The bank's code is the same in every record of the run.
    if (!codigoBancoDetalhe_)
        codigoBancoDetalhe_ = Texto1252::deTexto(CodigoBanco());
    // The batch number is read afresh for each record, unlike the bank's code, because it changes
    // from batch to batch.
    r("codigo_banco", *codigoBancoDetalhe_)("numero_lote", qint64(lote().numero))
        ("sequencial", qint64(ProximoDetalhe()));
}

// The clearing code, service type and purpose are copied from the item as they are. A bank that
// derives them from the modality sets them again after this call.
void EscritorCNAB240::PreencheSegmentoA(Registro240& r)
{
    const ItemRemessa& i = it();
    const Texto1252 digito = Aparado(i.texto1252("digito_conta_corrente"));
    const QString& m = lote().modalidade;
    Texto1252 tipoConta;
    // The account type is given for modalities 41 and 43 only: title types 02 and 12 become "PP",
    // anything else, an empty type included, becomes "CC". For other modalities the field stays
    // blank.
    if (ModalidadeEm(m, {u"41", u"43"}))
        tipoConta = Texto1252::deBytes(ModalidadeEm(i.texto("tipo_conta_titulo_pagar"), {u"02", u"12"}) ? "PP" : "CC");
    PreencheInicio(r);
    r("CODIGO_COMPENSACAO", i.texto1252("CODIGO_COMPENSACAO"))
        ("codigo_banco_fornecedor", i.inteiro("codigo_banco_fornecedor"))
        ("codigo_agencia_fornecedor", i.inteiro("codigo_agencia_fornecedor"))
        ("digito_agencia_fornecedor", Esquerda(i.texto1252("digito_agencia_fornecedor"), 1))
        ("conta_corrente", i.texto1252("conta_corrente"))
        ("digito_conta_corrente", Esquerda(digito, 1))
        ("digito_conta_corrente_2", Meio(digito, 1, 1))
        ("razao_social_favorecido", Texto(i.texto1252("razao_social_favorecido"), 30))
        ("seu_numero", SeuNumero(i))
        ("data_pagamento", DataPagamentoTexto())
        ("valor_pagamento", i.centavos("VALOR_BRUTO"))
        ("informacao_2", Texto1252())
        ("COMP_TIPO_SERVICO", i.texto1252("COMP_TIPO_SERVICO"))
        ("finalidade_doc", i.texto1252("finalidade_doc"))
        ("tipo_conta", tipoConta);
}

// Describes the payee: registration, address and the amounts behind the payment. The discount is
// the computed total of deductions, while the abatement and the interest are the item's own
// fields.
void EscritorCNAB240::PreencheSegmentoB(Registro240& r)
{
    const ItemRemessa& i = it();
    // The postal code is brought to eight digits first so that the split works by position:
    // "12345678" gives 12345 and the complement 678.
    const Texto1252 cep = FormataDigitos(i.texto1252("CEP_FORNECEDOR"), 8);
    PreencheInicio(r);
    r("tipo_inscricao_favorecido", TipoInscricao(i.texto1252("tipo_pessoa_favorecido")))
        ("cnpj_favorecido", Digitos(i.texto1252("cnpj_favorecido"), 14))
        ("endereco_fornecedor", Texto(i.texto1252("endereco_fornecedor"), 30))
        ("BAIRRO_FORNECEDOR", Texto(i.texto1252("BAIRRO_FORNECEDOR"), 15))
        ("CIDADE_FORNECEDOR", Texto(i.texto1252("CIDADE_FORNECEDOR"), 20))
        ("cep_fornecedor", Esquerda(cep, 5))
        ("complemento_cep_fornecedor", Meio(cep, 5, 3))
        ("UF_FORNECEDOR", Maiusculas(i.texto1252("UF_FORNECEDOR")))
        ("data_vencimento", Data(i, "data_vencimento_sem_formato"))
        ("valor_documento", i.centavos("VALOR_BRUTO"))
        ("valor_abatimento", i.centavos("ABATIMENTO"))
        ("valor_desconto", EmCentavos(valores_.deducoes))
        ("valor_mora", i.centavos("VALOR_MORA"));
}

// Both the barcode and the due date field use DATA_VENCIMENTO_ORIGINAL, so that the two agree
// within the record.
void EscritorCNAB240::PreencheSegmentoJ(Registro240& r)
{
    const ItemRemessa& i = it();
    const double bruto = i.valor("VALOR_BRUTO");
    PreencheInicio(r);
    r("codigo_barras", CodigoBarras(i, "DATA_VENCIMENTO_ORIGINAL"))
        ("razao_social_favorecido", Texto(i.texto1252("razao_social_favorecido"), 30))
        ("data_vencimento", Data(i, "DATA_VENCIMENTO_ORIGINAL"))
        ("valor_titulo", EmCentavos(bruto - valores_.acrescimos + valores_.deducoes))
        ("valor_desconto", EmCentavos(valores_.deducoes))
        ("valor_acrescimo", EmCentavos(valores_.acrescimos))
        ("data_pagamento", DataPagamentoTexto())
        ("valor_pagamento", EmCentavos(bruto))
        ("seu_numero", SeuNumero(i))
        ("nosso_numero", Texto1252())
        ("codigo_indice", i.inteiro("codigo_indice"));
}

// Identifies payer and payee of a title. Both numbers take 15 digits here, against 14 in segments
// B and N. A derived class may replace the movement code "00" after this call.
void EscritorCNAB240::PreencheSegmentoJ52(Registro240& r)
{
    const ItemRemessa& i = it();
    PreencheInicio(r);
    r("tipo_movimento", Texto1252())("codigo_movimento", Texto1252::deBytes("00"))
        ("tipo_inscricao_pagador", TipoInscricao(i.texto1252("TIPO_PESSOA_PAGADOR")))
        ("CNPJ_CPF_PAGADOR", Digitos(i.texto1252("CNPJ_CPF_PAGADOR"), 15))
        ("RAZAO_SOCIAL_PAGADOR", Texto(i.texto1252("RAZAO_SOCIAL_PAGADOR"), 40))
        ("tipo_inscricao_favorecido", TipoInscricao(i.texto1252("TIPO_PESSOA_FAVORECIDO")))
        ("CNPJ_FAVORECIDO", Digitos(i.texto1252("CNPJ_FAVORECIDO"), 15))
        ("RAZAO_SOCIAL_FAVORECIDO", Texto(i.texto1252("RAZAO_SOCIAL_FAVORECIDO"), 40));
}

// Kept apart from PreencheSegmentoJ52 because not every J-52 layout has the guarantor; the record
// must already have been started by that method, as no sequence number is drawn here.
void EscritorCNAB240::PreencheSacadorJ52(Registro240& r)
{
    const ItemRemessa& i = it();
    r("tipo_inscricao_sacador", TipoInscricao(i.texto1252("TIPO_PESSOA_SACADOR")))
        ("CNPJ_CPF_SACADOR", Digitos(i.texto1252("CNPJ_CPF_SACADOR"), 15))
        ("RAZAO_SOCIAL_SACADOR", Texto(i.texto1252("RAZAO_SOCIAL_SACADOR"), 40));
}

// The part common to the tax forms. The amount paid is the item's VALOR_BRUTO, and the fields of
// the particular tax are added by the caller.
void EscritorCNAB240::PreencheSegmentoN(Registro240& r)
{
    const ItemRemessa& i = it();
    PreencheInicio(r);
    r("seu_numero", SeuNumero(i))
        ("nome_contribuinte", Texto(i.texto("nome_contribuinte"), 30))
        ("data_pagamento", DataPagamentoTexto())
        ("valor_pagamento", i.centavos("VALOR_BRUTO"))
        ("codigo_receita_tributo", i.texto("codigo_receita_tributo").left(6))
        ("tipo_contribuinte", i.texto("tipo_contribuinte").left(2))
        ("id_contribuinte", Digitos(i.texto("id_contribuinte"), 14));
}

// Selects the layout by the batch's modality: 16 is DARF, 17 is GPS and the last branch is DARF
// Simples, which from Item can only be 18.
void EscritorCNAB240::SegmentoN()
{
    const ItemRemessa& i = it();
    const QString& m = lote().modalidade;
    const double bruto = i.valor("VALOR_BRUTO");
    // DARF and DARF Simples have a single field for interest, so the other entities' amount is
    // added to it: 10.00 and 2.50 are written as 12.50. GPS has a separate field and does not use
    // the sum.
    const double juros = i.valor("VALOR_MORA") + i.valor("valor_outras_entidades");
    if (m == u"16") {
        Registro240 r = Novo(layout::SegmentoNDarf, "Segmento N (DARF)");
        PreencheSegmentoN(r);
        r("codigo_tributo", m)("exercicio", i.texto("exercicio").left(8))
            ("numero_referencia_tributo", i.texto("numero_referencia_tributo").left(17))
            ("valor_principal", EmCentavos(bruto))("valor_multa", i.centavos("MULTA"))
            ("valor_juros", EmCentavos(juros))("data_vencimento", Data(i, "data_vencimento_sem_formato"));
        GravaDetalhe(r);
    } else if (m == u"17") {
        Registro240 r = Novo(layout::SegmentoNGps, "Segmento N (GPS)");
        PreencheSegmentoN(r);
        r("codigo_tributo", m)("exercicio", i.texto("exercicio").left(6))("valor_tributo", EmCentavos(bruto))
            ("valor_outras_entidades", i.centavos("valor_outras_entidades"));
        GravaDetalhe(r);
    } else {
        Registro240 r = Novo(layout::SegmentoNDarfSimples, "Segmento N (DARF Simples)");
        PreencheSegmentoN(r);
        const double receita = i.valor("valor_receita_bruta_acumulada");
        r("codigo_tributo", m)("exercicio", i.texto("exercicio").left(8))
            ("valor_receita_bruta_acumulada", EmCentavos(receita))
            ("percentual_receita_bruta", PercentualReceitaBruta(bruto, receita))("valor_principal", EmCentavos(bruto))
            ("valor_multa", i.centavos("MULTA"))("valor_juros", EmCentavos(juros));
        GravaDetalhe(r);
    }
}

// Both dates come from the boleto's own fields, so the payment date can differ from the one the
// other segments take from DataPagamentoTexto.
void EscritorCNAB240::PreencheSegmentoO(Registro240& r)
{
    const ItemRemessa& i = it();
    PreencheInicio(r);
    r("codigo_barra_boleto", MaiusculasAZ(RetiraAcentos(i.texto("codigo_barra_boleto").left(44))))
        ("razao_social_favorecido", Texto(i.texto("razao_social_favorecido"), 30))
        ("data_vencimento", Data(i, "data_vencimento_boleto"))
        ("data_pagamento", Data(i, "data_pagamento_boleto"))
        ("valor_pagamento", i.centavos("VALOR_BRUTO"))
        ("seu_numero", SeuNumero(i))
        ("nosso_numero", i.texto("nosso_numero").left(20));
}

// Does not use PreencheInicio because the bank's code comes from the payment here, cut to three
// characters. It therefore has to draw the sequence number itself.
void EscritorCNAB240::SegmentoW()
{
    const ItemRemessa& i = it();
    Registro240 r = Novo(layout::SegmentoW, "Segmento W");
    r("codigo_banco", pag().texto("codigo_banco").left(3))("numero_lote", qint64(lote().numero))
        ("sequencial", qint64(ProximoDetalhe()))
        ("numero_lacre_conect_social", i.texto("numero_lacre_conect_social").left(9))
        ("digito_lacre_conect_social", i.texto("digito_lacre_conect_social").left(2));
    GravaDetalhe(r);
}

// Turns one item into its detail records. Each record is filled and written before the next is
// started, which keeps the sequence numbers in file order.
void EscritorCNAB240::Item()
{
    const QString& m = lote().modalidade;
    if (ModalidadeEm(m, {u"30", u"31"})) {
        Registro240 j = Novo(layout::SegmentoJ, "Segmento J");
        PreencheSegmentoJ(j);
        GravaDetalhe(j);
        Registro240 j52 = Novo(layout::SegmentoJ52, "Segmento J-52");
        PreencheSegmentoJ52(j52);
        PreencheSacadorJ52(j52);
        GravaDetalhe(j52);
    } else if (m == u"11") {
        Registro240 o = Novo(layout::SegmentoO, "Segmento O");
        PreencheSegmentoO(o);
        GravaDetalhe(o);
        // Segment W belongs to the bill just written, so it must follow segment O at once. The
        // call is virtual, and a bank with a fuller W record overrides only that method.
        if (it().valor("PAGAMENTO_FGTS") == 1)
            SegmentoW();
    } else if (ModalidadeEm(m, {u"16", u"17", u"18"})) {
        SegmentoN();
    } else {
        Registro240 a = Novo(layout::SegmentoA, "Segmento A");
        PreencheSegmentoA(a);
        GravaDetalhe(a);
        Registro240 b = Novo(layout::SegmentoB, "Segmento B");
        PreencheSegmentoB(b);
        GravaDetalhe(b);
    }
}

// Count and total describe the batch just finished, so the trailer is filled only after its last
// item. The total is a whole number of cents: 100.50 is 10050.
void EscritorCNAB240::PreencheTrailerLote(Registro240& r)
{
    r("codigo_banco", CodigoBanco())("numero_lote", qint64(lote().numero))
        ("quantidade_registros", qint64(ContagemLote()))
        ("valor_total", qint64(CentavosLote()))
        ("numero_aviso", QStringLiteral("000000"));
}

void EscritorCNAB240::TrailerLote()
{
    Registro240 r = Novo(layout::TrailerLote, "Trailer de lote");
    PreencheTrailerLote(r);
    GravaControle(r);
}

// Closes the file with totals over all batches, so it has to come after the last batch trailer.
// The number of batches is taken from the batch object and the number of records from the control
// object.
void EscritorCNAB240::PreencheTrailerArquivo(Registro240& r)
{
    r("codigo_banco", CodigoBanco())("quantidade_lotes", qint64(lote().quantidade))
        ("quantidade_registros", Contagem(controle().QuantidadeRegistrosRemessa, 6))
        ("quantidade_contas", QStringLiteral("000000"));
}

void EscritorCNAB240::TrailerArquivo()
{
    Registro240 r = Novo(layout::TrailerArquivo, "Trailer de arquivo");
    PreencheTrailerArquivo(r);
    GravaControle(r);
}

} // namespace remessa::cnab240

void GeraPagamentoEletronicoCNAB240(TLotePagamentoEletronico** lote, TControleRemessa* controle)
{
    // The writer lives only for this call and works on the caller's objects by reference. `lote`,
    // the batch it points to and `controle` must all be non-null.
    remessa::cnab240::EscritorCNAB240 escritor(**lote, *controle);
    escritor.Executa();
}
