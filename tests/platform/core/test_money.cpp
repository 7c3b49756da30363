#include "platform/core/money.h"

#include <gtest/gtest.h>

using namespace skorv::money;

TEST(Money, ToCentsOnAwkwardDoubles)
{
    struct Case { double amount; qint64 cents; };
    const Case cases[] = {
        {0.0, 0},       {1.005, 101},     {2.675, 268},         {0.015, 2},
        {-1.005, -101}, {1234.565, 123457}, {0.1 + 0.2, 30},    {99999999999.99, 9999999999999},
        {1e13, 1000000000000000}, {0.004999, 0}, {-0.005, -1}, {10.0 / 3.0, 333},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(toCents(c.amount), c.cents);
    }
}

TEST(Money, RoundHalfUpAndCurrency)
{
    EXPECT_DOUBLE_EQ(roundHalfUp(2.345, 2), 2.35);
    EXPECT_DOUBLE_EQ(roundHalfUp(-2.345, 2), -2.35);
    EXPECT_DOUBLE_EQ(roundHalfUp(1.23456, 4), 1.2346);
    const Currency c = Currency::fromDouble(10.12345);
    EXPECT_EQ(c.raw(), 101235);
    EXPECT_EQ(c.cents(), 1012);
    EXPECT_EQ((c + Currency::fromRaw(5)).raw(), 101240);
    EXPECT_EQ(Currency::fromRaw(-1005050).cents(), -10051);
}
