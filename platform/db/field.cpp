/*
 * Reads one column of a data set as various C++ types and passes writes back to the data set. A
 * read asks the data set for the current cell: an own value there wins, otherwise the getter
 * converts the text of the fetched row, and with neither the field is null. The getters that take
 * a source and a row skip that lookup and depend on the field's type and index. The typed setters
 * funnel through setValue into DataSet::storeValue.
 */
#include "platform/db/field.h"

#include "platform/core/editmask.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/db/dataset.h"
#include "platform/db/fieldtext.h"
#include "platform/db/rowsource.h"

#include <cmath>

namespace skorv::db {

Field::Field(DataSet* dataSet, const QString& name, FieldType type, int size)
    : dataSet_(dataSet), name_(name), type_(type), size_(size)
{
}

Field::~Field() = default;

QVariant Field::value() const
{
    const auto c = dataSet_->cell(index_);
    // An own value wins even when it holds null; testing it for null here would let the fetched
    // text show through a cleared field.
    if (c.own)
        return *c.own;
    return c.source ? valueAt(*c.source, c.row) : QVariant();
}

QVariant Field::valueAt(const RowSource& source, int row) const
{
    if (source.isNull(row, index_))
        return {};
    if (type_ == FieldType::Blob)
        return QVariant(source.bytes(row, index_));
    // The source's date order goes along because a text such as "01/02/2024" cannot be read
    // without it.
    return detail::valueFromText(source.text(row, index_), type_, source.dateOrder());
}

void Field::setValue(const QVariant& value) { dataSet_->storeValue(*this, value); }

void Field::setValue(QVariant&& value) { dataSet_->storeValue(*this, std::move(value)); }

bool Field::isNull() const
{
    const auto c = dataSet_->cell(index_);
    if (c.own)
        return c.own->isNull();
    return !c.source || isNullAt(*c.source, c.row);
}

bool Field::isNullAt(const RowSource& source, int row) const
{
    std::string_view t;
    if (!source.read(row, index_, t))
        return true;
    // Empty text counts as null for String and Memo, matching valueFromText, which gives a null
    // QVariant for it; an empty blob is not null.
    return (type_ == FieldType::String || type_ == FieldType::Memo) && t.empty();
}

bool Field::serverText(std::string_view& text) const { return dataSet_->serverText(index_, text); }

QString Field::asString() const
{
    const auto c = dataSet_->cell(index_);
    if (c.own)
        return detail::textOf(*c.own);
    return c.source ? asStringAt(*c.source, c.row) : QString();
}

QString Field::asStringAt(const RowSource& source, int row) const
{
    std::string_view t;
    if (!source.read(row, index_, t))
        return {};
    // Building a QVariant is avoided where the text is enough: integers keep the server's digits,
    // while a Float is parsed and written again so that "1234.5" comes out as "1234,5". Dates,
    // times and booleans take the default path, because their wording has to change.
    switch (type_) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Blob:
        return QString::fromUtf8(t.data(), qsizetype(t.size()));
    case FieldType::Integer:
    case FieldType::LargeInt:
        return QString::fromLatin1(t.data(), qsizetype(t.size()));
    case FieldType::Float:
        return fmt::floatToStr(detail::floatFromText(t));
    default:
        return detail::textOf(valueAt(source, row));
    }
}

void Field::setAsString(const QString& text) { setValue(QVariant(text)); }

qint64 Field::asInteger() const
{
    const auto c = dataSet_->cell(index_);
    if (c.own)
        return detail::integerOf(*c.own);
    std::string_view t;
    if (!c.source || !c.source->read(c.row, index_, t))
        return 0;
    // Whole numbers are parsed as integers and not by way of double, which cannot hold
    // 9007199254740993 exactly. The default path ends in integerOf, which raises for a date or a
    // time.
    switch (type_) {
    case FieldType::Integer:
    case FieldType::LargeInt:
        return detail::integerFromText(t);
    case FieldType::Float:
        return std::llround(detail::floatFromText(t));
    default:
        return detail::integerOf(value());
    }
}

void Field::setAsInteger(qint64 value) { setValue(QVariant(qlonglong(value))); }

double Field::asFloat() const
{
    const auto c = dataSet_->cell(index_);
    if (c.own)
        return detail::floatOf(*c.own);
    return c.source ? asFloatAt(*c.source, c.row) : 0;
}

double Field::asFloatAt(const RowSource& source, int row) const
{
    std::string_view t;
    if (!source.read(row, index_, t))
        return 0;
    // The server writes numbers with a decimal point, which floatFromText expects; a text column
    // goes to floatOf instead, which reads the user's notation.
    switch (type_) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
        return detail::floatFromText(t);
    default:
        return detail::floatOf(valueAt(source, row));
    }
}

bool Field::numberOfServerText(std::string_view text, double& number) const
{
    switch (type_) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
        number = detail::floatFromText(text);
        return true;
    default:
        return false;
    }
}

void Field::setAsFloat(double value) { setValue(QVariant(value)); }

QDateTime Field::asDateTime() const
{
    const auto c = dataSet_->cell(index_);
    if (!c.own && c.source)
        return asDateTimeAt(*c.source, c.row);
    return detail::dateTimeOf(value());
}

QDateTime Field::asDateTimeAt(const RowSource& source, int row) const
{
    // A timestamp is parsed without a QVariant in between. For other types dateTimeOf decides: a
    // Date becomes midnight, a String is read as user text.
    if (!source.isNull(row, index_) && type_ == FieldType::DateTime)
        return detail::dateTimeFromText(source.text(row, index_), source.dateOrder());
    return detail::dateTimeOf(valueAt(source, row));
}

// An invalid moment is stored as null, because a QVariant holding an invalid QDateTime would not
// itself count as null.
void Field::setAsDateTime(const QDateTime& value) { setValue(value.isValid() ? QVariant(value) : QVariant()); }

QDate Field::asDate() const
{
    const auto c = dataSet_->cell(index_);
    if (c.own)
        return detail::dateOf(*c.own);
    if (c.source)
        return asDateAt(*c.source, c.row);
    return asDateTime().date();
}

QDate Field::asDateAt(const RowSource& source, int row) const
{
    if (type_ != FieldType::Date && type_ != FieldType::DateTime)
        return asDateTimeAt(source, row).date();
    std::string_view t;
    if (!source.read(row, index_, t))
        return {};
    // The day straight from the server's text: building a moment only
    // to take its day costs a time-zone conversion.
    if (type_ == FieldType::Date)
        return detail::dateFromText(t, source.dateOrder());
    return detail::dateOfTimestampText(t, source.dateOrder());
}

void Field::setAsDate(const QDate& value) { setValue(value.isValid() ? QVariant(value) : QVariant()); }

bool Field::asBoolean() const { return detail::booleanOf(value()); }

void Field::setAsBoolean(bool value) { setValue(QVariant(value)); }

QByteArray Field::asBytes() const
{
    // A blob's bytes are handed out without a trip through QString, which would alter bytes that
    // are not valid UTF-8.
    if (type_ == FieldType::Blob)
        return value().toByteArray();
    return asString().toUtf8();
}

void Field::setAsBytes(const QByteArray& value) { setValue(QVariant(value)); }

void Field::clear() { setValue(QVariant()); }

QVariant Field::oldValue() const { return dataSet_->oldValueOf(index_); }

bool Field::modified() const { return dataSet_->fieldModified(index_); }

int Field::displayWidth() const
{
    // A negative width means none was set, so a width of 0 is kept as given. Among the defaults
    // below, 8 fits the "hh:mm:ss" that textOf writes, 5 fits "False", and a text column uses its
    // declared length, or 20 when that is 0.
    if (displayWidth_ >= 0)
        return displayWidth_;
    switch (type_) {
    case FieldType::String:
    case FieldType::Memo:
        return size_ > 0 ? size_ : 20;
    case FieldType::LargeInt:
        return 15;
    case FieldType::DateTime:
        return 19;
    case FieldType::Time:
        return 8;
    case FieldType::Boolean:
        return 5;
    default:
        return 10;
    }
}

QString Field::displayText() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    switch (type_) {
    case FieldType::Integer:
    case FieldType::LargeInt:
        return displayFormat_.isEmpty() ? QString::number(v.toLongLong())
                                        : fmt::formatFloat(displayFormat_, double(v.toLongLong()));
    case FieldType::Float:
        return displayFormat_.isEmpty() ? fmt::floatToStr(v.toDouble()) : fmt::formatFloat(displayFormat_, v.toDouble());
    case FieldType::Date:
    case FieldType::DateTime:
    case FieldType::Time:
        if (displayFormat_.isEmpty())
            return detail::textOf(v);
        // formatDateTime returns nothing for an invalid moment, so the time is set on a fixed
        // date; a picture made of time letters alone does not show that date.
        if (type_ == FieldType::Time)
            return detail::formatDateTime(displayFormat_, QDateTime(QDate(1899, 12, 30), v.toTime()));
        return detail::formatDateTime(displayFormat_, detail::dateTimeOf(v));
    case FieldType::Blob:
        return QStringLiteral("(BLOB)");
    case FieldType::String:
        // The mask applies to String alone; a Memo falls to the default and is shown without it.
        return editMask_.isEmpty() ? detail::textOf(v) : fmt::EditMask::parse(editMask_).format(detail::textOf(v));
    default:
        return detail::textOf(v);
    }
}

} // namespace skorv::db
