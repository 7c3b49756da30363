/*
 * Pins down the text, check-digit, due-date and mask routines that build and print bank slips,
 * through tables of input and expected output. The routines take values and return strings, so the
 * tests share no state and can run in any order.
 */
#include "boleto/BolRotinas.h"
#include "platform/core/errors.h"

#include <gtest/gtest.h>

namespace skorv::boleto {
namespace {

TEST(FormatarTexto, FoldsTrimsAndFits)
{
    struct Caso {
        const char* texto;
        int largura;
        bool esquerda;
        QChar fill;
        const char* esperado;
    };
    // The expected values imply an order: trim, fit to the width, then fold. "Å Æ Ø" gives five
    // blanks and not zeros, so folding comes after trimming. The fill is folded too: x becomes X
    // and - becomes a blank. Text that is too long loses its right end when aligned left and its
    // left end otherwise, so 1234567 at width 5 gives 12345 or 34567.
    const Caso casos[] = {
        {"São Paulo - SP", 10, true, u' ', "SAO PAULO "},
        {"12", 5, false, u'0', "00012"},
        {"1234567", 5, false, u'0', "34567"},
        {"1234567", 5, true, u'0', "12345"},
        {"abc", 5, true, u'-', "ABC  "},
        {"abc", 5, false, u'x', "XXABC"},
        {"", 3, false, u'0', "000"},
        {"   ", 3, true, u'*', "   "},
        {"  Rua  ", 5, false, u' ', "  RUA"},
        {"Nº 12?", 8, true, u' ', "N  12   "},
        {"ÇÃÕ éñü àÏ", 10, true, u' ', "CAO ENU AI"},
        {"Å Æ Ø", 5, true, u'0', "     "},
        {"ação", 2, false, u'0', "AO"},
        {"A\tB", 3, true, u' ', "A B"},
        {"#@!{}", 5, true, u' ', "#@!{}"},
        {"12345", 0, false, u'0', ""},
        {"ABC", 3, true, u' ', "ABC"},
        {"abc", 3, true, u' ', "ABC"},
        {" AB", 3, true, u'0', "AB0"},
        {"Aé?", 3, true, u' ', "AE "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(FormatarTexto(QString::fromUtf8(c.texto), c.largura, c.esquerda, c.fill),
                  QString::fromUtf8(c.esperado));
    }
}

TEST(CheckDigits, Modulo10AndModulo11)
{
    EXPECT_EQ(Modulo10(QStringLiteral("0123456789")), QStringLiteral("7"));
    EXPECT_EQ(Modulo10(QStringLiteral("0000")), QStringLiteral("0"));
    // Weights alternate 2 and 1 from the right and products above 9 have their digits added:
    // 1+4+6+2+2+7+1 = 23, and 7 completes 30.
    EXPECT_EQ(Modulo10(QStringLiteral("005712345")), QStringLiteral("7"));

    struct Caso {
        const char* texto;
        // Highest weight: weights start at 2 on the rightmost digit, rise to base and begin again
        // at 2.
        int base;
        // True returns the remainder itself, possibly the two characters "10". False returns 11
        // minus it, with 0 when that gives 10 or 11, so the result is one digit.
        bool resto;
        const char* esperado;
    };
    const Caso casos[] = {
        {"5", 9, true, "10"},          // remainder 10 in remainder form
        {"5", 9, false, "1"},          // ... and 11 - 10 in digit form
        {"", 9, false, "0"},           // remainder 0
        {"6", 9, false, "0"},          // 12 mod 11 = 1 gives 0
        {"1000000000", 9, true, "3"},  // the tenth digit from the right weighs 3 with base 9
        {"1000000000", 7, true, "5"},  // ... and 5 with base 7
        {"100000000", 10, true, "10"},  // the ninth weighs 10 with base 10
        {"1000000000", 10, true, "2"},  // ... and the tenth 2 again
        {"0019373700000001000500940144816060680935031", 9, false, "3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Modulo11(QString::fromUtf8(c.texto), c.base, c.resto), QString::fromUtf8(c.esperado));
    }
    EXPECT_EQ(Modulo11Base9(QStringLiteral("5")), QStringLiteral("1"));
}

TEST(CheckDigits, ANonDigitRaisesTheConversionError)
{
    // The unary plus turns each lambda into a plain function pointer; without it the three have
    // different types and cannot share one list.
    for (const auto& rotina : {+[](const QString& t) { return Modulo10(t); },
                               +[](const QString& t) { return Modulo11(t, 9, false); },
                               +[](const QString& t) { return Modulo11Base9(t); }}) {
        try {
            rotina(QStringLiteral("12A4"));
            ADD_FAILURE() << "no error";
        } catch (const EInvalidInteger& e) {
            EXPECT_EQ(e.message(), QStringLiteral("'A' is not a valid integer value"));
        }
    }
}

TEST(FatorVencimento, CountsDaysAndRestartsAfter9999)
{
    struct Caso {
        QDate data;
        const char* fator;
    };
    // The factor is the number of days since 7 October 1997. After 9999 it goes back to 1000, not
    // to 0, so a cycle has 9000 values and 1000 returns on 14 October 2049. Factors thus repeat
    // and do not identify a date alone. A null date gives 0.
    const Caso casos[] = {
        {QDate(1997, 10, 8), "1"},     {QDate(2000, 7, 3), "1000"},  {QDate(2025, 1, 15), "9962"},
        {QDate(2025, 2, 21), "9999"},  {QDate(2025, 2, 22), "1000"}, {QDate(2025, 2, 23), "1001"},
        {QDate(2049, 10, 14), "1000"}, {QDate(), "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.data.toString());
        EXPECT_EQ(FatorVencimento(c.data), QString::fromUtf8(c.fator));
    }
}

TEST(RetiraZerosEsquerda, KeepsFromTheFirstSignificantCharacter)
{
    // Not only zeros go: "A0B10" loses everything before the 1. A minus sign counts as significant
    // and stays.
    const std::pair<const char*, const char*> casos[] = {
        {"000123", "123"}, {"000", ""}, {"", ""}, {"00-12", "-12"}, {"A0B10", "10"}, {"123", "123"},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(RetiraZerosEsquerda(QString::fromUtf8(texto)), QString::fromUtf8(esperado)) << texto;
}

TEST(FormatarMascara, LaysDigitsIntoTheMasksOfTheReport)
{
    // The leading ! fills the mask from the right, and the 0 after the first semicolon says that
    // the text comes without the punctuation.
    const QString cnpj = QStringLiteral("!##\\.###\\.###\\/####\\-##;0; ");
    const QString cpf = QStringLiteral("!###\\.###\\.###\\.###\\-##;0; ");
    const QString cep = QStringLiteral("#####\\-##;0; ");
    EXPECT_EQ(FormatarMascara(cnpj, QStringLiteral("12345678000195")), QStringLiteral("12.345.678/0001-95"));
    // An 11-digit CPF fills the rightmost 11 of the 14 positions.
    EXPECT_EQ(FormatarMascara(cpf, QStringLiteral("12345678901")), QStringLiteral("   .123.456.789-01"));
    EXPECT_EQ(FormatarMascara(cep, QStringLiteral("12345678")), QStringLiteral("12345-678"));
    // No ! in this mask, so the digits start at the left and the blanks fall at the end.
    EXPECT_EQ(FormatarMascara(cep, QStringLiteral("1234")), QStringLiteral("1234 -  "));
    // A mask that keeps its literals takes the text as it stands.
    EXPECT_EQ(FormatarMascara(QStringLiteral("99/99;1;_"), QStringLiteral("12/3")), QStringLiteral("12/3_"));
}

} // namespace
} // namespace skorv::boleto
