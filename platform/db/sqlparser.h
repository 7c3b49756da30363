#pragma once

#include <QString>
#include <QStringList>

/// Named parameters of SQL text. Statements carry `:name` (or `:1`, `:OLD_X`)
/// markers; the server takes positional `$n` parameters, so the text is
/// rewritten before it is sent and values are bound, never spliced in.
namespace skorv::db {

struct ParsedSql {
    /// The statement with each parameter replaced by `$n` and `::` by `:`.
    QString text;
    /// Distinct parameter names in order of first appearance: `$1` is names[0].
    /// A name repeated in another letter case is the same parameter.
    QStringList names;
};

/// Rewrites `sql` for the server. A parameter is a colon followed by letters,
/// digits or underscores. A doubled colon stands for one literal colon. Nothing
/// inside `--` or `/* */` comments, '...' or E'...' literals, "..." identifiers
/// or $tag$...$tag$ bodies is a parameter; those parts are copied unchanged.
/// A colon followed by anything else (`:=`, a blank) is copied as it stands.
ParsedSql parseSql(const QString& sql);

/// Parameter names of `sql`, as parseSql finds them.
QStringList parameterNames(const QString& sql);

/// Length of the comment (`--`, `/* */`, nested), literal ('...', E'...',
/// $tag$...$tag$) or quoted name ("...") that starts at `pos`, or 0 when the
/// text there is code. The one reading of SQL text that the data layer's
/// parameter parsing and statement rewriting share.
int nonCodeLength(const QString& sql, int pos);

/// True when `sql` holds nothing but blanks, comments and semicolons.
bool isEmptyStatement(const QString& sql);

} // namespace skorv::db
