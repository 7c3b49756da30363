/*
 * Converts field values between the server's text, QVariant and the user's notation. Server text
 * enters through valueFromText or the parser of its type, which answer unreadable input with 0 or
 * an invalid value instead of raising. Values given by callers enter through toFieldValue, which
 * brings them to the field's type or raises. From a stored QVariant, textOf, integerOf, floatOf
 * and their siblings then make what a getter wants, and formatDateTime applies a display picture.
 * The functions share no mutable state.
 */
#include "platform/db/fieldtext.h"

#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/core/localtime.h"

#include <QTimeZone>
#include <charconv>
#include <cmath>
#include <limits>

namespace skorv::db::detail {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of digits at `pos`; -1 when there is none.
int readNumber(std::string_view s, size_t& pos, int* digits = nullptr)
{
    const size_t start = pos;
    int value = 0;
    // Nine digits at most keep the value within int, since 999999999 fits and a tenth digit might
    // not. Further digits stay unread at `pos`, and the caller meets them where it expects a
    // separator.
    while (pos < s.size() && isDigit(s[pos]) && pos - start < 9)
        value = value * 10 + (s[pos++] - '0');
    if (digits)
        *digits = int(pos - start);
    return pos == start ? -1 : value;
}

// Date part of a server text: "2024-01-31", "31/01/2024", "31.01.2024",
// "31-01-2024"; `pos` ends after it.
QDate readDate(std::string_view s, size_t& pos, DateOrder order)
{
    int digits = 0;
    const int a = readNumber(s, pos, &digits);
    if (a < 0 || pos >= s.size())
        return {};
    ++pos;
    const int b = readNumber(s, pos);
    if (b < 0 || pos >= s.size())
        return {};
    ++pos;
    const int c = readNumber(s, pos);
    if (c < 0)
        return {};
    int year, month, day;
    // Three or more digits in front mean that the year leads, whatever the order says:
    // "2024-01-31" gives a = 2024 with 4 digits. Otherwise the order decides, so "01/02/2024" is 2
    // January for Mdy and 1 February for other orders. Counting digits rather than looking at the
    // value keeps "0044-03-15" a year-first date.
    if (digits >= 3) {
        year = a, month = b, day = c;
    } else if (order == DateOrder::Mdy) {
        month = a, day = b, year = c;
    } else {
        day = a, month = b, year = c;
    }
    return QDate(year, month, day);
}

// "hh:mm:ss[.ffffff]" at `pos`.
QTime readTime(std::string_view s, size_t& pos)
{
    const int h = readNumber(s, pos);
    if (h < 0 || pos >= s.size() || s[pos] != ':')
        return {};
    ++pos;
    const int m = readNumber(s, pos);
    int sec = 0, ms = 0;
    if (pos < s.size() && s[pos] == ':') {
        ++pos;
        sec = readNumber(s, pos);
        if (pos < s.size() && s[pos] == '.') {
            ++pos;
            // The fraction is weighted digit by digit: "5" is 500 ms and "123456" gives 100 + 20 +
            // 3 = 123 ms. After the third digit the scale is 0, so the rest is consumed without
            // adding anything and `pos` still ends behind the fraction, where readStamp looks for
            // an offset.
            int scale = 100;
            while (pos < s.size() && isDigit(s[pos])) {
                ms += (s[pos++] - '0') * scale;
                scale /= 10;
            }
        }
    }
    return QTime(h, m, sec < 0 ? 0 : sec, ms);
}

bool endsWithBc(std::string_view s) { return s.size() >= 3 && s.substr(s.size() - 3) == " BC"; }

// QDate numbers years before Christ negatively and has no year 0, so "0044-03-15 BC" becomes year
// -44 without a shift.
QDate beforeChrist(const QDate& d) { return d.isValid() ? QDate(-d.year(), d.month(), d.day()) : d; }

const char* const kMonthNames[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                   "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const char* const kDayNames[] = {"segunda-feira", "terça-feira", "quarta-feira", "quinta-feira",
                                 "sexta-feira",   "sábado",      "domingo"};

QString twoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

[[noreturn]] void cannotConvert(const QVariant& value, const QString& fieldName)
{
    throw EConvertError(QStringLiteral("'%1' não é um valor válido para o campo '%2'").arg(textOf(value), fieldName));
}

// Reads a date typed by a user with an optional time after the first space, as in "31/01/2024
// 14:05"; the time is tried as h:m:s and then as h:m. Without a time the moment is local midnight;
// a time that fits neither form raises EInvalidDate with the whole text.
QDateTime dateTimeFromUserText(const QString& text)
{
    const QString t = text.trimmed();
    const int space = t.indexOf(u' ');
    const QDate date = fmt::strToDate(space < 0 ? t : t.left(space));
    if (space < 0)
        return skorv::localtime::at(date, QTime(0, 0));
    const QString timeText = t.mid(space + 1).trimmed();
    QTime time = QTime::fromString(timeText, QStringLiteral("h:m:s"));
    if (!time.isValid())
        time = QTime::fromString(timeText, QStringLiteral("h:m"));
    if (!time.isValid())
        throw EInvalidDate(text);
    return skorv::localtime::at(date, time);
}

} // namespace

qint64 integerFromText(std::string_view text)
{
    qint64 value = 0;
    const char* begin = text.data();
    // std::from_chars takes a minus but not a plus sign, so a plus is stepped over. On text
    // without a number, or with one beyond 64 bits, it leaves `value` at 0.
    if (!text.empty() && text.front() == '+')
        ++begin;
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

double floatFromText(std::string_view text)
{
    // The server's numbers are mostly a few digits and a point: the digits
    // as a whole number divided by a power of ten is then the correctly
    // rounded value, as from_chars would give it, at a fraction of the cost.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                         1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++i;
    qint64 digits = 0;
    int count = 0;
    int decimals = -1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            ++count;
            if (decimals >= 0)
                ++decimals;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            break;
        }
    }
    // Worked through, "-12.50" gives digits 1250, count 4 and decimals 2, so 1250 / 100 = 12.5,
    // then negated. Fifteen digits is the limit because a whole number of that size is exact in a
    // double, as are the powers in the table, so the division is the one step that rounds. It also
    // keeps `decimals` inside the table.
    if (i == text.size() && count > 0 && count <= 15) {
        const double value = double(digits) / kPowers[decimals < 0 ? 0 : decimals];
        return negative ? -value : value;
    }
    // Longer numbers, exponents and words such as "NaN" come here; text that from_chars cannot
    // read leaves 0.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

QDate dateFromText(std::string_view text, DateOrder order)
{
    size_t pos = 0;
    const QDate d = readDate(text, pos, order);
    return endsWithBc(text) ? beforeChrist(d) : d;
}

namespace {

// A timestamp as the server writes it, read without building a moment.
struct Stamp {
    QDate date;
    QTime time;
    // Stays false until the date and the time, if there is one, have been read, so a stamp
    // returned early counts as unreadable.
    bool valid = false;
    // Kept apart from `offset`, because "+00" is a real offset of 0 and still needs converting to
    // local time.
    bool withOffset = false;
    int offset = 0; // seconds east of UTC
};

Stamp readStamp(std::string_view text, DateOrder order)
{
    Stamp s;
    size_t pos = 0;
    s.date = readDate(text, pos, order);
    if (!s.date.isValid())
        return s;
    if (endsWithBc(text))
        s.date = beforeChrist(s.date);
    // A date without a time is its midnight. A time that is present but impossible makes the whole
    // stamp unreadable instead of falling back to midnight.
    s.time = QTime(0, 0);
    if (pos < text.size() && (text[pos] == ' ' || text[pos] == 'T')) {
        ++pos;
        s.time = readTime(text, pos);
        if (!s.time.isValid())
            return s;
    }
    s.valid = true;
    // An ISO offset ("-03", "+05:30") says where the moment is; zone names of
    // the other styles carry no offset we can read, so those stay as written.
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        const int hours = readNumber(text, pos);
        int minutes = 0, seconds = 0;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            minutes = readNumber(text, pos);
            if (pos < text.size() && text[pos] == ':') {
                ++pos;
                seconds = readNumber(text, pos);
            }
        }
        s.withOffset = true;
        // The sign covers the minutes and seconds too: "-03" is -10800 and "+05:30" is 5 * 3600 +
        // 30 * 60 = 19800.
        s.offset = sign * (hours * 3600 + minutes * 60 + seconds);
    }
    return s;
}

QDateTime momentOf(const Stamp& s)
{
    if (!s.valid)
        return {};
    // With an offset the written clock time belongs to that zone and is converted; without one it
    // is taken as local time as it stands.
    if (s.withOffset)
        return skorv::localtime::toLocal(QDateTime(s.date, s.time, QTimeZone(s.offset)));
    return skorv::localtime::at(s.date, s.time);
}

} // namespace

QDateTime dateTimeFromText(std::string_view text, DateOrder order)
{
    return momentOf(readStamp(text, order));
}

namespace {

int twoDigitsAt(std::string_view s, size_t pos)
{
    return isDigit(s[pos]) && isDigit(s[pos + 1]) ? (s[pos] - '0') * 10 + (s[pos + 1] - '0') : -1;
}

// The day of the text the server sends for nearly every timestamp,
// "yyyy-mm-dd[ hh:mm:ss[.ffffff]]" without offset or era, read at fixed
// places. The time is only checked, since an impossible one makes the whole
// text unreadable. False when the text has another shape.
bool isoDayOfStamp(std::string_view s, QDate& day)
{
    // Ten characters hold a bare date and nineteen a date with seconds, so the fixed places read
    // below exist. "0044-03-15 BC" has 13 and is left to readStamp, which knows the era.
    if (s.size() != 10 && s.size() < 19)
        return false;
    if (s[4] != '-' || s[7] != '-')
        return false;
    const int century = twoDigitsAt(s, 0), year = twoDigitsAt(s, 2), month = twoDigitsAt(s, 5),
              dayOfMonth = twoDigitsAt(s, 8);
    if (century < 0 || year < 0 || month < 0 || dayOfMonth < 0)
        return false;
    if (s.size() > 10) {
        if (s[10] != ' ' || s[13] != ':' || s[16] != ':')
            return false;
        const int hour = twoDigitsAt(s, 11), minute = twoDigitsAt(s, 14), second = twoDigitsAt(s, 17);
        if (hour < 0 || minute < 0 || second < 0)
            return false;
        if (s.size() > 19) {
            if (s[19] != '.')
                return false;
            for (size_t i = 20; i < s.size(); ++i)
                if (!isDigit(s[i]))
                    return false;
        }
        if (hour > 23 || minute > 59 || second > 59) {
            // True with a null day: the shape was recognised, and readStamp would find this text
            // unreadable too.
            day = QDate();
            return true;
        }
    }
    // The first two values are the halves of the year: 20 and 24 give 2024. An impossible day
    // still returns true, with an invalid date.
    day = QDate(century * 100 + year, month, dayOfMonth);
    return true;
}

} // namespace

QDate dateOfTimestampText(std::string_view text, DateOrder order)
{
    QDate day;
    if (isoDayOfStamp(text, day))
        return day;
    const Stamp s = readStamp(text, order);
    // Only a moment given in another zone can fall on another day here.
    if (!s.valid)
        return {};
    // With a local zone three hours behind UTC, "2024-02-01 01:00:00+00" is 22:00 on 31 January,
    // so the written day would be wrong. Without an offset the written day holds and no moment is
    // built.
    return s.withOffset ? momentOf(s).date() : s.date;
}

QTime timeFromText(std::string_view text)
{
    size_t pos = 0;
    return readTime(text, pos);
}

// Unreadable dates and times become a null QVariant, so a date text such as "infinity" reads as
// null, while unreadable numbers become 0. The types that break out of the switch are kept as
// text, with empty text turned into null.
QVariant valueFromText(std::string_view text, FieldType type, DateOrder order)
{
    switch (type) {
    case FieldType::Integer:
        return QVariant(int(integerFromText(text)));
    case FieldType::LargeInt:
        return QVariant(qlonglong(integerFromText(text)));
    case FieldType::Float:
        return QVariant(floatFromText(text));
    case FieldType::Date: {
        const QDate d = dateFromText(text, order);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case FieldType::DateTime: {
        const QDateTime d = dateTimeFromText(text, order);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case FieldType::Time: {
        const QTime t = timeFromText(text);
        return t.isValid() ? QVariant(t) : QVariant();
    }
    case FieldType::Boolean:
        // Just the first character counts: "t", "true" and "1" are true, and other text, the empty
        // one included, is false.
        return QVariant(!text.empty() && (text[0] == 't' || text[0] == 'T' || text[0] == '1'));
    case FieldType::Blob:
        return QVariant(QByteArray(text.data(), qsizetype(text.size())));
    case FieldType::Unknown:
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    if (text.empty())
        return {};
    return QVariant(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

QVariant toFieldValue(const QVariant& value, FieldType type, const QString& fieldName)
{
    // Values that storedAsItStands accepts skip the checks below. For the rest, empty text becomes
    // null before the type is looked at, so the branches do not have to treat "" as a bad number
    // or date.
    if (storedAsItStands(value, type))
        return value;
    if (!value.isValid())
        return {};
    const int id = value.metaType().id();
    const bool isText = id == QMetaType::QString;
    // A null text is an empty one.
    if (isText && static_cast<const QString*>(value.constData())->isEmpty())
        return {};
    if (value.isNull())
        return {};
    switch (type) {
    case FieldType::Unknown:
        return value;
    case FieldType::String:
    case FieldType::Memo: {
        const QString t = textOf(value);
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    case FieldType::Integer:
    case FieldType::LargeInt: {
        // A double is rounded half away from zero, so 2.5 is stored as 3 and -2.5 as -3. Kinds of
        // value not named here, dates among them, raise rather than being stored as 0.
        qint64 v = 0;
        if (isText)
            v = fmt::strToInt(value.toString());
        else if (id == QMetaType::Double || id == QMetaType::Float)
            v = std::llround(value.toDouble());
        else if (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt
                 || id == QMetaType::ULongLong || id == QMetaType::Bool || id == QMetaType::Short
                 || id == QMetaType::UShort)
            v = value.toLongLong();
        else
            cannotConvert(value, fieldName);
        // The value is worked out in 64 bits and narrowed afterwards: 3000000000 raises for an
        // Integer, where a cast would change it, and is kept for a LargeInt.
        if (type == FieldType::Integer) {
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                throw EConvertError(
                    QStringLiteral("%1 está fora do intervalo do campo '%2'").arg(v).arg(fieldName));
            return QVariant(int(v));
        }
        return QVariant(qlonglong(v));
    }
    case FieldType::Float:
        if (isText)
            return QVariant(fmt::strToFloat(value.toString()));
        if (id == QMetaType::Double || id == QMetaType::Float || id == QMetaType::Int || id == QMetaType::LongLong
            || id == QMetaType::UInt || id == QMetaType::ULongLong || id == QMetaType::Short
            || id == QMetaType::UShort)
            return QVariant(value.toDouble());
        cannotConvert(value, fieldName);
    case FieldType::Date:
        if (isText)
            return QVariant(fmt::strToDate(value.toString()));
        // A QVariant holding an invalid QDate is not null by itself and gets past the null test
        // above, so validity is asked here and turned into null.
        if (id == QMetaType::QDate)
            return value.toDate().isValid() ? value : QVariant();
        if (id == QMetaType::QDateTime)
            return value.toDateTime().isValid() ? QVariant(value.toDateTime().date()) : QVariant();
        cannotConvert(value, fieldName);
    case FieldType::DateTime:
        if (isText)
            return QVariant(dateTimeFromUserText(value.toString()));
        if (id == QMetaType::QDateTime)
            return value.toDateTime().isValid() ? value : QVariant();
        if (id == QMetaType::QDate)
            return value.toDate().isValid() ? QVariant(skorv::localtime::at(value.toDate(), QTime(0, 0))) : QVariant();
        cannotConvert(value, fieldName);
    case FieldType::Time:
        if (id == QMetaType::QTime)
            return value;
        if (id == QMetaType::QDateTime)
            return QVariant(value.toDateTime().time());
        if (isText) {
            QTime t = QTime::fromString(value.toString().trimmed(), QStringLiteral("h:m:s"));
            if (!t.isValid())
                t = QTime::fromString(value.toString().trimmed(), QStringLiteral("h:m"));
            if (!t.isValid())
                throw EInvalidDate(value.toString());
            return QVariant(t);
        }
        cannotConvert(value, fieldName);
    case FieldType::Boolean:
        if (isText) {
            const QString t = value.toString().trimmed();
            // A beginning of either word is enough, in upper or lower case: "t", "TRU" and "True"
            // store true, "f" stores false, and "x" raises.
            if (QStringLiteral("True").startsWith(t, Qt::CaseInsensitive))
                return QVariant(true);
            if (QStringLiteral("False").startsWith(t, Qt::CaseInsensitive))
                return QVariant(false);
            throw EConvertError(
                QStringLiteral("'%1' não é um valor lógico válido para o campo '%2'").arg(t, fieldName));
        }
        if (id == QMetaType::Bool || id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::Double)
            return QVariant(value.toBool());
        cannotConvert(value, fieldName);
    case FieldType::Blob:
        if (id == QMetaType::QByteArray)
            return value;
        return QVariant(textOf(value).toUtf8());
    }
    return value;
}

QString textOf(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    // The words for a Bool are ones that toFieldValue reads back. A time loses its milliseconds,
    // and bytes are taken as UTF-8. Strings and whole numbers fall to the default.
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return fmt::floatToStr(value.toDouble());
    case QMetaType::QDate:
        return fmt::dateToStr(value.toDate());
    case QMetaType::QDateTime:
        return fmt::dateTimeToStr(value.toDateTime());
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

namespace {

[[noreturn]] void notANumber(const QVariant& value)
{
    throw EConvertError(QStringLiteral("'%1' não é um número válido").arg(textOf(value)));
}

bool isMoment(const QVariant& value)
{
    const int id = value.metaType().id();
    return id == QMetaType::QDate || id == QMetaType::QDateTime || id == QMetaType::QTime;
}

} // namespace

qint64 integerOf(const QVariant& value)
{
    if (value.isNull())
        return 0;
    if (isMoment(value))
        notANumber(value);
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return fmt::strToInt(value.toString());
    case QMetaType::Double:
    case QMetaType::Float:
        return std::llround(value.toDouble());
    default:
        return value.toLongLong();
    }
}

double floatOf(const QVariant& value)
{
    if (value.isNull())
        return 0;
    if (isMoment(value))
        notANumber(value);
    if (value.metaType().id() == QMetaType::QString)
        return fmt::strToFloat(value.toString());
    return value.toDouble();
}

QDateTime dateTimeOf(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return skorv::localtime::at(value.toDate(), QTime(0, 0));
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QString:
        return dateTimeFromUserText(value.toString());
    default:
        return {};
    }
}

QDate dateOf(const QVariant& value)
{
    // No null test is needed first: an empty QVariant has no type, falls to the default and comes
    // back from dateTimeOf as invalid.
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime:
        return value.toDateTime().date();
    default:
        return dateTimeOf(value).date();
    }
}

bool booleanOf(const QVariant& value)
{
    if (value.isNull())
        return false;
    if (value.metaType().id() == QMetaType::QString) {
        const QString t = value.toString().trimmed();
        // Empty text has to be excluded, since "True" starts with it. Unlike in toFieldValue, text
        // that is neither word gives false without raising.
        return !t.isEmpty() && QStringLiteral("True").startsWith(t, Qt::CaseInsensitive);
    }
    return value.toBool();
}

QString formatDateTime(const QString& picture, const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    const QDate d = moment.date();
    const QTime t = moment.time();
    QString out;
    // Lets `m` mean minutes after an hour: in "dd/mm/yyyy hh:mm" the first mm is the month and the
    // second the minute, so 31 January 2024 at 14:05 gives "31/01/2024 14:05". Separators leave
    // the flag alone, and a letter other than h clears it.
    bool afterHour = false;
    for (int i = 0; i < picture.size();) {
        const QChar c = picture[i];
        // Quoted text is copied without its quotes, and letters in it are not read as fields; a
        // quote that is not closed runs to the end of the picture.
        if (c == u'"' || c == u'\'') {
            const int close = picture.indexOf(c, i + 1);
            const int end = close < 0 ? picture.size() : close;
            out += picture.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        const QChar lc = c.toLower();
        int run = 1;
        while (i + run < picture.size() && picture[i + run].toLower() == lc)
            ++run;
        switch (lc.unicode()) {
        // The name is cut after decoding from UTF-8, so left(3) counts letters and "sábado" gives
        // "sáb" with its accent whole. The table starts on Monday, which is 1 for dayOfWeek. Five
        // or more d's write the date as fmt::dateToStr does.
        case u'd':
            if (run == 1)
                out += QString::number(d.day());
            else if (run == 2)
                out += twoDigits(d.day());
            else if (run == 3)
                out += QString::fromUtf8(kDayNames[d.dayOfWeek() - 1]).left(3);
            else if (run == 4)
                out += QString::fromUtf8(kDayNames[d.dayOfWeek() - 1]);
            else
                out += fmt::dateToStr(d);
            break;
        case u'm':
            if (afterHour && run <= 2) {
                out += run == 1 ? QString::number(t.minute()) : twoDigits(t.minute());
            } else if (run == 1) {
                out += QString::number(d.month());
            } else if (run == 2) {
                out += twoDigits(d.month());
            } else {
                const QString name = QString::fromUtf8(kMonthNames[d.month() - 1]);
                out += run == 3 ? name.left(3) : name;
            }
            break;
        case u'y':
            out += run <= 2 ? twoDigits(d.year() % 100) : QString::number(d.year());
            break;
        case u'h':
            out += run == 1 ? QString::number(t.hour()) : twoDigits(t.hour());
            break;
        case u'n':
            out += run == 1 ? QString::number(t.minute()) : twoDigits(t.minute());
            break;
        case u's':
            out += run == 1 ? QString::number(t.second()) : twoDigits(t.second());
            break;
        case u'z':
            out += run == 1 ? QString::number(t.msec()) : QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
            break;
        default:
            out += QString(run, c);
            break;
        }
        if (lc == u'h')
            afterHour = true;
        else if (lc.isLetter())
            afterHour = false;
        i += run;
    }
    return out;
}

QByteArray serverNumber(double value)
{
    // Spelled out by hand, because std::to_chars would write "nan" and "inf".
    if (std::isnan(value))
        return QByteArrayLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity");
    char buf[64];
    // Without a precision std::to_chars writes the shortest text that reads back as the same
    // double, with a point in whatever locale: 0.1 becomes "0.1". It adds no terminating zero, so
    // the length is taken from the end pointer.
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return QByteArray(buf, res.ptr - buf);
}

} // namespace skorv::db::detail
