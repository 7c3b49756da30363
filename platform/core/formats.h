#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

/// The fixed Brazilian format settings of both libraries, whatever the
/// machine's locale: short date "dd/mm/yyyy", long time "hh:mm:ss", decimal
/// separator ",", thousands separator ".".
namespace skorv::fmt {

inline constexpr QChar DecimalSeparator = u',';
inline constexpr QChar ThousandSeparator = u'.';

/// Date as "dd/mm/yyyy".
QString dateToStr(const QDate& date);
/// "dd/mm/yyyy hh:mm:ss"; the time is left out at midnight.
QString dateTimeToStr(const QDateTime& moment);
/// Reads "d/m/yyyy" or "d/m/yy" (two-digit years in the 1950-2049 window).
/// Raises EInvalidDate.
QDate strToDate(const QString& text);

/// Whole number; surrounding blanks allowed. Raises EInvalidInteger.
qint64 strToInt(const QString& text);
/// Like strToInt, but returns `fallback` instead of raising.
qint64 strToIntDef(const QString& text, qint64 fallback);
/// Decimal number with "," as decimal separator (a "." is accepted too when
/// there is no ","). Raises EInvalidFloat.
double strToFloat(const QString& text);
/// Like strToFloat, but returns `fallback` instead of raising.
double strToFloatDef(const QString& text, double fallback);

/// Shortest text of a number with up to 15 significant digits, "," as decimal
/// separator ("1234,5", "0,1", "-3").
QString floatToStr(double value);

/// Formats with a picture such as "#,0.00", ",0.00", "0.0000", "#,0.00;-#,0.00":
/// "0" a digit always shown, "#" a digit shown when significant, "," anywhere
/// before the point turns on thousands separators, "." the decimal point, up to
/// three ";"-separated sections (positive; negative; zero). Other characters,
/// and text between quotes, are copied. Rounds half away from zero.
QString formatFloat(const QString& picture, double value);

/// An amount in the currency format: "R$ 1.234,50", "-R$ 0,10"; two decimals.
QString formatCurrency(double value);

} // namespace skorv::fmt
