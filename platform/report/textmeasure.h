#pragma once

#include "platform/report/pagemodel.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace skorv::report {

/// Font used when an element names none: installed everywhere the system runs,
/// so a report breaks its lines the same on every machine.
inline const QString DefaultFontFamily = QStringLiteral("DejaVu Sans");

/// Measures text in millimetres on a fixed high-resolution reference, so that
/// layout does not depend on the screen or printer the pages end up on.
/// Needs a QGuiApplication.
class TextMeasure {
public:
    /// The font for a style at its point size (hinting off: the same advances
    /// at every resolution).
    static QFont font(const TextStyle& style);

    static double width(const TextStyle& style, const QString& text);
    /// Distance from one line to the next.
    static double lineHeight(const TextStyle& style);

    /// Breaks `text` into lines no wider than `widthMm`, at blanks where
    /// possible. Line breaks in the text (CR, LF or CR LF) are kept; an empty
    /// text gives no lines.
    static QStringList wrap(const TextStyle& style, const QString& text, double widthMm);
};

} // namespace skorv::report
