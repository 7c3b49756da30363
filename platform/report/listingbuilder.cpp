#include "platform/report/listingbuilder.h"

#include "platform/report/dbtext.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/report.h"
#include "platform/report/systemfield.h"
#include "platform/report/textmeasure.h"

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
    printed_.clear();
    dropped_.clear();
    if (!data_) {
        // Nothing to list: the listing keeps its page frame only.
        buildHeader(*report);
        buildFooter(*report);
        return report;
    }

    TextStyle textStyle;
    textStyle.pointSize = FontSize;
    const double rowHeight = TextMeasure::lineHeight(textStyle);
    Band& head = report->columnHeader();
    head.setName(QStringLiteral("ColumnHeaderBand1"));
    head.setBackground(QColor(0xC0, 0xC0, 0xC0));
    head.setHeight(rowHeight + 1);
    Band& detail = report->detail();
    detail.setName(QStringLiteral("DetailBand1"));
    detail.setHeight(rowHeight + 0.5);

    PageSetup& page = report->pageSetup();
    double rightPx = 0;
    for (const ListingColumn& column : columns_) {
        const double leftPx = printed_.isEmpty() ? FirstLeftPx : rightPx + GapPx;
        const double endMm = pixelsToMm(leftPx + column.width);
        if (endMm > page.bodyWidth() && page.orientation() == PageSetup::Orientation::Portrait)
            page.setOrientation(PageSetup::Orientation::Landscape);
        if (endMm > page.bodyWidth()) {
            dropped_ << column;
            continue;
        }
        auto& label = head.add<Label>(column.caption, pixelsToMm(leftPx), 0.5, pixelsToMm(column.width), rowHeight);
        label.setName(QStringLiteral("Head_") + column.field);
        label.setBold();
        label.setFontSize(FontSize);
        label.setAlignment(column.titleAlignment);
        auto& text = detail.add<DBText>(column.field, pixelsToMm(leftPx), 0.25, pixelsToMm(column.width), rowHeight);
        text.setName(QStringLiteral("Data_") + column.field);
        text.setFontSize(FontSize);
        text.setAlignment(column.alignment);
        text.setDisplayFormat(column.displayFormat);
        printed_ << column;
        rightPx = leftPx + column.width;
    }
    buildHeader(*report);
    buildFooter(*report);
    return report;
}

void ListingBuilder::buildHeader(Report& report) const
{
    const double width = report.pageSetup().bodyWidth();
    Band& band = report.pageHeader();
    band.setName(QStringLiteral("QRBand2"));
    band.setHeight(16);
    auto& logo = band.add<Image>(0, 0, 40, 14);
    logo.setName(QStringLiteral("QRImage1"));
    logo.setFit(Image::Fit::KeepAspect);
    logo.setData(logo_);
    auto& title = band.add<Label>(title_, 45, 4, width - 45, 0);
    title.setName(QStringLiteral("QRLabel1"));
    title.setFontSize(14);
    title.setBold();
    title.setAlignment(Qt::AlignRight);
}

void ListingBuilder::buildFooter(Report& report) const
{
    const double width = report.pageSetup().bodyWidth();
    Band& band = report.pageFooter();
    band.setName(QStringLiteral("QRBand4"));
    band.setHeight(6);
    const auto small = [](Element& e, const QString& name) {
        e.setName(name);
        e.setFontSize(FontSize);
    };
    small(band.add<Label>(productLine_, 0, 1, width - 110, 0), QStringLiteral("QRLabel4"));
    small(band.add<Label>(QStringLiteral("Emissão:"), width - 105, 1, 16, 0), QStringLiteral("QRLabel5"));
    small(band.add<SystemField>(SystemField::Kind::DateTime, width - 89, 1, 45, 0), QStringLiteral("QRSysData1"));
    small(band.add<Label>(QStringLiteral("Página:"), width - 30, 1, 14, 0), QStringLiteral("QRLabel6"));
    auto& number = band.add<SystemField>(SystemField::Kind::PageNumber, width - 16, 1, 16, 0);
    small(number, QStringLiteral("QRSysData2"));
    number.setAlignment(Qt::AlignRight);
}

} // namespace skorv::report
