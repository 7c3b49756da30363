#include "platform/db/sqlparser.h"

namespace skorv::db {
namespace {

bool isNameChar(QChar c) { return c == u'_' || c.isLetterOrNumber(); }

bool isIdentChar(QChar c) { return isNameChar(c) || c == u'$'; }

// Walks SQL text and reports every stretch that the server reads as code
// (outside comments, literals and quoted identifiers). Both the parameter
// rewriting and the emptiness test share this one reading of the text.
class Scanner {
public:
    explicit Scanner(const QString& sql) : s_(sql) {}

    bool atEnd() const { return i_ >= s_.size(); }
    int pos() const { return i_; }

    // Length of a comment, literal or quoted part starting at the current
    // position, or 0 when the text here is code.
    int skippableLength() const
    {
        const QChar c = s_[i_];
        const QChar next = i_ + 1 < s_.size() ? s_[i_ + 1] : QChar();
        if (c == u'-' && next == u'-') {
            const int nl = s_.indexOf(u'\n', i_);
            return (nl < 0 ? s_.size() : nl) - i_;
        }
        if (c == u'/' && next == u'*')
            return blockCommentLength();
        if (c == u'\'')
            return quotedLength(i_, u'\'', false);
        if ((c == u'e' || c == u'E') && next == u'\'' && !(i_ > 0 && isIdentChar(s_[i_ - 1])))
            return quotedLength(i_ + 1, u'\'', true);
        if (c == u'"')
            return quotedLength(i_, u'"', false);
        if (c == u'$' && !(i_ > 0 && isIdentChar(s_[i_ - 1])))
            return dollarQuotedLength();
        return 0;
    }

    void advance(int n) { i_ += n; }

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
        return s_.size() - i_;
    }

    // A quote doubled inside the literal stands for itself; with backslash
    // escapes (E'...') a backslash also protects the next character.
    int quotedLength(int start, QChar quote, bool backslashEscapes) const
    {
        int j = start + 1;
        while (j < s_.size()) {
            if (backslashEscapes && s_[j] == u'\\') {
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
        int j = i_ + 1;
        if (j < s_.size() && s_[j] != u'$') {
            if (!(s_[j] == u'_' || s_[j].isLetter()))
                return 0;
            while (j < s_.size() && isNameChar(s_[j]))
                ++j;
            if (j >= s_.size() || s_[j] != u'$')
                return 0;
        }
        const QString tag = s_.mid(i_, j + 1 - i_);
        const int close = s_.indexOf(tag, j + 1);
        return close < 0 ? s_.size() - i_ : close + tag.size() - i_;
    }

    const QString& s_;
    int i_ = 0;
};

} // namespace

ParsedSql parseSql(const QString& sql)
{
    ParsedSql out;
    out.text.reserve(sql.size());
    QStringList lowerNames;
    Scanner sc(sql);
    while (!sc.atEnd()) {
        const int at = sc.pos();
        if (const int skip = sc.skippableLength()) {
            out.text += QStringView(sql).mid(at, skip);
            sc.advance(skip);
            continue;
        }
        const QChar c = sql[at];
        if (c != u':') {
            out.text += c;
            sc.advance(1);
            continue;
        }
        if (at + 1 < sql.size() && sql[at + 1] == u':') {
            out.text += u':';
            sc.advance(2);
            continue;
        }
        int end = at + 1;
        while (end < sql.size() && isNameChar(sql[end]))
            ++end;
        if (end == at + 1) {
            out.text += c;
            sc.advance(1);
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
        sc.advance(end - at);
    }
    return out;
}

QStringList parameterNames(const QString& sql) { return parseSql(sql).names; }

bool isEmptyStatement(const QString& sql)
{
    Scanner sc(sql);
    while (!sc.atEnd()) {
        const int at = sc.pos();
        const int skip = sc.skippableLength();
        const QChar c = sql[at];
        if (skip && !(c == u'-' || c == u'/'))
            return false;
        if (skip) {
            sc.advance(skip);
            continue;
        }
        if (!c.isSpace() && c != u';')
            return false;
        sc.advance(1);
    }
    return true;
}

} // namespace skorv::db
