/*
 * Fills and writes the records of bank 341's CNAB 240 remittance, choosing segments and trailer by
 * the lote's modality. The entry function builds a writer and calls Executa, which the base
 * classes supply and which drives the overrides here. InicioLote clears the lote's state,
 * CalculaValores puts an item's additions and deductions in valores_, Item writes its segments,
 * and ItemNoLote notes which kind of segment the lote holds and sums its tax amounts. TrailerLote
 * then picks its layout and totals from that state. Item, ItemNoLote and ModalidadeEscrita each
 * list the modalities, so their lists have to agree.
 */
#include "remittance/cnab240/U_GeraPagamentoEletronicoItau.h"

#include "frame/Rotinas.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/money.h"
#include "remittance/CamposRemessa.h"
#include "remittance/Modalidade.h"
#include "remittance/cnab240/LeiauteItau240.h"

namespace remessa::cnab240 {

namespace {

// Modalities paid as a plain credit, with segments A and B. The Pix modalities 45 and 47 are left
// out, and callers that treat them alike add them by name. A modality put in this list changes at
// once what is accepted, its amount, its segments and its trailer.
bool credito(const QString& m)
{
    return ModalidadeEm(m, {u"01", u"02", u"03", u"05", u"06", u"07", u"10", u"41", u"43", u"60"});
}

} // namespace

EscritorItau::EscritorItau(TLotePagamentoEletronico& lote, TControleRemessa& controle)
    : EscritorCNAB240(lote, controle, QStringLiteral("/*PRG #7990*/"))
{
}

QString EscritorItau::NomeLeiaute() const
{
    return QStringLiteral("CNAB 240 Itaú");
}

bool EscritorItau::ModalidadeEscrita(const QString& m) const
{
    // The gate for the branches further down. Item, ItemNoLote and SegmentoN end in a plain else
    // that takes whatever is left for a tax, so a modality added here without a branch of its own
    // would be written as segment N with the vehicle layout.
    return credito(m) || ModalidadeEm(m, {u"45", u"47", u"30", u"31", u"13", u"19", u"28", u"16", u"17", u"18",
                                          u"22", u"25", u"27"});
}

bool EscritorItau::ValidaInscricao()
{
    // The answer is stored for VerificaItem, which passes it on; before this call the checks run
    // with the member's initial value.
    validaInscricao_ = run().ValidarCnpjCpf() == 1;
    return validaInscricao_;
}

void EscritorItau::VerificaItem()
{
    // The item rules live in the shared check for banks that tell launch form and service type
    // apart; this class adds none of its own.
    VerificaLancamento(validaInscricao_);
}

void EscritorItau::CalculaValores()
{
    // Reduces the item's amounts to two totals, worked out for the payment date and today.
    // ValorItem and the segments read them, so they must belong to the item being written.
    const ValoresItem v = CalculaValoresItem(LeDadosValoresItem(it()), DataPagamento(), Hoje());
    valores_ = {v.acrescimos(), v.deducoes()};
}

// Amount of the item for its records and for the lote. Credits and Pix pay the gross amount; the
// others take off the additions and add the deductions back. A gross of 105 with additions of 5
// and deductions of 10 gives 105 for modality 01 and 110 for modality 30.
double EscritorItau::ValorItem() const
{
    const double bruto = it().valor("VALOR_BRUTO");
    const QString& m = lote().modalidade;
    if (credito(m) || ModalidadeEm(m, {u"45", u"47"}))
        return bruto;
    return bruto - valores_.acrescimos + valores_.deducoes;
}

double EscritorItau::ValorNoLote() const
{
    // The lote counts the same figure that segments J, O and N write as valor_pagamento. Segment A
    // writes VALOR_BRUTO directly, which equals it for the modalities that use that segment.
    return ValorItem();
}

// Without this reset, the additions and deductions of one lote would run into the trailer of the
// next, and a lote without items would take the previous one's trailer layout.
void EscritorItau::InicioLote()
{
    ultimo_ = Ultimo::Nenhum;
    acrescimosLote_ = 0;
    deducoesIpvaLote_ = 0;
}

void EscritorItau::HeaderArquivo()
{
    const ItemRemessa& p = par();
    Registro240 r = Novo(itau::HeaderArquivo, "Header de arquivo");
    // Agency, account and digit are cut to 5, 12 and 1 characters. A registration type that is not
    // a number is written as 0, which is what toInt gives on failure.
    r("tipo_inscricao_empresa", qint64(p.aparado("tipo_inscricao_empresa").toInt()))
        ("cnpj_empresa", Digitos(p.texto("cnpj_empresa"), 14))
        ("codigo_agencia", p.texto("codigo_agencia").left(5))
        ("numero_conta", p.texto("numero_conta").left(12))
        ("digito_conta", MaiusculasAZ(p.texto("digito_conta").left(1)))
        ("razao_social_empresa", Texto(p.texto("razao_social_empresa"), 30))
        ("data_geracao", Data(Hoje()))
        ("hora_geracao", HHNNSS(Agora().time()));
    GravaControle(r);
}

void EscritorItau::HeaderLote()
{
    const ItemRemessa& p = par();
    Registro240 r = Novo(itau::HeaderLote, "Header de lote");
    // Repeats the company fields of the file header with the same cuts and adds what belongs to
    // the lote: its number, purpose, modality and the company's address. A change to the cuts
    // belongs in both headers.
    r("numero_lote", qint64(lote().numero))
        ("finalidade_doc", lote().finalidade)
        ("modalidade_pagamento", lote().modalidade)
        ("tipo_inscricao_empresa", qint64(p.aparado("tipo_inscricao_empresa").toInt()))
        ("cnpj_empresa", Digitos(p.texto("cnpj_empresa"), 14))
        ("codigo_agencia", p.texto("codigo_agencia").left(5))
        ("numero_conta", p.texto("numero_conta").left(12))
        ("digito_conta", MaiusculasAZ(p.texto("digito_conta").left(1)))
        ("razao_social_empresa", Texto(p.texto("razao_social_empresa"), 30));
    PreencheEnderecoEmpresa(r);
    GravaControle(r);
}

// Start of the records whose layout has a field for the segment letter. Both forms of segment B
// set lote number and sequence themselves and pass no letter. Each record asks ProximoDetalhe for
// its number once.
void EscritorItau::PreencheDetalhe(Registro240& r, const char* segmento)
{
    r("numero_lote", qint64(lote().numero))("sequencial", qint64(ProximoDetalhe()))
        ("segmento", QString::fromLatin1(segmento));
}

// Builds the payee's agency and account as one text of 20 characters, in one of two forms
// depending on whether the payee's bank is 341. Its spaces are part of the layout and must stay
// where they are.
QString EscritorItau::ContaFavorecido() const
{
    const ItemRemessa& i = it();
    const QString& m = lote().modalidade;
    const QString agencia = Inteiro(i, "codigo_agencia_fornecedor");
    const QString digito = i.aparado("digito_conta_corrente");
    if (i.valor("codigo_banco_fornecedor") != 341) {
        // Other banks: 5 agency digits, a space, 12 account digits and 2 places for the check
        // digit. Agency 1234, account 56789 and digit 0 give "01234 000000056789 0". A single
        // digit goes in the last place after a space, two digits fill both places, and an empty
        // one leaves two spaces.
        const QString digitos = digito.size() < 2 ? QStringLiteral(" ") + EspacosDireita(digito.left(1), 1)
                                                  : digito.left(2);
        return ZerosEsquerda(agencia.left(5), 5) + u' ' + ZerosEsquerda(i.texto("conta_corrente").left(12), 12)
             + digitos;
    }
    // Bank 341: a zero and 4 agency digits, a space and 7 zeros make 13 characters; the account, a
    // space and the digit make the other 7.
    const QString agencia341 = u'0' + ZerosEsquerda(agencia.left(4), 4) + u' ' + QStringLiteral("0000000");
    // Modalities 02 and 10 carry no account, so zeros hold its place and keep the length at 20.
    if (ModalidadeEm(m, {u"02", u"10"}))
        return agencia341 + QStringLiteral("00000 0");
    return agencia341 + ZerosEsquerda(i.texto("conta_corrente"), 5) + u' ' + EspacosDireita(digito.left(1), 1);
}

void EscritorItau::SegmentoA()
{
    const ItemRemessa& i = it();
    const bool pix = ModalidadeEm(lote().modalidade, {u"45", u"47"});
    const bool chave = lote().modalidade == u"45";
    Registro240 r = Novo(itau::SegmentoA, "Segmento A");
    PreencheDetalhe(r, "A");
    // With modality 45 the payee is identified by the Pix key that segment B carries, so bank and
    // account stay empty. Modality 47 still writes both. The ISPB field is 15 characters either
    // way: 8 digits and a fixed tail of 7 for Pix, or 15 zeros.
    r("camara", chave ? QStringLiteral("009") : QStringLiteral("000"))
        ("codigo_banco_fornecedor", chave ? QString() : ZerosEsquerda(Inteiro(i, "codigo_banco_fornecedor"), 3))
        ("conta_favorecido", chave ? QString() : ContaFavorecido())
        ("razao_social_favorecido", Texto(i.texto("razao_social_favorecido"), 30))
        ("sequencial_item_pagamento", Inteiro(i, "sequencial_item_pagamento"))
        ("data_pagamento", Data(i, "data_pagamento_sem_formato"))
        ("codigo_ispb", pix ? ZerosEsquerda(i.texto("codigo_ispb"), 8) + QStringLiteral("0400000")
                            : QStringLiteral("000000000000000"))
        ("valor_pagamento", i.centavos("VALOR_BRUTO"))
        ("cnpj_favorecido", Digitos(i.texto("cnpj_favorecido"), 14));
    GravaDetalhe(r);
}

void EscritorItau::SegmentoB()
{
    const ItemRemessa& i = it();
    const bool chave = lote().modalidade == u"45";
    Registro240 r = Novo(itau::SegmentoB, "Segmento B");
    r("numero_lote", qint64(lote().numero))("sequencial", qint64(ProximoDetalhe()));
    // The CHAVE_PIX field has two uses: the key for modality 45, and the payee's e-mail, up to 100
    // characters, for the others. The key type is filled only along with the key.
    r("tipo_chave", chave ? i.texto("tipo_chave") : QString())
        ("tipo_inscricao_favorecido", TipoInscricao(i.texto("tipo_pessoa_favorecido")))
        ("cnpj_favorecido", Digitos(i.texto("cnpj_favorecido"), 14))
        ("endereco_fornecedor", Texto(i.texto("endereco_fornecedor"), 30))
        ("BAIRRO_FORNECEDOR", Texto(i.texto("BAIRRO_FORNECEDOR"), 15))
        ("CIDADE_FORNECEDOR", Texto(i.texto("CIDADE_FORNECEDOR"), 20))
        ("CEP_FORNECEDOR", FormataDigitos8(i.texto("CEP_FORNECEDOR")).left(8))
        ("UF_FORNECEDOR", MaiusculasAZ(i.texto("UF_FORNECEDOR")))
        ("CHAVE_PIX", chave ? MaiusculasAZ(i.texto("CHAVE_PIX")) : Texto(i.texto("EMAIL_FORNECEDOR"), 100));
    GravaDetalhe(r);
}

// Segment B as it follows a segment N. The payee's registration type and number are blanked with
// spaces, and the address is kept. Phone, additions and fees are filled for modality 22 alone and
// are empty for the other taxes.
void EscritorItau::SegmentoBTributo()
{
    const ItemRemessa& i = it();
    const bool gare = lote().modalidade == u"22";
    Registro240 r = Novo(itau::SegmentoBTributo, "Segmento B");
    r("numero_lote", qint64(lote().numero))("sequencial", qint64(ProximoDetalhe()));
    r("tipo_chave", QString())
        ("tipo_inscricao_favorecido", QStringLiteral(" "))
        ("cnpj_favorecido", QStringLiteral("              "))
        ("endereco_fornecedor", Texto(i.texto("endereco_fornecedor"), 30))
        ("BAIRRO_FORNECEDOR", Texto(i.texto("BAIRRO_FORNECEDOR"), 15))
        ("CIDADE_FORNECEDOR", Texto(i.texto("CIDADE_FORNECEDOR"), 20))
        ("CEP_FORNECEDOR", FormataDigitos8(i.texto("CEP_FORNECEDOR")).left(8))
        ("UF_FORNECEDOR", MaiusculasAZ(i.texto("UF_FORNECEDOR")))
        ("FONE_FORNECEDOR", gare ? Digitos(i.texto("FONE_FORNECEDOR"), 11) : QString())
        ("valor_acrescimo", gare ? Valor(valores_.acrescimos, 14) : QString())
        ("valor_honorario", gare ? Valor(i.valor("valor_honorario"), 14) : QString());
    GravaDetalhe(r);
}

void EscritorItau::SegmentoJ()
{
    const ItemRemessa& i = it();
    const bool qrcode = lote().modalidade == u"47";
    const double valor = ValorItem();
    // The barcode has 44 characters: bank 3, the fixed 9, check digit 1, due factor 4, amount 10
    // and free field 25. Each part is padded to its width, because a short one would shift those
    // behind it. Modality 47 has no barcode and keeps the 44 zeros; its QR code goes in segment
    // J-52.
    QString codigo(44, u'0');
    if (!qrcode)
        codigo = ZerosEsquerda(Inteiro(i, "codigo_banco_fornecedor"), 3) + u'9'
               + ZerosEsquerda(i.texto("DIGITO_CODIGO_BARRA").left(1), 1)
               + ZerosEsquerda(i.texto("fator_vencimento"), 4) + Valor(i.valor("VALOR_DOCUMENTO"), 10)
               + EspacosDireita(MaiusculasAZ(RetiraAcentos(i.texto("campo_livre"))), 25);
    Registro240 r = Novo(itau::SegmentoJ, "Segmento J");
    PreencheDetalhe(r, "J");
    // Title and payment amounts are both ValorItem: the gross amount for modality 47, the adjusted
    // one for 30 and 31.
    r("codigo_barras", codigo)
        ("razao_social_favorecido", Texto(i.texto("razao_social_favorecido"), 30))
        ("data_vencimento", Data(i, "data_vencimento_sem_formato"))
        ("valor_titulo", EmCentavos(valor))
        ("valor_desconto", EmCentavos(valores_.deducoes))
        ("valor_acrescimo", EmCentavos(i.valor("VALOR_MORA") + i.valor("MULTA")))
        ("data_pagamento", DataPagamentoTexto())
        ("valor_pagamento", EmCentavos(valor))
        ("sequencial_item_pagamento", Texto(Inteiro(i, "sequencial_item_pagamento"), 20));
    GravaDetalhe(r);
}

void EscritorItau::SegmentoJ52()
{
    const ItemRemessa& i = it();
    const bool qrcode = lote().modalidade == u"47";
    // The two layouts are separate tables; naming the span type gives both arms of the choice one
    // common type.
    Registro240 r = Novo(qrcode ? std::span<const Field>(itau::SegmentoJ52Pix) : febraban::SegmentoJ52,
                         "Segmento J-52");
    // The shared fill has to come before the bank code and movement type, which replace its
    // values. After that the Pix layout takes the QR code and key, and the boleto layout takes the
    // drawer's data.
    PreencheSegmentoJ52(r);
    r("codigo_banco", QStringLiteral("341"))("tipo_movimento", QStringLiteral("0"));
    if (qrcode)
        r("PIX_QRCODE", i.texto("PIX_QRCODE"))("CHAVE_PIX", i.texto("CHAVE_PIX"));
    else
        PreencheSacadorJ52(r);
    GravaDetalhe(r);
}

// Used for modalities 13, 19 and 28. The typed line is cut at 48 characters and the name at 30. No
// discount or addition is written apart, so title and payment both show the adjusted amount from
// ValorItem.
void EscritorItau::SegmentoO()
{
    const ItemRemessa& i = it();
    const double valor = ValorItem();
    Registro240 r = Novo(itau::SegmentoO, "Segmento O");
    PreencheDetalhe(r, "O");
    r("linha_digitavel_boleto", i.texto("linha_digitavel_boleto").left(48))
        ("nome_contribuinte", i.texto("nome_contribuinte").left(30))
        ("data_vencimento", Data(i, "data_vencimento_sem_formato"))
        ("valor_titulo", EmCentavos(valor))
        ("valor_pagamento", EmCentavos(valor))
        ("data_pagamento", DataPagamentoTexto())
        ("sequencial_item_pagamento", Inteiro(i, "sequencial_item_pagamento"));
    GravaDetalhe(r);
}

// One segment letter, five layouts: the modality selects the table and the fields that go with it.
// The gross amount feeds the principal in the first four, while ValorItem gives the amount paid in
// all five.
void EscritorItau::SegmentoN()
{
    const ItemRemessa& i = it();
    const QString& m = lote().modalidade;
    const double bruto = i.valor("VALOR_BRUTO");
    const double valor = ValorItem();
    const QString receita = i.texto("codigo_receita_tributo").left(4);
    const QString tipo = i.texto("tipo_contribuinte").left(1);
    const QString id = Digitos(i.texto("id_contribuinte"), 14);
    const QDate vencimento = i.data("data_vencimento_sem_formato");
    // Fills the two fields the five layouts share and writes the record. A branch that did not end
    // with this call would build its record and never put it in the file.
    const auto final = [&](Registro240& r) {
        r("nome_contribuinte", Texto(i.texto("nome_contribuinte"), 30))
            ("sequencial_item_pagamento", Inteiro(i, "sequencial_item_pagamento"));
        GravaDetalhe(r);
    };
    // The one branch that sets no tribute code; the others write 02, 03, 05, and 07 or 08.
    if (m == u"17") {
        Registro240 r = Novo(itau::SegmentoNGps, "Segmento N (GPS)");
        PreencheDetalhe(r, "N");
        r("codigo_parametro_pag_inss", i.texto("codigo_parametro_pag_inss").left(4))
            ("exercicio", i.texto("exercicio").left(6))("id_contribuinte", id)("valor_tributo", EmCentavos(bruto))
            ("valor_acrescimo", EmCentavos(valores_.acrescimos))("valor_pagamento", EmCentavos(valor))
            ("data_pagamento", DataPagamentoTexto());
        final(r);
    } else if (m == u"16") {
        // Fine and interest go together here, as one addition taken from valores_.
        Registro240 r = Novo(itau::SegmentoNDarf, "Segmento N (DARF)");
        PreencheDetalhe(r, "N");
        r("tributo", QStringLiteral("02"))("codigo_receita_tributo", receita)("tipo_contribuinte", tipo)
            ("id_contribuinte", id)("exercicio", i.texto("exercicio").left(8))
            ("numero_referencia_tributo", i.texto("numero_referencia_tributo").left(17))
            ("valor_principal", EmCentavos(bruto))("valor_acrescimo", EmCentavos(valores_.acrescimos))
            ("valor_pagamento", EmCentavos(valor))("data_vencimento", Data(vencimento, "data_vencimento_sem_formato"))
            ("data_pagamento", DataPagamentoTexto());
        final(r);
    } else if (m == u"18") {
        // Gross revenue is read once because it is written as an amount and is also the base of
        // the percentage. This layout and the one for modality 22 show fine and interest in
        // separate fields.
        const double receitaBruta = i.valor("valor_receita_bruta_acumulada");
        Registro240 r = Novo(itau::SegmentoNDarfSimples, "Segmento N (DARF Simples)");
        PreencheDetalhe(r, "N");
        r("tributo", QStringLiteral("03"))("codigo_receita_tributo", receita)("tipo_contribuinte", tipo)
            ("id_contribuinte", id)("exercicio", i.texto("exercicio").left(8))
            ("valor_receita_bruta_acumulada", EmCentavos(receitaBruta))
            ("percentual_receita_bruta", PercentualReceitaBruta(valor, receitaBruta))
            ("valor_principal", EmCentavos(bruto))("valor_multa", i.centavos("MULTA"))
            ("valor_juros", i.centavos("VALOR_MORA"))("valor_pagamento", EmCentavos(valor))
            ("data_vencimento", Data(vencimento, "data_vencimento_sem_formato"))("data_pagamento", DataPagamentoTexto());
        final(r);
    } else if (m == u"22") {
        Registro240 r = Novo(itau::SegmentoNGare, "Segmento N (GARE)");
        PreencheDetalhe(r, "N");
        r("tributo", QStringLiteral("05"))("codigo_receita_tributo", receita)("tipo_contribuinte", tipo)
            ("id_contribuinte", id)
            ("inscricao_estadual_tributo", Digitos(i.texto("inscricao_estadual_tributo"), 12))
            ("codigo_divida_ativa", Digitos(i.texto("codigo_divida_ativa"), 13))
            ("exercicio", i.texto("exercicio").left(6))
            ("numero_parcela_notificacao", Digitos(i.texto("numero_parcela_notificacao"), 13))
            ("valor_receita", EmCentavos(bruto))("valor_juros", i.centavos("VALOR_MORA"))
            ("valor_multa", i.centavos("MULTA"))("valor_pagamento", EmCentavos(valor))
            ("data_vencimento", Data(vencimento, "data_vencimento_sem_formato"))("data_pagamento", DataPagamentoTexto());
        final(r);
    } else {
        // Modalities 25 and 27 are the ones left for this branch: 25 gets tribute 07 and 27 gets
        // 08. Unlike the other layouts, the tax field holds the adjusted amount and the deductions
        // are shown beside it.
        Registro240 r = Novo(itau::SegmentoNVeiculo, "Segmento N (IPVA/DPVAT)");
        PreencheDetalhe(r, "N");
        r("tributo", m == u"25" ? QStringLiteral("07") : QStringLiteral("08"))("tipo_contribuinte", tipo)
            ("id_contribuinte", id)("exercicio", i.texto("exercicio").left(4))
            ("renavam", Digitos(i.texto("renavam"), 9))
            ("unidade_federativa", i.texto("unidade_federativa").left(2))
            ("codigo_municipio", Digitos(i.texto("codigo_municipio"), 5))("placa", Digitos(i.texto("placa"), 7))
            ("numero_parcela_notificacao", i.texto("numero_parcela_notificacao").left(1))
            ("valor_tributo", EmCentavos(valor))("valor_desconto", EmCentavos(valores_.deducoes))
            ("valor_pagamento", EmCentavos(valor))("data_vencimento", Data(vencimento, "data_vencimento_sem_formato"))
            ("data_pagamento", DataPagamentoTexto());
        final(r);
    }
}

// The order of the calls is the order of the records in the file. Modality 47 needs both the
// credit pair and the title pair, and for boletos segment B comes after J-52. In the last branch
// the tax record precedes its own form of segment B.
void EscritorItau::Item()
{
    const QString& m = lote().modalidade;
    if (credito(m) || m == u"45") {
        SegmentoA();
        SegmentoB();
    } else if (m == u"47") {
        SegmentoA();
        SegmentoB();
        SegmentoJ();
        SegmentoJ52();
    } else if (ModalidadeEm(m, {u"30", u"31"})) {
        SegmentoJ();
        SegmentoJ52();
        SegmentoB();
    } else if (ModalidadeEm(m, {u"13", u"19", u"28"})) {
        SegmentoO();
    } else {
        SegmentoN();
        SegmentoBTributo();
    }
}

// Follows the branches of Item and records the kind of segment for TrailerLote. Credits, Pix,
// boletos and segment O return early because their trailers need no sums beyond those the base
// keeps.
void EscritorItau::ItemNoLote()
{
    const QString& m = lote().modalidade;
    if (credito(m) || m == u"45") {
        ultimo_ = Ultimo::AB;
        return;
    }
    if (m == u"47" || ModalidadeEm(m, {u"30", u"31"})) {
        ultimo_ = Ultimo::J52;
        return;
    }
    if (ModalidadeEm(m, {u"13", u"19", u"28"})) {
        ultimo_ = Ultimo::O;
        return;
    }
    if (m == u"17")
        ultimo_ = Ultimo::N1;
    else if (m == u"16")
        ultimo_ = Ultimo::N2;
    else if (m == u"18")
        ultimo_ = Ultimo::N3;
    else if (m == u"22")
        ultimo_ = Ultimo::N5;
    else
        ultimo_ = Ultimo::IpvaDpvat;
    // The trailer of a tax lote sums what the file carries, not the checks;
    // the item's records may have been kept from them, so its amounts are
    // read here.
    if (Verificando())
        return;
    // Recomputed here so that valores_ holds this item's amounts before they are summed.
    CalculaValores();
    // Deductions are collected for modality 25 alone; with 27, which shares the same trailer, the
    // sum stays 0. Amounts are turned into whole cents before adding, so 10.10 and 20.20 become
    // 1010 and 2020 and no fraction of a double builds up over a long lote.
    if (m == u"25")
        deducoesIpvaLote_ += skorv::money::toCents(valores_.deducoes);
    acrescimosLote_ += skorv::money::toCents(valores_.acrescimos);
}

void EscritorItau::TrailerLote()
{
    const QString soma = QString::number(CentavosLote());
    const QString contagem = QString::number(ContagemLote());
    // The local name hides the method of the same name, hence the call through this.
    const QString lote = QString::number(this->lote().numero);
    // Segment O has a trailer with two totals, and both receive the lote's sum.
    if (ultimo_ == Ultimo::O) {
        Registro240 r = Novo(itau::TrailerLoteO, "Trailer de lote");
        r("numero_lote", lote)("quantidade_registros", contagem)("valor_total", soma)("valor_total_moeda", soma);
        GravaControle(r);
        return;
    }
    if (ultimo_ == Ultimo::N1 || ultimo_ == Ultimo::N2 || ultimo_ == Ultimo::N3 || ultimo_ == Ultimo::N5
        || ultimo_ == Ultimo::IpvaDpvat) {
        // The amount for other entities depends on the tax: the deductions collected for vehicles,
        // the full sum again for modality 17, and 0 for 16, 18 and 22.
        QString outras = QStringLiteral("0");
        if (ultimo_ == Ultimo::IpvaDpvat)
            outras = QString::number(deducoesIpvaLote_);
        else if (ultimo_ == Ultimo::N1)
            outras = soma;
        Registro240 r = Novo(itau::TrailerLoteN, "Trailer de lote");
        r("numero_lote", lote)("quantidade_registros", contagem)("valor_principal", soma)
            ("valor_outras_entidades", outras)("valor_acrescimos", qint64(acrescimosLote_))
            ("valor_total", soma);
        GravaControle(r);
        return;
    }
    // Remaining cases: credits, Pix and boletos, and also a lote for which no item was noted,
    // since InicioLote leaves the state at Nenhum.
    Registro240 r = Novo(itau::TrailerLote, "Trailer de lote");
    r("numero_lote", lote)("quantidade_registros", contagem)("valor_total", soma);
    GravaControle(r);
}

void EscritorItau::TrailerArquivo()
{
    Registro240 r = Novo(febraban::TrailerArquivo, "Trailer de arquivo");
    // The generic trailer is filled first; then the bank code becomes 341 and the count of
    // accounts is emptied. In the other order the shared fill would overwrite both.
    PreencheTrailerArquivo(r);
    r("codigo_banco", QStringLiteral("341"))("quantidade_contas", QString());
    GravaControle(r);
}

} // namespace remessa::cnab240

// The caller keeps ownership of the batch and the control object. Both must exist, and `lote` must
// point to a variable that already holds a batch, because the references are formed before any
// record is written.
void GeraPagamentoEletronicoItau(TLotePagamentoEletronico** lote, TControleRemessa* controle)
{
    remessa::cnab240::EscritorItau escritor(**lote, *controle);
    escritor.Executa();
}
