#pragma once

#include <QString>
#include <QVector>

namespace hostapi {

/// The digits of a tax number once the usual separators (".", "-", "/" and
/// blanks) are taken out; empty when anything else is left or the count is
/// not `quantidade`.
QVector<int> DigitosInscricao(const QString& texto, int quantidade);

/// Modulo-11 check digit over `digitos[0..n)` with the given weights, left
/// to right: a remainder below 2 gives 0, otherwise 11 - remainder.
int DigitoVerificadorInscricao(const QVector<int>& digitos, const int* pesos, int n);

} // namespace hostapi
