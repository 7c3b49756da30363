#include "platform/core/localtime.h"

namespace skorv::localtime {

// A TZ that names no zone Qt knows leaves the zone invalid; the C library
// then still has its own reading of it, so local time is kept for those.

namespace {

// A zone whose offset never changes (UTC, the zone of a machine that sets
// none) is kept as that offset: the clock reads the same, and Qt converts
// with a plain offset many times faster than through the zone's rules.
QTimeZone workstationZone()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid() || zone.hasDaylightTime())
        return zone;
    const QDateTime from(QDate(1800, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(2200, 1, 1), QTime(0, 0), Qt::UTC);
    if (!zone.transitions(from, to).isEmpty())
        return zone;
    return QTimeZone(zone.offsetFromUtc(from));
}

} // namespace

const QTimeZone& zone()
{
    static const QTimeZone workstation = workstationZone();
    return workstation;
}

namespace {

// The wall-clock reading `date` `time` moved on by `seconds`.
QDateTime wallClock(const QDate& date, const QTime& time, qint64 seconds)
{
    const QDateTime naive = QDateTime(date, time, Qt::UTC).addSecs(seconds);
    if (!zone().isValid())
        return QDateTime(naive.date(), naive.time());
    return QDateTime(naive.date(), naive.time(), zone());
}

// A reading inside the hour that a change to summer time skips names no
// moment; the clock's first reading after the gap does (the skipped midnight
// of a day becomes its 01:00). Looked for by quarter hours (no two gaps lie
// that close), then narrowed to the second.
QDateTime afterGap(const QDate& date, const QTime& time)
{
    constexpr qint64 kQuarter = 15 * 60;
    constexpr qint64 kLongest = 2 * 24 * 3600;
    qint64 invalid = 0;
    qint64 valid = kQuarter;
    while (!wallClock(date, time, valid).isValid()) {
        invalid = valid;
        valid += kQuarter;
        if (valid > kLongest)
            return {};
    }
    while (valid - invalid > 1) {
        const qint64 middle = invalid + (valid - invalid) / 2;
        if (wallClock(date, time, middle).isValid())
            valid = middle;
        else
            invalid = middle;
    }
    return wallClock(date, time, valid);
}

} // namespace

QDateTime at(const QDate& date, const QTime& time)
{
    const QDateTime moment = zone().isValid() ? QDateTime(date, time, zone()) : QDateTime(date, time);
    if (moment.isValid() || !date.isValid() || !time.isValid())
        return moment;
    return afterGap(date, time);
}

bool isLocal(const QDateTime& moment)
{
    switch (moment.timeSpec()) {
    case Qt::LocalTime:
        return true;
    case Qt::TimeZone:
        return zone().isValid() && moment.timeZone() == zone();
    default:
        return false;
    }
}

QDateTime toLocal(const QDateTime& moment)
{
    if (isLocal(moment))
        return moment;
    return zone().isValid() ? moment.toTimeZone(zone()) : moment.toLocalTime();
}

} // namespace skorv::localtime
