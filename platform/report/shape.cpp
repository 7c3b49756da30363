/*
 * Turns a line, rectangle or ellipse into a single drawn item at the element's own position.
 * Nothing is read from the layout context, so the result depends on the shape's properties alone.
 */
#include "platform/report/shape.h"

namespace skorv::report {

Shape::Shape(Kind kind, double left, double top, double width, double height)
    : kind_(kind)
{
    setGeometry(left, top, width, height);
}

ElementLayout Shape::layout(LayoutContext&)
{
    DrawnItem item;
    item.name = name();
    item.penColor = penColor_;
    item.penWidth = penWidth_;
    item.fill = fill_;
    item.rect = rect();
    switch (kind_) {
    case Kind::HorizontalLine: {
        item.kind = ItemKind::Line;
        // With top 10 and height 4 the line lies at y = 12.
        const double y = top() + height() / 2;
        item.line = QLineF(left(), y, left() + width(), y);
        break;
    }
    case Kind::VerticalLine: {
        item.kind = ItemKind::Line;
        const double x = left() + width() / 2;
        item.line = QLineF(x, top(), x, top() + height());
        break;
    }
    case Kind::Rectangle:
        item.kind = ItemKind::Rect;
        break;
    case Kind::Ellipse:
        item.kind = ItemKind::Ellipse;
        break;
    }
    ElementLayout out;
    // A line also reports the element's full height, not just the thickness of its pen.
    out.items << item;
    out.height = height();
    return out;
}

} // namespace skorv::report
