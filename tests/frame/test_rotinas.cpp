/*
 * Checks the free helper routines for text, dates, accents, boleto digits and decimals, mostly
 * through tables of input and expected result. The routines are called with plain values and share
 * no state between tests, so a row can be added or moved freely. Two error styles meet here: the
 * padding, month and modulus 10 or 11 routines answer odd input with a defined result, while the
 * barcode, typeable line and base 7 checks raise EInvalidInteger on a character that is not a
 * digit.
 */
#include "frame/Rotinas.h"

#include "platform/core/errors.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* name;
    // Plain function pointer, so routines with this signature can share one table and one loop.
    QString (*routine)(const QString&);
    QString input;
    QString expected;
};

TEST(Rotinas, TextRoutines)
{
    // The digit formatters drop what is not a digit, then leading zeros, then pad with zeros on
    // the left: "000000000123" becomes "123" and then "00000123". The width is a minimum, so a
    // longer number comes back whole. The 24-digit row would overflow a 64-bit integer, which
    // rules out converting through one.
    const TextCase cases[] = {
        {"trim both", RetiraEspacos, QStringLiteral("  a b  "), QStringLiteral("a b")},
        {"trim keeps tabs", RetiraEspacos, QStringLiteral("\t a \t"), QStringLiteral("\t a \t")},
        {"trim all blanks", RetiraEspacos, QStringLiteral("   "), QString()},
        {"left only leading", RetiraEspacosEsquerda, QStringLiteral("   x"), QStringLiteral("x")},
        {"left keeps inner", RetiraEspacosEsquerda, QStringLiteral(" a b"), QStringLiteral("a b")},
        {"left keeps trailing", RetiraEspacosEsquerda, QStringLiteral(" a "), QStringLiteral("a ")},
        {"right only trailing", RetiraEspacosDireita, QStringLiteral(" a b  "), QStringLiteral(" a b")},
        {"digits", SomenteNumeros, QStringLiteral("12.345-6/7a"), QStringLiteral("1234567")},
        {"digits none", SomenteNumeros, QStringLiteral("abc"), QString()},
        {"digits of date", FormataDigitos8, QStringLiteral("12/05/2024"), QStringLiteral("12052024")},
        {"8 no digits", FormataDigitos8, QStringLiteral("abc"), QStringLiteral("00000000")},
        {"8 empty", FormataDigitos8, QString(), QStringLiteral("00000000")},
        {"8 leading zeros ignored", FormataDigitos8, QStringLiteral("000000000123"), QStringLiteral("00000123")},
        {"8 longer number", FormataDigitos8, QStringLiteral("123456789"), QStringLiteral("123456789")},
        {"15 cnpj", FormataDigitos15, QStringLiteral("12.345.678/0001-90"), QStringLiteral("012345678000190")},
        {"15 no digits", FormataDigitos15, QStringLiteral("-"), QStringLiteral("000000000000000")},
        {"15 zero", FormataDigitos15, QStringLiteral("0"), QStringLiteral("000000000000000")},
        {"15 beyond 64 bits", FormataDigitos15, QStringLiteral("123456789012345678901234"),
         QStringLiteral("123456789012345678901234")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.routine(c.input), c.expected);
    }
}

TEST(Rotinas, PaddingCountsTheUntrimmedLength)
{
    EXPECT_EQ(CompletaZerosEsquerda(QStringLiteral("123"), 7), QStringLiteral("0000123"));
    // Three characters against a width of 5 give two zeros, and the blank is then trimmed away, so
    // the result is "0012", one character short of the width.
    EXPECT_EQ(CompletaZerosEsquerda(QStringLiteral(" 12"), 5), QStringLiteral("0012"));
    EXPECT_EQ(CompletaZerosEsquerda(QStringLiteral("123456"), 4), QStringLiteral("123456"));
    EXPECT_EQ(CompletaBrancosEsquerda(QStringLiteral("12"), 5), QStringLiteral("   12"));
    EXPECT_EQ(CompletaBrancosEsquerda(QStringLiteral("12 "), 5), QStringLiteral("  12"));
    EXPECT_EQ(ReplicaCaractere(u'*', 3), QStringLiteral("***"));
    EXPECT_EQ(ReplicaCaractere(u'*', 0), QString());
    EXPECT_EQ(ReplicaCaractere(u'*', -2), QString());
    EXPECT_EQ(Espacos(4), QStringLiteral("    "));
    EXPECT_EQ(Espacos(-1), QString());
    EXPECT_EQ(TrocaCaractere(QStringLiteral("1.234.567"), u'.', u','), QStringLiteral("1,234,567"));
}

TEST(Rotinas, MonthNamesAndDateParts)
{
    EXPECT_EQ(NomeMes(1), QStringLiteral("Janeiro"));
    EXPECT_EQ(NomeMes(3), QStringLiteral("Março"));
    EXPECT_EQ(NomeMes(12), QStringLiteral("Dezembro"));
    EXPECT_EQ(NomeMes(0), QString());
    EXPECT_EQ(NomeMes(13), QString());

    // The seven parts all differ, so two swapped fields would show up.
    const auto p = DecompoeDataHora(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 765)));
    EXPECT_EQ(p.ano, 2024);
    EXPECT_EQ(p.mes, 2);
    EXPECT_EQ(p.dia, 29);
    EXPECT_EQ(p.hora, 23);
    EXPECT_EQ(p.minuto, 59);
    EXPECT_EQ(p.segundo, 58);
    EXPECT_EQ(p.milissegundo, 765);
}

TEST(Rotinas, RetiraAcentosByTable)
{
    // The result follows a table of single characters, not Unicode decomposition: "ü", "ð" and "š"
    // pass unchanged while their neighbours are replaced, and quotes and many symbols become a
    // blank.
    const struct {
        QString input;
        QString expected;
    } cases[] = {
        {QStringLiteral("Ação"), QStringLiteral("Acao")},
        {QStringLiteral("Müller"), QStringLiteral("Müller")},
        {QStringLiteral("d'Ávila \"X\""), QStringLiteral("d Avila  X ")},
        {QStringLiteral("ÀÁÂÃÄÅÆ àáâãäåæ ª¦Çç¢"), QStringLiteral("AAAAAAA aaaaaaa aaCcc")},
        {QStringLiteral("ÈÉÊË èéêë ÌÍÎÏ ìíîï ¡"), QStringLiteral("EEEE eeee IIII iiii I")},
        {QStringLiteral("ÒÓÔÕÖØ òóôõöø °º§"), QStringLiteral("OOOOOO oooooo ooo")},
        {QStringLiteral("ÙÚÛ ùúûµ ÝŸ ýÿ¥"), QStringLiteral("UUU uuuu YY yyy")},
        {QStringLiteral("ÐÑñß²³"), QStringLiteral("DNnb23")},
        {QStringLiteral("ŒœŠŽžƒ"), QStringLiteral("RSSZzf")},
        {QStringLiteral("£¤©¬±¶¼½¾¿Þ÷þ”†‡"), QString(16, u' ')},
        {QStringLiteral("ÜüðšÿA1-?«®×"), QStringLiteral("ÜüðšyA1-?«®×")},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(RetiraAcentos(c.input), c.expected);
        // One character is replaced by exactly one other, a blank where there is no letter for it,
        // so column positions in fixed-width text survive.
        EXPECT_EQ(RetiraAcentos(c.input).size(), c.input.size());
    }
}

// Real boletos: Banco do Brasil and Bradesco, barcode and typeable line.
const QString kBarrasBB = QStringLiteral("00193373700000001000500940144816060680935031");
const QString kLinhaBB = QStringLiteral("00190500954014481606906809350314337370000000100");
const QString kBarrasBradesco = QStringLiteral("23799755200003700003381260007827139500006330");
const QString kLinhaBradesco = QStringLiteral("23793381286000782713695000063305975520000370000");

TEST(Rotinas, BarcodeCheckDigit)
{
    EXPECT_TRUE(ValidaCodigoBarras(kBarrasBB));
    EXPECT_TRUE(ValidaCodigoBarras(kBarrasBradesco));
    // Weights 2 to 9 run from the right and start again, skipping position 5. The sum for this
    // code is 712, which leaves 8 when divided by 11, and 11 - 8 = 3.
    EXPECT_EQ(DigitoCodigoBarras(kBarrasBB), 3);
    EXPECT_EQ(DigitoCodigoBarras(kBarrasBradesco), 9);

    QString errado = kBarrasBB;
    errado[4] = u'4';
    EXPECT_FALSE(ValidaCodigoBarras(errado));
    QString trocado = kBarrasBB;
    // The 5 at index 20 has weight 9, so changing it to 9 adds 36. The sum becomes 748, the
    // remainder 0 and the digit 1, which no longer matches the 3 in the code.
    trocado[20] = u'9';
    EXPECT_FALSE(ValidaCodigoBarras(trocado));

    // Remainders 10, 0 and 1 all give the digit 1.
    for (const char* codigo : {"00191373700000001000500940144816060680935001",
                               "00191373700000001000500940144816060680935007",
                               "00191373700000001000500940144816060680935002"}) {
        // The sums are 703, 715 and 705. Taking the remainder from 11 gives 1, 11 and 10, and the
        // last two do not fit one digit, so 1 stands in for them.
        SCOPED_TRACE(codigo);
        EXPECT_TRUE(ValidaCodigoBarras(QString::fromLatin1(codigo)));
        EXPECT_EQ(DigitoCodigoBarras(QString::fromLatin1(codigo)), 1);
    }
}

TEST(Rotinas, BarcodeDigitInputHandling)
{
    // Position 5 itself never counts.
    QString semDigito = kBarrasBB;
    // Index 4 is position 5, the place of the check digit itself.
    semDigito[4] = u'0';
    EXPECT_EQ(DigitoCodigoBarras(semDigito), 3);
    // Trimmed, cut to 44, short texts padded with "0" on the right.
    EXPECT_EQ(DigitoCodigoBarras(QStringLiteral("  ") + kBarrasBB + QStringLiteral("999  ")), 3);
    EXPECT_EQ(DigitoCodigoBarras(kBarrasBB.left(40)), DigitoCodigoBarras(kBarrasBB.left(40) + QStringLiteral("0000")));
    // A non-digit counts as 0.
    QString comLetra = kBarrasBB;
    comLetra[43] = u'X';
    QString comZero = kBarrasBB;
    comZero[43] = u'0';
    EXPECT_EQ(DigitoCodigoBarras(comLetra), DigitoCodigoBarras(comZero));

    // Validation is stricter than the calculation: the letter that DigitoCodigoBarras counts as 0
    // raises here, and so does a leading blank that it would trim.
    EXPECT_THROW(ValidaCodigoBarras(comLetra), skorv::EInvalidInteger);
    EXPECT_THROW(ValidaCodigoBarras(u' ' + kBarrasBB.left(43)), skorv::EInvalidInteger);
}

TEST(Rotinas, TypeableLine)
{
    EXPECT_TRUE(ValidaLinhaDigitavel(kLinhaBB));
    EXPECT_TRUE(ValidaLinhaDigitavel(kLinhaBradesco));
    // Positions 10, 21 and 32 are the check digits of the three fields; 1, 15 and 25 are data
    // digits within them. In the first field, 001905009 gives a modulus 10 sum of 25, and 30 - 25
    // = 5 stands at position 10.
    for (int posicao : {10, 21, 32, 1, 15, 25}) {
        SCOPED_TRACE(posicao);
        QString linha = kLinhaBB;
        // Adds one and wraps 9 to 0, so the character stays a digit and the result is false
        // instead of an exception.
        linha[posicao - 1] = QChar(u'0' + (linha.at(posicao - 1).unicode() - u'0' + 1) % 10);
        EXPECT_FALSE(ValidaLinhaDigitavel(linha));
    }
    // Positions 33 to 47 are not checked here.
    QString geral = kLinhaBB;
    // A true result therefore says nothing about the general check digit or the amount, which lie
    // in this range.
    geral[32] = u'9';
    geral[46] = u'7';
    EXPECT_TRUE(ValidaLinhaDigitavel(geral));
    QString comPonto = kLinhaBB;
    comPonto.insert(5, u'.');
    EXPECT_THROW(ValidaLinhaDigitavel(comPonto), skorv::EInvalidInteger);
}

TEST(Rotinas, Modulo10or11)
{
    // Modulus 10 weighs digits 2 and 1 in turn from the right and adds the digits of each product;
    // modulus 11 uses weights 2 to 9 and adds whole products. The remainder is then taken from the
    // modulus: "1" gives 10 - 2 = 8 and 11 - 2 = 9. A result of 10 or more becomes 0, and so does
    // a modulus other than these two.
    const struct {
        const char* texto;
        int modulo;
        int expected;
    } cases[] = {
        {"0", 10, 0},
        {"1", 10, 8},
        {"123", 10, 0},   // 6 + 2 + 2
        {"12.3", 10, 0},  // the dot neither counts nor advances the weight
        {"9", 10, 1},     // 18 adds as 1 + 8
        {"5", 10, 9},     // 10 adds as 1 + 0
        {"", 10, 0},
        {"1", 11, 9},
        {"123", 11, 6},   // 6 + 6 + 4 = 16, remainder 5
        {"12.3", 11, 6},
        {"5", 11, 1},     // remainder 10
        {"6", 11, 0},     // remainder 1
        {"100000000", 11, 9},   // ninth digit from the right weighs 2 again
        {"1000000000", 11, 8},  // tenth weighs 3
        {"123", 7, 0},
        {"123", 0, 0},
        // Collection barcode of a real utility bill (third digit 6: modulus
        // 10): the four blocks and the general digit of position 4.
        {"83640000001", 10, 1},
        {"33120138000", 10, 2},
        {"81288462711", 10, 6},
        {"08013618155", 10, 1},
        {"8360000001331201380008128846271108013618155", 10, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.texto << " mod " << c.modulo);
        EXPECT_EQ(DigitoModulo10ou11(QString::fromLatin1(c.texto), c.modulo), c.expected);
    }
}

TEST(Rotinas, Modulo11Base7)
{
    // The text is padded to seven digits and weighed 2 to 7 from the right, so the seventh digit
    // weighs 2 again: the 1 here gives 11 - 2 = 9. Remainders 0 and 1 both give "0".
    EXPECT_EQ(DigitoModulo11Base7(QStringLiteral("0000001")), QStringLiteral("9"));
    EXPECT_EQ(DigitoModulo11Base7(QStringLiteral("0000000")), QStringLiteral("0"));
    EXPECT_EQ(DigitoModulo11Base7(QStringLiteral("1")), QStringLiteral("9"));
    EXPECT_EQ(DigitoModulo11Base7(QStringLiteral("123456")), QStringLiteral("0"));   // 77, remainder 0
    EXPECT_EQ(DigitoModulo11Base7(QStringLiteral("1234567")), QStringLiteral("4"));  // 106, remainder 7
    EXPECT_EQ(DigitoModulo11Base7(QStringLiteral("0000006")), QStringLiteral("0"));  // 12, remainder 1
    EXPECT_THROW(DigitoModulo11Base7(QStringLiteral("12a")), skorv::EInvalidInteger);
    // The pad is counted from the untrimmed text, so a padded blank leaves
    // the number one digit short.
    EXPECT_THROW(DigitoModulo11Base7(QStringLiteral(" 12")), skorv::EInvalidInteger);
}

TEST(Rotinas, ArredondaDecimaisTiesToEven)
{
    // Values such as 0.125 and 2.5 are exact in binary, so they are real ties: 12.5 goes to the
    // even 12 and 37.5 to the even 38. The rows 1.234 and 1.236 are not ties and round to the
    // nearer value.
    const struct {
        quint8 casas;
        double valor;
        double expected;
    } cases[] = {
        {2, 0.125, 0.12},
        {2, 0.375, 0.38},
        {0, 2.5, 2},
        {0, 3.5, 4},
        {2, -0.125, -0.12},
        {2, -0.375, -0.38},
        {2, 1.234, 1.23},
        {2, 1.236, 1.24},
        {1, 0.25, 0.2},
        {1, 0.75, 0.8},
        {0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.valor << " to " << int(c.casas));
        EXPECT_DOUBLE_EQ(ArredondaDecimais(c.casas, c.valor), c.expected);
    }
}

TEST(Rotinas, TruncaDecimaisCutsTowardZeroKeepingExactAmounts)
{
    // In binary 0.57 * 100 comes out just below 57, so a plain cut would give 0.56. The correction
    // for this must stay tiny, because 33.339999999 still has to become 33.33 and not 33.34.
    const struct {
        quint8 casas;
        double valor;
        double expected;
    } cases[] = {
        {2, 0.57, 0.57},
        {2, 1.15, 1.15},
        {2, 100.0 / 3, 33.33},
        {2, -100.0 / 3, -33.33},
        {2, 1.999, 1.99},
        {2, 0.1 + 0.2, 0.3},
        {2, 33.339999999, 33.33},
        {0, 2.9, 2},
        {0, -2.9, -2},
        {3, 1234567.8919, 1234567.891},
        {2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.valor << " to " << int(c.casas));
        // Most decimals have no exact double, so the comparison allows a few units in the last
        // place.
        EXPECT_DOUBLE_EQ(TruncaDecimais(c.casas, c.valor), c.expected);
    }
}

} // namespace
