// Pictures drawn without smoothing, the drawing order inside a band, the
// printer service and PDF output into an open device.
#include "platform/core/errors.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/output.h"
#include "platform/report/printerservice.h"
#include "platform/report/report.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skorv::report;

namespace {

// Two black columns one pixel wide with a white one between them, drawn
// five times larger than the picture.
PageModel stripedPicture(bool smooth)
{
    QImage stripes(3, 4, QImage::Format_RGB32);
    stripes.fill(Qt::white);
    for (int y = 0; y < 4; ++y) {
        stripes.setPixel(0, y, qRgb(0, 0, 0));
        stripes.setPixel(2, y, qRgb(0, 0, 0));
    }
    Report report;
    // The box has the picture's exact size at 96 dpi, about 0.79 x 1.06 mm, so no further scaling
    // to fit it blurs the columns.
    auto& image = report.detail().add<Image>(0, 0, 3 * 25.4 / 96, 4 * 25.4 / 96);
    image.setImage(stripes);
    image.setSmooth(smooth);
    return report.generate();
}

// Counts the clearly grey pixels of one row. Values up to 32 pass as black and from 224 as white,
// so slight deviations are not taken for blending.
int greyPixels(const QImage& image, int row)
{
    int grey = 0;
    for (int x = 0; x < image.width(); ++x) {
        const int v = qGray(image.pixel(x, row));
        grey += v > 32 && v < 224;
    }
    return grey;
}

} // namespace

TEST(ReportImages, UnsmoothedPictureKeepsSharpPixels)
{
    // 480 dpi against the picture's 96: every picture pixel is 5 by 5.
    const auto row = [](const PageModel& pages) {
        const QImage page = renderPage(pages, 0, 480);
        // The picture starts at the 10 mm margin: 10 * 480 / 25.4 = 188.98, cut to 188. The copied
        // strip begins 2 pixels left of that and lies 10 pixels down, inside the 20 pixel height.
        // Offsets 2, 7 and 12 from the edge therefore fall in the black, white and black columns.
        const int top = int(10 * 480 / 25.4);
        const int left = int(10 * 480 / 25.4);
        return page.copy(left - 2, top + 10, 20, 1);
    };
    const QImage sharp = row(stripedPicture(false));
    EXPECT_EQ(greyPixels(sharp, 0), 0);
    EXPECT_EQ(qGray(sharp.pixel(2 + 2, 0)), 0);
    EXPECT_EQ(qGray(sharp.pixel(2 + 7, 0)), 255);
    EXPECT_EQ(qGray(sharp.pixel(2 + 12, 0)), 0);
    EXPECT_GT(greyPixels(row(stripedPicture(true)), 0), 0);
}

TEST(ReportBands, ElementsMoveToTheFrontOrBackOfTheirBand)
{
    Report report;
    Band& band = report.detail();
    auto& a = band.add<Label>(QStringLiteral("a"), 0, 0, 10, 5);
    auto& b = band.add<Label>(QStringLiteral("b"), 0, 0, 10, 5);
    auto& c = band.add<Label>(QStringLiteral("c"), 0, 2, 10, 5);
    // Generates afresh for each check, and the texts come back in drawing order, not by position:
    // the last one lies on top. The moves add up, from a b c to b c a, c b a and c a b.
    const auto order = [&] { return report.generate().page(0).texts(); };
    EXPECT_EQ(order(), QStringList({"a", "b", "c"}));
    band.bringToFront(a);
    EXPECT_EQ(order(), QStringList({"b", "c", "a"}));
    band.sendToBack(c);
    EXPECT_EQ(order(), QStringList({"c", "b", "a"}));
    band.bringToFront(b);
    EXPECT_EQ(order(), QStringList({"c", "a", "b"}));
}

TEST(ReportPrinters, ServiceAnswersTheListAndPdfFilesStandInForPrinters)
{
    QTemporaryDir dir;
    Report report;
    report.detail().add<Label>(QStringLiteral("impresso"), 0, 0, 50, 5);
    const PageModel pages = report.generate();

    class Fake : public PrinterService {
    public:
        QStringList printerNames() const override { return {QStringLiteral("Laser"), QStringLiteral("x.PDF")}; }
    } fake;
    PrinterService::install(&fake);
    EXPECT_EQ(PrinterService::instance().printerNames(), QStringList({"Laser", "x.PDF"}));
    // `fake` lives on this test's stack, so it must be uninstalled before the test ends. Null
    // brings back another service, which the prints below use.
    PrinterService::install(nullptr);
    EXPECT_NE(&PrinterService::instance(), &fake);

    // The ending .pdf decides, in upper or lower case; a name that ends in PDF without the dot
    // does not count as a file.
    EXPECT_TRUE(PrinterService::isPdfFile(QStringLiteral("/tmp/Saida.Pdf")));
    EXPECT_FALSE(PrinterService::isPdfFile(QStringLiteral("Microsoft Print to PDF")));

    const QString named = dir.filePath(QStringLiteral("nomeada.pdf"));
    PrinterService::instance().print(pages, named);
    EXPECT_TRUE(QFile::exists(named));

    // The variable belongs to the whole process, so its value is kept and put back at the end. An
    // unset variable reads as empty and is restored by removing it.
    const QByteArray before = qgetenv("SKORV_PRINTER");
    const QString byDefault = dir.filePath(QStringLiteral("padrao.pdf"));
    qputenv("SKORV_PRINTER", byDefault.toLocal8Bit());
    EXPECT_EQ(PrinterService::instance().defaultPrinterName(), byDefault);
    // An empty name means the default printer, taken from SKORV_PRINTER at the time of the call,
    // so the value set next takes effect at once. A path in a folder that does not exist ends in
    // an exception.
    PrinterService::instance().print(pages, QString());
    EXPECT_TRUE(QFile::exists(byDefault));
    qputenv("SKORV_PRINTER", dir.filePath(QStringLiteral("no/folder/x.pdf")).toLocal8Bit());
    EXPECT_THROW(PrinterService::instance().print(pages, QString()), skorv::Exception);
    if (before.isEmpty())
        qunsetenv("SKORV_PRINTER");
    else
        qputenv("SKORV_PRINTER", before);
}

TEST(ReportOutput, PdfIntoAnOpenDevice)
{
    Report report;
    report.detail().add<Label>(QStringLiteral("x"), 0, 0, 50, 5);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The caller opens the device and finishes it; exportPdf only writes, which lets the QSaveFile
    // below be committed afterwards. Start and end markers together show that the document was
    // written to its end.
    exportPdf(report.generate(), buffer);
    EXPECT_TRUE(buffer.data().startsWith("%PDF-"));
    EXPECT_TRUE(buffer.data().trimmed().endsWith("%%EOF"));

    // Through a QSaveFile nothing shows under the name until it is committed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("inteiro.pdf"));
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    exportPdf(report.generate(), file);
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(file.commit());
    EXPECT_TRUE(QFile::exists(path));
}
