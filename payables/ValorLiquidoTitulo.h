#pragma once

#include <QDate>
#include <QString>

namespace skorv::db {
class DataSet;
}

namespace skorv::payables {

/// The amounts of a payable title that its net value depends on, as the
/// title's row holds them (nulls read as 0 and as no date).
struct ValoresTitulo {
    QDate DATA_BAIXA;
    double VALOR = 0;
    double ABATIMENTO = 0;
    QDate DATA_VENCIMENTO_ORIGINAL;
    double MULTA = 0;
    double MORA_DIARIA = 0;
    double VALOR_JUROS = 0;
    QDate DATA_DESCONTO;
    double DESCONTO = 0;
    /// "%" when the discount is a percentage of the value, else a value.
    QString DESC_TIPO_DESCONTO;
    double DESCONTO_DIARIO = 0;
    double TAXA_BOLETO = 0;

    /// The current row of a title data set.
    static ValoresTitulo doRegistro(db::DataSet& titulo);
};

/// What the title costs if paid on `hoje`: 0 once settled; otherwise the
/// value less abatement, with fine and mora after the original due date (a
/// due date on a weekend counts from the next Monday when paid on that
/// Monday), interest, less the discount up to its date or the daily discount
/// before the original due date (only one of the two when there is an
/// abatement), plus the boleto fee. Not rounded.
double ValorLiquidoTitulo(const ValoresTitulo& titulo, const QDate& hoje);

} // namespace skorv::payables
