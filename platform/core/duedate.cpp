/*
 * Counts days from a fixed base date and keeps the count within four digits.
 */
#include "platform/core/duedate.h"

namespace skorv {

int dueDateFactor(const QDate& dueDate)
{
    if (!dueDate.isValid())
        return 0;
    const qint64 days = QDate(1997, 10, 7).daysTo(dueDate);
    if (days <= 9999)
        return int(days);
    // Day 10000 gives 1000, day 18999 gives 9999 and day 19000 gives 1000 again.
    return int((days - 10000) % 9000 + 1000);
}

} // namespace skorv
