#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace skorv::sheet {

/// The error values of a spreadsheet cell.
enum class ErrorCode { Div0, Value, Name, Num, NA, Ref };

/// "#DIV/0!", "#VALUE!", "#NAME?", "#NUM!", "#N/A", "#REF!".
QString errorText(ErrorCode code);

/// What a cell holds or a formula yields: nothing, a number, a text, a
/// logical value or an error value.
class Value {
public:
    enum class Kind { Empty, Number, Text, Boolean, Error };

    Value() = default;
    static Value number(double v);
    static Value text(const QString& v);
    static Value boolean(bool v);
    static Value error(ErrorCode code);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isBoolean() const { return kind_ == Kind::Boolean; }
    bool isError() const { return kind_ == Kind::Error; }

    /// The number (0 unless a number).
    double asNumber() const { return kind_ == Kind::Number ? number_ : 0; }
    QString asText() const { return text_; }
    bool asBoolean() const { return boolean_; }
    ErrorCode errorCode() const { return error_; }

    /// As a spreadsheet shows it in a cell ("#DIV/0!", "TRUE", "12.5").
    QString toString() const;

    friend bool operator==(const Value& a, const Value& b);

private:
    Kind kind_ = Kind::Empty;
    double number_ = 0;
    QString text_;
    bool boolean_ = false;
    ErrorCode error_ = ErrorCode::Value;
};

/// Spreadsheet day serial of a date: whole days counted from 30/12/1899
/// (01/01/1900 is 2).
double daySerial(const QDate& date);
/// The same for a moment: the time of day as a fraction of the day.
double daySerial(const QDateTime& moment);

} // namespace skorv::sheet
