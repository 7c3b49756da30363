/*
 * Table-driven checks of the exact results of helpers for text replacement, SQL block switching,
 * conditional choice and environment lookup. Each row of a table runs under SCOPED_TRACE, so a
 * failure names its case and the remaining rows still run. Environment variables belong to the
 * whole process, so the tests that change them save the earlier state and put it back: the station
 * name tests through a fixture, the temporary folder test by hand.
 */
#include "frame/U_SKORV.h"

#include "platform/core/errors.h"

#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SubstituiTexto, ReplacesLeftToRightWithoutRescanning)
{
    // Replacement moves on past the text it has just inserted. With "aaa", "a" and "aa", each of
    // the three letters gives two, so the result has six; scanning the inserted text again would
    // find new matches without end. An empty search text matches nothing and returns the input.
    const struct {
        const char* name;
        QString texto, procurado, novo, expected;
    } cases[] = {
        {"letter doubled", QStringLiteral("aaa"), QStringLiteral("a"), QStringLiteral("aa"), QStringLiteral("aaaaaa")},
        {"replacement holds the search text", QStringLiteral("x ab y ab"), QStringLiteral("ab"),
         QStringLiteral("(ab)"), QStringLiteral("x (ab) y (ab)")},
        {"non-overlapping", QStringLiteral("aaaa"), QStringLiteral("aa"), QStringLiteral("b"), QStringLiteral("bb")},
        {"case-sensitive", QStringLiteral("Aa"), QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("Ax")},
        {"empty search text", QStringLiteral("abc"), QString(), QStringLiteral("x"), QStringLiteral("abc")},
        {"removal", QStringLiteral("a:b:c"), QStringLiteral(":"), QString(), QStringLiteral("abc")},
        {"no match", QStringLiteral("abc"), QStringLiteral("z"), QStringLiteral("y"), QStringLiteral("abc")},
        {"whole text", QStringLiteral("abc"), QStringLiteral("abc"), QStringLiteral("d"), QStringLiteral("d")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SubstituiTexto(c.texto, c.procurado, c.novo), c.expected);
    }
}

TEST(TextoEmUmaLinha, JoinsTrimmedLines)
{
    // Each line is trimmed at both ends and the lines are joined by one space. The pair \r\n
    // counts as a single break, and the final \n leaves no space at the end.
    EXPECT_EQ(TextoEmUmaLinha(QStringLiteral("  SELECT *\r\n   FROM T  \n\tWHERE X = 1\n")),
              QStringLiteral("SELECT * FROM T WHERE X = 1"));
    // A lone \r is a break too, so this holds three lines: "a", an empty one and "b". The empty
    // line keeps its place in the join, hence two spaces.
    EXPECT_EQ(TextoEmUmaLinha(QStringLiteral("a\r\rb")), QStringLiteral("a  b"));
    EXPECT_EQ(TextoEmUmaLinha(QStringLiteral(" one ")), QStringLiteral("one"));
    EXPECT_EQ(TextoEmUmaLinha(QString()), QString());
}

// Enabled form: the (I) and (F) markers are complete SQL comments, so the condition between them
// is live. ABERTO appears twice, once inline and once over several lines, to prove that switching
// a name reaches all its blocks.
const QString kSqlAtivo = QStringLiteral(
    "SELECT * FROM SKORV_FIN.TITULO_PAGAR T\n"
    " WHERE T.CODIGO_EMPRESA = :empresa\n"
    "/*ABERTO(I)*/ AND T.SITUACAO = :situacao /*ABERTO(F)*/\n"
    "/*VENCIDO(I)*/ AND T.DATA_VENCIMENTO < :hoje /*VENCIDO(F)*/\n"
    "/*ABERTO(I)*/\n"
    "   AND T.SALDO > :zero\n"
    "/*ABERTO(F)*/");
// Disabled form of the ABERTO blocks: the two markers merge into one comment that encloses the
// condition. Colons inside it are doubled, :situacao becoming ::situacao, while :empresa and the
// VENCIDO block stay as they were.
const QString kSqlAbertoRemovido = QStringLiteral(
    "SELECT * FROM SKORV_FIN.TITULO_PAGAR T\n"
    " WHERE T.CODIGO_EMPRESA = :empresa\n"
    "/*ABERTO(R) AND T.SITUACAO = ::situacao ABERTO(R)*/\n"
    "/*VENCIDO(I)*/ AND T.DATA_VENCIMENTO < :hoje /*VENCIDO(F)*/\n"
    "/*ABERTO(R)\n"
    "   AND T.SALDO > ::zero\n"
    "ABERTO(R)*/");
const QString kSqlTodosRemovidos = QStringLiteral(
    "SELECT * FROM SKORV_FIN.TITULO_PAGAR T\n"
    " WHERE T.CODIGO_EMPRESA = :empresa\n"
    "/*ABERTO(R) AND T.SITUACAO = ::situacao ABERTO(R)*/\n"
    "/*VENCIDO(R) AND T.DATA_VENCIMENTO < ::hoje VENCIDO(R)*/\n"
    "/*ABERTO(R)\n"
    "   AND T.SALDO > ::zero\n"
    "ABERTO(R)*/");

TEST(AlternaBlocosSQL, SwitchesEveryBlockOfEachName)
{
    const QStringList aberto{QStringLiteral("ABERTO")};
    const QStringList ambos{QStringLiteral("ABERTO"), QStringLiteral("VENCIDO")};
    // The two directions must undo each other exactly, down to the last character. Doubling covers
    // colons in literals as well: HH24::MI turns into HH24::::MI and is halved on the way back, so
    // no colon is lost. A start marker without its end leaves the text alone, and an end marker
    // counts only when it follows a start.
    const struct {
        const char* name;
        QString sql;
        QStringList nomes;
        bool ativar;
        QString expected;
    } cases[] = {
        {"disable two blocks of one name", kSqlAtivo, aberto, false, kSqlAbertoRemovido},
        {"enable restores single colons", kSqlAbertoRemovido, aberto, true, kSqlAtivo},
        {"names in list order", kSqlAtivo, ambos, false, kSqlTodosRemovidos},
        {"enable all", kSqlTodosRemovidos, ambos, true, kSqlAtivo},
        {"already enabled", kSqlAtivo, aberto, true, kSqlAtivo},
        {"already disabled", kSqlAbertoRemovido, aberto, false, kSqlAbertoRemovido},
        {"unknown name", kSqlAtivo, {QStringLiteral("PAGO")}, false, kSqlAtivo},
        {"no names", kSqlAtivo, {}, false, kSqlAtivo},
        {"literal colon stays literal", QStringLiteral("/*H(I)*/ AND TO_CHAR(D, 'HH24::MI') = :h /*H(F)*/"),
         {QStringLiteral("H")}, false, QStringLiteral("/*H(R) AND TO_CHAR(D, 'HH24::::MI') = ::h H(R)*/")},
        {"literal colon back", QStringLiteral("/*H(R) AND TO_CHAR(D, 'HH24::::MI') = ::h H(R)*/"),
         {QStringLiteral("H")}, true, QStringLiteral("/*H(I)*/ AND TO_CHAR(D, 'HH24::MI') = :h /*H(F)*/")},
        {"start without end", QStringLiteral("a /*X(I)*/ :b"), {QStringLiteral("X")}, false,
         QStringLiteral("a /*X(I)*/ :b")},
        {"stray end marker before the block", QStringLiteral("/*X(F)*/ :a /*X(I)*/ :b /*X(F)*/"),
         {QStringLiteral("X")}, false, QStringLiteral("/*X(F)*/ :a /*X(R) ::b X(R)*/")},
        {"empty block", QStringLiteral("/*X(I)*//*X(F)*/"), {QStringLiteral("X")}, false,
         QStringLiteral("/*X(R)X(R)*/")},
        {"empty block back", QStringLiteral("/*X(R)X(R)*/"), {QStringLiteral("X")}, true,
         QStringLiteral("/*X(I)*//*X(F)*/")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AlternaBlocosSQL(c.sql, c.nomes, c.ativar), c.expected);
    }
}

TEST(Se, ChoosesByTheConditionAsBoolean)
{
    const QVariant um(1), dois(2);
    const struct {
        const char* name;
        QVariant condicao;
        QVariant expected;
    } cases[] = {
        {"true", QVariant(true), um},
        {"false", QVariant(false), dois},
        {"non-zero integer", QVariant(5), um},
        {"zero", QVariant(0), dois},
        {"non-zero float", QVariant(0.5), um},
        {"text True", QVariant(QStringLiteral("True")), um},
        {"text false", QVariant(QStringLiteral("false")), dois},
        {"numeric text", QVariant(QStringLiteral("0")), dois},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Se(c.condicao, um, dois), c.expected);
    }
    // A condition that cannot be read as a boolean raises an error instead of falling through to
    // the second value. This includes a null of type int, which QVariant itself would convert to
    // false, so a null must be told apart from a real zero.
    EXPECT_THROW(Se(QVariant(), um, dois), skorv::EConvertError);
    EXPECT_THROW(Se(QVariant(QMetaType::fromType<int>()), um, dois), skorv::EConvertError);
    EXPECT_THROW(Se(QVariant(QStringLiteral("sim")), um, dois), skorv::EConvertError);
}

class NomeEstacaoTest : public testing::Test {
protected:
    void SetUp() override
    {
        // qgetenv returns an empty array both for an unset variable and for an empty one, so a
        // separate flag records which it was. Without it, TearDown could leave an empty ClientName
        // where there had been none.
        hadValue_ = qEnvironmentVariableIsSet("ClientName");
        saved_ = qgetenv("ClientName");
    }
    void TearDown() override
    {
        if (hadValue_)
            qputenv("ClientName", saved_);
        else
            qunsetenv("ClientName");
    }

private:
    bool hadValue_ = false;
    QByteArray saved_;
};

TEST_F(NomeEstacaoTest, TerminalClientNameOrComputerName)
{
    // The fallback is the machine name cut to 15 characters and upper-cased. It must not be empty,
    // or the rows that expect it would prove nothing.
    const QString computador = QSysInfo::machineHostName().left(15).toUpper();
    ASSERT_FALSE(computador.isEmpty());
    // The name is trimmed before its length is judged: " abc " leaves three characters and falls
    // back, while "abcd" has four and is taken. "Console" is refused only in that exact case,
    // since "console" passes and comes back upper-cased. The literal with \xC3\xBF is split
    // because a hex escape would otherwise swallow the digits 0001 after it.
    const struct {
        const char* clientName;  // nullptr: not set
        QString expected;
    } cases[] = {
        {nullptr, computador},
        {"", computador},
        {"   ", computador},
        {"Console", computador},
        {"MS Sans Serif", computador},
        {"ab", computador},
        {" abc ", computador},
        {"PC?0001", computador},
        {"PC\xC3\xBF" "0001", computador},
        {"estacao01", QStringLiteral("ESTACAO01")},
        {"console", QStringLiteral("CONSOLE")},
        {"abcd", QStringLiteral("ABCD")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clientName ? c.clientName : "(unset)");
        if (c.clientName)
            qputenv("ClientName", QByteArray(c.clientName));
        else
            qunsetenv("ClientName");
        EXPECT_EQ(NomeEstacao(), c.expected);
    }
}

TEST(PastaTemporaria, EndsWithSeparator)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const bool tinha = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray saved = qgetenv("TMPDIR");
    // TMPDIR is given first without and then with a closing slash; both must produce exactly one
    // slash at the end, so callers can append a file name directly.
    qputenv("TMPDIR", dir.path().toLocal8Bit());
    EXPECT_EQ(PastaTemporaria(), dir.path() + u'/');
    qputenv("TMPDIR", (dir.path() + u'/').toLocal8Bit());
    EXPECT_EQ(PastaTemporaria(), dir.path() + u'/');
    if (tinha)
        qputenv("TMPDIR", saved);
    else
        qunsetenv("TMPDIR");
}

} // namespace
