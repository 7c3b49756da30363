/*
 * Measures comments, literals and quoted names in SQL text and rewrites named parameters to `$n`
 * around them. Scanner measures the part that starts at one position, and nonCodeLength puts a
 * bounds check in front of it. parseSql and isEmptyStatement walk the text from its start by that
 * length: non-zero means step over the whole part, zero means look at one character. A position in
 * the middle of a literal would be read as code, so callers must arrive there by such a walk.
 */
#include "platform/db/sqlparser.h"

namespace skorv::db {
namespace {

bool isNameChar(QChar c) { return c == u'_' || c.isLetterOrNumber(); }

bool isIdentChar(QChar c) { return isNameChar(c) || c == u'$'; }

// Reads the comment, literal or quoted part that starts at one position.
class Scanner {
public:
    // Keeps a reference to the text, so the scanner must not outlive it; `at` must be a valid
    // index, since skippableLength reads it unchecked.
    Scanner(const QString& sql, int at) : s_(sql), i_(at) {}

    int skippableLength() const
    {
        const QChar c = s_[i_];
        // At the last character this is a null QChar, which fails the two-character tests below
        // without a bounds check in each.
        const QChar next = i_ + 1 < s_.size() ? s_[i_ + 1] : QChar();
        if (c == u'-' && next == u'-') {
            // The server ends a line comment at a carriage return too.
            int fim = i_ + 2;
            while (fim < s_.size() && s_[fim] != u'\n' && s_[fim] != u'\r')
                ++fim;
            // The line break itself is not counted and stays code, a blank between what comes
            // before and after the comment.
            return fim - i_;
        }
        if (c == u'/' && next == u'*')
            return blockCommentLength();
        if (c == u'\'')
            return quotedLength(i_, u'\'', false);
        // The E counts as a prefix only where a word could start; in `name'x'` the e ends a name
        // and the literal is a plain one. The length is still counted from the E, so `E'a'` gives
        // 4.
        if ((c == u'e' || c == u'E') && next == u'\'' && !(i_ > 0 && isIdentChar(s_[i_ - 1])))
            return quotedLength(i_ + 1, u'\'', true);
        if (c == u'"')
            return quotedLength(i_, u'"', false);
        // Inside a word such as `a$b$c` the dollar belongs to the name and opens no quoted body.
        if (c == u'$' && !(i_ > 0 && isIdentChar(s_[i_ - 1])))
            return dollarQuotedLength();
        return 0;
    }

private:
    // Block comments nest on the server, so they do here too.
    int blockCommentLength() const
    {
        int depth = 0;
        int j = i_;
        while (j < s_.size()) {
            if (s_[j] == u'/' && j + 1 < s_.size() && s_[j + 1] == u'*') {
                ++depth;
                j += 2;
            } else if (s_[j] == u'*' && j + 1 < s_.size() && s_[j + 1] == u'/') {
                --depth;
                j += 2;
                if (depth == 0)
                    return j - i_;
            } else {
                ++j;
            }
        }
        // Unclosed: the rest of the text belongs to the comment.
        return s_.size() - i_;
    }

    // A quote doubled inside the literal stands for itself; with backslash
    // escapes (E'...') a backslash also protects the next character.
    int quotedLength(int start, QChar quote, bool backslashEscapes) const
    {
        int j = start + 1;
        while (j < s_.size()) {
            if (backslashEscapes && s_[j] == u'\\') {
                // May step past the end when the backslash is the last character; the loop then
                // stops and the rest of the text counts as the literal.
                j += 2;
                continue;
            }
            if (s_[j] == quote) {
                if (j + 1 < s_.size() && s_[j + 1] == quote) {
                    j += 2;
                    continue;
                }
                return j + 1 - i_;
            }
            ++j;
        }
        return s_.size() - i_;
    }

    int dollarQuotedLength() const
    {
        // An empty tag (`$$`) skips the name check. A digit after the dollar, as in `$1`, means a
        // positional parameter, so 0 is returned and it stays code.
        int j = i_ + 1;
        if (j < s_.size() && s_[j] != u'$') {
            if (!(s_[j] == u'_' || s_[j].isLetter()))
                return 0;
            while (j < s_.size() && isNameChar(s_[j]))
                ++j;
            if (j >= s_.size() || s_[j] != u'$')
                return 0;
        }
        // The tag includes both dollars and the same text must close the body: `$f$ x $f$` has tag
        // `$f$`, closes at 6 and gives 6 + 3 = 9.
        const QString tag = s_.mid(i_, j + 1 - i_);
        const int close = s_.indexOf(tag, j + 1);
        return close < 0 ? s_.size() - i_ : close + tag.size() - i_;
    }

    const QString& s_;
    int i_;
};

} // namespace

int nonCodeLength(const QString& sql, int pos)
{
    return pos < 0 || pos >= sql.size() ? 0 : Scanner(sql, pos).skippableLength();
}

ParsedSql parseSql(const QString& sql)
{
    ParsedSql out;
    out.text.reserve(sql.size());
    // Lower-case keys, index for index with out.names: `a = :X or b = :x` becomes `a = $1 or b =
    // $1`, with the one name X.
    QStringList lowerNames;
    int at = 0;
    while (at < sql.size()) {
        if (const int skip = nonCodeLength(sql, at)) {
            out.text += QStringView(sql).mid(at, skip);
            at += skip;
            continue;
        }
        const QChar c = sql[at];
        if (c != u':') {
            out.text += c;
            ++at;
            continue;
        }
        // Tested before the name, or `::int` would yield a parameter called int. A cast the server
        // should see as `::` is therefore written with four colons.
        if (at + 1 < sql.size() && sql[at + 1] == u':') {
            out.text += u':';
            at += 2;
            continue;
        }
        int end = at + 1;
        while (end < sql.size() && isNameChar(sql[end]))
            ++end;
        if (end == at + 1) {
            out.text += c;
            ++at;
            continue;
        }
        const QString name = sql.mid(at + 1, end - at - 1);
        const QString key = name.toLower();
        int index = lowerNames.indexOf(key);
        if (index < 0) {
            index = lowerNames.size();
            lowerNames << key;
            out.names << name;
        }
        out.text += u'$';
        out.text += QString::number(index + 1);
        at = end;
    }
    return out;
}

QStringList parameterNames(const QString& sql) { return parseSql(sql).names; }

bool isEmptyStatement(const QString& sql)
{
    for (int at = 0; at < sql.size();) {
        const int skip = nonCodeLength(sql, at);
        const QChar c = sql[at];
        // Both comment forms begin with `-` or `/`; a part beginning otherwise is a literal or
        // quoted name, which is content.
        if (skip && !(c == u'-' || c == u'/'))
            return false;
        if (skip) {
            at += skip;
            continue;
        }
        if (!c.isSpace() && c != u';')
            return false;
        ++at;
    }
    return true;
}

} // namespace skorv::db
