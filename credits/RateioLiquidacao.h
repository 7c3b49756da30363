#pragma once

#include <QList>

#include <optional>

/// One credit's part of the settlement of a title or cheque by several
/// credits: the amount of the credit that pays it (net) and the gross value,
/// additions and discounts of its receipt or cheque movement.
struct ParcelaCredito {
    double liquido = 0;
    double bruto = 0;
    double acrescimo1 = 0;
    double acrescimo2 = 0;
    double desconto1 = 0;
    double desconto2 = 0;
};

/// Spreads the item's two additions and two discounts over the credits that
/// pay it, in their order: each credit takes the total divided by their
/// number, rounded to cents, and the last one the remainder; the gross is
/// the used amount + discounts - additions.
///
/// A credit whose additions would take its gross below zero keeps only what
/// its used amount bears (all of it in addition 1 when there is no second
/// addition; otherwise half in each, an addition smaller than its half
/// keeping itself and the other the rest), so that its gross equals its
/// discounts; what it could not keep is carried to the credits still to
/// come, evenly, the last of them taking the remainder. The receipts'
/// additions and discounts thus always add up to the item's.
///
/// Nothing (std::nullopt) when even the last credit cannot bear what comes
/// to it: the settlement must be refused.
std::optional<QList<ParcelaCredito>> RateiaLiquidacao(const QList<double>& usados, double acrescimo1,
                                                      double acrescimo2, double desconto1, double desconto2);
