/*
 * Composes the exception messages and defines the destructors out of line, which ties each class's
 * vtable to this one place.
 */
#include "platform/core/errors.h"

namespace skorv {

// utf8_ must be built from message_, since the parameter is already moved from; this relies on
// message_ being declared first. what() points into utf8_ and is valid while the exception lives.
Exception::Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
Exception::~Exception() = default;

EAbort::EAbort() : Exception(QStringLiteral("Operation aborted")) {}
EAbort::~EAbort() = default;

EConvertError::~EConvertError() = default;

EInvalidInteger::EInvalidInteger(const QString& text)
    : EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text)) {}
EInvalidInteger::~EInvalidInteger() = default;

EInvalidFloat::EInvalidFloat(const QString& text)
    : EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text)) {}
EInvalidFloat::~EInvalidFloat() = default;

EInvalidDate::EInvalidDate(const QString& text)
    : EConvertError(QStringLiteral("'%1' is not a valid date").arg(text)) {}
EInvalidDate::~EInvalidDate() = default;

void Abort() { throw EAbort(); }

} // namespace skorv
