#include "platform/core/clock.h"

#include <optional>

namespace skorv::clock {
namespace {

std::optional<QDateTime>& pinnedMoment()
{
    static std::optional<QDateTime> moment;
    return moment;
}

// A process started with SKORV_CLOCK="dd/mm/yyyy[ hh:mm:ss]" runs pinned to that
// moment: the host stand-in pins its libraries this way, since each library
// carries its own copy of this clock.
std::optional<QDateTime> environmentMoment()
{
    const QString text = qEnvironmentVariable("SKORV_CLOCK").trimmed();
    if (text.isEmpty())
        return std::nullopt;
    for (const auto* format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
        const QDateTime moment = QDateTime::fromString(text, QString::fromLatin1(format));
        if (moment.isValid())
            return moment;
    }
    return std::nullopt;
}

} // namespace

QDateTime now()
{
    if (pinnedMoment())
        return *pinnedMoment();
    static const std::optional<QDateTime> fromEnvironment = environmentMoment();
    return fromEnvironment ? *fromEnvironment : QDateTime::currentDateTime();
}

QDate today() { return now().date(); }
void pin(const QDateTime& moment) { pinnedMoment() = moment; }
void unpin() { pinnedMoment().reset(); }
bool pinned() { return pinnedMoment().has_value(); }

} // namespace skorv::clock
