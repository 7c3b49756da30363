#pragma once

#include <QString>

/// The two lines of the amount in words on a cheque face.
struct LinhasExtenso {
    QString linha1;
    QString linha2;
    /// False when the words run past the second line (what does not fit is
    /// cut, and a cheque must not be printed so).
    bool cabe = true;
};

/// Builds the words lines from the words `extenso` (already upper-cased),
/// the company parameter IMPRIMIR_VALOR_EXTENSO and the amount in figures
/// `valorFormatado` ("###,###,##0.00"). The lines are cut at character
/// positions and closed with "*" up to their fill limit and ")"; with the
/// parameter other than 0 the first line starts with the amount in figures.
LinhasExtenso LinhasExtensoCheque(const QString& extenso, int imprimirValorExtenso, const QString& valorFormatado);
