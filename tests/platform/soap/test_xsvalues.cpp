/*
 * Checks the value types that carry XML text: decimals, date-times and whole documents. Each is
 * built from text, which is checked on construction, so an object that exists holds a valid value.
 * Decimals and date-times give back exactly the text they were given, and a date-time can also be
 * converted to and from a QDateTime.
 */
#include "platform/core/errors.h"
#include "platform/core/localtime.h"
#include "platform/soap/soaperror.h"
#include "platform/soap/xmldocument.h"
#include "platform/soap/xsdatetime.h"
#include "platform/soap/xsdecimal.h"

#include <gtest/gtest.h>

using namespace skorv;
using namespace skorv::soap;

TEST(XSDecimal, KeepsTheExactDecimalText)
{
    // A leading plus, a missing digit on one side of the point and more digits than a double can
    // hold all come back unchanged. Going through a floating-point number would alter the last
    // one.
    for (const char* text : {"0", "-12.50", "+.5", "7.", "12345678901234567890.123456789012345"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(XSDecimal(QString::fromLatin1(text)).decimalString(), QString::fromLatin1(text));
    }
}

TEST(XSDecimal, RefusesWhatIsNoDecimal)
{
    // Exponents, a decimal comma, trailing letters, leading spaces and double signs are refused,
    // not trimmed or converted.
    for (const char* text : {"", ".", "1e5", "1,5", "12a", " 1", "--1"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(XSDecimal(QString::fromLatin1(text)), EInvalidFloat);
    }
}

TEST(XSDateTime, KeepsDateTimeAndOffset)
{
    struct Case {
        const char* text;
        QDateTime moment;
        bool offset;
    };
    // The last field tells whether the text states an offset; Z counts as one. Without it, the
    // moment is taken as local time.
    const Case cases[] = {
        {"2024-02-29T13:45:10", QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)), false},
        {"2024-02-29T13:45:10.125-03:00", QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10, 125), Qt::OffsetFromUTC, -3 * 3600), true},
        {"1999-12-31T23:59:59Z", QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::UTC), true},
        {"2025-01-01T00:00:00.1234567+05:30", QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0, 123), Qt::OffsetFromUTC, 5 * 3600 + 1800), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const XSDateTime value(QString::fromLatin1(c.text));
        // The text keeps all seven digits of .1234567, while the QDateTime below holds
        // milliseconds and gets 123.
        EXPECT_EQ(value.dateTimeString(), QString::fromLatin1(c.text));
        EXPECT_EQ(value.hasOffset(), c.offset);
        EXPECT_EQ(value.toDateTime(), c.moment);
        // QDateTime equality compares moments, so two values with different offsets can be equal.
        // The offset therefore needs its own check.
        EXPECT_EQ(value.toDateTime().offsetFromUtc(), c.moment.offsetFromUtc());
    }
}

TEST(XSDateTime, RefusesWhatIsNoDateTime)
{
    // These include 29 February in a year that isn't a leap year, a space in place of the T, hour
    // 24, an offset of 15 hours and texts without a time or without seconds.
    for (const char* text : {"", "2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-01-01 00:00:00",
                             "2024-01-01T24:00:00", "2024-01-01T00:00:00+15:00", "2024-01-01", "2024-01-01T00:00"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(XSDateTime(QString::fromLatin1(text)), EInvalidDate);
    }
}

TEST(XSDateTime, FromDateTimeWritesTheOffsetOfTheValue)
{
    const QDate d(2024, 6, 1);
    // The 5 milliseconds must be padded to three digits: .005, not .5.
    const QTime t(8, 30, 0, 5);
    EXPECT_EQ(XSDateTime::fromDateTime(QDateTime(d, t, Qt::OffsetFromUTC, -3 * 3600))->dateTimeString(),
              u"2024-06-01T08:30:00.005-03:00");
    EXPECT_EQ(XSDateTime::fromDateTime(QDateTime(d, t, Qt::UTC))->dateTimeString(), u"2024-06-01T08:30:00.005Z");
    // A local QDateTime is written without an offset, so the text says nothing about the time zone
    // of the machine.
    const auto local = XSDateTime::fromDateTime(QDateTime(d, t));
    EXPECT_EQ(local->dateTimeString(), u"2024-06-01T08:30:00.005");
    EXPECT_FALSE(local->hasOffset());
    // A moment read from the database is the workstation's wall clock too.
    EXPECT_EQ(XSDateTime::fromDateTime(skorv::localtime::at(d, t))->dateTimeString(), u"2024-06-01T08:30:00.005");
    // An invalid QDateTime has no text form, so it raises just as unreadable text does.
    EXPECT_THROW(XSDateTime::fromDateTime(QDateTime()), EInvalidDate);
}

TEST(XmlDocument, HoldsOneWellFormedElement)
{
    const XmlDocument doc(QStringLiteral("<xs:schema xmlns:xs=\"urn:x\"><xs:element name=\"a\"/></xs:schema>"));
    // The name is given without its prefix: xs:schema becomes schema.
    EXPECT_EQ(doc.rootName(), u"schema");
    // Unclosed or mismatched tags, two roots and bare text are all refused, so a document has
    // exactly one root element.
    for (const char* xml : {"", "<a>", "<a/><b/>", "texto", "<a></b>"}) {
        SCOPED_TRACE(xml);
        EXPECT_THROW(XmlDocument(QString::fromLatin1(xml)), ESoapError);
    }
}
