#pragma once

#include "platform/report/bandsink.h"

#include <QRectF>

namespace skorv::report {

class PageModel;
class Report;
struct Page;

/// Puts the bands of a report's run onto pages: page header, title and
/// column header at the top, page footer at the bottom, a new page when the
/// next band does not fit, groups that start on a new page or keep together.
/// A band taller than a page is cut between its items.
class PagePlacer : public BandSink {
public:
    PagePlacer(Report& report, PageModel& model);

    void begin(LayoutContext& context) override;
    void put(BandLayout layout) override;
    void groupStarting(const Group& group, bool first) override;
    void groupEnded(const Group& group) override;
    void end(LayoutContext& context) override;

private:
    struct Pending {
        BandLayout layout;
        bool newPageBefore = false;
    };

    void openPage(bool first);
    void closePage(bool last);
    void newPage();
    void place(BandLayout layout);
    void draw(const BandLayout& layout);
    void flush();
    double footerTop() const;

    Report& report_;
    PageModel& model_;
    LayoutContext* context_ = nullptr;
    QRectF body_;
    Page* page_ = nullptr;
    double y_ = 0;
    double freshTop_ = 0;
    bool bodyOnPage_ = false;
    int keepDepth_ = 0;
    bool pendingNewPage_ = false;
    QList<Pending> buffer_;
};

} // namespace skorv::report
