#pragma once

#include <QString>
#include <QByteArray>
#include <exception>

/// Marks a type that crosses into the host (exceptions caught there by type).
#define SKORV_EXPORT __attribute__((visibility("default")))

namespace skorv {

/// Base of every error that the system raises. The message is the text the
/// system shows the user, worded as the system words it.
class SKORV_EXPORT Exception : public std::exception {
public:
    explicit Exception(QString message);
    ~Exception() override;
    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

/// The silent abort: stops the running action after the user has been told
/// why. Screens swallow it; the host stand-in recognises it and shows nothing.
class SKORV_EXPORT EAbort : public Exception {
public:
    EAbort();
    ~EAbort() override;
};

/// Text that does not convert to the asked type.
class SKORV_EXPORT EConvertError : public Exception {
public:
    using Exception::Exception;
    ~EConvertError() override;
};

class SKORV_EXPORT EInvalidInteger : public EConvertError {
public:
    explicit EInvalidInteger(const QString& text);
    ~EInvalidInteger() override;
};

class SKORV_EXPORT EInvalidFloat : public EConvertError {
public:
    explicit EInvalidFloat(const QString& text);
    ~EInvalidFloat() override;
};

class SKORV_EXPORT EInvalidDate : public EConvertError {
public:
    explicit EInvalidDate(const QString& text);
    ~EInvalidDate() override;
};

/// Raises the silent abort.
[[noreturn]] void Abort();

} // namespace skorv
