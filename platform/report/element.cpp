/*
 * Gives elements their shared geometry, style and text layout. Derived classes pass their text to
 * singleLine(), or build items with textItem() and effectiveHeight() when they need several.
 */
#include "platform/report/element.h"

#include "platform/report/layoutcontext.h"
#include "platform/report/textmeasure.h"

namespace skorv::report {

LayoutContext::~LayoutContext() = default;

Element::Element()
{
    style_.family = DefaultFontFamily;
}

Element::~Element() = default;

void Element::setGeometry(double left, double top, double width, double height)
{
    rect_ = QRectF(left, top, width, height);
}

DrawnItem Element::textItem(const QRectF& rect, const QString& text) const
{
    DrawnItem item;
    item.kind = ItemKind::Text;
    item.rect = rect;
    item.text = text;
    item.style = style_;
    item.name = name_;
    return item;
}

double Element::lineHeight() const
{
    return TextMeasure::lineHeight(style_);
}

double Element::effectiveHeight() const
{
    return height() > 0 ? height() : lineHeight();
}

ElementLayout Element::singleLine(const QString& text) const
{
    ElementLayout out;
    out.height = effectiveHeight();
    // A zero or negative width means the text is measured and left unclipped; a given width is
    // kept and the text is cut there.
    const bool autoSize = width() <= 0;
    const double w = autoSize ? TextMeasure::width(style_, text) : width();
    DrawnItem item = textItem(QRectF(left(), top(), w, out.height), text);
    item.clip = !autoSize;
    out.items << item;
    return out;
}

} // namespace skorv::report
