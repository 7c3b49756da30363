/*
 * Cuts statement text into tokens and uses them to find or rewrite a statement's own clauses,
 * marked parts and final semicolon. Tokens hold positions rather than text, so they fit just the
 * string they were made from and must be made again after an edit. Parenthesis depth tells the
 * statement's own level from subqueries. The line-based functions join their lines, look up the
 * marker's position and turn it back into a line index. switchOptionalBlocks alone searches the
 * raw text, because a disabled block is a single comment to the tokenizer.
 */
#include "platform/db/sqltext.h"

#include "platform/db/sqlparser.h"

#include <algorithm>

namespace skorv::db::sqltext {
namespace {

bool isWordChar(QChar c) { return c == u'_' || c == u'$' || c.isLetterOrNumber(); }

QStringView textOf(const QString& sql, const Token& t) { return QStringView(sql).mid(t.start, t.length); }

bool isLineComment(const QString& sql, const Token& t)
{
    return t.kind == Token::Kind::Comment && textOf(sql, t).startsWith(u"--");
}

// The last token that the server reads as code; nullptr when there is none.
const Token* lastCodeToken(const QVector<Token>& tokens)
{
    // The pointer leads into `tokens`, so the caller must keep that vector alive and unchanged
    // while using it.
    for (auto it = tokens.rbegin(); it != tokens.rend(); ++it)
        if (it->kind != Token::Kind::Blank && it->kind != Token::Kind::Comment)
            return &*it;
    return nullptr;
}

int lineOf(const QStringList& lines, int position)
{
    int line = 0;
    for (int end = 0; line < lines.size(); ++line) {
        end += int(lines[line].size()) + 1;
        if (position < end)
            break;
    }
    return line;
}

// The line of a marker that starts a part of its own; a marker on the first
// line shares it with the statement, which no rewriting may cut.
int partLine(const QStringList& lines, const QString& marker)
{
    const int line = lastMarkerLine(lines, marker);
    return line > 0 ? line : -1;
}

} // namespace

QVector<Token> tokenize(const QString& sql)
{
    QVector<Token> out;
    int depth = 0;
    const int n = int(sql.size());
    for (int i = 0; i < n;) {
        if (const int skip = nonCodeLength(sql, i)) {
            // Told by the first character: the two comment forms begin with `-` or `/`, the
            // literals and quoted names with a quote, an E or a dollar.
            const bool comment = sql[i] == u'-' || sql[i] == u'/';
            out.append({comment ? Token::Kind::Comment : Token::Kind::Literal, i, skip, depth});
            i += skip;
            continue;
        }
        const QChar c = sql[i];
        int j = i + 1;
        Token::Kind kind = Token::Kind::Symbol;
        if (c.isSpace()) {
            kind = Token::Kind::Blank;
            while (j < n && sql[j].isSpace())
                ++j;
        } else if (isWordChar(c)) {
            kind = Token::Kind::Word;
            while (j < n && isWordChar(sql[j]) && nonCodeLength(sql, j) == 0)
                ++j;
        } else if (c == u')') {
            // Lowered before the token is stored, while `(` raises it after, so both parentheses
            // carry the outer depth: in `a(b)` the depths are 0, 0, 1, 0. A stray `)` cannot take
            // it below 0.
            depth = std::max(0, depth - 1);
        }
        out.append({kind, i, j - i, depth});
        if (c == u'(')
            ++depth;
        i = j;
    }
    return out;
}

const QString& whereMarker()
{
    static const QString marker = QStringLiteral("/* Clausula WHERE */");
    return marker;
}

const QString& orderByMarker()
{
    static const QString marker = QStringLiteral("/* Clausula ORDER BY */");
    return marker;
}

// Tries a match from every token. Blanks and comments are passed over only once the first word has
// matched, so the span starts on a word, and it ends on one because the loop stops right after the
// last match. Not found gives a span whose start is -1.
Span findKeyword(const QString& sql, const QString& keyword, bool last)
{
    const QStringList words = keyword.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    const QVector<Token> tokens = tokenize(sql);
    Span found;
    for (int i = 0; i < tokens.size(); ++i) {
        int k = i;
        int matched = 0;
        while (k < tokens.size() && matched < words.size()) {
            const Token& t = tokens[k];
            if (matched > 0 && (t.kind == Token::Kind::Blank || t.kind == Token::Kind::Comment)) {
                ++k;
                continue;
            }
            if (t.kind != Token::Kind::Word || t.depth != 0
                || textOf(sql, t).compare(words[matched], Qt::CaseInsensitive) != 0)
                break;
            ++matched;
            ++k;
        }
        if (matched < words.size())
            continue;
        found = {tokens[i].start, tokens[k - 1].start + tokens[k - 1].length};
        // With `last` the scan goes on and a later match replaces this one.
        if (!last)
            break;
    }
    return found;
}

Clauses splitClauses(const QString& sql)
{
    Clauses out;
    Span where = findKeyword(sql, QStringLiteral("WHERE"));
    const Span order = findKeyword(sql, QStringLiteral("ORDER BY"), true);
    // A WHERE after the last ORDER BY is not treated as the clause; dropping it also keeps the
    // length passed to mid below from going negative.
    if (where.found() && order.found() && where.start > order.start)
        where = {};
    const int orderAt = order.found() ? order.start : int(sql.size());
    out.hasWhere = where.found();
    out.hasOrderBy = order.found();
    // The keywords themselves go to no part: `SELECT a FROM t WHERE b = 1 ORDER BY a` gives
    // `SELECT a FROM t `, ` b = 1 ` and ` a`, blanks kept. A caller that joins them again must put
    // the keywords back.
    out.head = sql.left(where.found() ? where.start : orderAt);
    if (where.found())
        out.where = sql.mid(where.end, orderAt - where.end);
    if (order.found())
        out.orderBy = sql.mid(order.end);
    return out;
}

int lastMarker(const QString& sql, const QString& marker)
{
    int at = -1;
    // The comment must equal the marker exactly, letter case and inner blanks included.
    for (const Token& t : tokenize(sql))
        if (t.kind == Token::Kind::Comment && t.depth == 0 && textOf(sql, t) == marker)
            at = t.start;
    return at;
}

int lastMarkerLine(const QStringList& lines, const QString& marker)
{
    const int at = lastMarker(lines.join(u'\n'), marker);
    return at < 0 ? -1 : lineOf(lines, at);
}

QStringList replaceWhere(const QStringList& lines, const QString& condition)
{
    QStringList out = lines;
    // Both indexes are taken before the list changes; erasing first would shift the ORDER BY line.
    const int order = partLine(out, orderByMarker());
    int where = partLine(out, whereMarker());
    if (where < 0) {
        where = order >= 0 ? order : int(out.size());
    } else {
        const int end = order > where ? order : int(out.size());
        out.erase(out.begin() + where, out.begin() + end);
    }
    // Both inserts use the same index, so the marker, inserted second, lands above the condition.
    out.insert(where, condition);
    out.insert(where, whereMarker());
    return out;
}

QStringList replaceOrderBy(const QStringList& lines, const QString& orderBy)
{
    const int order = partLine(lines, orderByMarker());
    QStringList out = order >= 0 ? lines.mid(0, order) : lines;
    // Adding the WHERE marker as well gives a later replaceWhere its place ahead of the ordering.
    if (order < 0)
        out << whereMarker();
    out << orderByMarker() << orderBy;
    return out;
}

QString withoutFinalSemicolon(const QString& sql)
{
    QString out = sql;
    // Repeats until the last code token is something else, so `SELECT 1;;` loses both semicolons.
    // Blanks and comments after them stay. Tokens are made anew on each pass because the removal
    // shifts positions.
    for (;;) {
        const QVector<Token> tokens = tokenize(out);
        const Token* last = lastCodeToken(tokens);
        if (!last || last->kind != Token::Kind::Symbol || out[last->start] != u';')
            return out;
        out.remove(last->start, 1);
    }
}

QString wrapAsSubquery(const QString& sql, const QString& head, const QString& tail)
{
    QString body = withoutFinalSemicolon(sql);
    const QVector<Token> tokens = tokenize(body);
    // Checked after the semicolon is gone. A comment already followed by a line break has a blank
    // as its last token and needs no more.
    if (!tokens.isEmpty() && isLineComment(body, tokens.last()))
        body += u'\n';
    return head + body + tail;
}

bool hasStatementSeparator(const QString& text)
{
    const QVector<Token> tokens = tokenize(text);
    // Depth is not looked at, so a semicolon within parentheses counts too.
    return std::any_of(tokens.begin(), tokens.end(), [&](const Token& t) {
        return t.kind == Token::Kind::Symbol && text[t.start] == u';';
    });
}

QString switchOptionalBlocks(const QString& sql, const QStringList& names, bool enable)
{
    QString text = sql;
    for (const QString& name : names) {
        const QString disabledStart = QStringLiteral("/*") + name + QStringLiteral("(R)");
        const QString disabledEnd = name + QStringLiteral("(R)*/");
        const QString enabledStart = QStringLiteral("/*") + name + QStringLiteral("(I)*/");
        const QString enabledEnd = QStringLiteral("/*") + name + QStringLiteral("(F)*/");
        const QString& start = enable ? disabledStart : enabledStart;
        const QString& end = enable ? disabledEnd : enabledEnd;
        const QString& newStart = enable ? enabledStart : disabledStart;
        const QString& newEnd = enable ? enabledEnd : disabledEnd;
        const QString colon = enable ? QStringLiteral("::") : QStringLiteral(":");
        const QString newColon = enable ? QStringLiteral(":") : QStringLiteral("::");
        // A switched block no longer holds the start marker, so searching from the beginning finds
        // the next one and the loop ends. A start without an end stops this name and leaves the
        // text as it is.
        for (;;) {
            const qsizetype at = text.indexOf(start);
            if (at < 0)
                break;
            const qsizetype endAt = text.indexOf(end, at + start.size());
            if (endAt < 0)
                break;
            const qsizetype after = endAt + end.size();
            QString block = text.mid(at, after - at);
            // Colons change one level at a time: `:A` becomes `::A` when disabled and `::::A` when
            // a block around it is disabled too. Enabling the outer block alone brings back `::A`,
            // right for the inner one still disabled.
            block.replace(start, newStart).replace(end, newEnd).replace(colon, newColon);
            text = text.left(at) + block + text.mid(after);
        }
    }
    return text;
}

} // namespace skorv::db::sqltext
