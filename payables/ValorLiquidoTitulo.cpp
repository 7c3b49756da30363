/*
 * Works out the net value of a title in two steps: doRegistro copies the current row into a plain
 * struct, and ValorLiquidoTitulo calculates from that struct and the given day. The calculation
 * itself touches neither the data set nor the clock, so the same input gives the same result.
 */
#include "payables/ValorLiquidoTitulo.h"

#include "platform/db/dataset.h"

namespace skorv::payables {

ValoresTitulo ValoresTitulo::doRegistro(db::DataSet& t)
{
    auto valor = [&](const char* campo) { return t.fieldByName(QLatin1String(campo)).asFloat(); };
    auto data = [&](const char* campo) { return t.fieldByName(QLatin1String(campo)).asDate(); };
    ValoresTitulo v;
    v.DATA_BAIXA = data("DATA_BAIXA");
    v.VALOR = valor("VALOR");
    v.ABATIMENTO = valor("ABATIMENTO");
    v.DATA_VENCIMENTO_ORIGINAL = data("DATA_VENCIMENTO_ORIGINAL");
    v.MULTA = valor("MULTA");
    v.MORA_DIARIA = valor("MORA_DIARIA");
    v.VALOR_JUROS = valor("VALOR_JUROS");
    v.DATA_DESCONTO = data("DATA_DESCONTO");
    v.DESCONTO = valor("DESCONTO");
    v.DESC_TIPO_DESCONTO = t.fieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).asString();
    v.DESCONTO_DIARIO = valor("DESCONTO_DIARIO");
    v.TAXA_BOLETO = valor("TAXA_BOLETO");
    return v;
}

double ValorLiquidoTitulo(const ValoresTitulo& t, const QDate& hoje)
{
    if (t.DATA_BAIXA.isValid())
        return 0;
    const double base = t.ABATIMENTO > 0 ? t.VALOR - t.ABATIMENTO : t.VALOR;

    double multa = 0;
    double mora = 0;
    double descontoDiario = 0;
    if (t.DATA_VENCIMENTO_ORIGINAL.isValid()) {
        // A title due on a weekend may be paid on the next Monday without charges.
        QDate vencimento = t.DATA_VENCIMENTO_ORIGINAL;
        // The due date moves only if today is Monday. Due on Saturday the 1st and paid on Monday
        // the 3rd, there are no charges; paid on Tuesday the 4th, mora counts 3 days from the
        // Saturday.
        if (hoje.dayOfWeek() == Qt::Monday) {
            if (vencimento.dayOfWeek() == Qt::Saturday)
                vencimento = vencimento.addDays(2);
            else if (vencimento.dayOfWeek() == Qt::Sunday)
                vencimento = vencimento.addDays(1);
        }
        if (hoje > vencimento) {
            if (t.MULTA > 0)
                multa = t.MULTA;
            if (t.MORA_DIARIA > 0)
                mora = t.MORA_DIARIA * double(vencimento.daysTo(hoje));
        }
        // Five days early at 2.00 a day gives 10.00.
        if (t.DATA_VENCIMENTO_ORIGINAL > hoje && t.DESCONTO_DIARIO > 0)
            descontoDiario = t.DESCONTO_DIARIO * double(hoje.daysTo(t.DATA_VENCIMENTO_ORIGINAL));
    }
    const double juros = t.VALOR_JUROS > 0 ? t.VALOR_JUROS : 0;

    double desconto = 0;
    // The percentage applies to the full VALOR, not to the value less abatement: 5% of 1000 with
    // an abatement of 100 is 50, not 45.
    if (t.DATA_DESCONTO.isValid() && hoje <= t.DATA_DESCONTO && t.DESCONTO > 0)
        desconto = t.DESC_TIPO_DESCONTO == QLatin1String("%") ? t.DESCONTO / 100 * t.VALOR : t.DESCONTO;

    const double soma = base + multa + mora + juros;
    double liquido;
    // With an abatement, the dated discount wins over the daily one.
    if (t.ABATIMENTO <= 0)
        liquido = soma - desconto - descontoDiario;
    else
        liquido = desconto > 0 ? soma - desconto : soma - descontoDiario;
    return liquido + t.TAXA_BOLETO;
}

} // namespace skorv::payables
