/*
 * Translates an edit mask into a QLineEdit input mask and turns displayed text back into the value
 * to store. Parsing first splits off the save flag and blank, then converts the body one character
 * at a time, recording in literals what each display position holds. stored() relies on that
 * record to tell typed characters from fixed ones.
 */
#include "platform/ui/editmask.h"

#include <QStringList>

namespace skorv::ui {
namespace {

// Characters that an input mask of Qt reads as commands and must escape
// when the original mask means them as literals.
bool isQtMeta(QChar c)
{
    static const QString meta = QStringLiteral("AaNnXx90Dd#HhBb><!\\;[]{}");
    return meta.contains(c);
}

} // namespace

EditMask EditMask::parse(const QString& mask)
{
    EditMask m;
    if (mask.isEmpty())
        return m;
    // Split on unescaped ';' into mask, save flag and blank.
    QStringList parts;
    QString cur;
    for (int i = 0; i < mask.size(); ++i) {
        // An escaped pair is copied with its backslash, so "\;" does not split here and the second
        // loop still sees a literal.
        if (mask[i] == u'\\' && i + 1 < mask.size()) {
            cur += mask[i];
            cur += mask[++i];
        } else if (mask[i] == u';' && parts.size() < 2) {
            parts << cur;
            cur.clear();
        } else {
            cur += mask[i];
        }
    }
    parts << cur;
    const QString body = parts.value(0);
    if (parts.size() > 1 && !parts[1].isEmpty())
        m.saveLiterals = parts[1] != QStringLiteral("0");
    if (parts.size() > 2 && !parts[2].isEmpty())
        m.blank = parts[2][0];

    QString out;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        QChar q;
        bool input = true;
        switch (c.unicode()) {
        case '!': continue;
        case '>':
            // "<>" as a pair, in the order '>' then '<', ends case conversion, which Qt writes as
            // '!'.
            if (i + 1 < body.size() && body[i + 1] == u'<') {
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
        // The digits swap: Qt requires a digit at '9' and leaves it optional at '0'.
        case '0': q = u'9'; break;
        case '9': q = u'0'; break;
        case '#': q = u'#'; break;
        case '\\':
            input = false;
            if (i + 1 < body.size())
                q = body[++i];
            break;
        default: input = false; q = c; break;
        }
        if (q.isNull())
            continue;
        if (input) {
            out += q;
            // One entry per display position; case commands add none, or stored() would test the
            // wrong positions.
            m.literals += QChar();
        } else {
            if (isQtMeta(q))
                out += u'\\';
            out += q;
            m.literals += q;
        }
    }
    // "!99/99/9999;1;_" gives "00/00/0000;_", with '/' in literals at positions 2 and 5.
    m.qtMask = out + u';' + m.blank;
    return m;
}

QString EditMask::stored(const QString& displayed) const
{
    if (literals.isEmpty())
        return displayed;
    QString out;
    for (int i = 0; i < displayed.size(); ++i) {
        const bool literal = i < literals.size() && !literals[i].isNull();
        // Without saved literals, "12/05/2024" under that mask is stored as "12052024".
        if (literal && !saveLiterals)
            continue;
        out += displayed[i] == blank && !literal ? QChar(u' ') : displayed[i];
    }
    while (out.endsWith(u' '))
        out.chop(1);
    return out;
}

} // namespace skorv::ui
