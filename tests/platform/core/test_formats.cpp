/*
 * Pins the conversions between numbers, dates and their Brazilian text form, in both directions,
 * and the exception types that report failure. Output uses a decimal comma and grouping dots;
 * parsing is stricter and throws instead of guessing.
 */
#include "platform/core/errors.h"
#include "platform/core/formats.h"

#include <gtest/gtest.h>

using namespace skorv;

TEST(FormatFloat, Pictures)
{
    struct Case { const char* picture; double value; const char* expected; };
    // Sections split by semicolons serve positive, negative and zero values. Rounding follows the
    // decimal digits: 1.005 gives 1,01 although its binary value lies just below. A value that
    // rounds to zero loses its sign, as -0.001 does.
    const Case cases[] = {
        {"#,0.00", 1234567.891, "1.234.567,89"},
        {"#,0.00", 0.005, "0,01"},
        {"#,0.00", 1.005, "1,01"},
        {"#,0.00", -1234.5, "-1.234,50"},
        {"#,0.00", 0, "0,00"},
        {",0.00", 999.999, "1.000,00"},
        {",0.0000", 5.12345, "5,1235"},
        {"0.00", 1234.5, "1234,50"},
        {"#,0.00;-#,0.00", -10, "-10,00"},
        {"#,0.00;(#,0.00);zero", 0, "zero"},
        {"#,0.00;(#,0.00)", -2.5, "(2,50)"},
        {"Total:,0", 12345, "Total:12.345"},
        {"#.##", 0.5, ",5"},
        {"000000", 42, "000042"},
        {"#,0.00", -0.001, "0,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(fmt::formatFloat(QString::fromUtf8(c.picture), c.value).toStdString(), c.expected);
    }
}

TEST(FormatCurrency, RealsWithTheSignBeforeTheSymbol)
{
    EXPECT_EQ(fmt::formatCurrency(1234.5), QStringLiteral("R$ 1.234,50"));
    EXPECT_EQ(fmt::formatCurrency(0), QStringLiteral("R$ 0,00"));
    EXPECT_EQ(fmt::formatCurrency(-0.1), QStringLiteral("-R$ 0,10"));
    EXPECT_EQ(fmt::formatCurrency(-0.001), QStringLiteral("R$ 0,00"));
}

TEST(Conversions, DatesAndNumbers)
{
    EXPECT_EQ(fmt::dateToStr(QDate(2024, 2, 9)), QStringLiteral("09/02/2024"));
    // A time of midnight is left out of the text.
    EXPECT_EQ(fmt::dateTimeToStr(QDateTime(QDate(2024, 2, 9), QTime(0, 0))), QStringLiteral("09/02/2024"));
    EXPECT_EQ(fmt::dateTimeToStr(QDateTime(QDate(2024, 2, 9), QTime(13, 5, 7))), QStringLiteral("09/02/2024 13:05:07"));
    EXPECT_EQ(fmt::strToDate(QStringLiteral("9/2/2024")), QDate(2024, 2, 9));
    // Two-digit years split at 50: 49 becomes 2049 and 50 becomes 1950.
    EXPECT_EQ(fmt::strToDate(QStringLiteral("31/12/49")), QDate(2049, 12, 31));
    EXPECT_EQ(fmt::strToDate(QStringLiteral("01/01/50")), QDate(1950, 1, 1));
    // A day the month lacks is refused, not carried over into March.
    EXPECT_THROW(fmt::strToDate(QStringLiteral("31/02/2024")), EInvalidDate);
    EXPECT_THROW(fmt::strToDate(QStringLiteral("2024-02-09")), EInvalidDate);

    EXPECT_EQ(fmt::strToInt(QStringLiteral(" 42 ")), 42);
    EXPECT_THROW(fmt::strToInt(QStringLiteral("4a")), EInvalidInteger);
    EXPECT_EQ(fmt::strToIntDef(QStringLiteral(""), 7), 7);
    EXPECT_DOUBLE_EQ(fmt::strToFloat(QStringLiteral("1234,56")), 1234.56);
    EXPECT_DOUBLE_EQ(fmt::strToFloat(QStringLiteral("1234.56")), 1234.56);
    // A lone dot is accepted as the decimal sign, but a dot for grouping is not.
    EXPECT_THROW(fmt::strToFloat(QStringLiteral("1.234,56")), EInvalidFloat);
    EXPECT_THROW(fmt::strToFloat(QStringLiteral("abc")), EInvalidFloat);
    EXPECT_THROW(fmt::strToFloat(QStringLiteral("")), EInvalidFloat);
    EXPECT_EQ(fmt::floatToStr(1234.5), QStringLiteral("1234,5"));
    // The double sum is slightly above 0.3; limiting output to 15 digits hides the excess.
    EXPECT_EQ(fmt::floatToStr(0.1 + 0.2), QStringLiteral("0,3"));
    EXPECT_EQ(fmt::floatToStr(-3), QStringLiteral("-3"));
    // Whole numbers as the general conversion writes them, at the edge of 15 digits too.
    for (const double v : {7.0, -100000.0, 123456789012345.0, -999999999999999.0, 1e15, 1e16, 12345678.0})
        EXPECT_EQ(fmt::floatToStr(v), QString::number(v, 'g', 15).replace(u'e', u'E').replace(u'.', u',')) << v;
}

TEST(Errors, AbortIsAnExceptionOfItsOwnType)
{
    // The conversion handler stands first, so it would catch the abort if EAbort derived from
    // EConvertError.
    try {
        Abort();
        FAIL() << "Abort returned";
    } catch (const EConvertError&) {
        FAIL() << "caught as a conversion error";
    } catch (const EAbort& e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    const EInvalidInteger e(QStringLiteral("x"));
    EXPECT_EQ(e.message(), QStringLiteral("'x' is not a valid integer value"));
    EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
}
