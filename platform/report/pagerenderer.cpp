/*
 * Walks a page's items in list order and paints each with QPainter, so a later item covers an
 * earlier one. Positions and sizes in millimetres become device pixels through one scale and an
 * origin, and pen widths and font sizes follow the same scale, which keeps the proportions at any
 * zoom or resolution. The painter's state is saved before the first item and restored after the
 * last. In between, each kind of item sets the pen, font or brush it needs instead of relying on
 * what the previous one left.
 */
#include "platform/report/pagerenderer.h"

#include "platform/report/pagemodel.h"
#include "platform/report/textmeasure.h"

#include <QPaintDevice>
#include <QPainter>

namespace skorv::report {

namespace {

constexpr double MmPerInch = 25.4;

// A width of zero or less means no outline, which lets a filled shape go without a border.
QPen pen(const DrawnItem& item, double scale)
{
    if (item.penWidth <= 0)
        return Qt::NoPen;
    QPen p(item.penColor);
    // At least one device pixel, so thin lines survive on a screen: 0.1 mm at 3.78 pixels per mm
    // is 0.378 and becomes 1.0, while at 23.6 pixels per mm it stays 2.36.
    p.setWidthF(std::max(item.penWidth * scale, 1.0));
    // Flat ends stop exactly at the end points; QPen's default square cap would lengthen the line
    // by half its width at each end.
    p.setCapStyle(Qt::FlatCap);
    return p;
}

} // namespace

void PageRenderer::paint(QPainter& painter, const Page& page, double pixelsPerMm, QPointF origin)
{
    const auto toDevice = [&](const QRectF& mm) {
        return QRectF(origin.x() + mm.left() * pixelsPerMm, origin.y() + mm.top() * pixelsPerMm,
                      mm.width() * pixelsPerMm, mm.height() * pixelsPerMm);
    };
    const auto pointToDevice = [&](const QPointF& mm) { return origin + mm * pixelsPerMm; };
    // Point sizes are turned into device pixels by the device's resolution;
    // scale them so that a point stays 1/72 inch of paper at this zoom.
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    // At 96 dpi and real size the scale is 96 / 25.4 = 3.78 pixels per mm, which makes this factor
    // 1; at 200 percent it is 2.
    const double fontScale = pixelsPerMm * MmPerInch / dpi;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const DrawnItem& item : page.items) {
        switch (item.kind) {
        case ItemKind::Text: {
            if (item.text.isEmpty())
                break;
            TextStyle style = item.style;
            // A style without a usable size falls back to 10 points before scaling. The copy keeps
            // the zoom out of the page's own item.
            style.pointSize = (style.pointSize > 0 ? style.pointSize : 10.0) * fontScale;
            painter.setFont(TextMeasure::font(style));
            painter.setPen(item.style.color);
            const QRectF box = toDevice(item.rect);
            // Just the horizontal alignment counts: text is one line starting at the top of its
            // box. Unless the item clips, it may run past the box.
            const int flags = int(item.style.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine
                              | (item.clip ? 0 : Qt::TextDontClip);
            if (item.clip) {
                painter.save();
                // Intersecting keeps a clip already set on the painter, and the restore below
                // lifts this one before the next item.
                painter.setClipRect(box, Qt::IntersectClip);
                painter.drawText(box, flags, item.text);
                painter.restore();
            } else {
                painter.drawText(box, flags, item.text);
            }
            break;
        }
        case ItemKind::Line:
            painter.setPen(pen(item, pixelsPerMm));
            painter.drawLine(QLineF(pointToDevice(item.line.p1()), pointToDevice(item.line.p2())));
            break;
        case ItemKind::Rect:
        case ItemKind::Ellipse:
            painter.setPen(pen(item, pixelsPerMm));
            painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            if (item.kind == ItemKind::Rect)
                painter.drawRect(toDevice(item.rect));
            else
                painter.drawEllipse(toDevice(item.rect));
            painter.setBrush(Qt::NoBrush);
            break;
        case ItemKind::Image:
            if (item.image.isNull())
                break;
            if (item.smooth) {
                painter.drawImage(toDevice(item.rect), item.image);
            } else {
                // Lossless too: a PDF writer would otherwise store the
                // picture as JPEG and blur its edges.
                painter.save();
                painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setRenderHint(QPainter::LosslessImageRendering, true);
                painter.drawImage(toDevice(item.rect), item.image);
                // Brings the smoothing hints back for the items that follow.
                painter.restore();
            }
            break;
        }
    }
    painter.restore();
}

} // namespace skorv::report
