/*
 * Checks the payables calculations that need neither a window nor a database: the net value of a
 * title on a given day, the clean-up of title numbers, and the operators offered for each search
 * field. The first two are tables of inputs and expected results run through one loop, with the
 * current case named in a trace so that a failure can be told apart. Today's date is passed in as
 * an argument, so the results do not depend on when the tests run.
 */
#include "payables/CriteriosTituloPagar.h"
#include "payables/NumeroTitulo.h"
#include "payables/ValorLiquidoTitulo.h"

#include <gtest/gtest.h>

using namespace skorv::payables;

namespace {

QDate d(int dia, int mes, int ano = 2025) { return QDate(ano, mes, dia); }

} // namespace

TEST(ValorLiquido, TableOfTitlesOnPinnedDays)
{
    // 15/01/2025 is a Wednesday, 13/01/2025 a Monday (11/01 Saturday, 12/01 Sunday).
    struct Case {
        const char* nome;
        QDate hoje;
        ValoresTitulo t;
        double esperado;
    };
    // Sets only the value and the original due date; the other fields keep their defaults, so a
    // case shows just what it changes.
    auto titulo = [](double valor, QDate vencimento) {
        ValoresTitulo t;
        t.VALOR = valor;
        t.DATA_VENCIMENTO_ORIGINAL = vencimento;
        return t;
    };
    // Takes the title by value and returns the changed copy, so several cases can start from
    // `atrasado` without affecting one another.
    auto com = [](ValoresTitulo t, auto muda) {
        muda(t);
        return t;
    };
    const ValoresTitulo atrasado = com(titulo(1000, d(5, 1)), [](ValoresTitulo& t) {
        t.MULTA = 20;
        t.MORA_DIARIA = 1;
        t.TAXA_BOLETO = 2.5;
    });
    // First case: 1000 + 20 fine + 10 days × 1 + 2.50 fee = 1032.50. On the due date only the fee
    // is left, 1002.50. A weekend due date paid on Monday costs nothing extra, but on Tuesday the
    // days count from the due date itself: Saturday 11 to Tuesday 14 is 3 days, so 800 + 16 + 3 ×
    // 0.5 = 817.50.
    const Case cases[] = {
        {"fine, ten days of mora and the boleto fee", d(15, 1), atrasado, 1032.50},
        {"due today: no fine, no mora", d(5, 1), atrasado, 1002.50},
        {"settled: nothing to pay", d(15, 1), com(atrasado, [](ValoresTitulo& t) { t.DATA_BAIXA = d(10, 1); }), 0},
        {"Monday after a Saturday due date", d(13, 1),
         com(titulo(800, d(11, 1)), [](ValoresTitulo& t) { t.MULTA = 16; t.MORA_DIARIA = 0.5; }), 800},
        {"Monday after a Sunday due date", d(13, 1),
         com(titulo(800, d(12, 1)), [](ValoresTitulo& t) { t.MULTA = 16; t.MORA_DIARIA = 0.5; }), 800},
        {"Monday after a Friday due date counts three days", d(13, 1),
         com(titulo(800, d(10, 1)), [](ValoresTitulo& t) { t.MULTA = 16; t.MORA_DIARIA = 0.5; }), 817.5},
        {"Tuesday after a Saturday due date counts from Saturday", d(14, 1),
         com(titulo(800, d(11, 1)), [](ValoresTitulo& t) { t.MULTA = 16; t.MORA_DIARIA = 0.5; }), 817.5},
        {"percentage discount up to its date", d(15, 1),
         com(titulo(500, d(20, 1)), [](ValoresTitulo& t) {
             // The limit date is included: on the 15th itself 10 % of 500 still comes off, giving
             // 450.
             t.DESCONTO = 10;
             t.DESC_TIPO_DESCONTO = QStringLiteral("%");
             t.DATA_DESCONTO = d(15, 1);
         }),
         450},
        {"no discount the day after", d(16, 1),
         com(titulo(500, d(20, 1)), [](ValoresTitulo& t) {
             t.DESCONTO = 10;
             t.DESC_TIPO_DESCONTO = QStringLiteral("%");
             t.DATA_DESCONTO = d(15, 1);
         }),
         500},
        {"discount as a value", d(15, 1),
         com(titulo(500, d(20, 1)), [](ValoresTitulo& t) {
             // With "$" the 30 is an amount and not a percentage: 500 − 30 = 470.
             t.DESCONTO = 30;
             t.DESC_TIPO_DESCONTO = QStringLiteral("$");
             t.DATA_DESCONTO = d(18, 1);
         }),
         470},
        {"daily discount for the days before the original due date", d(15, 1),
         com(titulo(500, d(20, 1)), [](ValoresTitulo& t) { t.DESCONTO_DIARIO = 2; }), 490},
        {"without abatement both discounts count", d(15, 1),
         com(titulo(500, d(20, 1)), [](ValoresTitulo& t) {
             // 500 − 30 − 5 days × 2 = 460; the five days run from the 15th to the 20th.
             t.DESCONTO = 30;
             t.DESC_TIPO_DESCONTO = QStringLiteral("$");
             t.DATA_DESCONTO = d(18, 1);
             t.DESCONTO_DIARIO = 2;
         }),
         460},
        {"with abatement only the discount counts", d(15, 1),
         com(titulo(500, d(20, 1)), [](ValoresTitulo& t) {
             // The abatement of 50 comes off together with the 30, and the daily discount is
             // dropped: 420, where counting it would give 410.
             t.ABATIMENTO = 50;
             t.DESCONTO = 30;
             t.DESC_TIPO_DESCONTO = QStringLiteral("$");
             t.DATA_DESCONTO = d(18, 1);
             t.DESCONTO_DIARIO = 2;
         }),
         420},
        {"with abatement and no discount the daily discount counts", d(15, 1),
         com(titulo(500, d(20, 1)), [](ValoresTitulo& t) {
             // Without a fixed discount the daily one is back: 500 − 50 − 5 × 2 = 440.
             t.ABATIMENTO = 50;
             t.DESCONTO_DIARIO = 2;
         }),
         440},
        {"interest is added", d(15, 1), com(titulo(500, d(20, 1)), [](ValoresTitulo& t) { t.VALOR_JUROS = 15; }), 515},
        {"no original due date: no fine, mora nor daily discount", d(15, 1),
         com(titulo(500, QDate()), [](ValoresTitulo& t) {
             t.MULTA = 10;
             t.MORA_DIARIA = 1;
             t.DESCONTO_DIARIO = 1;
         }),
         500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        EXPECT_DOUBLE_EQ(ValorLiquidoTitulo(c.t, c.hoje), c.esperado);
    }
}

TEST(NumeroTitulo, CleanUpTable)
{
    struct Case {
        const char16_t* digitado;
        const char16_t* gravado;
    };
    // Each replaced character gives exactly one, so the length is kept: eight symbols become eight
    // dots. Vowels lose their accents in both cases, while Ç, ç, Ñ and ñ stay.
    const Case cases[] = {
        {u"ÃÇ$1", u"AÇ.1"},
        {u"$@^`~ª´º", u"........"},
        {u"ÀÁÂÃÄ ÈÉÊË ÌÍÎÏ ÒÓÔÕÖ ÙÚÛÜ", u"AAAAA EEEE IIII OOOOO UUUU"},
        {u"àáâãä èéêë ìíîï òóôõö ùúûü", u"aaaaa eeee iiii ooooo uuuu"},
        {u"Ñoño ç Ç", u"Ñoño ç Ç"},
        {u"NF-123/2024 #7 & 'x'", u"NF-123/2024 #7 & 'x'"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        const QString digitado = QString::fromUtf16(c.digitado);
        SCOPED_TRACE(digitado);
        EXPECT_EQ(LimpaNumeroTitulo(digitado), QString::fromUtf16(c.gravado));
    }
}

TEST(PesquisaTitulo, NumberAndDateFieldsOfferComparisonsOnly)
{
    const QStringList campos = CamposPesquisaTitulo();
    // The fields are told apart by position, so one added or moved shifts the ranges below. The
    // check stops the test before it reads wrong entries.
    ASSERT_EQ(campos.size(), 14);
    for (int i = 0; i < campos.size(); ++i) {
        SCOPED_TRACE(campos[i]);
        // Positions 1 and 6 to 9 take comparisons only. Field 6 offers six operators beginning
        // with "=", while field 0 offers nine beginning with "Contendo".
        const bool comparacao = i == 1 || (i >= 6 && i <= 9);
        const QStringList ops = OperadoresPesquisaTitulo(i);
        EXPECT_EQ(ops.contains(QStringLiteral("Contendo")), !comparacao);
        EXPECT_EQ(ops.first(), comparacao ? QStringLiteral("=") : QStringLiteral("Contendo"));
        EXPECT_EQ(ops.size(), comparacao ? 6 : 9);
    }
}
