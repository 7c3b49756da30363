#pragma once

#include "platform/db/field.h"
#include "platform/db/rowsource.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <string_view>

// Conversions between the server's text, QVariant values and the text that
// users see. Internal to the data layer.
namespace skorv::db::detail {

qint64 integerFromText(std::string_view text);
double floatFromText(std::string_view text);
/// Dates as the server writes them under any DateStyle but Postgres; invalid when unreadable.
QDate dateFromText(std::string_view text, DateOrder order);
/// Timestamps as the workstation's wall-clock moments (platform/core/localtime.h);
/// a time-zone offset is turned into the workstation's time.
QDateTime dateTimeFromText(std::string_view text, DateOrder order);
/// The day of a timestamp, as dateTimeFromText(...).date() gives it, without
/// building the moment when the text carries no offset.
QDate dateOfTimestampText(std::string_view text, DateOrder order);
QTime timeFromText(std::string_view text);
/// The value of a non-null cell as `type`; empty text gives null. Not for blobs.
QVariant valueFromText(std::string_view text, FieldType type, DateOrder order);

/// `value` converted for storage in a field of `type` (int for Integer,
/// qlonglong for LargeInt, double, QDate, QDateTime, QTime, bool, QString,
/// QByteArray); an empty text is null. Raises the conversion errors of
/// platform/core, or EConvertError naming `fieldName`.
QVariant toFieldValue(const QVariant& value, FieldType type, const QString& fieldName);
/// Whether toFieldValue gives `value` back as it stands for a field of
/// `type`: a non-empty text for String and Memo, a double for Float, a valid
/// date for Date.
inline bool storedAsItStands(const QVariant& value, FieldType type)
{
    if (!value.isValid())
        return false;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return (type == FieldType::String || type == FieldType::Memo)
            && !static_cast<const QString*>(value.constData())->isEmpty();
    case QMetaType::Double:
        return type == FieldType::Float;
    case QMetaType::QDate:
        return type == FieldType::Date && static_cast<const QDate*>(value.constData())->isValid();
    default:
        return false;
    }
}

/// Text in the Brazilian settings, "" for null.
QString textOf(const QVariant& value);
qint64 integerOf(const QVariant& value);
double floatOf(const QVariant& value);
QDateTime dateTimeOf(const QVariant& value);
/// The day of a value, as dateTimeOf(value).date() gives it.
QDate dateOf(const QVariant& value);
bool booleanOf(const QVariant& value);

/// Formats with a date picture: d dd ddd dddd, m mm mmm mmmm (minutes right
/// after an hour), yy yyyy, h hh, n nn, s ss, zzz, '/' and ':' as separators,
/// quoted text copied.
QString formatDateTime(const QString& picture, const QDateTime& moment);

/// Shortest text of a double that reads back as the same double, '.' as the
/// decimal point, as the server reads numbers.
QByteArray serverNumber(double value);

} // namespace skorv::db::detail
