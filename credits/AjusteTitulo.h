#pragma once

#include <QDate>

struct ParametrosReceber;

/// What the database says of a receivable title at a date.
struct FigurasTitulo {
    double valorAberto = 0;
    double valorMulta = 0;
    double valorMora = 0;
    double valorAtualizado = 0;
    /// Punctuality discount, a percentage of the open value up to `dataDesconto`.
    double desconto = 0;
    QDate dataDesconto;
    double abatimento = 0;
    int diasAtraso = 0;
};

/// The additions and discounts with which a title is settled: fine and
/// interest of a late title and the punctuality discount and rebate, each
/// where the company's parameters put it, then the difference to the
/// database's updated value as an extra addition 1 or discount 1, so that
/// the net value is the updated value and open value + additions -
/// discounts equals it.
struct AjusteTitulo {
    double acrescimo1 = 0;
    double acrescimo2 = 0;
    double desconto1 = 0;
    double desconto2 = 0;
    double liquido = 0;

    /// `referencia` is the date the punctuality discount is checked against
    /// (the credit's entry date).
    static AjusteTitulo Calcula(const FigurasTitulo& titulo, const ParametrosReceber& parametros,
                                const QDate& referencia);
};
