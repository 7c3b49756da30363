/*
 * Checks what single report elements put on a page: pictures, lines and rectangles, labels, band
 * backgrounds and check boxes. Several tests pass a function to layOut(), which runs it on the
 * detail band of a new report, generates, and hands back the first page, whose drawn items are
 * then compared in millimetres. Positions count from the paper's corner, so the expected ones add
 * the 10 mm margin to the element's place in its band. The check box test also renders the page
 * and counts dark pixels.
 */
#include "platform/report/checkbox.h"
#include "platform/report/image.h"
#include "platform/report/output.h"
#include "platform/report/label.h"
#include "platform/report/report.h"
#include "platform/report/shape.h"
#include "platform/report/textmeasure.h"
#include "rowspipeline.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace skorv::report;
using skorv::report::test::RowsPipeline;

namespace {

// Encodes a plain red picture in memory. The buffer writes straight into `bytes`, which has to
// outlive it, and must be open before save() can write.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Lays out one detail band holding what `fill` adds, on a page whose body
// starts at 10, 10.
Page layOut(const std::function<void(Band&)>& fill)
{
    Report report;
    report.detail().setHeight(30);
    fill(report.detail());
    PageModel pages = report.generate();
    // A run without pages gives an empty Page, so a test for elements that print nothing sees an
    // empty item list instead of asking for page 0.
    return pages.isEmpty() ? Page{} : pages.page(0);
}

} // namespace

TEST(ReportImages, PictureFromBytesFitsItsBox)
{
    struct Case {
        const char* name;
        Image::Fit fit;
        QRectF expected;
        QSize pixels;
    };
    // A 40 x 20 pixel picture (10.58 x 5.29 mm at 96 dpi) in a 20 x 20 mm box at 5, 5.
    const Case cases[] = {
        {"stretch", Image::Fit::Stretch, QRectF(15, 15, 20, 20), QSize(40, 20)},
        {"keep aspect", Image::Fit::KeepAspect, QRectF(15, 20, 20, 10), QSize(40, 20)},
        {"natural", Image::Fit::Natural, QRectF(15, 15, 40 * 25.4 / 96, 20 * 25.4 / 96), QSize(40, 20)},
    };
    // The box at 5, 5 lands at 15, 15 on the page. Keeping the aspect, the 2:1 picture fills the
    // 20 mm width and needs 10 mm of height; the 10 mm left over are split evenly, which puts its
    // top at 15 + 5 = 20. Natural size starts at the corner of the box instead.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Page page = layOut([&](Band& band) {
            auto& image = band.add<Image>(5, 5, 20, 20);
            image.setName(QStringLiteral("logo"));
            image.setFit(c.fit);
            image.setData(png(40, 20));
        });
        const QList<DrawnItem> items = page.named(QStringLiteral("logo"));
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0].kind, ItemKind::Image);
        EXPECT_NEAR(items[0].rect.left(), c.expected.left(), 0.01);
        EXPECT_NEAR(items[0].rect.top(), c.expected.top(), 0.01);
        // PNG stores its resolution in whole dots per metre: 96 dpi is nearly 3780.
        EXPECT_NEAR(items[0].rect.width(), c.expected.width(), 0.01);
        EXPECT_NEAR(items[0].rect.height(), c.expected.height(), 0.01);
        EXPECT_EQ(items[0].image.size(), c.pixels);
    }
}

TEST(ReportImages, NaturalSizeIsCutAtTheBox)
{
    const Page page = layOut([](Band& band) {
        auto& image = band.add<Image>(0, 0, 20, 20);
        image.setFit(Image::Fit::Natural);
        image.setData(png(192, 48)); // 50.8 x 12.7 mm
    });
    ASSERT_EQ(page.items.size(), 1);
    // The width comes from the box and is exact, while the height depends on the PNG's rounded
    // resolution and needs the wider tolerance.
    EXPECT_NEAR(page.items[0].rect.width(), 20, 1e-9);
    EXPECT_NEAR(page.items[0].rect.height(), 12.7, 0.01);
    // The pixels are cut as well, not squeezed: 20 mm at 96 dpi are 75.6 pixels, taken as 76, and
    // all 48 rows stay.
    EXPECT_EQ(page.items[0].image.size(), QSize(76, 48));
}

TEST(ReportImages, BytesThatAreNoPicturePrintNothing)
{
    const Page page = layOut([](Band& band) {
        band.add<Image>(0, 0, 20, 20).setData(QByteArrayLiteral("not a picture"));
        band.add<Image>(0, 0, 20, 20).setData(QByteArray());
    });
    EXPECT_TRUE(page.items.isEmpty());
}

TEST(ReportImages, PictureFromABinaryField)
{
    RowsPipeline data(QStringLiteral("data"), {QStringLiteral("LOGO")}, {{png(10, 10)}, {QByteArray()}});
    Report report;
    report.setPipeline(&data);
    report.detail().setHeight(10);
    auto& image = report.detail().add<Image>(0, 0, 10, 10);
    image.setField(QStringLiteral("LOGO"));
    const PageModel pages = report.generate();
    // The second row holds no bytes and adds no item, so only the first row's picture is there.
    ASSERT_EQ(pages.page(0).items.size(), 1);
    EXPECT_EQ(pages.page(0).items[0].image.size(), QSize(10, 10));
}

TEST(ReportShapes, LinesRunThroughTheMiddleOfTheirBox)
{
    const Page page = layOut([](Band& band) {
        band.add<Shape>(Shape::Kind::HorizontalLine, 0, 4, 100, 2).setName(QStringLiteral("across"));
        band.add<Shape>(Shape::Kind::VerticalLine, 50, 0, 4, 20).setName(QStringLiteral("down"));
        auto& box = band.add<Shape>(Shape::Kind::Rectangle, 1, 2, 30, 10);
        box.setName(QStringLiteral("box"));
        box.setFill(Qt::gray);
        box.setPenWidth(0.5);
    });
    ASSERT_EQ(page.items.size(), 3);
    const DrawnItem across = page.named(QStringLiteral("across")).first();
    EXPECT_EQ(across.kind, ItemKind::Line);
    // The horizontal line runs at half its box's height, 10 + 4 + 2 / 2 = 15, and the vertical one
    // at half its box's width, 10 + 50 + 4 / 2 = 62. Both keep the full length of the box.
    EXPECT_EQ(across.line.p1(), QPointF(10, 15));
    EXPECT_EQ(across.line.p2(), QPointF(110, 15));
    const DrawnItem down = page.named(QStringLiteral("down")).first();
    EXPECT_EQ(down.line.p1(), QPointF(62, 10));
    EXPECT_EQ(down.line.p2(), QPointF(62, 30));
    const DrawnItem box = page.named(QStringLiteral("box")).first();
    EXPECT_EQ(box.kind, ItemKind::Rect);
    EXPECT_EQ(box.rect, QRectF(11, 12, 30, 10));
    EXPECT_EQ(box.fill, QColor(Qt::gray));
    EXPECT_DOUBLE_EQ(box.penWidth, 0.5);
}

TEST(ReportLabels, LabelCarriesItsStyleAndIsCutAtItsWidthUnlessAutoSized)
{
    const Page page = layOut([](Band& band) {
        // Height 0 asks for the height of one line. The style is changed after the label is added
        // and the height must follow the final 14 points, so it cannot be fixed when the label is
        // created.
        auto& fixed = band.add<Label>(QStringLiteral("Valor"), 0, 0, 30, 0);
        fixed.setBold();
        fixed.setItalic();
        fixed.setFontSize(14);
        fixed.setAlignment(Qt::AlignRight);
        // Given neither width nor height, the label takes the measured width of its text and is
        // not clipped.
        band.add<Label>(QStringLiteral("Texto livre"), 40, 0);
    });
    ASSERT_EQ(page.items.size(), 2);
    const DrawnItem& fixed = page.items[0];
    EXPECT_TRUE(fixed.clip);
    EXPECT_EQ(fixed.rect.width(), 30);
    EXPECT_TRUE(fixed.style.bold);
    EXPECT_TRUE(fixed.style.italic);
    EXPECT_EQ(fixed.style.pointSize, 14);
    EXPECT_EQ(fixed.style.alignment, Qt::AlignRight);
    EXPECT_EQ(fixed.style.family, DefaultFontFamily);
    EXPECT_DOUBLE_EQ(fixed.rect.height(), TextMeasure::lineHeight(fixed.style));
    const DrawnItem& free = page.items[1];
    EXPECT_FALSE(free.clip);
    EXPECT_DOUBLE_EQ(free.rect.width(), TextMeasure::width(free.style, QStringLiteral("Texto livre")));
}

TEST(ReportLabels, BandBackgroundSpansTheBandBehindItsElements)
{
    Report report;
    report.columnHeader().setHeight(6);
    report.columnHeader().setBackground(Qt::lightGray);
    report.columnHeader().add<Label>(QStringLiteral("Chave"), 1, 0.5, 20, 5);
    report.setPrintIfEmpty(true);
    const PageModel pages = report.generate();
    const Page& page = pages.page(0);
    ASSERT_EQ(page.items.size(), 2);
    EXPECT_EQ(page.items[0].kind, ItemKind::Rect);
    // The background has the full body width, 210 - 2 * 10 = 190 mm, whatever the label's width.
    // It comes first in the list because later items are drawn over earlier ones.
    EXPECT_EQ(page.items[0].rect, QRectF(10, 10, 190, 6));
    EXPECT_EQ(page.items[0].fill, QColor(Qt::lightGray));
    EXPECT_EQ(page.items[1].text, QStringLiteral("Chave"));
}

TEST(ReportLabels, ElementsAreFoundByNameOnAnyBand)
{
    Report report;
    report.pageHeader().add<Label>(QStringLiteral("Título do Relatório")).setName(QStringLiteral("QRLabel1"));
    Group& group = report.addGroup(QStringLiteral("X"));
    group.footer().add<Shape>().setName(QStringLiteral("QRShape1"));
    ASSERT_NE(report.find<Label>(QStringLiteral("QRLabel1")), nullptr);
    EXPECT_EQ(report.find<Label>(QStringLiteral("QRLabel1"))->text(), QStringLiteral("Título do Relatório"));
    EXPECT_NE(report.find<Shape>(QStringLiteral("QRShape1")), nullptr);
    // Name and type both have to match: QRShape1 exists, but as a Shape, so asking for a Label
    // gives null.
    EXPECT_EQ(report.find<Label>(QStringLiteral("QRShape1")), nullptr);
    EXPECT_EQ(report.findElement(QStringLiteral("nada")), nullptr);
}

TEST(ReportCheckBoxes, TickOnlyWhenCheckedAndCaptionRightOfTheSquare)
{
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "checked" : "empty");
        Report report;
        report.detail().setHeight(10);
        auto& box = report.detail().add<CheckBox>(QStringLiteral("Abertos"), 5, 2, 30, 5);
        box.setName(QStringLiteral("abertos"));
        box.setChecked(checked);
        const PageModel pages = report.generate();
        ASSERT_EQ(pages.pageCount(), 1);
        const QList<DrawnItem> items = pages.named(QStringLiteral("abertos"));
        // The items come in a fixed order: square, strokes, caption. A tick adds two lines between
        // the outer two.
        ASSERT_EQ(items.size(), checked ? 4 : 2);
        const DrawnItem square = items.first();
        EXPECT_EQ(square.kind, ItemKind::Rect);
        EXPECT_NEAR(square.rect.left(), 15, 1e-9);
        EXPECT_LE(square.rect.height(), 5);
        EXPECT_NEAR(square.rect.width(), square.rect.height(), 1e-9);
        const DrawnItem caption = items.last();
        EXPECT_EQ(caption.kind, ItemKind::Text);
        EXPECT_EQ(caption.text, QStringLiteral("Abertos"));
        EXPECT_GT(caption.rect.left(), square.rect.right());
        EXPECT_NEAR(caption.rect.right(), 45, 1e-9) << "cut at the element's width";
        // For an unticked box mid(1, 0) is empty and the loop does nothing; for a ticked one it
        // covers items 1 and 2.
        for (const DrawnItem& stroke : items.mid(1, items.size() - 2)) {
            EXPECT_EQ(stroke.kind, ItemKind::Line);
            EXPECT_TRUE(square.rect.contains(stroke.line.p1()));
            EXPECT_TRUE(square.rect.contains(stroke.line.p2()));
        }

        // What the page shows inside the square: ink only with the tick.
        const QImage picture = renderPage(pages, 0, 200);
        const double px = 200 / 25.4;
        // The outline is ink too, so 0.6 mm are left off on each side before dark pixels are
        // counted. At 200 dpi one millimetre is about 7.9 pixels.
        const QRectF inner = square.rect.adjusted(0.6, 0.6, -0.6, -0.6);
        int ink = 0;
        for (int y = int(inner.top() * px); y < int(inner.bottom() * px); ++y)
            for (int x = int(inner.left() * px); x < int(inner.right() * px); ++x)
                ink += qGray(picture.pixel(x, y)) < 128;
        if (checked)
            EXPECT_GT(ink, 10);
        else
            EXPECT_EQ(ink, 0);
    }
}
