/*
 * Sends page models to a PDF file, a printer and an image, and checks what comes out. The input is
 * a small model of numbered pages made by a shared helper. PDF results are read back as raw bytes
 * and searched for page objects and the media box, while the image is probed pixel by pixel at
 * known millimetre positions.
 */
#include "platform/core/errors.h"
#include "platform/report/label.h"
#include "platform/report/output.h"
#include "platform/report/report.h"
#include "platform/report/shape.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skorv::report;

namespace {

// Pages "Página 1" .. "Página n", each with a black 10 mm square at 20, 30.
PageModel numberedPages(int count, PageSetup::Orientation orientation = PageSetup::Orientation::Portrait)
{
    Report report;
    report.setDocumentName(QStringLiteral("Relação"));
    report.pageSetup().setOrientation(orientation);
    report.detail().add<Label>(QStringLiteral("Página"), 0, 0, 50, 0);
    report.detail().add<Shape>(Shape::Kind::Rectangle, 10, 20, 10, 10).setFill(Qt::black);
    const PageModel one = report.generate();
    // Takes size and title from the generated report, so orientation and document name carry over
    // to the result.
    PageModel many(one.pageSize(), one.title());
    for (int i = 1; i <= count; ++i) {
        Page& page = many.addPage();
        // Every page is a copy of the single generated one. Item 0 is the label, as it was added
        // before the square, so the label must stay first.
        page = one.page(0);
        page.items[0].text = QStringLiteral("Página %1").arg(i);
    }
    return many;
}

// ASSERT cannot be used in a function that returns a value. A file that does not open is reported
// and gives an empty array, and the test goes on.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

int pdfPages(const QByteArray& pdf)
{
    // The lookahead skips "/Type /Pages", the node of the page tree, which would otherwise count
    // as a page. The page objects must stand uncompressed in the file to be found.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

// The first page's media box in whole points, as "0 0 595 842".
QString mediaBox(const QByteArray& pdf)
{
    // Rounding is needed because A4 is 595.28 x 841.89 points. Without a match the empty capture
    // turns into the single number "0", which equals no expected box.
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[([^\\]]*)\\]"));
    QStringList points;
    for (const QString& number : box.match(QString::fromLatin1(pdf)).captured(1).simplified().split(QLatin1Char(' ')))
        points << QString::number(qRound(number.toDouble()));
    return points.join(QLatin1Char(' '));
}

} // namespace

TEST(ReportOutput, PdfHoldsEveryPageAtThePapersSize)
{
    struct Case {
        PageSetup::Orientation orientation;
        QString box;
    };
    for (const Case& c : {Case{PageSetup::Orientation::Portrait, "0 0 595 842"},
                          Case{PageSetup::Orientation::Landscape, "0 0 842 595"}}) {
        // A new folder per case, removed with its contents at the end of the pass, so no case can
        // read another's file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("listagem.pdf"));
        exportPdf(numberedPages(3, c.orientation), path);
        const QByteArray pdf = readAll(path);
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_EQ(pdfPages(pdf), 3);
        EXPECT_EQ(mediaBox(pdf), c.box);
    }
}

TEST(ReportOutput, PdfThatCannotBeWrittenRaises)
{
    QTemporaryDir dir;
    // The parent folders do not exist, so the file cannot be created.
    const QString path = dir.filePath(QStringLiteral("no/such/folder/x.pdf"));
    EXPECT_THROW(exportPdf(numberedPages(1), path), skorv::Exception);
}

TEST(ReportOutput, PrinterPrintsTheAskedRange)
{
    struct Case {
        const char* name;
        int from;
        int to;
        int dialogFrom; // range chosen in the print dialog, 0 for none
        int dialogTo;
        int pages;
    };
    // Zero for both ends asks for no range of its own, and then the dialog's range applies if
    // there is one. From 3 to 9 on four pages prints pages 3 and 4.
    const Case cases[] = {
        {"all", 0, 0, 0, 0, 4},
        {"pages 2 to 3", 2, 3, 0, 0, 2},
        {"range beyond the end", 3, 9, 0, 0, 2},
        {"range of the dialog", 0, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        // Printing to a PDF file needs no real printer and lets the pages be counted.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (c.dialogFrom > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.dialogFrom, c.dialogTo);
        }
        printPages(numberedPages(4, PageSetup::Orientation::Landscape), printer, c.from, c.to);
        const QByteArray pdf = readAll(path);
        EXPECT_EQ(pdfPages(pdf), c.pages);
        // The test never turns the printer itself, so the landscape box must come from the page
        // model.
        EXPECT_EQ(mediaBox(pdf), QStringLiteral("0 0 842 595"));
        EXPECT_EQ(printer.docName(), QStringLiteral("Relação"));
    }
}

TEST(ReportOutput, RenderedPageShowsItemsWhereTheModelPutsThem)
{
    const PageModel pages = numberedPages(1);
    const QImage image = renderPage(pages, 0, 100);
    // A4 at 100 dots per inch: 210 / 25.4 * 100 = 826.8 and 297 / 25.4 * 100 = 1169.3, rounded.
    EXPECT_EQ(image.size(), QSize(827, 1169));
    const auto at = [&](double xMm, double yMm) { return image.pixelColor(int(xMm * 100 / 25.4), int(yMm * 100 / 25.4)); };
    // The square lies at 20..30 x 30..40 mm on the page (10 mm margins).
    EXPECT_EQ(at(25, 35), QColor(Qt::black));
    // Two millimetres outside the left and bottom edges, far enough that smoothing at the edge
    // cannot reach the probe.
    EXPECT_EQ(at(18, 35), QColor(Qt::white));
    EXPECT_EQ(at(25, 42), QColor(Qt::white));
    // The label's text left ink near its top-left corner.
    bool ink = false;
    // Scans 10 to 40 mm across and 10 to 14 mm down, which ends well above the square at 30 mm, so
    // a dark pixel here can only come from the text.
    for (int x = int(10 * 100 / 25.4); x < int(40 * 100 / 25.4) && !ink; ++x)
        for (int y = int(10 * 100 / 25.4); y < int(14 * 100 / 25.4) && !ink; ++y)
            ink = image.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(ink);
}
