/*
 * Turns fixed lines or a field's text into one drawn text item per printed line. layout() picks
 * the text, breaks it into lines, cuts them to the height unless the memo stretches, and stacks
 * them by line height.
 */
#include "platform/report/memo.h"

#include "platform/report/fieldvalue.h"
#include "platform/report/pipeline.h"
#include "platform/report/textmeasure.h"

#include <QRegularExpression>

namespace skorv::report {

Memo::Memo(double left, double top, double width, double height)
{
    setGeometry(left, top, width, height);
}

void Memo::setText(const QString& text)
{
    // The pair comes first in the pattern, so that a CR LF counts as one break and not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    // Splitting an empty string would give one empty line; an empty text is to have none.
    lines_ = text.isEmpty() ? QStringList() : text.split(breaks);
}

ElementLayout Memo::layout(LayoutContext& context)
{
    QString text;
    if (!field_.isEmpty()) {
        const Pipeline& pipeline = fieldPipeline(pipeline_, context, field_);
        text = pipeline.value(field_).isNull() ? QString() : pipeline.displayText(field_);
    } else {
        text = lines_.join(QLatin1Char('\n'));
    }

    QStringList shown;
    if (wordWrap_ && width() > 0) {
        shown = TextMeasure::wrap(style(), text, width());
    } else if (!text.isEmpty()) {
        static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
        shown = text.split(breaks);
    }

    const double step = lineHeight();
    const double designHeight = effectiveHeight();
    // A height of 10 with a step of 4 shows two lines. The tiny addition keeps rounding from
    // losing a line that fits exactly, and one line stays even in a box lower than a line.
    if (!stretch_) {
        // A line that does not fit whole is left out rather than cut through.
        const int fitting = qMax(1, int((designHeight + 1e-6) / step));
        if (shown.size() > fitting)
            shown = shown.mid(0, fitting);
    }

    ElementLayout out;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // Without a width each line gets a box of its measured width and is not clipped.
        const bool autoSize = width() <= 0;
        const double w = autoSize ? TextMeasure::width(style(), shown.at(i)) : width();
        DrawnItem item = textItem(QRectF(left(), top() + double(i) * step, w, step), shown.at(i));
        item.clip = !autoSize;
        out.items << item;
    }
    out.height = stretch_ ? qMax(designHeight, double(shown.size()) * step) : designHeight;
    return out;
}

} // namespace skorv::report
