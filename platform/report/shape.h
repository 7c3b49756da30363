#pragma once

#include "platform/report/element.h"

#include <QColor>

namespace skorv::report {

/// A line or a closed shape. A horizontal line runs through the middle of the
/// element's height, a vertical one through the middle of its width, so a
/// line of height 0 lies on the element's top.
class Shape : public Element {
public:
    enum class Kind { HorizontalLine, VerticalLine, Rectangle, Ellipse };

    explicit Shape(Kind kind = Kind::HorizontalLine, double left = 0, double top = 0, double width = 0, double height = 0);

    Kind kind() const { return kind_; }
    void setKind(Kind kind) { kind_ = kind; }
    /// Pen width in millimetres.
    double penWidth() const { return penWidth_; }
    void setPenWidth(double mm) { penWidth_ = mm; }
    QColor penColor() const { return penColor_; }
    void setPenColor(const QColor& color) { penColor_ = color; }
    /// Fill of rectangles and ellipses; invalid for none.
    QColor fill() const { return fill_; }
    void setFill(const QColor& color) { fill_ = color; }

    ElementLayout layout(LayoutContext& context) override;

private:
    Kind kind_;
    double penWidth_ = 0.2;
    QColor penColor_ = Qt::black;
    QColor fill_;
};

} // namespace skorv::report
