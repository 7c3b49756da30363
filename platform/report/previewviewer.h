#pragma once

#include "platform/report/pagemodel.h"

#include <QAbstractScrollArea>

namespace skorv::report {

/// Shows one laid-out page at a time, zoomed to the page width, the whole
/// page or a percentage of the paper's real size, and scrolls within it.
class PreviewViewer : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Zoom { PageWidth, WholePage, Percent };

    explicit PreviewViewer(QWidget* parent = nullptr);

    void setPages(PageModel pages);
    const PageModel& pages() const { return pages_; }
    int pageCount() const { return pages_.pageCount(); }
    /// Page shown, from 1; 0 when there is none.
    int currentPage() const { return current_ + 1; }

    /// Shows page `number` (from 1), clamped to the pages there are.
    void gotoPage(int number);
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(currentPage() - 1); }
    void nextPage() { gotoPage(currentPage() + 1); }
    void lastPage() { gotoPage(pageCount()); }

    void zoomPageWidth();
    void zoomWholePage();
    /// 100 is the paper's real size on this screen.
    void zoomPercent(int percent);
    Zoom zoom() const { return zoom_; }
    /// The zoom in effect, in percent of the real size.
    int effectivePercent() const;

    /// Scrolls by whole scroll steps (negative: up or left).
    void scrollSteps(int horizontal, int vertical);
    bool atTop() const;
    bool atBottom() const;
    void showTop();
    void showBottom();

    /// "Página n de m", or empty without pages.
    QString statusText() const;

signals:
    void pageChanged(int page);
    void statusChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double pixelsPerMm() const;
    void updateScrollBars();
    void announce();

    PageModel pages_;
    int current_ = -1;
    Zoom zoom_ = Zoom::PageWidth;
    int percent_ = 100;
};

} // namespace skorv::report
