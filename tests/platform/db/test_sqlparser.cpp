/*
 * Checks with tables of input and expected result how colon parameters become numbered
 * placeholders, and when a statement text counts as holding nothing to run. Both functions under
 * test have to tell code from comments, literals and quoted names, so many rows hide a colon,
 * quote or semicolon in one of those. The checks work on strings alone and need no database.
 */
#include "platform/db/sqlparser.h"

#include <gtest/gtest.h>

using skorv::db::isEmptyStatement;
using skorv::db::parseSql;

namespace {

// The two expected halves belong together: $n in text stands for the entry n - 1 of names. A case
// whose parameters change needs both adjusted.
struct ParseCase {
    const char* name;
    QString sql;
    QString text;
    QStringList names;
};

TEST(ParseSql, RewritesParametersOutsideCommentsAndLiterals)
{
    // In the repeated-name row :Cod takes number 1, :COD matches it regardless of case and reuses
    // $1, and :x gets $2; names keeps the first spelling, Cod. A doubled colon shrinks to one only
    // in code, while literals and comments pass through unchanged. A colon that no name follows,
    // as in := or at the end, stays as it is.
    const ParseCase cases[] = {
        {"plain", "select * from t where a = :a", "select * from t where a = $1", {"a"}},
        {"repeated name in another case is one parameter",
         "where a = :Cod or b = :COD and c = :x", "where a = $1 or b = $1 and c = $2", {"Cod", "x"}},
        {"positional name", "where chave = :1", "where chave = $1", {"1"}},
        {"old and new value", "set id = :ID where id = :OLD_ID", "set id = $1 where id = $2", {"ID", "OLD_ID"}},
        {"doubled colon is one literal colon", "select a from t where b = c::d and e = :e",
         "select a from t where b = c:d and e = $1", {"e"}},
        {"colon inside a literal", "where a = ':x' and b = :y", "where a = ':x' and b = $1", {"y"}},
        {"doubled colon inside a literal stays", "select 'a::b', :y", "select 'a::b', $1", {"y"}},
        {"doubled quote inside a literal", "where a = 'it''s :x' and b = :y", "where a = 'it''s :x' and b = $1",
         {"y"}},
        {"backslash escape in E literal", "select E'it\\'s :x', :y", "select E'it\\'s :x', $1", {"y"}},
        {"quoted identifier", "select \"a:b\" from t where c = :c", "select \"a:b\" from t where c = $1", {"c"}},
        {"line comment", "select 1 -- :nope\n from t where a = :a", "select 1 -- :nope\n from t where a = $1",
         {"a"}},
        {"line comment ended by a carriage return", "select 1 -- :nope\r from t where a = :a",
         "select 1 -- :nope\r from t where a = $1", {"a"}},
        {"block comment", "/* :nope */ select :a", "/* :nope */ select $1", {"a"}},
        {"nested block comment", "/* a /* b */ :still */ select :a", "/* a /* b */ :still */ select $1", {"a"}},
        {"switched-off block keeps its doubled colons",
         "select 1 from t /*BLK(R) and x = ::x BLK(R)*/ where y = :y",
         "select 1 from t /*BLK(R) and x = ::x BLK(R)*/ where y = $1", {"y"}},
        {"dollar-quoted body", "select $$ :x $$, $f$ :z $f$, :y", "select $$ :x $$, $f$ :z $f$, $1", {"y"}},
        {"dollar inside a name is no dollar quote", "select a$b$ from t where c = :c",
         "select a$b$ from t where c = $1", {"c"}},
        {"assignment colon", "x := 1", "x := 1", {}},
        {"colon before a blank and at the end", "select a : b:", "select a : b:", {}},
        {"unterminated literal", "select ':x", "select ':x", {}},
        {"names across lines", "where a = :a\nand b = :b_2", "where a = $1\nand b = $2", {"a", "b_2"}},
        {"accented name", "where a = :descrição", "where a = $1", {"descrição"}},
        {"no parameters", "select sysdate() from dual", "select sysdate() from dual", {}},
    };
    for (const ParseCase& c : cases) {
        // The trace names the row in a failure message, and EXPECT lets the remaining rows run
        // after one fails.
        SCOPED_TRACE(c.name);
        const auto parsed = parseSql(c.sql);
        EXPECT_EQ(parsed.text, c.text);
        EXPECT_EQ(parsed.names, c.names);
    }
}

TEST(ParseSql, ParameterNamesFollowFirstAppearance)
{
    // :B repeats :b and adds no entry, so c comes third. The list is in order of appearance, not
    // of the alphabet.
    EXPECT_EQ(skorv::db::parameterNames("select :b, :a, :B, :c"), QStringList({"b", "a", "c"}));
}

TEST(IsEmptyStatement, OnlyBlanksCommentsAndSemicolons)
{
    // A lone literal, a quoted name or a stray x already counts as content: the question is
    // whether anything is left besides blanks, comments and semicolons, not whether it is valid
    // SQL.
    const struct {
        QString sql;
        bool empty;
    } cases[] = {
        {"", true},
        {"  \n\t ", true},
        {"-- nothing to write\n", true},
        {"/* Clausula WHERE */", true},
        {" ; ", true},
        {"/* a */ -- b\n ;\n", true},
        {"select 1", false},
        {"/* c */ x", false},
        {"'a'", false},
        {"\"id\"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        EXPECT_EQ(isEmptyStatement(c.sql), c.empty);
    }
}

} // namespace
