/*
 * Works out the additions and deductions of one payment item. LeDadosValoresItem copies the item's
 * columns into a plain structure, and CalculaValoresItem applies the rules to that structure
 * without touching the item again. Dates left unread stay invalid, and the rules take an invalid
 * date as no discount.
 */
#include "remittance/ValoresItem.h"

#include "remittance/ItemRemessa.h"

namespace {

double descontoDoItem(const DadosValoresItem& item, OrdemPercentual ordem)
{
    if (item.tipoDesconto != u"P")
        return item.desconto;
    return ordem == OrdemPercentual::ValorVezesPercentual ? item.desconto * item.valorBruto / 100
                                                          : item.desconto / 100 * item.valorBruto;
}

// A missing date is never "on or after" another.
bool emOuDepois(const QDate& data, const QDate& referencia)
{
    return data.isValid() && referencia.isValid() && data >= referencia;
}

} // namespace

double DescontoDiario(double descontoDiario, const QDate& vencimentoOriginal, const QDate& hoje)
{
    if (!vencimentoOriginal.isValid() || !hoje.isValid())
        return 0;
    // With a rate of 2.50, a due date of 20 March and today 10 March, this gives 10 x 2.50 =
    // 25.00.
    const double desconto = double(hoje.daysTo(vencimentoOriginal)) * descontoDiario;
    return desconto > 0 ? desconto : 0;
}

ValoresItem CalculaValoresItem(const DadosValoresItem& item, const QDate& dataPagamento, const QDate& hoje,
                               OrdemPercentual ordem)
{
    ValoresItem v;
    if (!item.titulo)
        return v;

    if (item.despesas != 0)
        v.despesa = item.despesas;
    // There are two places for three possible additions. Without expenses, the fine goes to
    // despesa and the late interest to mora; with expenses of 10 and a fine of 20, despesa is 10,
    // mora is 20 and valorMora is not used.
    if (item.diasAtraso > 0) {
        if (v.despesa == 0) {
            v.despesa = item.multa;
            v.mora = item.valorMora;
        } else if (item.multa > 0) {
            v.mora = item.multa;
        } else if (item.moraDiaria > 0) {
            v.mora = item.valorMora;
        }
    }

    if (item.abatimento > 0)
        v.abatimento = item.abatimento;

    auto descontoDiario = [&] {
        if (emOuDepois(item.dataVencimentoOriginal, dataPagamento) && item.descontoDiario > 0)
            v.desconto = DescontoDiario(item.descontoDiario, item.dataVencimentoOriginal, hoje);
    };
    // Without a rebate, the dated discount takes the rebate's place, leaving desconto free for the
    // daily one: 30 and 10 deduct 40. With a rebate of 15, a valid discount of 30 fills desconto
    // and the daily discount is skipped, so 45 is deducted.
    if (v.abatimento == 0) {
        if (emOuDepois(item.dataDesconto1, dataPagamento))
            v.abatimento = descontoDoItem(item, ordem);
        descontoDiario();
    } else if (emOuDepois(item.dataDesconto1, dataPagamento) && item.desconto > 0) {
        v.desconto = descontoDoItem(item, ordem);
    } else {
        descontoDiario();
    }
    return v;
}

DadosValoresItem LeDadosValoresItem(const ItemRemessa& item)
{
    DadosValoresItem d;
    d.titulo = remessa::Aparado(item.texto1252("tipo")) == "D";
    d.despesas = item.valor("DESPESAS");
    d.multa = item.valor("MULTA");
    d.valorMora = item.valor("VALOR_MORA");
    d.moraDiaria = item.valor("MORA_DIARIA");
    d.abatimento = item.valor("ABATIMENTO");
    d.desconto = item.valor("DESCONTO");
    d.descontoDiario = item.valor("DESCONTO_DIARIO");
    d.valorBruto = item.valor("VALOR_BRUTO");
    d.diasAtraso = item.valor("DIAS_ATRASO");
    // A date, and the discount's kind, are read only when an amount depends
    // on them: most items have neither discount.
    if (d.desconto != 0) {
        d.tipoDesconto = item.aparado("TIPO_DESCONTO");
        d.dataDesconto1 = item.data("DATA_DESCONTO1");
    }
    if (d.descontoDiario > 0)
        d.dataVencimentoOriginal = item.data("DATA_VENCIMENTO_ORIGINAL");
    return d;
}
