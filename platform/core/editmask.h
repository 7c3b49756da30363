#pragma once

#include <QString>

namespace skorv::fmt {

/// An edit mask in the original notation ("!99/99/9999;1;_": mask, whether
/// the literals are stored with the value, blank character), read once for
/// the editors (as a Qt input mask), for the value they store and for the
/// text that grids, labels and reports show.
///
/// "#", "0", "9", "L", "l", "A", "a", "C", "c" are positions, "\" makes the
/// next character a literal, ">" and "<" switch the case in editors, "!"
/// fills a shown text from the right, other characters are literals. The
/// sections ";save;blank" are read from the last four characters.
struct EditMask {
    QString qtMask;          ///< the same mask as a QLineEdit input mask (with ";blank")
    bool saveLiterals = true;
    QChar blank = u'_';      ///< the editors' blank: the mask's own, else '_'
    bool namedBlank = false; ///< whether the mask names its blank
    bool fillFromRight = false;
    QString literals;        ///< per display position: the literal, or a null char for input

    static EditMask parse(const QString& mask);
    /// The value to store for a displayed text: literals dropped when the
    /// mask does not save them, blanks turned into spaces, trailing spaces cut.
    QString stored(const QString& displayed) const;
    /// A stored value shown through the mask. Without literals in the value
    /// they are inserted (from the right under "!"); with them, the value is
    /// laid over the mask as it stands, a character equal to the literal at
    /// its place taken as that literal. Positions the value does not reach
    /// show the mask's blank, or a space when it names none; a longer value
    /// keeps its tail.
    QString format(const QString& value) const;
};

} // namespace skorv::fmt
