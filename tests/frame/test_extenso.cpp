/*
 * Checks how money amounts become Portuguese words, through the static GetExtensoFmt, which gets
 * the unit words with the call, and through a TExtenso object that holds a value, its unit words
 * and the resulting text. On the object, setValue and setCurrency both refresh the text, so the
 * expectations of the later tests depend on the calls before them. A negative value raises
 * EInvalidInteger.
 */
#include "frame/Extenso.h"

#include "platform/core/errors.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    double amount;
    const char* text;
};

TEST(Extenso, AmountsInWords)
{
    // Groups of thousands are joined by a comma, but the last nonzero group takes "e" in the rows
    // where it is 1 or a round hundred: 1001 gives "um mil e um", 1150 gives "um mil, cento e
    // cinquenta". The word "de" precedes the unit when nothing follows the millions or billions,
    // so 1000000 has it and 2500000 does not.
    const Case cases[] = {
        {0.01, "um centavo"},
        {0.50, "cinquenta centavos"},
        {1.00, "um real"},
        {2.00, "dois reais"},
        {21.00, "vinte e um reais"},
        {100.00, "cem reais"},
        {110.00, "cento e dez reais"},
        {115.30, "cento e quinze reais e trinta centavos"},
        {1000.00, "um mil reais"},
        {1001.00, "um mil e um reais"},
        {1150.00, "um mil, cento e cinquenta reais"},
        {1000000.00, "um milhão de reais"},
        {2500000.00, "dois milhões e quinhentos mil reais"},
        {1234567.89, "um milhão, duzentos e trinta e quatro mil, quinhentos e sessenta e sete reais e oitenta e "
                     "nove centavos"},
        {1000000000.00, "um bilhão de reais"},
        {123.45, "cento e vinte e três reais e quarenta e cinco centavos"},
        {10.00, "dez reais"},
        {11.11, "onze reais e onze centavos"},
        {19.00, "dezenove reais"},
        {101.00, "cento e um reais"},
        {999.99, "novecentos e noventa e nove reais e noventa e nove centavos"},
        {2000100.00, "dois milhões e cem reais"},
        {1001001.00, "um milhão, um mil e um reais"},
        {1000000.50, "um milhão de reais e cinquenta centavos"},
        {1500000000.00, "um bilhão e quinhentos milhões de reais"},
        {1250000000.00, "um bilhão, duzentos e cinquenta milhões de reais"},
        {2000001000.00, "dois bilhões e um mil reais"},
        {999999999999.99, "novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, novecentos e "
                          "noventa e nove mil, novecentos e noventa e nove reais e noventa e nove centavos"},
        // Rounded to the cent for the words, and the unit word follows the
        // rounded amount too.
        {1.999, "dois reais"},
        {0.999, "um real"},
        {1.005, "um real e um centavo"},
        {0.004, ""},
        {0, ""},
        {1e12, ""},
        {1e13, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount);
        // The double nearest to 1.005 lies slightly below it, so rounding the exact binary value
        // would give 1.00 and lose the expected cent.
        EXPECT_EQ(TExtenso::GetExtensoFmt(c.amount, QStringLiteral("real"), QStringLiteral("reais"),
                                          QStringLiteral("centavo"), QStringLiteral("centavos")),
                  QString::fromUtf8(c.text));
    }
}

TEST(Extenso, NegativeAmountsRaiseInvalidInteger)
{
    TExtenso e;
    // -0.5 has no whole units, so a sign test on the integer part alone would miss it.
    for (double amount : {-12.0, -0.5, -1234.56, -123456789.0}) {
        SCOPED_TRACE(amount);
        EXPECT_THROW(e.setValue(amount), skorv::EInvalidInteger);
    }
}

TEST(Extenso, ValueRecomputesOnlyWhenItChanges)
{
    TExtenso e;
    EXPECT_EQ(e.value(), 0.0);
    EXPECT_EQ(e.text(), QString());
    e.setValue(2);
    EXPECT_EQ(e.text(), QStringLiteral("dois reais"));

    // An equal value keeps the text even when the words have changed since
    // (the words are taken over through their own setter only).
    e.setCurrency({QStringLiteral("dólar"), QStringLiteral("dólares")});
    EXPECT_EQ(e.text(), QStringLiteral("dois dólares"));
    e.setValue(2);
    EXPECT_EQ(e.text(), QStringLiteral("dois dólares"));
    e.setValue(0.02);
    EXPECT_EQ(e.text(), QStringLiteral("dois centavos"));
}

TEST(Extenso, CurrencyCopiesAtMostFourLines)
{
    TExtenso e;
    e.setValue(1.01);
    EXPECT_EQ(e.text(), QStringLiteral("um real e um centavo"));

    // A list of two lines replaces the first two words and leaves the cent words as they were.
    e.setCurrency({QStringLiteral("euro"), QStringLiteral("euros")});
    EXPECT_EQ(e.currency(), (QStringList{QStringLiteral("euro"), QStringLiteral("euros"), QStringLiteral("centavo"),
                                         QStringLiteral("centavos")}));
    EXPECT_EQ(e.text(), QStringLiteral("um euro e um centavo"));

    e.setCurrency({QStringLiteral("peso"), QStringLiteral("pesos"), QStringLiteral("centavo de peso"),
                   QStringLiteral("centavos de peso"), QStringLiteral("ignored")});
    EXPECT_EQ(e.currency().size(), 4);
    e.setValue(3.02);
    EXPECT_EQ(e.text(), QStringLiteral("três pesos e dois centavos de peso"));
    // GetExtenso words its argument with the currency the object holds, here 1.01 although the
    // value was last set to 3.02.
    EXPECT_EQ(e.GetExtenso(1.01), QStringLiteral("um peso e um centavo de peso"));
}

} // namespace
