/*
 * Builds the standard page header and footer of a report. addPageFrame() reads the body width once
 * and hands it to both builders, which place their elements by it in millimetres. Each builder
 * records what it makes in the shared PageFrameElements, so the caller can fill or rename elements
 * later; roles the frame does not ask for stay null.
 */
#include "platform/report/pageframe.h"

#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/report.h"
#include "platform/report/shape.h"

namespace skorv::report {
namespace {

constexpr double FooterFont = 8;
constexpr double TitleFont = 14;
constexpr double LineHeight = 5;
constexpr double CaptionWidth = 22;

// A running top carries the layout downwards. With a logo and two lines it goes from 17 to 27, the
// rule lies at 28 and the band is 30 high.
void buildHeader(Band& band, const PageFrame& frame, double width, PageFrameElements& made)
{
    band.setName(QStringLiteral("QRBand2"));
    double top = 0;
    if (frame.logo) {
        made.logo = &band.add<Image>(0, 0, 40, 15);
        made.logo->setName(QStringLiteral("QRImage1"));
        made.logo->setFit(Image::Fit::Stretch);
        // The title starts 5 mm right of the 40 mm logo and takes the rest of the width.
        made.title = &band.add<Label>(frame.title, 45, 4, width - 45, 8);
        made.title->setAlignment(Qt::AlignRight);
        top = 17;
    } else {
        made.title = &band.add<Label>(frame.title, 0, 0, width, 8);
        made.title->setAlignment(Qt::AlignHCenter);
        top = 9;
    }
    made.title->setName(QStringLiteral("QRLabel1"));
    made.title->setFontSize(TitleFont);
    made.title->setBold();

    for (const HeaderLine& line : frame.lines) {
        Label* value = nullptr;
        if (line.caption.isEmpty()) {
            value = &band.add<Label>(line.value, 0, top, width, LineHeight);
            value->setBold();
        } else {
            // The caption is 2 mm narrower than its column, which keeps a gap before the value.
            band.add<Label>(line.caption, 0, top, CaptionWidth - 2, LineHeight).setBold();
            value = &band.add<Label>(line.value, CaptionWidth, top, width - CaptionWidth, LineHeight);
        }
        value->setName(line.name);
        // Values are kept in the order of frame.lines, so the same index finds a line and its
        // element.
        made.lines << value;
        top += LineHeight;
    }
    if (frame.rules) {
        made.headerRule = &band.add<Shape>(Shape::Kind::HorizontalLine, 0, top + 1, width, 0);
        made.headerRule->setName(QStringLiteral("QRShape1"));
    }
    // The height is the same with and without the rule, so switching rules off does not move the
    // bands below.
    band.setHeight(top + 3);
}

// Printed and page sit at fixed distances from the right margin, so a turned
// page carries them to its new edge.
void buildFooter(Band& band, const PageFrame& frame, double width, PageFrameElements& made)
{
    band.setName(QStringLiteral("QRBand4"));
    band.setHeight(7);
    constexpr double top = 2;
    const auto small = [](Element& e, const char* name) {
        e.setName(QString::fromLatin1(name));
        e.setFontSize(FooterFont);
    };
    if (frame.rules) {
        made.footerRule = &band.add<Shape>(Shape::Kind::HorizontalLine, 0, 0.5, width, 0);
        made.footerRule->setName(QStringLiteral("QRShape2"));
    }
    // Ends 5 mm before the printing moment, which starts 105 mm from the right edge.
    made.productLine = &band.add<Label>(frame.productLine, 0, top, width - 110, 0);
    small(*made.productLine, "QRLabel4");

    // Right edge of the page number: the count follows it when asked.
    const double pageRight = frame.pageOfPages ? width - 16 : width;
    // Both branches set made.printed and made.page, which the code below relies on; the caption
    // pointers are set in the second branch alone. At a width of 190 without a page count, the
    // second branch puts the date caption at 85, the date at 101, the page caption at 160 and the
    // number at 174.
    if (frame.captionsAsPrefix) {
        made.printed = &band.add<SystemField>(frame.printed, width - 105, top, 61, 0);
        made.printed->setPrefix(frame.printedCaption + u' ');
        made.page = &band.add<SystemField>(SystemField::Kind::PageNumber, pageRight - 30, top, 30, 0);
        made.page->setPrefix(frame.pageCaption + u' ');
    } else {
        made.printedCaption = &band.add<Label>(frame.printedCaption, width - 105, top, 16, 0);
        small(*made.printedCaption, "QRLabel5");
        made.printed = &band.add<SystemField>(frame.printed, width - 89, top, 45, 0);
        made.pageCaption = &band.add<Label>(frame.pageCaption, pageRight - 30, top, 14, 0);
        small(*made.pageCaption, "QRLabel6");
        made.page = &band.add<SystemField>(SystemField::Kind::PageNumber, pageRight - 16, top, 16, 0);
    }
    small(*made.printed, "QRSysData1");
    small(*made.page, "QRSysData2");
    // Right alignment ends the number at the margin, or next to the count: at a width of 190 the
    // number then ends at 174 and "de" begins at 175.
    made.page->setAlignment(Qt::AlignRight);
    if (frame.pageOfPages) {
        made.pageCount = &band.add<SystemField>(SystemField::Kind::PageCount, width - 15, top, 15, 0);
        made.pageCount->setPrefix(QStringLiteral("de "));
        small(*made.pageCount, "QRSysData3");
    }
}

} // namespace

PageFrameElements addPageFrame(Report& report, const PageFrame& frame)
{
    // The pointers refer to elements added to the report's bands, so they must not be used once
    // those are gone.
    PageFrameElements made;
    const double width = report.pageSetup().bodyWidth();
    buildHeader(report.pageHeader(), frame, width, made);
    buildFooter(report.pageFooter(), frame, width, made);
    return made;
}

} // namespace skorv::report
