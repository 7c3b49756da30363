/*
 * Draws a check box as separate items: a square outline, two strokes for the tick when checked,
 * and the caption. The square is sized first, and both the tick and the caption are placed from
 * it.
 */
#include "platform/report/checkbox.h"

#include "platform/report/textmeasure.h"

#include <algorithm>

namespace skorv::report {

namespace {

// Room between the square and its caption, in millimetres.
constexpr double CaptionGap = 1.0;

} // namespace

CheckBox::CheckBox(QString caption, double left, double top, double width, double height)
    : caption_(std::move(caption))
{
    setGeometry(left, top, width, height);
}

ElementLayout CheckBox::layout(LayoutContext&)
{
    ElementLayout out;
    out.height = effectiveHeight();
    // Takes 80% of the smaller of element height and line height, then centres it vertically. A
    // height of 10 with a line of 5 gives a side of 4, starting 3 below the top.
    const double side = std::min(out.height, lineHeight()) * 0.8;
    const QRectF box(left(), top() + (out.height - side) / 2, side, side);

    DrawnItem square;
    square.kind = ItemKind::Rect;
    square.rect = box;
    square.name = name();
    square.penColor = style().color;
    out.items << square;

    if (checked_) {
        // A tick: down from the left third to the bottom, then up to the top right.
        const QPointF a(box.left() + side * 0.2, box.top() + side * 0.55);
        const QPointF b(box.left() + side * 0.42, box.top() + side * 0.8);
        const QPointF c(box.left() + side * 0.82, box.top() + side * 0.22);
        // Both strokes share point b, so the tick has no gap at its bend.
        for (const QLineF& stroke : {QLineF(a, b), QLineF(b, c)}) {
            DrawnItem line;
            line.kind = ItemKind::Line;
            line.line = stroke;
            line.rect = box;
            line.name = name();
            line.penColor = style().color;
            line.penWidth = 0.35;
            out.items << line;
        }
    }

    const double textLeft = box.right() + CaptionGap;
    const bool autoSize = width() <= 0;
    // The caption gets what the square and gap leave: left 10, width 30 and side 4 put it at 15
    // with 25 to fill. An element narrower than that gets 0, never a negative width.
    const double textWidth =
        autoSize ? TextMeasure::width(style(), caption_) : std::max(0.0, left() + width() - textLeft);
    DrawnItem text = textItem(QRectF(textLeft, top(), textWidth, out.height), caption_);
    text.clip = !autoSize;
    out.items << text;
    return out;
}

} // namespace skorv::report
