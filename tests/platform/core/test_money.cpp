#include "platform/core/money.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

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

// The double nearest to `thousandths` / 1000, as a value typed with three decimals reads.
double comTresDecimais(qint64 milesimos)
{
    const qint64 a = milesimos < 0 ? -milesimos : milesimos;
    const std::string texto = (milesimos < 0 ? "-" : "") + std::to_string(a / 1000) + '.'
                            + std::to_string(1000 + a % 1000).substr(1);
    double valor = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return valor;
}

TEST(Money, ToCentsRoundsEveryThreeDecimalAmountAsItsText)
{
    // Every amount up to 2,000.000, and the amounts around the largest one
    // that takes the short way (42,949,672.95 cents and a half).
    std::vector<std::pair<qint64, qint64>> faixas = {{0, 2000000}, {42949672000, 42949674000}, {1000000000000, 1000000002000}};
    for (const auto& [de, ate] : faixas) {
        for (qint64 m = de; m <= ate; ++m) {
            const qint64 centavos = (m + 5) / 10;
            ASSERT_EQ(toCents(comTresDecimais(m)), centavos) << m;
            ASSERT_EQ(toCents(comTresDecimais(-m)), -centavos) << -m;
        }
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
