#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace skorv::report {

class Band;

/// One column of a report: a bold head over the value of a field.
struct BandColumn {
    BandColumn() = default;
    /// The head takes the value's alignment.
    BandColumn(QString caption, QString field, double left, double width, Qt::Alignment alignment = Qt::AlignLeft,
               bool wrap = false)
        : caption(std::move(caption)), field(std::move(field)), left(left), width(width), alignment(alignment),
          headAlignment(alignment), wrap(wrap)
    {
    }

    QString caption;
    QString field;
    double left = 0;  ///< millimetres from the band's left edge
    double width = 0; ///< millimetres
    Qt::Alignment alignment = Qt::AlignLeft;     ///< of the value
    Qt::Alignment headAlignment = Qt::AlignLeft; ///< of the head
    /// The value wraps at the column's width and stretches its band downwards.
    bool wrap = false;
    QString displayFormat; ///< picture for numbers; empty for the data set's text
};

/// How a table of columns is put on its two bands.
struct BandColumnStyle {
    double fontSize = 0; ///< points; 0 for the elements' default
    /// A rule under the heads.
    bool rule = true;
    /// Element names: the head is headPrefix + field, the value valuePrefix + field.
    QString headPrefix = QStringLiteral("Head_");
    QString valuePrefix;
};

/// Adds a table of columns: each head to `heads` (a band of their own that
/// prints above the rows, usually the column header) and each value to
/// `values` (the detail band), one line high in the style's font, and sizes
/// both bands. The rule runs under the heads to the last column's right edge.
void addBandColumns(Band& heads, Band& values, const QList<BandColumn>& columns, const BandColumnStyle& style = {});

} // namespace skorv::report
