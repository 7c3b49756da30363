/*
 * Works out a page's size and printable area in millimetres and turns a size into a Qt page
 * layout. Paper sizes are held in portrait and turned when read, so the orientation may be set
 * before or after the paper.
 */
#include "platform/report/pagesetup.h"

#include <QPageSize>

namespace skorv::report {

void PageSetup::setCustomSize(const QSizeF& mm)
{
    customSize_ = mm;
    paper_ = Paper::Custom;
}

QSizeF PageSetup::pageSize() const
{
    QSizeF portrait;
    switch (paper_) {
    case Paper::A4:
        portrait = QSizeF(210, 297);
        break;
    case Paper::Letter:
        portrait = QSizeF(215.9, 279.4);
        break;
    case Paper::Custom:
        portrait = customSize_;
        break;
    }
    // A4 in landscape gives 297 x 210.
    return orientation_ == Orientation::Landscape ? portrait.transposed() : portrait;
}

QRectF PageSetup::body() const
{
    return QRectF(QPointF(0, 0), pageSize()).marginsRemoved(margins_);
}

QPageLayout PageSetup::pageLayout() const
{
    return layoutFor(pageSize());
}

QPageLayout PageSetup::layoutFor(const QSizeF& mm)
{
    const bool landscape = mm.width() > mm.height();
    // The size goes to Qt in portrait with the orientation beside it; passing 297 x 210 as
    // landscape would turn it twice. A square page counts as portrait.
    const QSizeF portrait = landscape ? mm.transposed() : mm;
    const QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace skorv::report
