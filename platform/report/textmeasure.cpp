/*
 * Measures and breaks text against a fixed 1200 dpi image instead of the output device. The public
 * methods take their font from font(), work in reference pixels and convert from or to
 * millimetres. Measuring and wrapping have to share that font and device, or a text measured as
 * fitting could still be broken.
 */
#include "platform/report/textmeasure.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QTextLayout>

namespace skorv::report {

namespace {

constexpr double ReferenceDpi = 1200.0;
constexpr double MmPerInch = 25.4;

// A paint device that only carries the reference resolution.
const QPaintDevice& reference()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        // The image takes whole dots per metre: 1200 / 25.4 * 1000 = 47244.09, rounded to 47244.
        const int dpm = int(ReferenceDpi / MmPerInch * 1000.0 + 0.5);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        return image;
    }();
    return device;
}

double toMm(double referencePixels)
{
    return referencePixels * MmPerInch / ReferenceDpi;
}

double toPixels(double mm)
{
    return mm * ReferenceDpi / MmPerInch;
}

} // namespace

QFont TextMeasure::font(const TextStyle& style)
{
    QFont f(style.family.isEmpty() ? DefaultFontFamily : style.family);
    // Qt accepts only point sizes above zero, so any other value becomes 10.
    f.setPointSizeF(style.pointSize > 0 ? style.pointSize : 10.0);
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setUnderline(style.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

double TextMeasure::width(const TextStyle& style, const QString& text)
{
    const QFontMetricsF metrics(font(style), &reference());
    return toMm(metrics.horizontalAdvance(text));
}

double TextMeasure::lineHeight(const TextStyle& style)
{
    const QFontMetricsF metrics(font(style), &reference());
    return toMm(metrics.lineSpacing());
}

QStringList TextMeasure::wrap(const TextStyle& style, const QString& text, double widthMm)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    // CR LF is tried first; otherwise it would count as two breaks and add an empty line.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    const QFont f = font(style);
    const double widthPx = toPixels(widthMm);
    for (const QString& paragraph : text.split(breaks)) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, f, &reference());
        QTextOption option;
        // A single word wider than the line is broken inside the word.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the line's start and length are read, since it decides
            // where the line ends.
            line.setLineWidth(widthPx);
            QString shown = paragraph.mid(line.textStart(), line.textLength());
            // The length includes the blanks at the break, so they are cut, as are blanks typed at
            // the end of a paragraph.
            while (!shown.isEmpty() && shown.back().isSpace())
                shown.chop(1);
            lines << shown;
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace skorv::report
