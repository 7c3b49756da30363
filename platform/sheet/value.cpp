/*
 * Builds, compares and prints the tagged values that cells and formulas exchange, and turns dates
 * into day serials. Each factory starts from an empty value and sets the kind with its one
 * matching field, leaving the others at their defaults. Printing and equality then choose the
 * field by that kind.
 */
#include "platform/sheet/value.h"

#include <cmath>

namespace skorv::sheet {

namespace {

// Day 0 of the serials. Counted from here 1 March 1900 is 61, as in spreadsheets that include a 29
// February 1900.
const QDate kEpoch(1899, 12, 30);

} // namespace

QString errorText(ErrorCode code)
{
    switch (code) {
    case ErrorCode::Div0: return QStringLiteral("#DIV/0!");
    case ErrorCode::Value: return QStringLiteral("#VALUE!");
    case ErrorCode::Name: return QStringLiteral("#NAME?");
    case ErrorCode::Num: return QStringLiteral("#NUM!");
    case ErrorCode::NA: return QStringLiteral("#N/A");
    case ErrorCode::Ref: return QStringLiteral("#REF!");
    }
    return QString();
}

Value Value::number(double v)
{
    Value r;
    r.kind_ = Kind::Number;
    r.number_ = v;
    return r;
}

Value Value::text(const QString& v)
{
    Value r;
    r.kind_ = Kind::Text;
    r.text_ = v;
    return r;
}

Value Value::boolean(bool v)
{
    Value r;
    r.kind_ = Kind::Boolean;
    r.boolean_ = v;
    return r;
}

Value Value::error(ErrorCode code)
{
    Value r;
    r.kind_ = Kind::Error;
    r.error_ = code;
    return r;
}

QString Value::toString() const
{
    switch (kind_) {
    case Kind::Empty: return QString();
    // Fifteen digits hide binary noise: 0.1 + 0.2 shows as 0.3.
    case Kind::Number: return QString::number(number_, 'g', 15);
    case Kind::Text: return text_;
    case Kind::Boolean: return boolean_ ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Kind::Error: return errorText(error_);
    }
    return QString();
}

// Exact equality: texts differ by letter case and numbers by their last bit, unlike the = of
// formulas.
bool operator==(const Value& a, const Value& b)
{
    if (a.kind_ != b.kind_)
        return false;
    switch (a.kind_) {
    case Value::Kind::Empty: return true;
    case Value::Kind::Number: return a.number_ == b.number_;
    case Value::Kind::Text: return a.text_ == b.text_;
    case Value::Kind::Boolean: return a.boolean_ == b.boolean_;
    case Value::Kind::Error: return a.error_ == b.error_;
    }
    return false;
}

double daySerial(const QDate& date)
{
    return double(kEpoch.daysTo(date));
}

double daySerial(const QDateTime& moment)
{
    const QTime t = moment.time();
    // Divides by the milliseconds in a day: 18:00 is 64800000 / 86400000 = 0.75.
    return daySerial(moment.date()) + t.msecsSinceStartOfDay() / 86400000.0;
}

} // namespace skorv::sheet
