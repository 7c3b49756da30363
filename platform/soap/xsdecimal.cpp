/*
 * Checks a text against the decimal pattern once, on construction, then keeps it as given:
 * "007.50" stays "007.50", and ".5" passes.
 */
#include "platform/soap/xsdecimal.h"

#include "platform/core/errors.h"

#include <QRegularExpression>

namespace skorv::soap {

XSDecimal::XSDecimal(const QString& text) : text_(text)
{
    static const QRegularExpression lexical(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!lexical.match(text).hasMatch())
        throw EInvalidFloat(text);
}

XSDecimal::~XSDecimal() = default;

} // namespace skorv::soap
