#include "platform/core/clock.h"

#include <optional>

namespace skorv::clock {
namespace {
std::optional<QDateTime>& pinnedMoment()
{
    static std::optional<QDateTime> moment;
    return moment;
}
} // namespace

QDateTime now() { return pinnedMoment() ? *pinnedMoment() : QDateTime::currentDateTime(); }
QDate today() { return now().date(); }
void pin(const QDateTime& moment) { pinnedMoment() = moment; }
void unpin() { pinnedMoment().reset(); }
bool pinned() { return pinnedMoment().has_value(); }

} // namespace skorv::clock
