#pragma once

#include "platform/report/pagemodel.h"

#include <QList>
#include <QRectF>
#include <QString>

namespace skorv::report {

class LayoutContext;
class Pipeline;

/// What one element puts into its band: items in band coordinates
/// (millimetres from the band's top-left corner) and the height it takes,
/// which is more than its design height when it stretches.
struct ElementLayout {
    QList<DrawnItem> items;
    double height = 0;
};

/// Base of everything placed on a band. Positions and sizes are millimetres
/// from the band's top-left corner, as report designers give them; the font
/// size is in points.
class Element {
public:
    Element();
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    double left() const { return rect_.left(); }
    double top() const { return rect_.top(); }
    double width() const { return rect_.width(); }
    double height() const { return rect_.height(); }
    QRectF rect() const { return rect_; }
    void setLeft(double mm) { rect_.moveLeft(mm); }
    void setTop(double mm) { rect_.moveTop(mm); }
    void setWidth(double mm) { rect_.setWidth(mm); }
    void setHeight(double mm) { rect_.setHeight(mm); }
    void setGeometry(double left, double top, double width, double height);

    /// Font, colour and horizontal alignment of the element's text.
    TextStyle& style() { return style_; }
    const TextStyle& style() const { return style_; }
    void setFontSize(double points) { style_.pointSize = points; }
    void setBold(bool on = true) { style_.bold = on; }
    void setItalic(bool on = true) { style_.italic = on; }
    void setAlignment(Qt::Alignment alignment) { style_.alignment = alignment; }
    Qt::Alignment alignment() const { return style_.alignment; }

    /// An invisible element prints nothing and takes no room.
    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; }

    /// Place in its band's drawing order: higher prints over lower, equal
    /// ones in the band's usual order. Set through Band::bringToFront and
    /// Band::sendToBack.
    int stacking() const { return stacking_; }
    void setStacking(int level) { stacking_ = level; }

    /// True when the element can grow below its design height; elements
    /// wholly below it then move down by as much as it grew.
    virtual bool stretches() const { return false; }
    /// The height it takes before stretching.
    virtual double designHeight() const { return height(); }

    /// Lays the element out at the current row of the run.
    virtual ElementLayout layout(LayoutContext& context) = 0;

protected:
    /// A text item in the element's style.
    DrawnItem textItem(const QRectF& rect, const QString& text) const;
    /// The line height of the element's font.
    double lineHeight() const;
    /// Design height, or one line of the font when none was given.
    double effectiveHeight() const;
    /// One line of text: cut at the design width, or as wide as the text when
    /// the element has no width.
    ElementLayout singleLine(const QString& text) const;

private:
    QString name_;
    QRectF rect_;
    TextStyle style_;
    bool visible_ = true;
    int stacking_ = 0;
};

} // namespace skorv::report
