/*
 * Places a picture in its band, taken from stored image data or from a field at the current row.
 * layout() chooses the source, fits the picture to the element's box and emits one image item.
 */
#include "platform/report/image.h"

#include "platform/report/fieldvalue.h"
#include "platform/report/pipeline.h"

namespace skorv::report {

Image::Image(double left, double top, double width, double height)
{
    setGeometry(left, top, width, height);
}

void Image::setData(const QByteArray& bytes)
{
    image_ = bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
}

ElementLayout Image::layout(LayoutContext& context)
{
    ElementLayout out;
    out.height = height();
    QImage picture = image_;
    if (!field_.isEmpty()) {
        // A field takes precedence over the stored image, which stays unchanged; the picture is
        // decoded again at each layout.
        const QByteArray bytes = fieldPipeline(pipeline_, context, field_).bytes(field_);
        picture = bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
    }
    // Without a picture nothing is drawn, but the element still takes its design height.
    if (picture.isNull())
        return out;

    QRectF box = rect();
    if (fit_ == Fit::KeepAspect) {
        // A 200 x 100 picture in a 40 x 40 box becomes 40 x 20 and moves down by 10 to sit
        // centred.
        const QSizeF size = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
        box = QRectF(box.left() + (box.width() - size.width()) / 2,
                     box.top() + (box.height() - size.height()) / 2, size.width(), size.height());
    } else if (fit_ == Fit::Natural) {
        const double dpmX = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() : 96 / 0.0254;
        const double dpmY = picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() : 96 / 0.0254;
        // Pixels become millimetres: 192 pixels at 96 dpi are 50.8 mm. In a box 40 wide, the crop
        // below keeps the left 151 pixels, so the scale stays the same.
        const QSizeF natural(picture.width() / dpmX * 1000.0, picture.height() / dpmY * 1000.0);
        const double w = qMin(natural.width(), box.width());
        const double h = qMin(natural.height(), box.height());
        picture = picture.copy(0, 0, int(picture.width() * w / natural.width() + 0.5),
                               int(picture.height() * h / natural.height() + 0.5));
        box.setSize(QSizeF(w, h));
    }

    DrawnItem item;
    item.kind = ItemKind::Image;
    item.name = name();
    item.rect = box;
    item.image = picture;
    item.smooth = smooth_;
    out.items << item;
    return out;
}

} // namespace skorv::report
