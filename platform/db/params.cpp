/*
 * Keeps each statement parameter as a variant, a type and a bound flag. The typed setters force
 * the type, while setValue infers it only when none is set; the getters convert whatever is stored
 * through the shared text helpers. The list finds names by a linear search that ignores case, and
 * assignValues carries values from one list to another.
 */
#include "platform/db/params.h"

#include "platform/db/dberror.h"
#include "platform/db/fieldtext.h"

namespace skorv::db {
namespace {

// An invalid variant gives Unknown, so setting a null through setValue leaves the type open for a
// later value to decide.
FieldType typeOfVariant(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return FieldType::String;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return FieldType::Integer;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return FieldType::LargeInt;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QTime:
        return FieldType::Time;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    default:
        return FieldType::Unknown;
    }
}

} // namespace

void Param::setValue(const QVariant& value)
{
    // A type already set wins and the value is stored unconverted: a Date parameter given a
    // QString stays Date and holds the text.
    if (type_ == FieldType::Unknown)
        type_ = typeOfVariant(value);
    value_ = value;
    bound_ = true;
}

QString Param::asString() const { return detail::textOf(value_); }

void Param::setAsString(const QString& value)
{
    type_ = FieldType::String;
    value_ = value.isEmpty() ? QVariant() : QVariant(value);
    bound_ = true;
}

qint64 Param::asInteger() const { return detail::integerOf(value_); }

void Param::setAsInteger(qint64 value)
{
    type_ = FieldType::Integer;
    value_ = QVariant(qlonglong(value));
    bound_ = true;
}

double Param::asFloat() const { return detail::floatOf(value_); }

void Param::setAsFloat(double value)
{
    type_ = FieldType::Float;
    value_ = QVariant(value);
    bound_ = true;
}

QDate Param::asDate() const { return detail::dateOf(value_); }

void Param::setAsDate(const QDate& value)
{
    type_ = FieldType::Date;
    // An invalid date becomes null, yet the parameter is still typed as Date.
    value_ = value.isValid() ? QVariant(value) : QVariant();
    bound_ = true;
}

QDateTime Param::asDateTime() const { return detail::dateTimeOf(value_); }

void Param::setAsDateTime(const QDateTime& value)
{
    type_ = FieldType::DateTime;
    value_ = value.isValid() ? QVariant(value) : QVariant();
    bound_ = true;
}

bool Param::asBoolean() const { return detail::booleanOf(value_); }

void Param::setAsBoolean(bool value)
{
    type_ = FieldType::Boolean;
    value_ = QVariant(value);
    bound_ = true;
}

QByteArray Param::asBlob() const
{
    // Bytes come back unchanged; other values go through their text, so the integer 42 gives the
    // two bytes "42" and null gives an empty array.
    return value_.metaType().id() == QMetaType::QByteArray ? value_.toByteArray() : asString().toUtf8();
}

void Param::setAsBlob(const QByteArray& value)
{
    type_ = FieldType::Blob;
    // Unlike empty text, an empty array is kept as a value and not turned into null.
    value_ = QVariant(value);
    bound_ = true;
}

void Param::clear()
{
    value_ = QVariant();
    bound_ = true;
}

bool Param::isNull() const
{
    // The text test is needed because setValue stores an empty QString as it is, where setAsString
    // would have made it null.
    return value_.isNull() || (value_.metaType().id() == QMetaType::QString && value_.toString().isEmpty());
}

Param& Params::byName(const QString& name)
{
    if (Param* p = findParam(name))
        return *p;
    throw DatabaseError(QStringLiteral("Parâmetro '%1' não encontrado").arg(name));
}

const Param& Params::byName(const QString& name) const { return const_cast<Params*>(this)->byName(name); }

Param* Params::findParam(const QString& name)
{
    // With duplicate names, which add permits, the first one is found.
    for (Param& p : items_)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const Param* Params::findParam(const QString& name) const { return const_cast<Params*>(this)->findParam(name); }

Param& Params::add(const QString& name)
{
    items_.append(Param(name));
    // The reference points into the vector, so another add may invalidate it.
    return items_.last();
}

void Params::assignValues(const Params& other)
{
    for (Param& p : items_) {
        if (const Param* src = other.findParam(p.name())) {
            // Copying the whole parameter also copies its name, so this list's own letter case is
            // saved and put back.
            const QString keep = p.name();
            p = *src;
            p.setName(keep);
        }
    }
}

} // namespace skorv::db
