/*
 * Holds a set of pages, the index of the one shown and a zoom mode, and paints that page into the
 * viewport. The scale is not stored: pixelsPerMm() derives it from the mode, the page and the
 * viewport, and scroll ranges and painting both use it, so they agree. Whatever changes one of
 * these inputs must call updateScrollBars() as well as repaint. Page changes are announced by
 * signals.
 */
#include "platform/report/previewviewer.h"

#include "platform/report/pagerenderer.h"

#include <QPainter>
#include <QScrollBar>

namespace skorv::report {

namespace {
constexpr int Margin = 10;
constexpr double MmPerInch = 25.4;
} // namespace

PreviewViewer::PreviewViewer(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

void PreviewViewer::setPages(PageModel pages)
{
    pages_ = std::move(pages);
    // With -1 for no pages, currentPage() gives 0 and paintEvent() draws nothing.
    current_ = pages_.isEmpty() ? -1 : 0;
    updateScrollBars();
    showTop();
    viewport()->update();
    announce();
}

void PreviewViewer::gotoPage(int number)
{
    if (pages_.isEmpty())
        return;
    // Of 5 pages, number 9 gives index 4 and number 0 gives index 0. The empty check above must
    // come first, since std::clamp needs an upper bound no lower than 1 here.
    const int index = std::clamp(number, 1, pages_.pageCount()) - 1;
    // Asking for the page already shown sends no signals. A real change keeps the scroll position;
    // callers that want the top or bottom set it afterwards.
    if (index == current_)
        return;
    current_ = index;
    viewport()->update();
    announce();
}

void PreviewViewer::zoomPageWidth()
{
    zoom_ = Zoom::PageWidth;
    updateScrollBars();
    viewport()->update();
}

void PreviewViewer::zoomWholePage()
{
    zoom_ = Zoom::WholePage;
    updateScrollBars();
    viewport()->update();
}

void PreviewViewer::zoomPercent(int percent)
{
    zoom_ = Zoom::Percent;
    percent_ = std::max(1, percent);
    updateScrollBars();
    viewport()->update();
}

double PreviewViewer::pixelsPerMm() const
{
    const double real = viewport()->logicalDpiX() / MmPerInch;
    const QSizeF page = pages_.isEmpty() ? QSizeF(210, 297) : pages_.pageSize();
    // At least one pixel, so the scale stays positive in a tiny viewport. A 860 pixel wide view
    // leaves 840, which is 4 pixels per mm for a 210 mm page.
    const double width = std::max(1, viewport()->width() - 2 * Margin);
    const double height = std::max(1, viewport()->height() - 2 * Margin);
    switch (zoom_) {
    case Zoom::PageWidth:
        return width / page.width();
    case Zoom::WholePage:
        return std::min(width / page.width(), height / page.height());
    case Zoom::Percent:
        break;
    }
    return real * percent_ / 100.0;
}

int PreviewViewer::effectivePercent() const
{
    // The added 0.5 rounds to the nearest percent: 4 pixels per mm at 96 dpi is 105.8, shown as
    // 106.
    return int(pixelsPerMm() / (viewport()->logicalDpiX() / MmPerInch) * 100.0 + 0.5);
}

void PreviewViewer::scrollSteps(int horizontal, int vertical)
{
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // The scroll bar keeps the value within its range, so steps past an end stop there.
    h->setValue(h->value() + horizontal * h->singleStep());
    v->setValue(v->value() + vertical * v->singleStep());
}

// A page that fits the view has the range 0 to 0 and is at its top and its bottom at once.
bool PreviewViewer::atTop() const
{
    return verticalScrollBar()->value() <= verticalScrollBar()->minimum();
}

bool PreviewViewer::atBottom() const
{
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

void PreviewViewer::showTop()
{
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void PreviewViewer::showBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QString PreviewViewer::statusText() const
{
    if (pages_.isEmpty())
        return {};
    return QStringLiteral("Página %1 de %2").arg(currentPage()).arg(pageCount());
}

void PreviewViewer::updateScrollBars()
{
    const double scale = pixelsPerMm();
    const QSizeF page = pages_.isEmpty() ? QSizeF(0, 0) : pages_.pageSize();
    // 210 mm at 4 pixels per mm is 840, plus both margins 860: in a view that wide the range is 0
    // and nothing scrolls sideways.
    const int contentWidth = int(page.width() * scale + 0.5) + 2 * Margin;
    const int contentHeight = int(page.height() * scale + 0.5) + 2 * Margin;
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, contentHeight - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void PreviewViewer::announce()
{
    emit pageChanged(currentPage());
    emit statusChanged(statusText());
}

void PreviewViewer::paintEvent(QPaintEvent*)
{
    if (current_ < 0)
        return;
    QPainter painter(viewport());
    const double scale = pixelsPerMm();
    const QSizeF size = pages_.pageSize() * scale;
    // A page narrower than the view is centred.
    const double spareX = viewport()->width() - size.width() - 2 * Margin;
    // With 1000 pixels of view and a page of 840, 140 are spare and the page starts at 10 + 70 =
    // 80. A wider page has negative spare space, which is ignored in favour of the scroll offset.
    const QPointF origin(Margin - horizontalScrollBar()->value() + std::max(0.0, spareX / 2),
                         Margin - verticalScrollBar()->value());
    painter.fillRect(QRectF(origin, size), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(QRectF(origin, size));
    PageRenderer::paint(painter, pages_.page(current_), scale, origin);
}

void PreviewViewer::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Two of the zoom modes take their scale from the viewport, so the ranges are worked out anew.
    updateScrollBars();
}

void PreviewViewer::scrollContentsBy(int, int)
{
    // paintEvent() reads the scroll bars itself, so the distances are not needed.
    viewport()->update();
}

} // namespace skorv::report
