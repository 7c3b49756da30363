/*
 * Writes a batch of supplier payments as a file of PAY records closed by one TRL record. A first
 * pass runs the checks on the items; if items remain, the file is opened and a second pass writes
 * one PAY per item. Each PAY hands back its amount in whole cents, and the sum of these goes into
 * the TRL, so the trailer has to be written last. Progress and totals are kept in the host's
 * control object and in globals, which are reset before the second pass.
 */
#include "remittance/U_GeraPagamentoEletronicoCitiBank.h"

#include "frame/Rotinas.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/clock.h"
#include "platform/core/money.h"
#include "remittance/ArquivoRemessa.h"
#include "remittance/CamposRemessa.h"
#include "remittance/LeiauteCitibankPay.h"
#include "remittance/RemessaPagamento.h"
#include "remittance/ValoresItem.h"


using namespace remessa;

namespace {

// The amount each PAY record carries: the gross amount less the additions
// plus the deductions. The TRL record sums these, so the trailer agrees with
// the records the bank pays.
double valorNominal(const RemessaPagamento& run)
{
    // With a gross amount of 100.00, additions of 5.00 and deductions of 2.00 the result is 97.00.
    // The check and the record both call this, so the amount checked is worked out the same way as
    // the amount written.
    const ValoresItem v =
        CalculaValoresItem(LeDadosValoresItem(run.item()), run.DataPagamento(), skorv::clock::today());
    return run.item().valor("VALOR_BRUTO") - v.acrescimos() + v.deducoes();
}

void verificaItem(RemessaPagamento& run, bool validaInscricao)
{
    const ItemRemessa& it = run.item();
    const bool titulo = it.aparado("tipo") == u"D";
    if (titulo)
        run.VerificaTituloLiquidado();
    if (titulo && validaInscricao)
        run.VerificaCpfCnpj();
    if (titulo && it.texto("modalidade_pagamento") == u"073" && it.texto("codigo_filial").isEmpty())
        run.LogItem(QStringLiteral("Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!"));
    run.VerificaModalidade();
    // A negative amount cannot be written in its field.
    run.VerificaValorNaoNegativo(it.valor("VALOR_BRUTO"));
    // Checked apart from the gross amount because additions can exceed it: 10.00 gross with 15.00
    // of additions gives -5.00.
    run.VerificaValorNaoNegativo(valorNominal(run));
}

// Returns the amount written, in cents.
qint64 escrevePay(const RemessaPagamento& run, double contador)
{
    const ItemRemessa& it = run.item();
    const double valor = valorNominal(run);
    // Decides where the supplier's account goes. For 745 the bank, branch and 15-character account
    // fields stay empty, and the account's first 10 characters go into a later field followed by
    // "01"; for other banks it is the reverse, with "00".
    const bool citibank = it.texto("codigo_banco_fornecedor") == u"745";
    RegistroRemessa r(ArquivoRemessa, citibank::Pay);
    // Values are matched to the layout by position, so each empty QString() holds a field's place;
    // dropping one would shift all that follow.
    r(QStringLiteral("PAY"))(QStringLiteral("076"))(run.parametro().texto("numero_conta").left(10))
        (YYMMDD(run.DataPagamento()))(it.texto("codigo_compensacao").left(3))(it.aparado("sequencial_item_pagamento"))
        (Contagem(contador, 8))(SomenteNumeros(it.texto("cnpj_favorecido")).left(14))(QStringLiteral("BRL"))(QString())
        (Centavos(valor))(QString())(QString())(QString())(QString())(it.aparado("Tipo_Documento"))
        (QStringLiteral("01"))(Texto(it.texto("razao_social_favorecido"), 80))(Texto(it.texto("endereco_fornecedor"), 30))
        (Texto(it.texto("cidade_fornecedor"), 15))(Texto(it.texto("uf_fornecedor"), 2))
        (FormataDigitos8(it.texto("cep_fornecedor")).left(8))(QString())
        (citibank ? QString() : it.texto("codigo_banco_fornecedor").left(3))
        (citibank ? QString() : it.texto("codigo_agencia_fornecedor").left(4))(QString())
        (citibank ? QString() : it.texto("conta_corrente").left(15))(QString())(QStringLiteral("01"))(QString())
        (QString())(QString())(QString())(QString())(QString())
        (citibank ? it.texto("conta_corrente").left(10) : QString())
        (citibank ? QStringLiteral("01") : QStringLiteral("00"))(it.texto("codigo_filial").left(3))
        (it.texto("linha_digitavel_boleto").left(50))(QString())(QString())(QString());
    r.fim();
    return skorv::money::toCents(valor);
}

void escreveTrl(qint64 centavosPay, const QString& pagamentos)
{
    RegistroRemessa r(ArquivoRemessa, citibank::Trl);
    r(QStringLiteral("TRL"))(pagamentos.left(15))(QString::number(centavosPay))(QString())
        (pagamentos.left(15))(QString());
    r.fim();
}

} // namespace

void GeraPagamentoEletronicoCitiBank(TLotePagamentoEletronico** lote, TControleRemessa* controle)
{
    RemessaPagamento run(**lote, *controle, QStringLiteral("/*PRG #7977*/"));
    run.VerificaItens(verificaItem);
    auto& itens = run.lote().Q_Arquivo;
    run.PreparaArquivo();
    if (run.SemItens())
        return;

    run.AbreArquivo();
    // The file is closed and checked however the writing ended, so its
    // damage is reported; a file that could not be written whole is never
    // booked.
    run.EscreveEContabiliza([&] {
        itens.first();
        ErroArquivoRemessa = 0;
        // Raised before each record is written, so three items are numbered 2, 3 and 4.
        double contador = 1;
        controle->SomaValoresRemessa = 0;
        QuantidadeTitulosRemessa = 0;
        controle->QuantidadeRegistrosRemessa = 0;
        controle->QuantidadeRegistrosControle = 0;
        controle->ValorTotalRemessa = run.item().valor("VALOR_TOTAL");
        const QString pagamentos = run.item().texto("qtd_pagamentos");
        qint64 centavosPay = 0;
        for (; !itens.eof(); itens.next()) {
            ++contador;
            ++controle->QuantidadeRegistrosRemessa;
            // This total takes gross amounts, while centavosPay takes the net amounts written.
            controle->SomaValoresRemessa += run.item().valor("VALOR_BRUTO");
            centavosPay += escrevePay(run, contador);
            ++QuantidadeTitulosRemessa;
        }
        ++QuantidadeTitulosRemessa;
        ++controle->QuantidadeRegistrosControle;
        escreveTrl(centavosPay, pagamentos);
    }, true);
}
