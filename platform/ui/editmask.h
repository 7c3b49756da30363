#pragma once

#include <QString>

namespace skorv::ui {

/// An edit mask in the original notation ("!99/99/9999;1;_": mask, whether
/// the literals are stored with the value, blank character) read for Qt.
struct EditMask {
    QString qtMask;          ///< the same mask as a QLineEdit input mask (with ";blank")
    bool saveLiterals = true;
    QChar blank = u'_';
    QString literals;        ///< per display position: the literal, or a null char for input

    static EditMask parse(const QString& mask);
    /// The value to store for a displayed text: literals dropped when the
    /// mask does not save them, blanks turned into spaces, trailing spaces cut.
    QString stored(const QString& displayed) const;
};

} // namespace skorv::ui
