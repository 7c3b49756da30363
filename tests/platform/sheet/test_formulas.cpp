/*
 * Checks the sheet's formulas through a Workbook: their results, their error values and the ones
 * rejected on entry. For the tables of cases, evaluate() builds a workbook with fixture(), stores
 * the formula under the name RESULTADO, recalculates and reads the value back, and expectCases()
 * compares it with the expected Value. The refusal test uses the workbook directly, because there
 * setNameFormula() has to throw and the old cell content has to survive.
 */
#include "platform/sheet/workbook.h"

#include <gtest/gtest.h>

using namespace skorv::sheet;

namespace {

// A sheet with a few named variables: TAC 3.6, PERIODO 30, VALOR 1000,
// TEXTO "abc", VAZIO (an empty cell), and cells B10:B12 with 1, 2 and "x".
Workbook fixture()
{
    Workbook w;
    const struct {
        const char* name;
        int row;
    } names[] = {{"TAC", 1}, {"PERIODO", 2}, {"VALOR", 3}, {"TEXTO", 4}, {"VAZIO", 5}, {"RESULTADO", 0}};
    // Numeric positions start at 0 and textual references at 1, hence the + 1: TEXTO has row 4, so
    // its name points to $B$5 and its cell is filled through {4, 1}. RESULTADO gets B1, apart from
    // the data, to take the formula under test.
    for (const auto& n : names)
        w.defineName(QString::fromLatin1(n.name), QStringLiteral("Sheet1!$B$%1").arg(n.row + 1));
    w.setNameNumber(QStringLiteral("TAC"), 3.6);
    w.setNameNumber(QStringLiteral("PERIODO"), 30);
    w.setNameNumber(QStringLiteral("VALOR"), 1000);
    w.setText({4, 1}, QStringLiteral("abc"));
    w.setNumber({9, 1}, 1);
    w.setNumber({10, 1}, 2);
    w.setText({11, 1}, QStringLiteral("x"));
    return w;
}

// A new workbook per formula keeps one case from affecting the next. Reading the name back in
// lower case also relies on names ignoring case.
Value evaluate(const QString& formula)
{
    Workbook w = fixture();
    w.setNameFormula(QStringLiteral("RESULTADO"), formula);
    w.calculate();
    return w.nameValue(QStringLiteral("resultado"));
}

struct Case {
    const char* formula;
    Value expected;
};

Value n(double v) { return Value::number(v); }
Value b(bool v) { return Value::boolean(v); }
Value t(const char* v) { return Value::text(QString::fromUtf8(v)); }
Value e(ErrorCode c) { return Value::error(c); }

// Two numbers may differ by 1e-12 to allow for floating-point error; any other pairing is compared
// as text.
void expectCases(std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const Value v = evaluate(QString::fromUtf8(c.formula));
        if (c.expected.isNumber() && v.isNumber())
            EXPECT_NEAR(v.asNumber(), c.expected.asNumber(), 1e-12);
        else
            EXPECT_EQ(v.toString(), c.expected.toString());
    }
}

TEST(Formulas, PrecedenceAsASpreadsheetHasIt)
{
    // A sign binds tighter than a power, so -2^2 is (-2)^2 = 4, but in 0-2^2 the minus is a
    // subtraction and the result is -4. Powers group from the left: 2^3^2 is 8^2 = 64, not 2^9.
    // Percent is applied before the power, 200%^2 = 2^2 = 4. Comparisons come last, and a leading
    // = is optional.
    expectCases({
        {"1+2*3", n(7)},
        {"(1+2)*3", n(9)},
        {"-2^2", n(4)},
        {"2^-1", n(0.5)},
        {"2^3^2", n(64)},
        {"0-2^2", n(-4)},
        {"10-4-3", n(3)},
        {"12/3/2", n(2)},
        {"50%", n(0.5)},
        {"-50%", n(-0.5)},
        {"200%^2", n(4)},
        {"1+2>2", b(true)},
        {"1+1=2", b(true)},
        {"=1.5e2+.5", n(150.5)},
        {"--3", n(3)},
        {"1--2", n(3)},
        {"2*-3", n(-6)},
        {"  ( 1 + 2 ) * ( 3 - 1 ) ", n(6)},
    });
}

TEST(Formulas, NamesInAnyCaseCellsAndRanges)
{
    // The first formula is 1000*30*3.6 = 108000, divided by 360 and by 100, which is 3. An empty
    // cell counts as 0, a range may be given from either end, and a range standing alone is a
    // Value error. Text compares without regard to case; in arithmetic "4" is converted, while
    // "abc" is an error.
    expectCases({
        {"VALOR*PERIODO*TAC/360/100", n(3)},
        {"valor*Periodo*tac/360/100", n(3)},
        {"Sheet1!B4", n(1000)},
        {"$B$4+B3", n(1030)},
        {"VAZIO", n(0)},
        {"VAZIO+1", n(1)},
        {"SUM(B10:B12)", n(3)},
        {"SUM(B12:B10)", n(3)},
        {"NAODEFINIDO*2", e(ErrorCode::Name)},
        {"B10:B11", e(ErrorCode::Value)},
        {"TEXTO", t("abc")},
        {"TEXTO*2", e(ErrorCode::Value)},
        {"\"abc\"=TEXTO", b(true)},
        {"\"ABC\"=TEXTO", b(true)},
        {"\"4\"*2", n(8)},
        {"TRUE+1", n(2)},
    });
}

// Rounding must follow the decimal value, not the stored binary one: 2.675 is held slightly low
// yet rounds to 2.68, and 0.57*100 comes out just under 57 yet must not be cut to 0.56. Halves go
// away from zero. TRUNC cuts toward zero, while INT goes down, -8.1 to -9. MOD takes the sign of
// the divisor.
TEST(Formulas, EachFunction)
{
    // Values written in the formula are converted, but text found in cells is skipped: SUM(1, "x")
    // fails, while SUM(TEXTO, VALOR) is 1000. AVERAGE(B10:B12) is therefore 3/2, and AVERAGE(B12)
    // has nothing to divide by. IF without a third argument gives FALSE, and an error in the
    // branch not taken does not show.
    expectCases({
        {"IF(PERIODO>0, VALOR, 0)", n(1000)},
        {"IF(PERIODO<0, VALOR)", b(false)},
        {"IF(1, 2, 1/0)", n(2)},
        {"IF(TEXTO, 1, 2)", e(ErrorCode::Value)},
        {"AND(1, TRUE, PERIODO>1)", b(true)},
        {"AND(1, 0)", b(false)},
        {"AND(B11:B12)", b(true)},
        {"AND(VAZIO)", e(ErrorCode::Value)},
        {"OR(0, FALSE, 1)", b(true)},
        {"OR(0, FALSE)", b(false)},
        {"NOT(0)", b(true)},
        {"ROUND(2.675, 2)", n(2.68)},
        {"ROUND(-2.5, 0)", n(-3)},
        {"ROUND(1234.5678, -2)", n(1200)},
        {"ROUND(1000*30*3.6/360/100, 2)", n(3)},
        {"ROUNDUP(1.201, 2)", n(1.21)},
        {"ROUNDUP(-1.2, 0)", n(-2)},
        {"ROUNDDOWN(0.57, 2)", n(0.57)},
        {"ROUNDDOWN(-1.99, 1)", n(-1.9)},
        {"TRUNC(8.9)", n(8)},
        {"TRUNC(-8.96, 1)", n(-8.9)},
        {"INT(-8.1)", n(-9)},
        {"INT(8.9)", n(8)},
        {"ABS(-3.5)", n(3.5)},
        {"MIN(3, B10:B12, 2)", n(1)},
        {"MAX(3, B10:B12, 2)", n(3)},
        {"MAX(VAZIO)", n(0)},
        {"SUM(1, TRUE, \"2\")", n(4)},
        {"SUM(1, \"x\")", e(ErrorCode::Value)},
        {"AVERAGE(B10:B12)", n(1.5)},
        {"AVERAGE(B12)", e(ErrorCode::Div0)},
        {"SUM(TEXTO, VALOR)", n(1000)},
        {"SUM(NAODEFINIDO)", e(ErrorCode::Name)},
        {"POWER(2, 10)", n(1024)},
        {"POWER(1+TAC/100, PERIODO/360)", n(1.0029516094330215)},
        {"SQRT(16)", n(4)},
        {"EXP(0)", n(1)},
        {"LN(EXP(2))", n(2)},
        {"MOD(10, 3)", n(1)},
        {"MOD(-3, 2)", n(1)},
        {"MOD(3, -2)", n(-1)},
        {"round(2.5,0)+Sum(1,1)", n(5)},
    });
}

TEST(Formulas, ErrorValues)
{
    // With an error on both sides the left one is kept, so (1/0)+NAODEFINIDO gives Div0, not Name.
    // 10^400 is beyond a double and becomes Num instead of infinity. RESULTADO+1 is stored in
    // RESULTADO itself, so it refers to its own cell and gives Ref.
    expectCases({
        {"1/0", e(ErrorCode::Div0)},
        {"VALOR/VAZIO", e(ErrorCode::Div0)},
        {"(1/0)+NAODEFINIDO", e(ErrorCode::Div0)},
        {"SQRT(-1)", e(ErrorCode::Num)},
        {"LN(0)", e(ErrorCode::Num)},
        {"POWER(-8, 1/3)", e(ErrorCode::Num)},
        {"POWER(0, -1)", e(ErrorCode::Div0)},
        {"MOD(1, 0)", e(ErrorCode::Div0)},
        {"10^400", e(ErrorCode::Num)},
        {"SUM(1/0, 1)", e(ErrorCode::Div0)},
        {"IF(1/0, 1, 2)", e(ErrorCode::Div0)},
        {"RESULTADO+1", e(ErrorCode::Ref)},
    });
    Workbook w = fixture();
    w.setNameFormula(QStringLiteral("RESULTADO"), QStringLiteral("1/0"));
    w.calculate();
    EXPECT_EQ(w.nameNumber(QStringLiteral("RESULTADO")), 0) << "an error value reads as no number";
}

TEST(Formulas, RefusedBeforeEvaluation)
{
    // The length case has 1 + 2*4096 = 8193 characters, one over the cap. The ABS case shows that
    // function calls count toward the 64 levels just as parentheses do.
    const struct {
        QString formula;
        const char* reason;
    } cases[] = {
        {QStringLiteral(""), "fórmula vazia"},
        {QStringLiteral("1+"), "termina antes de um valor"},
        {QStringLiteral("(1+2"), "falta ')'"},
        {QStringLiteral("1+2)"), "')' inesperado"},
        {QStringLiteral("VLOOKUP(1, B1:B2, 1)"), "função desconhecida VLOOKUP"},
        {QStringLiteral("ROUND(1)"), "número de argumentos inválido em ROUND"},
        {QStringLiteral("NOT(1, 2)"), "número de argumentos inválido em NOT"},
        {QStringLiteral("SUM(1; 2)"), "falta ')' em SUM"},
        {QStringLiteral("\"abc"), "texto sem aspas"},
        {QStringLiteral("Sheet2!B1"), "referência fora da planilha"},
        {QStringLiteral("'Sheet1'!B1"), "referência fora da planilha"},
        {QStringLiteral("[Book1.xlsx]Sheet1!B1"), "referência fora da planilha"},
        {QStringLiteral("1 & 2"), "'&' inesperado"},
        {QStringLiteral("B1:"), "intervalo inválido"},
        {QStringLiteral("1") + QStringLiteral("+1").repeated(4096), "mais de 8192 caracteres"},
        {QStringLiteral("(").repeated(65) + QStringLiteral("1") + QStringLiteral(")").repeated(65),
         "mais de 64 níveis"},
        {QStringLiteral("ABS(").repeated(65) + QStringLiteral("1") + QStringLiteral(")").repeated(65),
         "mais de 64 níveis"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula.left(60).toStdString());
        Workbook w = fixture();
        // A known value goes in first, so the check after the throw can tell an untouched cell
        // from one reset to 0.
        w.setNameNumber(QStringLiteral("RESULTADO"), 7);
        try {
            w.setNameFormula(QStringLiteral("RESULTADO"), c.formula);
            ADD_FAILURE() << "accepted";
        } catch (const FormulaError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.reason))) << error.message().toStdString();
        }
        EXPECT_EQ(w.nameNumber(QStringLiteral("RESULTADO")), 7) << "a refused formula leaves the cell as it was";
    }
    // At the caps themselves the formula is taken.
    EXPECT_EQ(evaluate(QStringLiteral("(").repeated(64) + QStringLiteral("1") + QStringLiteral(")").repeated(64))
                  .asNumber(),
              1);
    // This is 1 + 2*4095 = 8191 characters, the longest sum of this form that fits within 8192.
    EXPECT_EQ(evaluate(QStringLiteral("1") + QStringLiteral("+1").repeated(4095)).asNumber(), 4096);
    // 5000 is even, so the signs cancel out and leave 1.
    EXPECT_EQ(evaluate(QStringLiteral("-").repeated(5000) + QStringLiteral("1")).asNumber(), 1)
        << "a long run of signs is no nesting";
}

} // namespace
