#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

/// Rewriting of statement texts: the criterion and ordering that screens put
/// after their marker comments, a statement's own WHERE and ORDER BY, a
/// statement wrapped as a subquery, and named optional blocks. Everything
/// reads the text the way the server does (nonCodeLength of sqlparser.h), so
/// a keyword or marker inside a literal, a comment or a subquery is not taken
/// for the statement's own.
namespace skorv::db::sqltext {

/// One stretch of statement text.
struct Token {
    enum class Kind { Word, Symbol, Blank, Comment, Literal };
    Kind kind;
    int start;
    int length;
    /// Parentheses open around the token; 0 is the statement's own level.
    int depth;
};

/// The text cut into words (letters, digits, `_`, `$`), single symbols, runs
/// of blanks, comments and literals (quoted names included).
QVector<Token> tokenize(const QString& sql);

/// The comment after which a screen keeps its variable criterion.
const QString& whereMarker();
/// The comment after which a screen keeps its variable ordering.
const QString& orderByMarker();

/// Where a keyword stands: from its first letter to just after its last.
struct Span {
    int start = -1;
    int end = -1;
    bool found() const { return start >= 0; }
};

/// The first (or last) `keyword` ("WHERE", "ORDER BY") of the statement's own
/// level: whole words, any letter case, any blanks or comments between its words.
Span findKeyword(const QString& sql, const QString& keyword, bool last = false);

/// A statement cut at its own first WHERE and its own ORDER BY: the text
/// before them, the text after WHERE up to ORDER BY, and the text after ORDER BY.
struct Clauses {
    QString head;
    QString where;
    QString orderBy;
    bool hasWhere = false;
    bool hasOrderBy = false;
};
Clauses splitClauses(const QString& sql);

/// Position of the last `marker` comment of the statement's own level; -1 when none.
int lastMarker(const QString& sql, const QString& marker);
/// Index of the line that holds the last `marker` comment of the
/// statement's own level (`lines` joined by line breaks); -1 when none.
int lastMarkerLine(const QStringList& lines, const QString& marker);

/// The criterion lines (from the last WHERE marker up to the ORDER BY
/// marker, or to the end) give way to the WHERE marker and `condition`.
/// Without a WHERE marker both go before the ORDER BY marker, or at the end.
/// Here and in replaceOrderBy a marker on the first line counts as none:
/// that line holds the statement, which no rewriting may cut.
QStringList replaceWhere(const QStringList& lines, const QString& condition);
/// Everything from the last ORDER BY marker on gives way to the marker and
/// `orderBy`. Without that marker the WHERE marker, the ORDER BY marker and
/// `orderBy` are appended.
QStringList replaceOrderBy(const QStringList& lines, const QString& orderBy);

/// `sql` without a final semicolon (one ending the statement, outside
/// literals and comments); anything else unchanged.
QString withoutFinalSemicolon(const QString& sql);
/// `head` + `sql` + `tail`, where `sql` loses a final semicolon and gets a
/// line break when it ends inside a line comment, so that the tail stays code.
QString wrapAsSubquery(const QString& sql, const QString& head, const QString& tail);

/// Whether `text` holds a semicolon outside literals and comments, i.e.
/// could end one statement and start another.
bool hasStatementSeparator(const QString& text);

/// Switches the named optional blocks. Enabled form: "/*" name "(I)*/" ...
/// "/*" name "(F)*/"; disabled form: "/*" name "(R)" ... name "(R)*/", the
/// whole block one comment, with every colon inside it doubled so that it
/// holds no parameter. For each name in order, every block of that name is
/// switched (an end marker counts only after its start marker); a block
/// already in the requested form is left alone. Markers are found wherever
/// they stand, so a block nested in a disabled one switches too.
QString switchOptionalBlocks(const QString& sql, const QStringList& names, bool enable);

} // namespace skorv::db::sqltext
