#pragma once

#include <QDate>
#include <QDateTime>

/// The workstation's "today" and "now". Tests and the host stand-in pin it to
/// a moment so that files carrying the date come out the same on every run.
namespace skorv::clock {

QDate today();
QDateTime now();

/// Pins the clock: now() returns this moment until unpin(). A process whose
/// environment holds SKORV_CLOCK="dd/mm/yyyy[ hh:mm:ss]" starts pinned to it.
void pin(const QDateTime& moment);
void unpin();
bool pinned();

} // namespace skorv::clock
