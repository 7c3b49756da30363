/*
 * Fits texts to the fixed-width fields of barcodes and bank files and computes modulo 10 and
 * modulo 11 check digits. Text is trimmed, folded character by character to plain capitals, then
 * cut or padded; FormatarTexto and FormatarTextoEm share that path, and PrepararTexto stops before
 * the fitting. The check-digit sums run from the right over the raw UTF-16 units and raise on a
 * non-digit. The text forms wrap the numeric ones, and the only shared data is a constant table.
 */
#include "boleto/BolRotinas.h"

#include "platform/core/duedate.h"
#include "platform/core/errors.h"
#include "platform/core/editmask.h"

#include <algorithm>

namespace skorv::boleto {
namespace {

bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isAsciiUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
bool isAsciiLower(char16_t c) { return c >= u'a' && c <= u'z'; }

// Characters outside ASCII: accented capitals fold to their letter, every
// other character becomes a blank.
char16_t foldOutsideAscii(char16_t c)
{
    // Upper-casing first lets one case serve both forms: "é" (0xE9) becomes 0xC9 and folds to "E".
    switch (QChar(c).toUpper().unicode()) {
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC4:
        return u'A';
    case 0xC7:
        return u'C';
    case 0xC8: case 0xC9: case 0xCA: case 0xCB:
        return u'E';
    case 0xCC: case 0xCD: case 0xCE: case 0xCF:
        return u'I';
    case 0xD1:
        return u'N';
    case 0xD2: case 0xD3: case 0xD4: case 0xD5: case 0xD6:
        return u'O';
    case 0xD9: case 0xDA: case 0xDB: case 0xDC:
        return u'U';
    default:
        return u' ';
    }
}

// One upper-cased character as the fixed-width fields accept it.
inline char16_t foldChar(char16_t c)
{
    if (c >= 0x80)
        return foldOutsideAscii(c);
    if (isAsciiLower(c))
        return c - (u'a' - u'A');
    if (c < 0x20 || c == 0x7F || c == u'?')
        return u' ';
    return c;
}

int digitAt(QStringView texto, qsizetype i)
{
    const char16_t c = texto[i].unicode();
    if (!isAsciiDigit(c))
        throw EInvalidInteger(QString(texto[i]));
    return c - u'0';
}

// The part of the text left after trimming control characters and blanks
// at both ends.
void limitesAparados(const QString& texto, qsizetype& begin, qsizetype& end)
{
    // A text of blanks alone ends with begin equal to end, so its length is 0 and a fitted field
    // is all fill. The second loop stops at begin and cannot run past it.
    const QChar* data = texto.constData();
    begin = 0;
    end = texto.size();
    while (begin < end && data[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && data[end - 1].unicode() <= u' ')
        --end;
}

// One-character results come from static texts: a boleto computes a dozen
// check digits, and copying a literal costs no allocation.
const QString kDigitos[11] = {
    QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
    QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
    QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")};

// Takes 0 to 10; the entry "10" is there for the remainder form of modulo 11.
QString textoDigito(int d) { return kDigitos[d]; }

// Raises for the first character, from the right, that is not a digit: the
// order in which the check-digit sums meet them.
[[noreturn]] void naoDigito(QStringView texto)
{
    // The sums call this once they have met a non-digit, so digitAt raises inside the loop; the
    // throw after it keeps the promise not to return.
    for (qsizetype i = texto.size() - 1; i >= 0; --i)
        digitAt(texto, i);
    throw EInvalidInteger(QString());
}

} // namespace

void FormatarTextoEm(QChar* destino, const QString& texto, int largura, bool alinhadoEsquerda, QChar preenchimento)
{
    // The fill is upper-cased like the text, so "x" pads with "X".
    char16_t fill = preenchimento.unicode();
    if (isAsciiLower(fill))
        fill -= u'a' - u'A';
    else if (!isAsciiDigit(fill) && !isAsciiUpper(fill))
        fill = u' ';

    const QChar* data = texto.constData();
    qsizetype begin = 0;
    qsizetype end = 0;
    limitesAparados(texto, begin, end);
    const qsizetype length = end - begin;
    const qsizetype width = largura < 0 ? 0 : largura;
    const qsizetype pad = width > length ? width - length : 0;
    // The kept characters and the padding add up to the width, so exactly that many are written,
    // with no terminator. For " ab12 ", width 3 keeps "B12" right-aligned and "AB1" left-aligned;
    // width 6 right-aligned with "0" gives "00AB12".
    const qsizetype kept = std::min(length, width);

    QChar* o = destino;
    if (alinhadoEsquerda) {
        for (qsizetype i = begin; i < begin + kept; ++i)
            *o++ = QChar(foldChar(data[i].unicode()));
        for (qsizetype i = 0; i < pad; ++i)
            *o++ = QChar(fill);
    } else {
        for (qsizetype i = 0; i < pad; ++i)
            *o++ = QChar(fill);
        for (qsizetype i = end - kept; i < end; ++i)
            *o++ = QChar(foldChar(data[i].unicode()));
    }
}

QString FormatarTexto(const QString& texto, int largura, bool alinhadoEsquerda, QChar preenchimento)
{
    const qsizetype width = largura < 0 ? 0 : largura;
    // A text that needs no change is shared, not copied.
    if (texto.size() == width) {
        // Equal size alone is not enough: " 12" in width 3 loses its blank to trimming and becomes
        // "012" when right-aligned with zeros. Width 0 is tested first because front() needs a
        // character.
        bool limpo = width == 0 || (texto.front().unicode() > u' ' && texto.back().unicode() > u' ');
        for (qsizetype i = 0; i < width && limpo; ++i)
            limpo = foldChar(texto[i].unicode()) == texto[i].unicode();
        if (limpo)
            return texto;
    }
    QString out(width, Qt::Uninitialized);
    FormatarTextoEm(out.data(), texto, largura, alinhadoEsquerda, preenchimento);
    return out;
}

QString PrepararTexto(const QString& texto)
{
    const QChar* data = texto.constData();
    qsizetype begin = 0;
    qsizetype end = 0;
    limitesAparados(texto, begin, end);
    // Folding maps one character to one, so the trimmed length is already the final length.
    QString out(end - begin, Qt::Uninitialized);
    QChar* o = out.data();
    for (qsizetype i = begin; i < end; ++i)
        *o++ = QChar(foldChar(data[i].unicode()));
    return out;
}

QString FormatarMascara(const QString& mascara, const QString& texto)
{
    return fmt::EditMask::parse(mascara).format(texto);
}

QString RetiraZerosEsquerda(const QString& texto)
{
    // Skips everything before the match, not only zeros: "00120" gives "120" and "A05" gives "5".
    // A text of zeros comes back empty, not as "0".
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c == u'-' || (c >= u'1' && c <= u'9'))
            return texto.mid(i);
    }
    return {};
}

int DigitoModulo10(QStringView texto)
{
    // Sum of the digits of 2 x d, for the digits that weigh 2.
    static constexpr int dobro[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    const char16_t* p = texto.utf16();
    int soma = 0;
    qsizetype i = texto.size() - 1;
    // Two digits a turn: the rightmost weighs 2, its neighbour 1.
    for (; i >= 1; i -= 2) {
        // The subtraction is unsigned, so a character below "0" wraps to a large number and the
        // single test against 9 catches both sides.
        const unsigned dois = unsigned(p[i]) - u'0';
        const unsigned um = unsigned(p[i - 1]) - u'0';
        if (dois > 9 || um > 9)
            naoDigito(texto);
        soma += dobro[dois] + int(um);
    }
    // An odd length leaves the leftmost digit, which weighs 2. For "125", 5 adds 1 (the digits of
    // 10), 2 adds 2 and 1 adds 2; the sum 5 gives digit 5. An empty text sums to 0 and gives 0.
    if (i == 0) {
        const unsigned dois = unsigned(p[0]) - u'0';
        if (dois > 9)
            naoDigito(texto);
        soma += dobro[dois];
    }
    const int r = soma % 10;
    return r == 0 ? 0 : 10 - r;
}

QString Modulo10(QStringView texto) { return textoDigito(DigitoModulo10(texto)); }

int DigitoModulo11(QStringView texto, int base, bool resto)
{
    const char16_t* p = texto.utf16();
    int soma = 0;
    int peso = 2;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        const unsigned d = unsigned(p[i]) - u'0';
        if (d > 9)
            naoDigito(texto);
        soma += int(d) * peso;
        // With base 9 the weights run 2 to 9 and start again at 2. For "123", 3 x 2 + 2 x 3 + 1 x
        // 4 = 16 leaves 5, so the digit form gives 6.
        peso = peso >= base ? 2 : peso + 1;
    }
    const int r = soma % 11;
    if (resto)
        return r;
    // Remainders 0 and 1 would give 11 and 10, which do not fit one digit.
    return r <= 1 ? 0 : 11 - r;
}

QString Modulo11(QStringView texto, int base, bool resto) { return textoDigito(DigitoModulo11(texto, base, resto)); }

QString Modulo11Base9(const QString& texto) { return Modulo11(texto, 9, false); }

// The number is not padded; a caller that needs four digits fits it itself.
QString FatorVencimento(const QDate& data) { return QString::number(dueDateFactor(data)); }

QDate DataOuDiaZero(const QDate& data) { return data.isValid() ? data : QDate(1899, 12, 30); }

} // namespace skorv::boleto
