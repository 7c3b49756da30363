#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

/// Wall-clock moments of the workstation. The C library's local time looks at
/// the zone file again at every conversion when TZ is unset, which costs a
/// system call per value; these read the workstation's time zone once per
/// process and convert with it. A moment built here carries that zone
/// (Qt::TimeZone) where Qt's own local time would say Qt::LocalTime: ask
/// isLocal, not timeSpec, whether a moment is the workstation's wall clock.
namespace skorv::localtime {

/// The workstation's time zone as it stood when first asked for; a zone
/// that never changes its offset (UTC) comes as that fixed offset.
const QTimeZone& zone();

/// The moment the workstation's clock shows `time` on `date`. A reading in
/// the hour that a change to summer time skips gives the first moment after
/// that gap (a skipped 00:00 reads 01:00 of the same day); invalid only when
/// the date or time is.
QDateTime at(const QDate& date, const QTime& time);

/// Whether `moment` is a wall-clock time of the workstation: local time, or
/// a moment in the workstation's zone.
bool isLocal(const QDateTime& moment);

/// `moment` as the workstation's clock shows it; unchanged when it already
/// is such a moment.
QDateTime toLocal(const QDateTime& moment);

} // namespace skorv::localtime
