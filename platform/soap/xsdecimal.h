#pragma once

#include "platform/soap/remotable.h"

#include <QString>

namespace skorv::soap {

/// An XML Schema decimal. Keeps the exact decimal text, so no digit is lost
/// to a binary floating-point value on the way through.
class XSDecimal : public Remotable {
public:
    /// Raises EInvalidFloat when `text` is not a decimal such as "-12.50".
    explicit XSDecimal(const QString& text);
    ~XSDecimal() override;

    const QString& decimalString() const { return text_; }

private:
    QString text_;
};

} // namespace skorv::soap
