/*
 * Feeds literal texts and values to the conversions between server text and Qt types, and compares
 * the results with expected ones, without the database fixture. Tables of cases are walked by
 * loops that trace the text, so a failure names its row. Date readers also take a DateOrder, since
 * slashed text alone does not settle day and month.
 */
#include "platform/core/errors.h"
#include "platform/db/fieldtext.h"

#include <QTimeZone>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>

using namespace skorv::db;
using namespace skorv::db::detail;

namespace {

// Year-first text gives the same day under both orders, while 31/01 needs Dmy and 01/31 needs Mdy
// to reach 31 January. QDate writes 44 BC as year -44, and infinity has no day, so it must read as
// an invalid date.
TEST(ServerText, DatesUnderEveryDateStyle)
{
    const struct {
        const char* text;
        DateOrder order;
        QDate date;
    } cases[] = {
        {"2024-01-31", DateOrder::Dmy, QDate(2024, 1, 31)},
        {"2024-01-31", DateOrder::Mdy, QDate(2024, 1, 31)},
        {"31/01/2024", DateOrder::Dmy, QDate(2024, 1, 31)},
        {"01/31/2024", DateOrder::Mdy, QDate(2024, 1, 31)},
        {"31.01.2024", DateOrder::Dmy, QDate(2024, 1, 31)},
        {"31-01-2024", DateOrder::Dmy, QDate(2024, 1, 31)},
        {"0044-03-15 BC", DateOrder::Dmy, QDate(-44, 3, 15)},
        {"infinity", DateOrder::Dmy, QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(dateFromText(c.text, c.order), c.date);
    }
}

TEST(ServerText, TimestampsAndTimes)
{
    const QDate day(2024, 1, 31);
    // Computed because the local reading depends on the machine's zone: 14:05:06-03 is 17:05:06
    // UTC before toLocalTime moves it.
    const QDateTime fromOffset = QDateTime(day, QTime(14, 5, 6), QTimeZone(-3 * 3600)).toLocalTime();
    const struct {
        const char* text;
        QDateTime moment;
    } cases[] = {
        {"2024-01-31 14:05:06", QDateTime(day, QTime(14, 5, 6))},
        {"2024-01-31 14:05:06.5", QDateTime(day, QTime(14, 5, 6, 500))},
        {"2024-01-31 14:05:06.123456", QDateTime(day, QTime(14, 5, 6, 123))},
        {"2024-01-31 14:05:06-03", fromOffset},
        {"31/01/2024 14:05:06 BRT", QDateTime(day, QTime(14, 5, 6))},
        {"2024-01-31", QDateTime(day, QTime(0, 0))},
    };
    // The abbreviation BRT shifts nothing, unlike a numeric offset, and .123456 keeps only its 123
    // milliseconds.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(dateTimeFromText(c.text, DateOrder::Dmy), c.moment);
    }
    EXPECT_EQ(timeFromText("07:08:09.25"), QTime(7, 8, 9, 250));
}

TEST(ServerText, NumbersReadAsTheNearestDouble)
{
    // from_chars rounds to the nearest double, which makes it the reference for floatFromText.
    const auto nearest = [](const std::string& t) {
        double v = 0;
        std::from_chars(t.data(), t.data() + t.size(), v);
        return v;
    };
    std::vector<std::string> texts = {"0", "-0", "0.1", "0.30", "1.005", "-2.675", "123.", "999999999999999",
                                      "9999999999999999", "0.000000000000001", "12345678.9012345", "1e5",
                                      "NaN", "Infinity", "-12.50", "100.00"};
    // Amounts of every width the server writes, and their digits shifted about.
    for (int decimals = 0; decimals <= 6; ++decimals)
        for (long long n = 1; n < 1000000000000LL; n = n * 7 + 3) {
            std::string t = std::to_string(n);
            if (decimals > 0) {
                // Leading zeros guarantee a digit before the point: n = 1 with three decimals
                // grows from "1" to "0001", then becomes "0.001".
                t.insert(0, std::string(size_t(decimals + 1 > int(t.size()) ? decimals + 1 - int(t.size()) : 0), '0'));
                t.insert(t.size() - size_t(decimals), ".");
            }
            texts.push_back(t);
            texts.push_back("-" + t);
        }
    for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        const double expected = nearest(t);
        const double read = floatFromText(t);
        // NaN never equals itself, so it needs its own arm.
        EXPECT_TRUE(read == expected || (std::isnan(read) && std::isnan(expected)));
        // -0 == 0 holds, so only the sign bit shows a lost minus.
        EXPECT_EQ(std::signbit(read), std::signbit(expected));
    }
}

TEST(ServerText, EmptyTextReadsAsNull)
{
    EXPECT_TRUE(valueFromText("", FieldType::String, DateOrder::Dmy).isNull());
    EXPECT_EQ(valueFromText(" ", FieldType::String, DateOrder::Dmy), QVariant(" "));
    EXPECT_EQ(valueFromText("t", FieldType::Boolean, DateOrder::Dmy), QVariant(true));
    EXPECT_EQ(valueFromText("-42", FieldType::Integer, DateOrder::Dmy), QVariant(-42));
    // 2^53 + 1 has no exact double; a detour through floating point would end in 992.
    EXPECT_EQ(valueFromText("9007199254740993", FieldType::LargeInt, DateOrder::Dmy),
              QVariant(qlonglong(9007199254740993LL)));
}

TEST(DatePicture, FormatsWithDayMonthYearAndTimeLetters)
{
    // The 45 milliseconds must come out padded as 045. In the pictures, mm is the month except
    // after hh, where "hh:mm" gives minutes; nn is minutes, and quoted text is copied as it
    // stands.
    const QDateTime moment(QDate(2024, 3, 5), QTime(7, 8, 9, 45));
    const struct {
        const char* picture;
        const char* text;
    } cases[] = {
        {"dd/mm/yyyy hh:nn:ss", "05/03/2024 07:08:09"},
        {"d/m/yy", "5/3/24"},
        {"hh:mm", "07:08"},
        {"dd 'de' mmmm 'de' yyyy", "05 de março de 2024"},
        {"ddd, dd-mmm", "ter, 05-mar"},
        {"hh:nn:ss.zzz", "07:08:09.045"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(formatDateTime(QString::fromUtf8(c.picture), moment), QString::fromUtf8(c.text));
    }
}

TEST(ServerNumber, ShortestTextThatReadsBack)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"}, {1234.5, "1234.5"}, {-0.005, "-0.005"}, {1e20, "1e+20"}, {100, "100"}, {NAN, "NaN"},
    };
    // The text is the shortest that still gives the same double, so 0.1 shows no binary tail and
    // 100 gets no decimals.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(serverNumber(c.value), QByteArray(c.text));
    }
}

TEST(Conversions, DatesAreNoNumbers)
{
    EXPECT_THROW(integerOf(QVariant(QDate(2024, 1, 1))), skorv::EConvertError);
    EXPECT_THROW(floatOf(QVariant(QDateTime(QDate(2024, 1, 1), QTime(0, 0)))), skorv::EConvertError);
    EXPECT_EQ(textOf(QVariant(1234.5)), "1234,5");
    EXPECT_EQ(textOf(QVariant(QDate(2024, 1, 31))), "31/01/2024");
    // Halves round away from zero; rounding to even would give 2 and -2.
    EXPECT_EQ(integerOf(QVariant(2.5)), 3);
    EXPECT_EQ(integerOf(QVariant(-2.5)), -3);
}

} // namespace
