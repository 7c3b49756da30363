#include "platform/core/editmask.h"

#include <gtest/gtest.h>

using skorv::fmt::EditMask;

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// The masks the screens set: the editor's Qt mask, the text grids and labels
// show for a stored value, and the value the editor stores back from it.
TEST(EditMask, ScreenMasksShowAndStoreAlike)
{
    struct Case { const char* mask; const char* qt; const char* value; const char* shown; };
    const Case cases[] = {
        // Exchange contract number: the company's mask with ";0" appended.
        {"999999/99;0", "000000/00;_", "00010124", "000101/24"},
        // Tax ids of a supplier, the configuration's default masks.
        {"99.999.999/9999-99;0;_", "00.000.000/0000-00;_", "12345678000190", "12.345.678/0001-90"},
        {"999.999.999-99;0;_", "000.000.000-00;_", "12345678909", "123.456.789-09"},
        // Date complement of a payable's occurrence: no blank named.
        {"!99/99/0000;0;", "00/00/9999;_", "31012024", "31/01/2024"},
        // Date and time editors keep their literals.
        {"!99/99/9999;1;_", "00/00/0000;_", "31/01/2024", "31/01/2024"},
        {"!99:99:99;1;_", "00:00:00;_", "13:45:00", "13:45:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        const EditMask m = EditMask::parse(u8(c.mask));
        EXPECT_EQ(m.qtMask, u8(c.qt));
        EXPECT_EQ(m.format(u8(c.value)), u8(c.shown));
        EXPECT_EQ(m.stored(u8(c.shown)), u8(c.value));
    }
}

TEST(EditMask, StoresWhatWasTyped)
{
    struct Case { const char* mask; const char* qt; const char* displayed; const char* stored; };
    const Case cases[] = {
        // Literals dropped; '0' is a required digit.
        {"00000-000;0;_", "99999-999;_", "01310-100", "01310100"},
        {"!000.000.000-00;0;_", "999.999.999-99;_", "123.456.789-09", "12345678909"},
        // Letters and case switches; blanks become spaces and trailing ones go.
        {">LL-9999;1;_", ">AA-0000;_", "AB-12__", "AB-12"},
        {"><LL;1;_", "!AA;_", "Ab", "Ab"},
        // A literal that Qt reads as a command is escaped.
        {"\\H99;0; ", "\\H00; ", "H12", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        const EditMask m = EditMask::parse(u8(c.mask));
        EXPECT_EQ(m.qtMask, u8(c.qt));
        EXPECT_EQ(m.stored(u8(c.displayed)), u8(c.stored));
    }
}

TEST(EditMask, ShowsPartialAndOddValues)
{
    struct Case { const char* mask; const char* value; const char* shown; };
    const Case cases[] = {
        // Shorter values: blanks (a space unless the mask names one) keep the
        // literals in place; "!" fills from the right.
        {"999999/99;0", "0001012", "000101/2 "},
        {"99.999.999/9999-99;0;_", "1234567800", "12.345.678/00__-__"},
        {"!99999-999;0;_", "1234567", "_1234-567"},
        {"!99/99/9999;1;_", "31/01", "31/01/____"},
        {"99/99", "3101", "31/01"},
        // Without saved literals they are inserted whatever the value holds.
        {"999999/99;0", "000101/24", "000101//24"},
        // A longer value keeps its tail; an empty one shows the bare mask.
        {"999-99;0", "1234567", "123-4567"},
        {"999999/99;0", "", "      /  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " <- " + c.value);
        EXPECT_EQ(EditMask::parse(u8(c.mask)).format(u8(c.value)), u8(c.shown));
    }
}

} // namespace
