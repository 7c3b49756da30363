/*
 * Pins a day count that is 0 on 7 October 1997, goes from 9999 back to 1000 at each wrap, and is 0
 * for a null date.
 */
#include "platform/core/duedate.h"

#include <gtest/gtest.h>

TEST(DueDateFactor, RestartsAt1000After9999)
{
    struct Case { QDate date; int factor; };
    const Case cases[] = {
        {QDate(1997, 10, 7), 0},      {QDate(2000, 7, 3), 1000},  {QDate(2025, 2, 21), 9999},
        {QDate(2025, 2, 22), 1000},   {QDate(2025, 2, 23), 1001}, {QDate(2049, 10, 13), 9999},
        {QDate(2049, 10, 14), 1000},  {QDate(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString());
        EXPECT_EQ(skorv::dueDateFactor(c.date), c.factor);
    }
}
