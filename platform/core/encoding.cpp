/*
 * Converts text to and from Windows-1252, using one table for both directions. Outside 0x80 to
 * 0x9F a byte equals its code point, so the table covers that range alone. toCp1252 accepts any
 * text and substitutes what does not fit, while utf8ToCp1252 works on the raw bytes and gives up
 * at the first character it cannot represent.
 */
#include "platform/core/encoding.h"

#include <array>

namespace skorv::encoding {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char encodeOne(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    // The table index is the offset from 0x80: the euro sign, 0x20AC, is at index 0 and becomes
    // byte 0x80.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == u)
            return char(0x80 + i);
    return '?';
}

} // namespace

QByteArray toCp1252(const QString& text)
{
    // One byte per character at most: fill a buffer of that size, then cut.
    QByteArray out(text.size(), Qt::Uninitialized);
    char* p = out.data();
    qsizetype n = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i; // one character outside the BMP: one "?"
        p[n++] = encodeOne(c.unicode());
    }
    out.truncate(n);
    return out;
}

bool utf8ToCp1252(std::string_view utf8, std::string& out)
{
    // A UTF-8 character takes at least one byte and yields exactly one, so a buffer of the input's
    // size cannot overflow.
    out.resize(utf8.size());
    char* destino = out.data();
    std::size_t n = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* fim = p + utf8.size();
    while (p < fim) {
        const unsigned char b = *p;
        // A real question mark is copied here, so a "?" from encodeOne further down can only mean
        // a character without a byte.
        if (b < 0x80) {
            destino[n++] = char(b);
            ++p;
            continue;
        }
        // Every character of the code page lies in the BMP: two or three
        // bytes, shortest form, no surrogates.
        char32_t c = 0;
        if ((b & 0xE0) == 0xC0 && fim - p >= 2 && (p[1] & 0xC0) == 0x80) {
            // The bytes C3 A7 give 3 << 6 | 0x27 = 0xE7. A result below 0x80 would be an overlong
            // form and is refused.
            c = char32_t(b & 0x1F) << 6 | char32_t(p[1] & 0x3F);
            if (c < 0x80)
                return false;
            p += 2;
        } else if ((b & 0xF0) == 0xE0 && fim - p >= 3 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            c = char32_t(b & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | char32_t(p[2] & 0x3F);
            if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))
                return false;
            p += 3;
        } else {
            return false;
        }
        // Three bytes reach 0xFFFF at most, so the cast loses nothing.
        const char byte = encodeOne(char16_t(c));
        if (byte == '?')
            return false;
        destino[n++] = byte;
    }
    out.resize(n);
    return true;
}

QString fromCp1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* p = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto u = static_cast<unsigned char>(bytes[i]);
        // An unassigned byte becomes the control character of the same number, 0x81 giving U+0081.
        p[i] = u >= 0x80 && u <= 0x9F && kHigh[u - 0x80] != 0 ? QChar(kHigh[u - 0x80]) : QChar(u);
    }
    return out;
}

} // namespace skorv::encoding
