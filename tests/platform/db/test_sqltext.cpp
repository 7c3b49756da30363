/*
 * Checks the text operations that take a statement apart and put it together again: splitting off
 * its clauses, replacing the lines after marker comments, wrapping it as a subquery and finding a
 * semicolon that separates statements. The shared rule is that only the statement's own level
 * counts, so keywords, markers and semicolons inside literals or comments are passed over, as are
 * clauses and markers inside parentheses. Some functions take one string and others a list of
 * lines, and the expected values are exact down to blanks and line breaks.
 */
#include "platform/db/sqltext.h"

#include <gtest/gtest.h>

using namespace skorv::db::sqltext;

namespace {

TEST(SqlText, SplitsAtTheStatementsOwnWhereAndOrderBy)
{
    // The keywords are cut out and everything around them is kept, blanks included: "select a from
    // t where x = 1 order by a" gives "select a from t ", " x = 1 " and " a". In a union the first
    // own WHERE splits the text and the last own ORDER BY ends it, so the second part's where
    // stays inside the where text.
    const struct {
        const char* name;
        QString sql;
        QString head, where, orderBy;
        bool hasWhere, hasOrderBy;
    } cases[] = {
        {"lower case", "select a from t where x = 1 order by a", "select a from t ", " x = 1 ", " a", true, true},
        {"upper case", "SELECT A FROM T WHERE X = 1 ORDER BY A DESC", "SELECT A FROM T ", " X = 1 ", " A DESC",
         true, true},
        {"mixed case across lines", "Select a\nFrom t\nWhere x = 1\nOrder\n  By a\n", "Select a\nFrom t\n",
         " x = 1\n", " a\n", true, true},
        {"comment between the words", "select a from t order /* c */ by a", "select a from t ", "", " a", false,
         true},
        {"no clauses", "select a from t", "select a from t", "", "", false, false},
        {"order without where", "select a from t order by a", "select a from t ", "", " a", false, true},
        {"keywords in literals", "select 'where' w, 'order by' o from t where n = 'x order by y'",
         "select 'where' w, 'order by' o from t ", " n = 'x order by y'", "", true, false},
        {"keywords in comments", "select a /* where b */ from t -- order by c\n",
         "select a /* where b */ from t -- order by c\n", "", "", false, false},
        {"keyword as a quoted name", "select \"where\", \"order\" from t", "select \"where\", \"order\" from t", "",
         "", false, false},
        {"keyword inside a longer word", "select somewhere, orderby from t_where", "select somewhere, orderby from t_where",
         "", "", false, false},
        {"subquery with its own where", "select a, (select max(b) from u where u.k = t.k) m from t where c = 2",
         "select a, (select max(b) from u where u.k = t.k) m from t ", " c = 2", "", true, false},
        {"wrapped statement", "SELECT * FROM (select a from t where x = 1 order by a) X where a > 0",
         "SELECT * FROM (select a from t where x = 1 order by a) X ", " a > 0", "", true, false},
        {"window ordering", "select row_number() over (order by d) n from t where x = 1",
         "select row_number() over (order by d) n from t ", " x = 1", "", true, false},
        {"union: first own where, last own order",
         "select a from t where x = 1 union select a from u where y = 2 order by 1", "select a from t ",
         " x = 1 union select a from u where y = 2 ", " 1", true, true},
        {"union with where only in its second part", "select a from t union all select a from u where y = 2",
         "select a from t union all select a from u ", " y = 2", "", true, false},
        {"dollar body", "select $$ where $$ from t order by 1", "select $$ where $$ from t ", "", " 1", false, true},
        {"markers after the where", "select a from t where x = 1\n/* Clausula WHERE */\n/* Clausula ORDER BY */\n",
         "select a from t ", " x = 1\n/* Clausula WHERE */\n/* Clausula ORDER BY */\n", "", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Clauses parts = splitClauses(c.sql);
        EXPECT_EQ(parts.head, c.head);
        EXPECT_EQ(parts.where, c.where);
        EXPECT_EQ(parts.orderBy, c.orderBy);
        // The flags are compared apart from the texts because an empty text alone does not tell a
        // missing clause from one with nothing in it.
        EXPECT_EQ(parts.hasWhere, c.hasWhere);
        EXPECT_EQ(parts.hasOrderBy, c.hasOrderBy);
    }
}

// Statements as screens keep them: their variable parts after marker lines.
TEST(SqlText, CriterionAndOrderingAfterTheMarkers)
{
    // The markers come from the functions under test, but some rows below also spell the marker
    // text out inside a literal or a comment. Those rows test what they say only while the spelled
    // text equals what the functions return, so a changed marker means changing them too.
    const QString w = whereMarker();
    const QString o = orderByMarker();
    // Both results start from the same lines; the ordering is not applied on top of the replaced
    // criterion. In the second row the two lines between the markers, "WHERE old" and "AND older",
    // give way to "WHERE c", while the ordering marker and what follows it stay.
    const struct {
        const char* name;
        QStringList lines;
        QStringList withWhere;
        QStringList withOrder;
    } cases[] = {
        {"both markers, nothing after them", {"SELECT * FROM (", "select a from t", ") X", w, o},
         {"SELECT * FROM (", "select a from t", ") X", w, "WHERE c", o},
         {"SELECT * FROM (", "select a from t", ") X", w, o, "ORDER BY \"a\""}},
        {"criterion and ordering replaced", {"select a from t", w, "WHERE old", "AND older", o, "ORDER BY b"},
         {"select a from t", w, "WHERE c", o, "ORDER BY b"},
         {"select a from t", w, "WHERE old", "AND older", o, "ORDER BY \"a\""}},
        {"no markers", {"select a from t"}, {"select a from t", w, "WHERE c"},
         {"select a from t", w, o, "ORDER BY \"a\""}},
        {"only the ordering marker", {"select a from t", o, "ORDER BY b"}, {"select a from t", w, "WHERE c", o, "ORDER BY b"},
         {"select a from t", o, "ORDER BY \"a\""}},
        {"markers of a wrapped statement are not its own",
         {"SELECT * FROM (", "select a from t", w, "WHERE x = 1", o, "order by a", ") X"},
         {"SELECT * FROM (", "select a from t", w, "WHERE x = 1", o, "order by a", ") X", w, "WHERE c"},
         {"SELECT * FROM (", "select a from t", w, "WHERE x = 1", o, "order by a", ") X", w, o, "ORDER BY \"a\""}},
        {"marker text in a literal", {"select '/* Clausula ORDER BY */' m from t", w, o},
         {"select '/* Clausula ORDER BY */' m from t", w, "WHERE c", o},
         {"select '/* Clausula ORDER BY */' m from t", w, o, "ORDER BY \"a\""}},
        {"marker inside a switched-off block", {"select a from t", "/*F(R) /* Clausula WHERE */ F(R)*/", w, o},
         {"select a from t", "/*F(R) /* Clausula WHERE */ F(R)*/", w, "WHERE c", o},
         {"select a from t", "/*F(R) /* Clausula WHERE */ F(R)*/", w, o, "ORDER BY \"a\""}},
        {"ordering marker on the statement's own line", {"select a from t " + o + " order by b"},
         {"select a from t " + o + " order by b", w, "WHERE c"},
         {"select a from t " + o + " order by b", w, o, "ORDER BY \"a\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a where marker one is added, ahead of an existing ordering marker so that the
        // criterion still comes before the ordering.
        EXPECT_EQ(replaceWhere(c.lines, "WHERE c"), c.withWhere);
        // With no markers at all both are appended, so a later criterion has its place before the
        // ordering. With only the ordering marker present no where marker is added.
        EXPECT_EQ(replaceOrderBy(c.lines, "ORDER BY \"a\""), c.withOrder);
    }
}

TEST(SqlText, LastMarkerOfTheStatementsOwnLevel)
{
    const QString o = orderByMarker();
    // The position counts from zero: "select a from t " is 16 characters long, so the marker
    // begins at 16.
    EXPECT_EQ(lastMarker("select a from t " + o + " order by a", o), 16);
    // Inside the parentheses the marker belongs to the inner statement, so the outer one has none
    // and the answer is -1.
    EXPECT_EQ(lastMarker("SELECT * FROM (select a from t " + o + " order by a) X", o), -1);
    EXPECT_EQ(lastMarker("select '" + o + "' from t", o), -1);
    EXPECT_EQ(lastMarker("select a from t /* Clausula order by */", o), -1) << "markers are written exactly";
    // Here the result is an index into the list. The marker stands at 1 and 3, and the last one
    // wins.
    EXPECT_EQ(lastMarkerLine({"select a", o, "order by a", o, "order by b"}, o), 3);
}

TEST(SqlText, WrapsAStatementAsASubquery)
{
    // A final semicolon has to go because it would end the statement inside the parentheses; the
    // blanks around it stay, which is why two blanks remain in the third row. After a final line
    // comment a line break is added, or the closing parenthesis would become part of the comment.
    // A block comment ends by itself and needs none.
    const struct {
        const char* name;
        QString sql;
        QString wrapped;
    } cases[] = {
        {"plain", "select a from t", "SELECT * FROM (select a from t) X"},
        {"lines", "select a\nfrom t\n", "SELECT * FROM (select a\nfrom t\n) X"},
        {"final semicolon", "select a from t ; \n", "SELECT * FROM (select a from t  \n) X"},
        {"final line comment", "select a from t -- all of them", "SELECT * FROM (select a from t -- all of them\n) X"},
        {"semicolon in a literal stays", "select ';' from t", "SELECT * FROM (select ';' from t) X"},
        {"semicolon before a comment", "select a from t; /* end */", "SELECT * FROM (select a from t /* end */) X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The opening and closing text come from the caller, so the function only prepares the
        // statement between them.
        EXPECT_EQ(wrapAsSubquery(c.sql, "SELECT * FROM (", ") X"), c.wrapped);
    }
}

TEST(SqlText, StatementSeparatorOutsideLiteralsAndComments)
{
    // In the E literal the backslash keeps the next quote from closing it, so the semicolon is
    // still inside. In the row with $x$ the first semicolon lies in the dollar-quoted body and the
    // second after it, and that second one alone makes the answer true, even with nothing
    // following.
    const struct {
        QString text;
        bool separates;
    } cases[] = {
        {"a = 1; delete from t", true}, {"a = ';'", false},     {"a = E'\\';'", false}, {"\"a;b\" = 1", false},
        {"a = 1 -- ;", false},          {"a /* ; */ = 1", false}, {"a = $$;$$", false},   {"a = $x$;$x$ ;", true},
        {"", false},
    };
    for (const auto& c : cases) {
        // These rows have no name, so the text itself labels a failure.
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(hasStatementSeparator(c.text), c.separates);
    }
}

} // namespace
