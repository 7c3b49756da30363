/*
 * Holds a dateTime as the text it was given and converts it to and from QDateTime. The constructor
 * parses only to validate, and toDateTime parses again, so digits finer than a millisecond stay in
 * the text. fromDateTime writes text and passes it through the same constructor.
 */
#include "platform/soap/xsdatetime.h"

#include "platform/core/errors.h"
#include "platform/core/localtime.h"

#include <QRegularExpression>
#include <cstdlib>

namespace skorv::soap {

namespace {

const QRegularExpression& lexical()
{
    static const QRegularExpression re(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})(?:\\.(\\d+))?(Z|([+-])(\\d{2}):(\\d{2}))?$"));
    return re;
}

QDateTime parse(const QString& text)
{
    const auto m = lexical().match(text);
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Pads or cuts the fraction to three digits: "5" becomes 500 ms, and "123987" becomes 123 ms
    // without rounding.
    const int ms = m.captured(7).isEmpty() ? 0 : m.captured(7).left(3).leftJustified(3, u'0').toInt();
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    if (!date.isValid() || !time.isValid())
        return {};
    // Text without an offset is read as local time.
    if (m.captured(8).isEmpty())
        return QDateTime(date, time);
    if (m.captured(8) == u"Z")
        return QDateTime(date, time, Qt::UTC);
    const int hours = m.captured(10).toInt();
    const int minutes = m.captured(11).toInt();
    if (hours > 14 || minutes > 59)
        return {};
    // For "-03:30" this is (10800 + 1800) * -1 = -12600 seconds.
    const int offset = (hours * 3600 + minutes * 60) * (m.captured(9) == u"-" ? -1 : 1);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

} // namespace

XSDateTime::XSDateTime(const QString& text) : text_(text)
{
    if (!parse(text).isValid())
        throw EInvalidDate(text);
}

XSDateTime::~XSDateTime() = default;

std::unique_ptr<XSDateTime> XSDateTime::fromDateTime(const QDateTime& value)
{
    if (!value.isValid())
        throw EInvalidDate(QString());
    QString text = value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (value.timeSpec() == Qt::UTC) {
        text += QLatin1Char('Z');
    } else if (!localtime::isLocal(value)) {
        const int offset = value.offsetFromUtc();
        // Splits the absolute value so that the sign is written once: -12600 seconds gives 210
        // minutes, hence "-03:30".
        const int minutes = std::abs(offset) / 60;
        text += QLatin1Char(offset < 0 ? '-' : '+');
        text += QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return std::make_unique<XSDateTime>(text);
}

bool XSDateTime::hasOffset() const
{
    // Group 8 holds the whole suffix, so "Z" counts as an offset too.
    return !lexical().match(text_).captured(8).isEmpty();
}

QDateTime XSDateTime::toDateTime() const
{
    return parse(text_);
}

} // namespace skorv::soap
