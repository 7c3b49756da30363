/*
 * Sends laid-out pages to a PDF, a printer or an image. Each route works out the device's dots per
 * millimetre and leaves the drawing to PageRenderer. The paged devices get title and page layout
 * before the painter begins and share paintPages(), while renderPage() paints a single page on a
 * bitmap.
 */
#include "platform/report/output.h"

#include "platform/core/errors.h"
#include "platform/report/pagemodel.h"
#include "platform/report/pagerenderer.h"
#include "platform/report/pagesetup.h"

#include <QFileDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace skorv::report {

namespace {

constexpr double MmPerInch = 25.4;

// Paints pages first..last (indexes) on a paged device already begun.
void paintPages(QPainter& painter, QPagedPaintDevice& device, const PageModel& pages, int first, int last)
{
    // Page coordinates are millimetres: at 254 dots per inch the scale is 10 dots per millimetre.
    const double scale = device.logicalDpiX() / MmPerInch;
    // Beginning the painter has already opened the first page, so newPage() comes just between
    // pages; calling it for the first would put a blank sheet in front.
    for (int i = first; i <= last; ++i) {
        if (i > first)
            device.newPage();
        PageRenderer::paint(painter, pages.page(i), scale);
    }
}

// Writes the pages through a writer already bound to its file or device.
void writePdf(const PageModel& pages, QPdfWriter& writer, const QString& target)
{
    writer.setTitle(pages.title());
    writer.setCreator(QStringLiteral("skorv"));
    // Set before begin(), so that the first page already has the report's paper size.
    writer.setPageLayout(PageSetup::layoutFor(pages.pageSize()));
    QPainter painter;
    if (!painter.begin(&writer))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1").arg(target));
    if (!pages.isEmpty())
        paintPages(painter, writer, pages, 0, pages.pageCount() - 1);
    painter.end();
}

} // namespace

void exportPdf(const PageModel& pages, const QString& path)
{
    QPdfWriter writer(path);
    writePdf(pages, writer, path);
}

void exportPdf(const PageModel& pages, QIODevice& device)
{
    QPdfWriter writer(&device);
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    writePdf(pages, writer, file ? file->fileName() : QString());
    // A write can fail after begin() succeeded, for instance on a full disk, so the file's error
    // state is looked at once painting has ended.
    if (file && file->error() != QFileDevice::NoError)
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1").arg(file->fileName()));
}

void printPages(const PageModel& pages, QPrinter& printer, int fromPage, int toPage)
{
    if (pages.isEmpty())
        return;
    // The range from the dialog counts only when the caller gave none.
    if (fromPage <= 0 && toPage <= 0 && printer.printRange() == QPrinter::PageRange) {
        fromPage = printer.fromPage();
        toPage = printer.toPage();
    }
    // Turns numbers counted from 1 into indexes within the model. Of 5 pages, 3 and 0 give indexes
    // 2 to 4; 4 and 2 give 3 and 1, an inverted range that prints nothing.
    const int first = std::clamp(fromPage > 0 ? fromPage : 1, 1, pages.pageCount()) - 1;
    const int last = std::clamp(toPage > 0 ? toPage : pages.pageCount(), 1, pages.pageCount()) - 1;
    if (last < first)
        return;
    printer.setDocName(pages.title());
    // Item coordinates start at the paper's corner, so the painter's origin must lie there and not
    // at the printable area.
    printer.setFullPage(true);
    printer.setPageLayout(PageSetup::layoutFor(pages.pageSize()));
    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception(QStringLiteral("Não foi possível iniciar a impressora %1").arg(printer.printerName()));
    paintPages(painter, printer, pages, first, last);
    painter.end();
}

// The index counts from 0 and must be below pageCount(). Sizes are rounded to the nearest pixel:
// 210 mm at 96 dpi is 793.7, so the image is 794 wide.
QImage renderPage(const PageModel& pages, int index, double dpi)
{
    const double scale = dpi / MmPerInch;
    const QSize size(int(pages.pageSize().width() * scale + 0.5), int(pages.pageSize().height() * scale + 0.5));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const int dpm = int(dpi / MmPerInch * 1000.0 + 0.5);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::white);
    QPainter painter(&image);
    PageRenderer::paint(painter, pages.page(index), scale);
    painter.end();
    return image;
}

} // namespace skorv::report
