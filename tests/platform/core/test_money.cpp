/*
 * Checks that amounts round half away from zero as their shortest decimal text reads, even where
 * the double sits just below the half. Fixed examples come first, then a sweep over three-decimal
 * amounts whose expected cents come from integer arithmetic, then a comparison of roundHalfUp and
 * toCents with a slow digit-by-digit reference. The last test covers Currency, which counts
 * ten-thousandths.
 */
#include "platform/core/money.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace skorv::money;

TEST(Money, ToCentsOnAwkwardDoubles)
{
    struct Case { double amount; qint64 cents; };
    // The double for 1.005 lies just under 1.005, so rounding its product with 100 would give 100;
    // its text gives 101. Negative amounts mirror this: -0.005 becomes -1.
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
    // The sign is written apart because -5 / 1000 is 0 and would lose it. Adding 1000 and dropping
    // the first digit keeps the zeros: 1005 gives "1" and "005".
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
            // Expected cents without using a double: 1004 gives 100 and 1005 gives 101. This needs
            // m to be non-negative, so the negative amount expects the negated result.
            const qint64 centavos = (m + 5) / 10;
            ASSERT_EQ(toCents(comTresDecimais(m)), centavos) << m;
            ASSERT_EQ(toCents(comTresDecimais(-m)), -centavos) << -m;
        }
    }
}

// The rounding as it was first written: always through the shortest decimal
// text of the amount.
qint64 arredondaPeloTexto(double value, int decimals)
{
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    const std::string s(buf, res.ptr);
    const auto dot = s.find('.');
    const std::string ip = dot == std::string::npos ? s : s.substr(0, dot);
    std::string fp = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    // The first dropped digit alone decides, and it must be read before the resize cuts it off.
    // For 2.675 to 2 places the fraction "675" has '5' at index 2, so 267 becomes 268.
    const bool up = int(fp.size()) > decimals && fp[decimals] >= '5';
    fp.resize(decimals, '0');
    qint64 n = 0;
    for (char c : ip + fp)
        n = n * 10 + (c - '0');
    if (up)
        ++n;
    return value < 0 ? -n : n;
}

TEST(Money, RoundingNearAHalfIsTheDecimalTextsRounding)
{
    // Halves of every number of places, the doubles a few units in the last
    // place around them, amounts with more decimals than one, shares of
    // whole amounts, and the largest amounts that stay off the text.
    std::mt19937_64 sorte(240);
    std::vector<double> valores = {0.0, -0.0, 0.5, -0.5, 2.675, 1.005, 0.015, 1234.565, 42949672.955, 42949672.965};
    for (int casas = 1; casas <= 5; ++casas) {
        const double escala = std::pow(10.0, casas);
        // Keeps t / escala near 42,000,000 at most, whatever the number of places.
        std::uniform_int_distribution<qint64> inteiro(0, qint64(4.2e9 * escala / 100));
        for (int k = 0; k < 20000; ++k) {
            // Forces the last digit to 5: 1234 becomes 1235, which with two places is 12.35, a
            // half when rounded to one.
            const qint64 t = inteiro(sorte) / 10 * 10 + 5;
            double v = double(t) / escala;
            valores.push_back(v);
            for (int passo = 0; passo < 3; ++passo) {
                valores.push_back(v = std::nextafter(v, 1e300));
            }
            // Back to the half itself, or the downward steps would retrace the upward ones.
            v = double(t) / escala;
            for (int passo = 0; passo < 3; ++passo)
                valores.push_back(v = std::nextafter(v, 0.0));
        }
    }
    for (qint64 bruto = 0; bruto < 5000; ++bruto)
        for (double taxa : {2.5, 1.25, 0.3, 33.33})
            valores.push_back(double(bruto) * taxa / 100);
    for (const double v : valores) {
        for (int decimais = 0; decimais <= 4; ++decimais) {
            const qint64 esperado = arredondaPeloTexto(v, decimais);
            ASSERT_EQ(std::llround(roundHalfUp(v, decimais) * std::pow(10.0, decimais)), esperado)
                << v << " to " << decimais;
            ASSERT_EQ(std::llround(roundHalfUp(-v, decimais) * std::pow(10.0, decimais)), -esperado)
                << -v << " to " << decimais;
            if (decimais == 2) {
                ASSERT_EQ(toCents(v), esperado) << v;
                ASSERT_EQ(toCents(-v), -esperado) << -v;
            }
        }
    }
}

TEST(Money, RoundHalfUpAndCurrency)
{
    EXPECT_DOUBLE_EQ(roundHalfUp(2.345, 2), 2.35);
    EXPECT_DOUBLE_EQ(roundHalfUp(-2.345, 2), -2.35);
    EXPECT_DOUBLE_EQ(roundHalfUp(1.23456, 4), 1.2346);
    const Currency c = Currency::fromDouble(10.12345);
    // 10.12345 rounds up to 101235 raw, which is 1012.35 cents and so 1012. Below, -1005050 raw is
    // -10050.5 cents, and the half goes away from zero.
    EXPECT_EQ(c.raw(), 101235);
    EXPECT_EQ(c.cents(), 1012);
    EXPECT_EQ((c + Currency::fromRaw(5)).raw(), 101240);
    EXPECT_EQ(Currency::fromRaw(-1005050).cents(), -10051);
}
