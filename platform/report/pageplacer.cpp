/*
 * Takes the bands of a report run in order and draws their items onto pages of the model. begin()
 * opens the first page, put() and the group calls follow, and end() closes the last page and
 * resolves the page fields. y_ is the next free position, freshTop_ the one just below the headers
 * openPage() drew, and bodyOnPage_ tells whether a break would leave a page without body bands.
 * Bands of groups kept together wait in buffer_ until flush() places them.
 */
#include "platform/report/pageplacer.h"

#include "platform/report/group.h"
#include "platform/report/pagemodel.h"
#include "platform/report/report.h"

#include <algorithm>

namespace skorv::report {

namespace {

// Absorbs rounding in sums of millimetres, so that a band that fits exactly does not cause a
// break.
constexpr double Epsilon = 1e-6;

double itemTop(const DrawnItem& item)
{
    return item.kind == ItemKind::Line ? std::min(item.line.y1(), item.line.y2()) : item.rect.top();
}

double itemBottom(const DrawnItem& item)
{
    return item.kind == ItemKind::Line ? std::max(item.line.y1(), item.line.y2()) : item.rect.bottom();
}

} // namespace

PagePlacer::PagePlacer(Report& report, PageModel& model)
    : report_(report)
    , model_(model)
    , body_(report.pageSetup().body())
{
}

void PagePlacer::begin(LayoutContext& context)
{
    context_ = &context;
    openPage(true);
    // Drawn directly and not through place(), so bodyOnPage_ stays false and a group asking for a
    // new page does not break right after the title.
    for (Band* band : {&report_.titleBand(), &report_.columnHeader()})
        if (auto laid = band->layout(context))
            draw(*laid);
}

void PagePlacer::put(BandLayout layout)
{
    if (keepDepth_ > 0) {
        // The wish for a new page travels with the band, since the break can be made only when the
        // buffer is flushed.
        buffer_.append({std::move(layout), pendingNewPage_});
        pendingNewPage_ = false;
        return;
    }
    if (pendingNewPage_) {
        pendingNewPage_ = false;
        if (bodyOnPage_)
            newPage();
    }
    place(std::move(layout));
}

void PagePlacer::groupStarting(const Group& group, bool first)
{
    // The break is only noted here and made when the next band arrives, so a group without bands
    // after it leaves no empty page.
    if (group.newPage() && !first)
        pendingNewPage_ = true;
    if (group.keepTogether())
        ++keepDepth_;
}

void PagePlacer::groupEnded(const Group& group)
{
    // Nested groups share one buffer: it is flushed when the outermost kept group ends.
    if (group.keepTogether() && --keepDepth_ == 0)
        flush();
}

void PagePlacer::end(LayoutContext& context)
{
    context_ = &context;
    // Bands of a group still open at the end must be printed too.
    keepDepth_ = 0;
    flush();
    closePage(true);
    model_.resolvePageFields();
}

void PagePlacer::flush()
{
    if (buffer_.isEmpty())
        return;
    QList<Pending> pending;
    pending.swap(buffer_);
    double total = 0;
    for (const Pending& p : pending)
        total += p.layout.height;
    const bool breakFirst = pending.first().newPageBefore;
    // With the footer at 280, y_ at 250 and a fresh top of 40, a group of 60 moves to a new page.
    // One of 300 fits on no page, so it starts here and is broken by place(). If the first band
    // asks for a break itself, the loop below makes it.
    if (bodyOnPage_ && !breakFirst && total > footerTop() - y_ + Epsilon && total <= footerTop() - freshTop_ + Epsilon)
        newPage();
    for (Pending& p : pending) {
        if (p.newPageBefore && bodyOnPage_)
            newPage();
        place(std::move(p.layout));
    }
}

double PagePlacer::footerTop() const
{
    Band& footer = report_.pageFooter();
    return body_.bottom() - (footer.enabled() ? footer.height() : 0);
}

void PagePlacer::openPage(bool first)
{
    page_ = &model_.addPage();
    y_ = body_.top();
    bodyOnPage_ = false;
    Band& header = report_.pageHeader();
    if (!first || header.printOnFirstPage())
        if (auto laid = header.layout(*context_))
            draw(*laid);
    // On the first page begin() draws the column header instead, after the title.
    if (!first)
        if (auto laid = report_.columnHeader().layout(*context_))
            draw(*laid);
    freshTop_ = y_;
}

void PagePlacer::closePage(bool last)
{
    Band& footer = report_.pageFooter();
    if (last && !footer.printOnLastPage())
        return;
    if (auto laid = footer.layout(*context_)) {
        // The footer hangs from the bottom of the body, however far the bands reached. y_ is no
        // longer a body position after this, until openPage() resets it.
        y_ = body_.bottom() - laid->height;
        draw(*laid);
    }
}

void PagePlacer::newPage()
{
    closePage(false);
    openPage(false);
}

void PagePlacer::draw(const BandLayout& layout)
{
    for (DrawnItem item : layout.items) {
        // Both shapes are moved, whichever of them the item's kind uses.
        item.rect.translate(body_.left(), y_);
        item.line.translate(body_.left(), y_);
        page_->items << item;
    }
    y_ += layout.height;
}

// Each round draws the whole band, moves to a fresh page, or draws a part and carries on with the
// rest. A band that would fit on a fresh page is moved there whole; one that would not is cut
// where it stands.
void PagePlacer::place(BandLayout layout)
{
    for (;;) {
        const double room = footerTop() - y_;
        if (layout.height <= room + Epsilon) {
            draw(layout);
            bodyOnPage_ = true;
            return;
        }
        if (bodyOnPage_ && layout.height <= footerTop() - freshTop_ + Epsilon) {
            newPage();
            continue;
        }
        BandLayout head;
        BandLayout rest;
        // Goes by each item's bottom edge, so no item is cut here. A tall band without items
        // leaves both parts empty and merely uses up the room.
        for (const DrawnItem& item : layout.items)
            (itemBottom(item) <= room + Epsilon ? head : rest).items << item;
        if (head.items.isEmpty() && !rest.items.isEmpty()) {
            if (bodyOnPage_) {
                newPage();
                continue;
            }
            // Not even a fresh page holds the topmost item: print it cut
            // rather than loop for ever.
            double top = itemTop(rest.items.first());
            for (const DrawnItem& item : rest.items)
                top = std::min(top, itemTop(item));
            QList<DrawnItem> remaining;
            // Items starting level with the topmost one go along with it, so a row stays on one
            // page. At least one item leaves rest, which is what ends the loop.
            for (const DrawnItem& item : rest.items)
                (itemTop(item) <= top + Epsilon ? head.items : remaining) << item;
            rest.items = remaining;
        }
        head.height = std::max(0.0, room);
        draw(head);
        bodyOnPage_ = true;
        if (rest.items.isEmpty())
            return;
        double shift = itemTop(rest.items.first());
        for (const DrawnItem& item : rest.items)
            shift = std::min(shift, itemTop(item));
        for (DrawnItem& item : rest.items) {
            item.rect.translate(0, -shift);
            item.line.translate(0, -shift);
        }
        // The rest starts at its own topmost item on the next page. If a band of 300 has its first
        // remaining item at 195, the items move up by 195 and a height of 105 is left.
        rest.height = std::max(0.0, layout.height - shift);
        layout = std::move(rest);
        newPage();
    }
}

} // namespace skorv::report
