#pragma once

#include <QString>

#include <array>

namespace hostapi {

/// The digits of a tax number (at most 14), the usual separators (".", "-",
/// "/" and blanks) taken out.
using Digitos = std::array<int, 14>;

/// Fills `digitos` with the digits of `texto`; false when anything else is
/// left or the count is not `quantidade`.
bool DigitosInscricao(const QString& texto, int quantidade, Digitos& digitos);

/// Modulo-11 check digit over `digitos[0..n)` with the given weights, left
/// to right: a remainder below 2 gives 0, otherwise 11 - remainder.
int DigitoVerificadorInscricao(const Digitos& digitos, const int* pesos, int n);

} // namespace hostapi
