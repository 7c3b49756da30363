#pragma once

#include <QString>

/// The 18-digit control field of a Unibanco 320 detail record: the product
/// (favoured-party operand + amount operand) x operation type, each operand
/// read as a whole number and the product computed exactly (it may run past
/// 64 bits). The product is written with at least 18 digits; when it is
/// longer, the 18 characters that start at (length - 18) are taken (the
/// bank's rule, so a 19-digit product loses its units digit). An empty
/// operand gives 18 zeros; one that is not a whole number raises
/// EConvertError.
QString CampoControleUnibanco(const QString& favorecido, const QString& valor, const QString& tipoOperacao);
