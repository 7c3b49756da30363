#include "platform/core/localtime.h"

namespace skorv::localtime {

// A TZ that names no zone Qt knows leaves the zone invalid; the C library
// then still has its own reading of it, so local time is kept for those.

const QTimeZone& zone()
{
    static const QTimeZone workstation = QTimeZone::systemTimeZone();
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
