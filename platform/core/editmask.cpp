/*
 * Translates an edit mask into a Qt input mask plus a map of its display positions, then uses the
 * map to convert between shown and stored text. parse enters the literal itself, or a null
 * character for an input position; case switches and the fill direction take no place on screen
 * and add no entry. stored and format walk the map by position, so both depend on one entry for
 * each visible character.
 */
#include "platform/core/editmask.h"

namespace skorv::fmt {
namespace {

// Characters that an input mask of Qt reads as commands and must escape
// when the original mask means them as literals.
bool isQtMeta(QChar c)
{
    static const QString meta = QStringLiteral("AaNnXx90Dd#HhBb><!\\;[]{}");
    return meta.contains(c);
}

// Where the ";save;blank" sections start: the first unescaped ';' among the
// last four characters, the way the original platform's mask routines find it.
qsizetype sectionsAt(const QString& mask)
{
    // A mask shorter than four characters has no sections: "9;0" is all body.
    const qsizetype tail = mask.size() >= 4 ? mask.size() - 4 : mask.size();
    for (qsizetype i = tail; i < mask.size(); ++i) {
        // After one backslash the semicolon is a literal; after two, the first escapes the second
        // and the semicolon separates again.
        const bool escaped = i > 0 && mask[i - 1] == u'\\' && !(i > 1 && mask[i - 2] == u'\\');
        if (mask[i] == u';' && !escaped)
            return i;
    }
    return mask.size();
}

} // namespace

EditMask EditMask::parse(const QString& mask)
{
    EditMask m;
    if (mask.isEmpty())
        return m;
    const qsizetype body = sectionsAt(mask);
    if (body < mask.size()) {
        const QString rest = mask.mid(body + 1);
        const qsizetype semi = rest.indexOf(u';');
        // Only an exact "0" drops the literals; an empty section keeps them.
        m.saveLiterals = (semi < 0 ? rest : rest.left(semi)) != QStringLiteral("0");
        if (semi >= 0 && semi + 1 < rest.size()) {
            m.blank = rest[semi + 1];
            m.namedBlank = true;
        }
    }

    QString out;
    for (qsizetype i = 0; i < body; ++i) {
        const QChar c = mask[i];
        QChar q;
        bool input = true;
        switch (c.unicode()) {
        case '!': m.fillFromRight = true; continue;
        case '>':
            // The pair "<>" reversed, a ">" directly followed by "<", ends case conversion, which
            // Qt writes as "!".
            if (i + 1 < body && mask[i + 1] == u'<') {
                out += u'!';
                ++i;
            } else {
                out += u'>';
            }
            continue;
        case '<': out += u'<'; continue;
        case 'L': q = u'A'; break;
        case 'l': q = u'a'; break;
        case 'A': q = u'N'; break;
        case 'a': q = u'n'; break;
        case 'C': q = u'X'; break;
        case 'c': q = u'x'; break;
        // The digit codes trade places: Qt demands a digit at 9 and lets 0 stay blank, the reverse
        // of this notation.
        case '0': q = u'9'; break;
        case '9': q = u'0'; break;
        case '#': q = u'#'; break;
        case '\\':
            // A backslash ending the mask stands for itself.
            input = false;
            q = i + 1 < body ? mask[++i] : c;
            break;
        default: input = false; q = c; break;
        }
        if (input) {
            out += q;
            m.literals += QChar();
        } else {
            if (isQtMeta(q))
                out += u'\\';
            out += q;
            m.literals += q;
        }
    }
    // "!99/99/9999;1;_" ends as "00/00/0000;_", with literals at positions 2 and 5.
    m.qtMask = out + u';' + m.blank;
    return m;
}

QString EditMask::stored(const QString& displayed) const
{
    if (literals.isEmpty())
        return displayed;
    QString out;
    for (qsizetype i = 0; i < displayed.size(); ++i) {
        const bool literal = i < literals.size() && !literals[i].isNull();
        if (literal && !saveLiterals)
            continue;
        // Only a blank at an input position becomes a space; a literal that equals the blank
        // character is kept.
        out += displayed[i] == blank && !literal ? QChar(u' ') : displayed[i];
    }
    // Inner gaps stay so that later characters keep their place: "12/__/____" is stored as "12/
    // /" when literals are saved.
    while (out.endsWith(u' '))
        out.chop(1);
    return out;
}

QString EditMask::format(const QString& value) const
{
    const QChar shownBlank = namedBlank ? blank : QChar(u' ');
    QString result;
    if (saveLiterals) {
        qsizetype t = 0;
        for (const QChar lit : literals) {
            if (!lit.isNull()) {
                // Skipping a matching literal lets "03012024" and "03/01/2024" both show as
                // 03/01/2024.
                if (t < value.size() && value[t] == lit)
                    ++t;
                result += lit;
            } else {
                result += t < value.size() ? value[t++] : shownBlank;
            }
        }
        return result;
    }
    result = value;
    if (!fillFromRight) {
        // Each pass leaves the text longer than offset, so the next insert cannot fall past its
        // end. "12345" under "999-999;0;_" gives "123-45_".
        qsizetype offset = 0;
        for (const QChar lit : literals) {
            if (!lit.isNull())
                result.insert(offset, lit);
            else if (offset >= result.size())
                result += shownBlank;
            ++offset;
        }
    } else {
        // Here offset counts the characters still to be placed, so inserting a literal leaves it
        // unchanged. "12345" under "!999-999;0;_" gives "_12-345".
        qsizetype offset = result.size();
        for (qsizetype i = literals.size() - 1; i >= 0; --i) {
            if (!literals[i].isNull())
                result.insert(offset, literals[i]);
            else if (offset < 1)
                result.prepend(shownBlank);
            else
                --offset;
        }
    }
    return result;
}

} // namespace skorv::fmt
