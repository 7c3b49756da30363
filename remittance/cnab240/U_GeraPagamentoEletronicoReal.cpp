/*
 * Writes a batch of payments as CNAB 240 records for bank 356, on top of the layouts and fill
 * helpers of the bank 001 writer. The entry function builds the writer and calls the inherited
 * Executa, which works through the overrides here. CalculaValores has to leave an item's additions
 * and deductions in valores_ before a segment or ValorNoLote asks Valor for the amount. Item picks
 * the segments from the lote's modality. The segments share one pattern: create the record, let
 * the shared helper fill it, set the fields that differ for this bank, then write it.
 */
#include "remittance/cnab240/U_GeraPagamentoEletronicoReal.h"

#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "remittance/CamposRemessa.h"
#include "remittance/Modalidade.h"
#include "remittance/cnab240/LeiauteBrasil240.h"

namespace remessa::cnab240 {

EscritorReal::EscritorReal(TLotePagamentoEletronico& lote, TControleRemessa& controle)
    : EscritorBrasil(lote, controle)
{
}

QString EscritorReal::NomeLeiaute() const
{
    return QStringLiteral("CNAB 240 Real");
}

bool EscritorReal::ModalidadeEscrita(const QString& m) const
{
    // Every modality has segments but 19, a tax for which the layout has no
    // form.
    return m != u"19";
}

bool EscritorReal::ValidaInscricao()
{
    // Only a return of 1 turns the check on. The answer is kept because VerificaItem reads it
    // later; until this has run the flag is false and the CPF/CNPJ check is skipped.
    validaInscricao_ = run().ValidarCnpjCpf() == 1;
    return validaInscricao_;
}

void EscritorReal::VerificaItem()
{
    if (Titulo()) {
        run().VerificaTituloLiquidado();
        if (validaInscricao_)
            run().VerificaCpfCnpj();
    }
    // An empty modality is logged against the item; this method itself neither stops nor returns a
    // failure.
    if (it().vazio("modalidade_pagamento"))
        run().LogItem(QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!"));
}

void EscritorReal::CalculaValores()
{
    // The additions and deductions depend on both the payment date and today's date. Both fields
    // of valores_ are replaced together, so nothing of the previous item is left in them.
    const ValoresItem v = CalculaValoresItem(LeDadosValoresItem(it()), DataPagamento(), Hoje());
    valores_ = {v.acrescimos(), v.deducoes()};
}

double EscritorReal::Valor() const
{
    // Works back from the gross amount: with VALOR_BRUTO 1050.00, additions 50.00 and deductions
    // 20.00 the result is 1020.00. Called before CalculaValores, it would use the amounts of
    // another item.
    return it().valor("VALOR_BRUTO") - valores_.acrescimos + valores_.deducoes;
}

double EscritorReal::ValorNoLote() const
{
    // The lote gets the same figure that segments A, O and N write as the payment.
    return Valor();
}

QString EscritorReal::CodigoBanco() const
{
    return QStringLiteral("356");
}

QString EscritorReal::Convenio() const
{
    // Each part is cut first and padded afterwards, which keeps the code at 13 characters: agency
    // 123 and account 45678 give 01230045678PG. A longer account keeps its first seven characters.
    return ZerosEsquerda(par().texto("codigo_agencia").left(4), 4)
         + ZerosEsquerda(par().texto("numero_conta").left(7), 7) + QStringLiteral("PG");
}

QString EscritorReal::VersaoLoteBrasil() const
{
    const int m = lote().modalidade.toInt();
    // The conditional operator binds more loosely than ||, so the whole chain is its condition.
    // Modality 20 gives 010, while 21 and 30 give 030; text that is not a number becomes 0 and
    // also gives 030.
    return m == 11 || (m >= 16 && m <= 20) || (m >= 22 && m <= 27) ? QStringLiteral("010") : QStringLiteral("030");
}

void EscritorReal::HeaderArquivo()
{
    Registro240 r = Novo(brasil::HeaderArquivo, "Header de arquivo");
    PreencheHeaderArquivoBrasil(r);
    // These come after the shared fill so that this bank's name and layout version are the ones
    // that stand.
    r("nome_banco", QStringLiteral("ABN AMRO REAL S.A."))("versao_leiaute", QStringLiteral("040"))
        ("reservado_banco", QString());
    GravaControle(r);
}

void EscritorReal::Item()
{
    const QString& m = lote().modalidade;
    if (m == u"11") {
        SegmentoO();
        // A bill marked as an FGTS payment takes a second record, segment W, straight after its
        // segment O.
        if (it().valor("pagamento_fgts") == 1)
            SegmentoW();
    } else if (ModalidadeEm(m, {u"30", u"31"})) {
        SegmentoJ();
    } else if (ModalidadeEm(m, {u"16", u"17", u"18", u"22", u"23", u"24", u"25", u"26", u"27"})) {
        SegmentoNBrasil();
    } else {
        // Modalities not named above end here, so a new one is written as a credit unless it gets
        // its own branch.
        SegmentoA();
        SegmentoB();
    }
}

void EscritorReal::SegmentoA()
{
    const ItemRemessa& i = it();
    const QString digito = i.aparado("digito_conta_corrente");
    Registro240 r = Novo(brasil::SegmentoA, "Segmento A");
    PreencheSegmentoABrasil(r);
    // The account's check digit can have two characters, each with its own field: "12" is split
    // into "1" and "2", while "7" leaves the second field empty because mid past the end returns
    // an empty string.
    r("codigo_compensacao", ZerosEsquerda(i.texto("codigo_compensacao").left(3), 3))
        ("codigo_banco_fornecedor", ZerosEsquerda(Inteiro(i, "codigo_banco_fornecedor"), 3))
        ("codigo_agencia_fornecedor", ZerosEsquerda(Inteiro(i, "codigo_agencia_fornecedor"), 5))
        ("digito_agencia_fornecedor", i.texto("digito_agencia_fornecedor").left(1))
        ("conta_corrente", ZerosEsquerda(i.texto("conta_corrente"), 12))
        ("digito_conta_corrente", digito.left(1))
        ("digito_conta_corrente_2", digito.mid(1, 1))
        ("data_pagamento", Data(i, "data_vencimento_sem_formato"))
        ("valor_pagamento", EmCentavos(Valor()));
    GravaDetalhe(r);
}

void EscritorReal::SegmentoB()
{
    Registro240 r = Novo(brasil::SegmentoB, "Segmento B");
    PreencheSegmentoBBrasil(r);
    // The due date, document amount and notice are fixed at zero here; of the charges, this
    // override sets the fine alone.
    r("data_vencimento", QStringLiteral("0"))("valor_documento", QStringLiteral("0"))
        ("valor_multa", it().centavos("MULTA"))("aviso", QStringLiteral("0"));
    GravaDetalhe(r);
}

void EscritorReal::SegmentoJ()
{
    Registro240 r = Novo(brasil::SegmentoJ, "Segmento J");
    PreencheSegmentoJBrasil(r);
    // The amount comes from the item's valor_documento, not from Valor as in segments A, O and N.
    r("valor_pagamento", it().centavos("valor_documento"))("codigo_indice", QString());
    GravaDetalhe(r);
}

void EscritorReal::SegmentoO()
{
    Registro240 r = Novo(febraban::SegmentoO, "Segmento O");
    PreencheSegmentoOBrasil(r);
    r("valor_pagamento", EmCentavos(Valor()));
    GravaDetalhe(r);
}

void EscritorReal::SegmentoNBrasil()
{
    const ItemRemessa& i = it();
    const QString& m = lote().modalidade;
    const double valor = Valor();
    const QString receita = i.texto("codigo_receita_tributo").left(6);
    const QDate vencimento = i.data("data_vencimento_sem_formato");
    // Fills what the tax forms have in common. Each branch calls it before setting its own fields,
    // and it captures locals by reference, so it must not outlive this call.
    auto preenche = [&](Registro240& r) {
        PreencheSegmentoNBrasil(r, valor);
        r("codigo_receita_tributo", receita)("codigo_tributo", m.left(2));
    };
    if (m == u"17") {
        Registro240 r = Novo(febraban::SegmentoNGps, "Segmento N (GPS)");
        preenche(r);
        // The additions have a field of their own beside the tax: gross 1050.00 with additions of
        // 50.00 writes 1000.00 here and 50.00 as valor_outras_entidades.
        r("exercicio", i.texto("exercicio").left(6))("valor_tributo", EmCentavos(valor))
            ("valor_outras_entidades", EmCentavos(valores_.acrescimos));
        GravaDetalhe(r);
    } else if (m == u"16") {
        Registro240 r = Novo(febraban::SegmentoNDarf, "Segmento N (DARF)");
        preenche(r);
        // The period's width depends on the form: eight characters for both DARF forms, six for
        // GPS and GARE, four for vehicle taxes.
        r("exercicio", i.texto("exercicio").left(8))
            ("numero_referencia_tributo", ZerosEsquerda(i.texto("numero_referencia_tributo").left(17), 17))
            ("valor_principal", EmCentavos(valor))("valor_multa", i.centavos("MULTA"))
            ("valor_juros", i.centavos("VALOR_MORA"))("data_vencimento", Data(vencimento, "data_vencimento_sem_formato"));
        GravaDetalhe(r);
    } else if (m == u"18") {
        Registro240 r = Novo(febraban::SegmentoNDarfSimples, "Segmento N (DARF Simples)");
        preenche(r);
        const double receitaBruta = i.valor("valor_receita_bruta_acumulada");
        r("exercicio", i.texto("exercicio").left(8))("valor_receita_bruta_acumulada", EmCentavos(receitaBruta))
            ("percentual_receita_bruta", PercentualReceitaBruta(valor, receitaBruta))
            ("valor_principal", EmCentavos(valor))("valor_multa", i.centavos("MULTA"))
            ("valor_juros", i.centavos("VALOR_MORA"));
        GravaDetalhe(r);
    } else if (ModalidadeEm(m, {u"22", u"23", u"24"})) {
        Registro240 r = Novo(febraban::SegmentoNGare, "Segmento N (GARE)");
        preenche(r);
        r("data_vencimento", Data(vencimento, "data_vencimento_sem_formato"))
            ("inscricao_estadual_tributo", Digitos(i.texto("inscricao_estadual_tributo"), 12))
            ("codigo_divida_ativa", Digitos(i.texto("codigo_divida_ativa"), 13))
            ("exercicio", i.texto("exercicio").left(6))
            ("numero_parcela_notificacao", Digitos(i.texto("numero_parcela_notificacao"), 13))
            ("valor_receita", EmCentavos(valor))("valor_juros", i.centavos("VALOR_MORA"))
            ("valor_multa", i.centavos("MULTA"));
        GravaDetalhe(r);
    } else {
        // Item sends 25, 26 and 27 here. They share one form, and the licensing mark is set for 26
        // alone.
        Registro240 r = Novo(brasil::SegmentoNVeiculo, "Segmento N (IPVA/DPVAT)");
        preenche(r);
        r("exercicio", i.texto("exercicio").left(4))("renavam", Digitos(i.texto("renavam"), 9))
            ("unidade_federativa", i.texto("unidade_federativa").left(2))
            ("codigo_municipio", Digitos(i.texto("codigo_municipio"), 5))("placa", Digitos(i.texto("placa"), 7))
            ("numero_parcela_notificacao", i.texto("numero_parcela_notificacao").left(1))
            ("licenciamento", m == u"26" ? QStringLiteral("1") : QString());
        GravaDetalhe(r);
    }
}

void EscritorReal::TrailerLote()
{
    Registro240 r = Novo(febraban::TrailerLote, "Trailer de lote");
    PreencheTrailerLote(r);
    GravaControle(r);
}

} // namespace remessa::cnab240

void GeraPagamentoEletronicoReal(TLotePagamentoEletronico** lote, TControleRemessa* controle)
{
    // Both pointers, and the batch pointer that lote refers to, are dereferenced at once and must
    // not be null.
    remessa::cnab240::EscritorReal escritor(**lote, *controle);
    escritor.Executa();
}
