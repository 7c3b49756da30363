#pragma once

#include "platform/report/systemfield.h"

#include <QList>
#include <QString>

namespace skorv::report {

class Image;
class Label;
class Report;
class Shape;

/// A line of the page header under the title, such as the company or the
/// period of a report.
struct HeaderLine {
    QString name;    ///< element name of the value
    QString caption; ///< printed bold before the value ("Empresa:"); none: the value itself is bold
    QString value;   ///< may also be filled later through the element
};

/// The one page frame of the printed reports. Page header: the company logo
/// top left with the title right-aligned beside it (without a logo the title
/// is centred), the header lines under them, and a rule. Page footer: a
/// rule, the product line, the moment of printing and the page number (of
/// the number of pages, when asked).
struct PageFrame {
    QString title = QStringLiteral("Título do Relatório");
    bool logo = true;
    QList<HeaderLine> lines;
    QString productLine;
    /// Date or date and time of printing.
    SystemField::Kind printed = SystemField::Kind::DateTime;
    QString printedCaption = QStringLiteral("Emissão:");
    QString pageCaption = QStringLiteral("Página:");
    /// False: each caption is a label of its own beside its value. True: the
    /// caption is printed in front of the value, in one element.
    bool captionsAsPrefix = false;
    /// The page number is followed by "de" and the number of pages.
    bool pageOfPages = false;
    /// The rule under the header and the one over the footer.
    bool rules = true;
};

/// The elements a frame put on the report, by role (null where the frame
/// has none). Their names are those of the report base: "QRImage1",
/// "QRLabel1" (title), "QRShape1" (header rule), "QRShape2" (footer rule),
/// "QRLabel4" (product line), "QRLabel5" and "QRSysData1" (printed),
/// "QRLabel6" and "QRSysData2" (page), "QRSysData3" (pages); the bands are
/// "QRBand2" and "QRBand4". A report with other names renames them.
struct PageFrameElements {
    Image* logo = nullptr;
    Label* title = nullptr;
    QList<Label*> lines;
    Shape* headerRule = nullptr;
    Shape* footerRule = nullptr;
    Label* productLine = nullptr;
    Label* printedCaption = nullptr;
    SystemField* printed = nullptr;
    Label* pageCaption = nullptr;
    SystemField* page = nullptr;
    SystemField* pageCount = nullptr;
};

/// Builds the frame on the report's page header and page footer, which must
/// still be empty, to the width of the report's page as it is set now (turn
/// the page first).
PageFrameElements addPageFrame(Report& report, const PageFrame& frame);

} // namespace skorv::report
