#include "platform/core/encoding.h"

#include <gtest/gtest.h>

using namespace skorv::encoding;

TEST(Cp1252, RoundTripAndReplacement)
{
    const QString text = QStringLiteral("Ação € – “x” ©");
    const QByteArray bytes = toCp1252(text);
    EXPECT_EQ(bytes, QByteArray("A\xE7\xE3o \x80 \x96 \x93x\x94 \xA9"));
    EXPECT_EQ(fromCp1252(bytes), text);
    // Characters outside the code page become one "?" each, also beyond the BMP.
    EXPECT_EQ(toCp1252(QStringLiteral("a\u4e2db\U0001F600c")), QByteArray("a?b?c"));
    EXPECT_EQ(toCp1252(QString()), QByteArray());
}
