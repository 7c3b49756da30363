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

QDateTime at(const QDate& date, const QTime& time)
{
    if (!zone().isValid())
        return QDateTime(date, time);
    return QDateTime(date, time, zone());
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
