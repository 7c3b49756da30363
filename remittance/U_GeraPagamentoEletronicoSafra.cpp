/*
 * Builds a payment remittance from the rows of Q_Arquivo: a header, one detail record per row and
 * a trailer. The entry point first sends the rows through verificaItem, returns before touching
 * the file when there are none, and then writes inside EscreveEContabiliza. formaDoItem sorts a
 * row's modality into one of three shapes, and valoresDoItem supplies the row's additions and
 * deductions to both the check and the writing, so both use the same rule. Writing follows the
 * cursor of Q_Arquivo, which run.item() reads.
 */
#include "remittance/U_GeraPagamentoEletronicoSafra.h"

#include "frame/Rotinas.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/clock.h"
#include "remittance/ArquivoRemessa.h"
#include "remittance/CamposRemessa.h"
#include "remittance/LeiauteSafra400.h"
#include "remittance/RemessaPagamento.h"
#include "remittance/ValoresItem.h"

using namespace remessa;

namespace {

enum class Forma { Credito, Cheque, Cobranca };

// The modality is looked up inside the lists, as the bank's codes were
// always matched; an empty modality matches none of them.
Forma formaDoItem(const QString& m)
{
    // A substring test, so case counts: "DOC" matches and "doc" does not. This list is tried
    // before the cheque list.
    const bool credito = !m.isEmpty() && QStringLiteral("CC, DOC, TED").contains(m);
    if (credito)
        return Forma::Credito;
    if (!m.isEmpty() && QStringLiteral("CHQ").contains(m))
        return Forma::Cheque;
    // Whatever matches neither list, an empty modality included, is handled as a collection.
    return Forma::Cobranca;
}

// Additions and deductions of one row. The zero defaults are what valoresDoItem returns when it
// sets the calculated values aside.
struct Valores {
    double acrescimos = 0;
    double deducoes = 0;
};

Valores valoresDoItem(const RemessaPagamento& run)
{
    const ItemRemessa& it = run.item();
    const ValoresItem v = CalculaValoresItem(LeDadosValoresItem(it), run.DataPagamento(), skorv::clock::today());
    const QString m = it.texto("modalidade_pagamento");
    // A COB or CAB row of type D with a document value of 0 carries no additions or deductions, so
    // its amount stays at the gross: 100 - 0 + 0 = 100.
    if (it.aparado("tipo") == u"D" && (m == u"COB" || m == u"CAB") && it.valor("valor_documento") == 0)
        return {};
    return {v.acrescimos(), v.deducoes()};
}

// L(Z(cents(v), 13), 13)
QString c13(double valor) { return Valor(valor, 13).left(13); }

// The title, CPF/CNPJ and modality checks concern type D rows. Dates and amounts are checked for
// other types too, because escreveDetalhe writes them whatever the type.
void verificaItem(RemessaPagamento& run, bool validaInscricao)
{
    const ItemRemessa& it = run.item();
    if (it.aparado("tipo") == u"D") {
        run.VerificaTituloLiquidado();
        if (validaInscricao)
            run.VerificaCpfCnpj();
        run.VerificaModalidade();
    }
    // What the layout cannot carry is refused rather than written short.
    run.VerificaData("data_vencimento_sem_formato");
    run.VerificaData("data_pagamento_sem_formato");
    const Valores v = valoresDoItem(run);
    // The gross goes into the detail record of all three forms. A collection also writes the
    // amount tested below, which can be negative even when the gross is not.
    run.VerificaValorNaoNegativo(it.valor("VALOR_BRUTO"));
    if (formaDoItem(it.texto("modalidade_pagamento")) == Forma::Cobranca)
        run.VerificaValorNaoNegativo(it.valor("VALOR_BRUTO") - v.acrescimos + v.deducoes);
}

// Fields go out in the order of the calls, so a blank field still needs its empty QString. The
// fixed record number 000001 is the reason the caller's counter starts at 1.
void escreveHeader(const RemessaPagamento& run)
{
    const ItemRemessa& p = run.parametro();
    RegistroRemessa r(ArquivoRemessa, safra400::Header);
    r(QStringLiteral("0"))(QStringLiteral("1"))(QStringLiteral("REMESSA"))(QStringLiteral("11"))
        (QStringLiteral("PAGTOS FORNECED"))(p.texto("identificacao_empresa").left(8))(QStringLiteral("S"))(QString())
        (p.texto("codigo_agencia").left(7))(QString())(Texto(p.texto("razao_social_empresa"), 30))
        (p.texto("codigo_banco").left(3))(Texto(p.texto("BANCO"), 15))(DDMMYY(skorv::clock::today()))(QString())
        (QString())(QString())(QStringLiteral("S"))(run.cabecalho().texto("numero_pagamento").left(6))
        (QStringLiteral("000001"));
    r.fim();
}

void escreveDetalhe(const RemessaPagamento& run, const Valores& v, double contador)
{
    const ItemRemessa& it = run.item();
    const ItemRemessa& p = run.parametro();
    const QString m = it.texto("modalidade_pagamento");
    const Forma forma = formaDoItem(m);
    // A null name moves the name, tax number and person type together to the supplier's columns,
    // so that these three describe the same party.
    const bool semFavorecido = it.nulo("RAZAO_SOCIAL_FAVORECIDO");
    const QString nome = Texto(it.texto(semFavorecido ? "razao_social_fornecedor" : "razao_social_favorecido"), 30);
    const double bruto = it.valor("VALOR_BRUTO");
    const QString agenciaPagadora = p.texto("codigo_agencia").left(7);

    RegistroRemessa r(ArquivoRemessa, safra400::Detalhe);
    r(QStringLiteral("1"))(p.texto("TIPO_INSCRICAO_EMPRESA"))(p.texto("CNPJ_EMPRESA").left(14))
        (p.texto("identificacao_empresa").left(8))(QString())(agenciaPagadora)(QString())
        (it.texto("tipo") + ZerosEsquerda(it.aparado("sequencial_item_pagamento"), 24))
        // The favoured party's CPF or CNPJ as its own digits: the 15-character
        // form of the other layouts (base, branch, check digits) cut to 14
        // would lose the last check digit.
        (SomenteNumeros(it.texto(semFavorecido ? "cgc_fornecedor" : "cnpj_favorecido")).left(14))
        (MaiusculasAZ(RetiraAcentos(it.texto("TIPO_DOCUMENTO"))))
        (NumeroDocumento(it.texto("numero_titulo")))
        (QStringLiteral("1"))(QString());
    if (forma == Forma::Credito)
        r(it.texto(semFavorecido ? "tipo_pessoa" : "tipo_pessoa_favorecido") == u"F" ? QStringLiteral("1")
                                                                                    : QStringLiteral("2"));
    else
        r(QString());
    // A collection states its amount without additions and deductions: gross 105, additions 10 and
    // deductions 5 give 105 - 10 + 5 = 100. The other two forms state the gross.
    r(QStringLiteral("C"))(it.texto("INDICATIVO_FORMA_PAGAMENTO"))(it.texto("sequencial_titulo_pagar"))
        (DDMMYY(it.data("data_vencimento_sem_formato")))
        (forma == Forma::Cobranca ? c13(bruto - v.acrescimos + v.deducoes) : c13(bruto))
        (m.left(3));
    // Each branch supplies fifteen fields, blanks and zeros included, so the fields after the
    // switch keep their place. A field added to one branch has to be added to the others.
    switch (forma) {
    case Forma::Credito:
        r(it.texto("codigo_banco_fornecedor"))(it.texto("codigo_agencia_fornecedor").left(7))(QStringLiteral("000"))
            (it.texto("conta_corrente").left(10))(QString())(agenciaPagadora)(QString(16, u' '))
            (ZerosEsquerda(it.texto("CODIGO_ISPB").left(8), 8))(QString())(QStringLiteral("000"))
            (QString(13, u'0'))(nome)(QString())(QString(44, u' '))(QString(13, u'0'));
        break;
    case Forma::Cheque:
        r(QString())(QString())(QStringLiteral("000"))(QString())(QString())(QString())(QString(16, u' '))
            (QString(8, u' '))(QString())(QStringLiteral("000"))(QString(13, u'0'))(nome)(QString())
            (QString(44, u' '))(QString(13, u'0'));
        break;
    case Forma::Cobranca:
        // nosso_numero is used from its sixteenth character on: of 20 characters, the last 5
        // remain and are zero-filled to 16.
        r(it.texto("codigo_banco_fornecedor").left(3))(QString())(QStringLiteral("000"))(QString())(QString())
            (agenciaPagadora)(ZerosEsquerda(it.texto("nosso_numero").mid(15), 16))(QString(8, u' '))(QString())
            (it.texto("codigo_banco_fornecedor"))(c13(v.deducoes))(nome)(QString())
            (ZerosEsquerda(it.texto("CODIGO_BARRA_BOLETO").left(44), 44))(c13(v.acrescimos));
        break;
    }
    r(DDMMYY(it.data("data_pagamento_sem_formato")))(c13(bruto))(QStringLiteral("R$  "))(QString())
        (forma == Forma::Credito ? it.texto("DIGITO_AGENCIA_FORNECEDOR").left(1) : QString())(QString())
        (Contagem(contador, 6));
    r.fim();
}

// The gross sum goes out in two fields. contador is the trailer's own record number and so also
// the number of records in the file.
void escreveTrailer(const TControleRemessa& controle, double acrescimos, double deducoes, double contador)
{
    const QString total = Centavos(controle.SomaValoresRemessa);
    RegistroRemessa r(ArquivoRemessa, safra400::Trailer);
    r(QStringLiteral("9"))(QString())(total)(QString())(Centavos(acrescimos))(QString())(Centavos(deducoes))(QString())
        (total)(QString())(Contagem(contador, 6));
    r.fim();
}

} // namespace

void GeraPagamentoEletronicoSafra(TLotePagamentoEletronico** lote, TControleRemessa* controle)
{
    RemessaPagamento run(**lote, *controle, QStringLiteral("/*PRG #7326*/"));
    run.VerificaItens(verificaItem);
    auto& itens = run.lote().Q_Arquivo;
    if (run.SemItens())
        return;

    run.PreparaArquivo();
    run.AbreArquivo();
    // The error goes to the host as it is: no file check, no booking.
    run.EscreveEContabiliza([&] {
        // The cursor must be on the first row before valor_total is read, since run.item() shows
        // the current row.
        itens.first();
        controle->SomaValoresRemessa = 0;
        controle->ValorTotalRemessa = run.item().valor("valor_total");
        // Counts the header as record 1. With three rows the details are numbered 2 to 4 and the
        // trailer 5.
        double contador = 1;
        double acrescimos = 0;
        double deducoes = 0;
        escreveHeader(run);
        QuantidadeTitulosRemessa = 0;
        for (; !itens.eof(); itens.next()) {
            ++contador;
            const Valores v = valoresDoItem(run);
            // Credit and cheque records carry zeros in the addition and deduction fields, so their
            // values must stay out of the trailer's sums too.
            if (formaDoItem(run.item().texto("modalidade_pagamento")) == Forma::Cobranca) {
                acrescimos += v.acrescimos;
                deducoes += v.deducoes;
            }
            escreveDetalhe(run, v, contador);
            controle->SomaValoresRemessa += run.item().valor("VALOR_BRUTO");
            ++QuantidadeTitulosRemessa;
        }
        ++contador;
        escreveTrailer(*controle, acrescimos, deducoes, contador);
    }, false);
}
