/*
 * Lays a column list out as a column header and detail band, then adds the page frame. The columns
 * come first because they may turn the page, and the frame takes its width from the page as it
 * then is. Without a pipeline the report gets the frame alone.
 */
#include "platform/report/listingbuilder.h"

#include "platform/report/bandcolumns.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/pageframe.h"
#include "platform/report/report.h"

namespace skorv::report {

namespace {

constexpr double FontSize = 8;
constexpr double FirstLeftPx = 1;
constexpr double GapPx = 10;

} // namespace

ListingBuilder::ListingBuilder(Pipeline* data)
    : data_(data)
{
}

std::unique_ptr<Report> ListingBuilder::build()
{
    auto report = std::make_unique<Report>();
    report->setPipeline(data_);
    report->setPrintIfEmpty(printIfEmpty_);
    report->setDocumentName(title_);
    // Emptied so that build() can run again: buildColumns() takes a column for the first one while
    // printed_ is empty.
    printed_.clear();
    dropped_.clear();
    if (data_)
        buildColumns(*report);
    // The frame follows the page as the columns left it.
    PageFrame frame;
    frame.title = title_;
    frame.productLine = productLine_;
    frame.rules = false;
    const PageFrameElements made = addPageFrame(*report, frame);
    // frame.logo keeps its default of true, so made.logo is not null here.
    made.logo->setData(logo_);
    return report;
}

void ListingBuilder::buildColumns(Report& report)
{
    PageSetup& page = report.pageSetup();
    QList<BandColumn> table;
    double rightPx = 0;
    // Widths of 64 and 50 give pixels 1 to 65 for the first column and 75 to 125 for the second.
    for (const ListingColumn& column : columns_) {
        const double leftPx = printed_.isEmpty() ? FirstLeftPx : rightPx + GapPx;
        const double endMm = pixelsToMm(leftPx + column.width);
        // The page stays turned even if this column is then dropped, so the width is read again
        // below.
        if (endMm > page.bodyWidth() && page.orientation() == PageSetup::Orientation::Portrait)
            page.setOrientation(PageSetup::Orientation::Landscape);
        if (endMm > page.bodyWidth()) {
            dropped_ << column;
            continue;
        }
        BandColumn c;
        c.caption = column.caption;
        c.field = column.field;
        c.left = pixelsToMm(leftPx);
        c.width = pixelsToMm(column.width);
        c.alignment = column.alignment;
        c.headAlignment = column.titleAlignment;
        c.displayFormat = column.displayFormat;
        table << c;
        printed_ << column;
        // A dropped column never gets here, so it leaves no gap and a narrower one after it may
        // still fit.
        rightPx = leftPx + column.width;
    }
    Band& head = report.columnHeader();
    head.setName(QStringLiteral("ColumnHeaderBand1"));
    head.setBackground(QColor(0xC0, 0xC0, 0xC0));
    Band& detail = report.detail();
    detail.setName(QStringLiteral("DetailBand1"));
    BandColumnStyle style;
    style.fontSize = FontSize;
    style.rule = false;
    style.valuePrefix = QStringLiteral("Data_");
    addBandColumns(head, detail, table, style);
}

} // namespace skorv::report
