/*
 * Converts dates, integers and decimals between values and the text shown to users. The strict
 * parsers raise a typed exception on text that does not convert, and the Def variants return a
 * fallback instead. For pictures, formatFloat picks a section by the sign of the value,
 * applySection reads its placeholders, and roundedDigits supplies the digits. Rounding works on
 * decimal text rather than on the binary value, and the same DecimalSeparator serves parsing and
 * output.
 */
#include "platform/core/formats.h"

#include "platform/core/errors.h"

#include <QRegularExpression>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <string>

namespace skorv::fmt {

QString dateToStr(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString dateTimeToStr(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    // A moment at exactly midnight shows as a bare date, so the text cannot tell it from a date
    // without a time.
    if (moment.time() == QTime(0, 0))
        return dateToStr(moment.date());
    return moment.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QDate strToDate(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        throw EInvalidDate(text);
    int year = m.captured(3).toInt();
    // Two-digit years pivot at 50: 49 is 2049 and 50 is 1950.
    if (m.captured(3).size() == 2)
        year += year < 50 ? 2000 : 1900;
    // The pattern checks only digit counts; QDate rejects impossible days such as 31/02.
    const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        throw EInvalidDate(text);
    return date;
}

qint64 strToInt(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw EInvalidInteger(text);
    return value;
}

qint64 strToIntDef(const QString& text, qint64 fallback)
{
    bool ok = false;
    // Empty text, stray characters and a number beyond 64 bits all give the fallback.
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : fallback;
}

namespace {
bool parseFloat(const QString& text, double& out)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // Text holding both DecimalSeparator and a dot is refused, so a grouped amount does not parse.
    // A lone dot is read as the decimal point: "1.234" is less than two.
    if (t.contains(DecimalSeparator)) {
        if (t.contains(u'.'))
            return false;
        t.replace(DecimalSeparator, u'.');
    }
    // The pattern also keeps out "inf" and "nan", which from_chars would accept. A repeated
    // separator fails here too.
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!re.match(t).hasMatch())
        return false;
    const std::string s = t.toStdString();
    // from_chars takes a leading minus but no plus, so the plus is stepped over.
    const char* begin = s.c_str() + (s[0] == '+' ? 1 : 0);
    const auto res = std::from_chars(begin, s.c_str() + s.size(), out);
    return res.ec == std::errc() && res.ptr == s.c_str() + s.size();
}
} // namespace

double strToFloat(const QString& text)
{
    double value = 0;
    if (!parseFloat(text, value))
        throw EInvalidFloat(text);
    return value;
}

double strToFloatDef(const QString& text, double fallback)
{
    double value = 0;
    return parseFloat(text, value) ? value : fallback;
}

QString floatToStr(double value)
{
    // Negative zero also compares equal to 0 and so loses its sign.
    if (value == 0)
        return QStringLiteral("0");
    // Codes and counts are whole numbers: their digits are the same text,
    // without the general conversion.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives 0.3, not 0.30000000000000004.
    QString s = QString::number(value, 'g', 15);
    if (s.contains(u'e')) {
        // Keep plain notation for the magnitudes that money and rates take.
        if (std::fabs(value) < 1e15 && std::fabs(value) >= 1e-5) {
            // 0.00001234 first comes out as 1.234e-05; fixed notation gives 0.000012340000000, and
            // the loop trims the zeros. It stops once the point is gone, so zeros of the whole
            // part survive.
            s = QString::number(value, 'f', 15);
            while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
                s.chop(1);
        } else {
            s.replace(u'e', u'E');
        }
    }
    s.replace(u'.', DecimalSeparator);
    return s;
}

namespace {

// Splits a picture into its sections, respecting quoted text.
QStringList sections(const QString& picture)
{
    // The quotes stay in each section because applySection needs them to recognise literals. Even
    // an empty picture yields one section, so the caller can rely on the first.
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : picture) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            cur += c;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            cur += c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

// Decimal digits of |value| rounded half away from zero to `decimals` places,
// as an integer part and a fractional part. Works on the shortest round-trip
// text of the double, so 1.005 is treated as the decimal 1.005.
void roundedDigits(double value, int decimals, QString& intPart, QString& fracPart)
{
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    std::string s(buf, res.ptr);
    auto dot = s.find('.');
    std::string ip = dot == std::string::npos ? s : s.substr(0, dot);
    std::string fp = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    if (int(fp.size()) > decimals) {
        // For 1.005 at two places the next digit is 5, so "100" becomes "101" and splits into 1
        // and 01. For 9.995 the carry runs through "999", a leading 1 is added, and "1000" splits
        // into 10 and 00.
        const bool up = fp[decimals] >= '5';
        fp.resize(decimals);
        if (up) {
            std::string all = ip + fp;
            int i = int(all.size()) - 1;
            while (i >= 0 && all[i] == '9') {
                all[i] = '0';
                --i;
            }
            if (i < 0)
                all.insert(all.begin(), '1');
            else
                ++all[i];
            ip = all.substr(0, all.size() - decimals);
            fp = all.substr(all.size() - decimals);
        }
    }
    while (int(fp.size()) < decimals)
        fp += '0';
    intPart = QString::fromStdString(ip);
    fracPart = QString::fromStdString(fp);
}

QString applySection(const QString& pic, double value, bool withMinus)
{
    // Locate the digit placeholders.
    int first = -1, last = -1, point = -1;
    bool thousands = false;
    QChar quote;
    for (int i = 0; i < pic.size(); ++i) {
        const QChar c = pic[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            continue;
        }
        // first and last bound the numeric part of the picture. Only the first unquoted dot is the
        // decimal point, and a comma before it turns on grouping without asking for a digit.
        if (c == u'0' || c == u'#' || (c == u'.' && point < 0) || c == u',') {
            if (first < 0)
                first = i;
            last = i;
            if (c == u'.')
                point = i;
            if (c == u',' && point < 0)
                thousands = true;
        }
    }
    auto literal = [](const QString& part) {
        QString out;
        QChar quote;
        for (QChar c : part) {
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                else
                    out += c;
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else {
                out += c;
            }
        }
        return out;
    };
    // A section without placeholders prints its text alone and ignores the value, which lets a
    // picture show a word for zero.
    if (first < 0)
        return literal(pic);

    const QString body = pic.mid(first, last - first + 1);
    const int bodyPoint = point < 0 ? -1 : point - first;
    const QString intPic = bodyPoint < 0 ? body : body.left(bodyPoint);
    const QString fracPic = bodyPoint < 0 ? QString() : body.mid(bodyPoint + 1);
    int minInt = 0;
    for (QChar c : intPic)
        if (c == u'0')
            ++minInt;
    int minFrac = 0, maxFrac = 0;
    // minFrac ends at the last 0 and maxFrac at the last placeholder: "0.0#" gives 1 and 2, so 1.5
    // keeps one decimal and 1.25 keeps two.
    for (int i = 0; i < fracPic.size(); ++i) {
        if (fracPic[i] == u'0') {
            minFrac = i + 1;
            maxFrac = i + 1;
        } else if (fracPic[i] == u'#') {
            maxFrac = i + 1;
        }
    }
    QString ip, fp;
    roundedDigits(value, maxFrac, ip, fp);
    while (fp.size() > minFrac && fp.endsWith(u'0'))
        fp.chop(1);
    while (ip.size() > 1 && ip.startsWith(u'0'))
        ip.remove(0, 1);
    // Without a 0 before the point the lone zero disappears: 0.5 under "#.00" starts with the
    // separator.
    if (ip == QStringLiteral("0") && minInt == 0)
        ip.clear();
    while (ip.size() < minInt)
        ip.prepend(u'0');
    if (thousands) {
        // Going from right to left keeps the remaining positions valid: 1234567 takes separators
        // at 4 and then at 1.
        for (int i = ip.size() - 3; i > 0; i -= 3)
            ip.insert(i, ThousandSeparator);
    }
    QString number = ip;
    if (!fp.isEmpty())
        number += DecimalSeparator + fp;
    const auto hasNonZero = [](const QString& digits) {
        for (QChar c : digits)
            if (c.isDigit() && c != u'0')
                return true;
        return false;
    };
    // The test looks at the rounded digits, so -0.001 at two places prints as zero without a
    // minus.
    const bool isZero = !hasNonZero(ip) && !hasNonZero(fp);
    if (withMinus && !isZero)
        number.prepend(u'-');
    // The minus is already part of number, so it stands after any leading literal and directly
    // before the digits.
    return literal(pic.left(first)) + number + literal(pic.mid(last + 1));
}

} // namespace

QString formatFloat(const QString& picture, double value)
{
    const QStringList parts = sections(picture);
    // Only an exact zero takes the third section; 0.001 uses the first even if it rounds to zero.
    // An empty section falls back to the first.
    if (value == 0 && parts.size() >= 3 && !parts[2].isEmpty())
        return applySection(parts[2], 0, false);
    // A negative section gets no automatic minus, since its own text marks the sign: -5 under
    // "0;(0)" gives (5).
    if (value < 0 && parts.size() >= 2 && !parts[1].isEmpty())
        return applySection(parts[1], value, false);
    return applySection(parts[0], value, value < 0);
}

QString formatCurrency(double value)
{
    // The amount is formatted unsigned because the minus has to precede the currency symbol, where
    // applySection would put it after a prefix.
    const QString numero = formatFloat(QStringLiteral("#,0.00"), value < 0 ? -value : value);
    // A negative amount that rounds to zero, such as -0.004, is shown without a minus.
    if (numero == QStringLiteral("0,00") || value >= 0)
        return QStringLiteral("R$ ") + numero;
    return QStringLiteral("-R$ ") + numero;
}

} // namespace skorv::fmt
