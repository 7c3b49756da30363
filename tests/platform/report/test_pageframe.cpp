/*
 * Checks the shared page frame (header with title, logo and lines, footer with print moment and
 * page number) and the helper that puts column heads over their values. The frame tests go through
 * one fixture that joins table, pipeline and report, adds the frame and gives the detail band one
 * label per row. The column test builds its report by hand. Items are found on the generated pages
 * by element name, then compared by text, style and position.
 */
#include "platform/core/clock.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/datasetpipeline.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/pageframe.h"
#include "platform/report/report.h"
#include "memtable.h"

#include <gtest/gtest.h>

using namespace skorv;
using namespace skorv::report;
using skorv::report::test::memTable;

namespace {

// A name that is not on the page gives an empty list and no error, which lets a caller gather
// optional items without asking first.
QStringList textsOf(const Page& page, const QString& name)
{
    QStringList out;
    for (const DrawnItem& item : page.named(name))
        out << item.text;
    return out;
}

// Every row carries the same text, which the wrapping test relies on. Values are i * 10.25, so two
// rows give 10.25 and 20.5.
std::unique_ptr<db::MemDataSet> notes(int count, const QString& text = QStringLiteral("Conta não informada"))
{
    QList<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows << QVariantList{i, text, i * 10.25};
    return memTable(QStringLiteral("Q_Relatorio"),
                    {{"CHAVE", db::FieldType::Integer}, {"OBSERVACAO", db::FieldType::String}, {"VALOR", db::FieldType::Float}},
                    rows);
}

// A frame on a report of `rows` rows, one line each.
struct Framed {
    // The order of these members matters: the pipeline is built from *table, so the table has to
    // come first, and on destruction the report goes before the pipeline it reads from and the
    // pipeline before the table.
    std::unique_ptr<db::MemDataSet> table;
    DataSetPipeline pipeline;
    Report report;
    // Points at elements of the report above, so texts can still be changed before generate(). The
    // logo pointer is null when the frame has none.
    PageFrameElements made;

    Framed(int rows, const PageFrame& frame, PageSetup::Orientation orientation = PageSetup::Orientation::Portrait)
        : table(notes(rows)), pipeline(*table)
    {
        report.setPipeline(&pipeline);
        // The page is turned before the frame is added, because the frame takes its width from the
        // page as it stands at that moment.
        report.pageSetup().setOrientation(orientation);
        made = addPageFrame(report, frame);
        // Five millimetres per row lets the row count set the page count: 150 rows need 750 mm,
        // more than two portrait pages of 297 mm can hold.
        report.detail().setHeight(5);
        report.detail().add<Label>(QStringLiteral("linha"), 0, 0, 20, 5);
    }
};

} // namespace

// The footer reads the same way on every page of the run, the page number
// counting up and, when asked, followed by the number of pages.
TEST(PageFrame, FooterOnEveryPageWithPrintedMomentAndPageNumber)
{
    struct Case {
        const char* name;
        bool asPrefix;
        bool pageOfPages;
        SystemField::Kind printed;
        // Builds the expected footer from the page number, counted from 1, and the total. The
        // lambdas below capture nothing, so they convert to this plain function pointer.
        QStringList (*expected)(int page, int pages);
    };
    const Case cases[] = {
        {"captions beside", false, false, SystemField::Kind::DateTime,
         [](int p, int) { return QStringList{QStringLiteral("Emissão:"), QStringLiteral("31/01/2025 09:05:00"),
                                             QStringLiteral("Página:"), QString::number(p)}; }},
        {"captions as prefix, date only", true, false, SystemField::Kind::Date,
         [](int p, int) { return QStringList{QStringLiteral("Emissão: 31/01/2025"), QStringLiteral("Pag.: %1").arg(p)}; }},
        {"page of pages", false, true, SystemField::Kind::DateTime,
         [](int p, int n) { return QStringList{QStringLiteral("Emissão:"), QStringLiteral("31/01/2025 09:05:00"),
                                               QStringLiteral("Página:"), QString::number(p),
                                               QStringLiteral("de %1").arg(n)}; }},
    };
    // The footer prints the current moment, so it has to be fixed for the texts to be comparable.
    clock::pin(QDateTime(QDate(2025, 1, 31), QTime(9, 5, 0)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageFrame frame;
        frame.productLine = QStringLiteral("SKORV - Gestão Financeira");
        frame.captionsAsPrefix = c.asPrefix;
        frame.pageOfPages = c.pageOfPages;
        frame.printed = c.printed;
        // The other cases leave this alone and so also check the default caption, "Página:".
        if (c.asPrefix)
            frame.pageCaption = QStringLiteral("Pag.:");
        Framed f(150, frame);
        const PageModel pages = f.report.generate();
        ASSERT_GE(pages.pageCount(), 3);
        for (int p = 0; p < pages.pageCount(); ++p) {
            SCOPED_TRACE(p + 1);
            QStringList footer;
            // The texts are gathered in this fixed order, and a missing item adds nothing. With
            // captions as prefix the two labels are absent and two texts remain; with the total
            // shown, "de n" comes as the fifth.
            for (const char* name : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2", "QRSysData3"})
                footer << textsOf(pages.page(p), QLatin1String(name));
            EXPECT_EQ(footer, c.expected(p + 1, pages.pageCount()));
            EXPECT_EQ(textsOf(pages.page(p), QStringLiteral("QRLabel4")), QStringList{QStringLiteral("SKORV - Gestão Financeira")});
        }
    }
    clock::unpin();
}

// The title sits beside the logo, or centred without one; the header lines
// follow under them, a line without caption in bold; the rules frame the page.
TEST(PageFrame, HeaderWithOrWithoutLogoAndItsLines)
{
    PageFrame withLogo;
    withLogo.title = QStringLiteral("Inconsistências Arquivo Remessa Pag-For");
    // Each line is given as element name, caption and text. An empty caption makes the text itself
    // bold.
    withLogo.lines = {{QStringLiteral("QRLabel2"), QString(), QStringLiteral("Empresa: Orvalis")},
                      {QStringLiteral("QRLabel11"), QString(), QStringLiteral("Número Pagamento: 4")}};
    Framed a(1, withLogo);
    // Held as a copy, since the model returned by generate() is a temporary that is gone after
    // this statement.
    const Page first = a.report.generate().page(0);
    ASSERT_NE(a.made.logo, nullptr);
    const DrawnItem title = first.named(QStringLiteral("QRLabel1")).first();
    // The mask removes the vertical flags, so the comparison looks at the horizontal alignment
    // alone.
    EXPECT_EQ(title.style.alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(title.style.bold);
    EXPECT_GT(title.rect.left(), 10 + 40) << "right of the logo";
    const DrawnItem company = first.named(QStringLiteral("QRLabel2")).first();
    const DrawnItem batch = first.named(QStringLiteral("QRLabel11")).first();
    EXPECT_EQ(company.text, QStringLiteral("Empresa: Orvalis"));
    EXPECT_TRUE(company.style.bold);
    EXPECT_GT(company.rect.top(), title.rect.bottom());
    EXPECT_GT(batch.rect.top(), company.rect.top());
    const DrawnItem rule = first.named(QStringLiteral("QRShape1")).first();
    // The upper rule lies under the last header line. The small allowance absorbs rounding where
    // the two touch.
    EXPECT_GT(rule.line.y1(), batch.rect.bottom() - 0.01);
    EXPECT_EQ(first.named(QStringLiteral("QRShape2")).size(), 1);

    PageFrame noLogo;
    noLogo.title = QStringLiteral("Relação Inconsistências Contabilização");
    noLogo.logo = false;
    noLogo.rules = false;
    // A caption with an empty text, for a value that is filled in once the frame exists.
    noLogo.lines = {{QStringLiteral("pplbEmpresa"), QStringLiteral("Empresa:"), QString()}};
    Framed b(1, noLogo);
    // Lines come back in the order they were given, so index 0 is the company line. The text must
    // be set before generate() to be printed.
    b.made.lines[0]->setText(QStringLiteral("EMPRESA DE TESTE"));
    const Page page = b.report.generate().page(0);
    EXPECT_EQ(b.made.logo, nullptr);
    EXPECT_EQ(page.named(QStringLiteral("QRLabel1")).first().style.alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The caption is looked for among all texts of the page, as the given element name belongs to
    // the value.
    EXPECT_TRUE(page.texts().contains(QStringLiteral("Empresa:")));
    const DrawnItem value = page.named(QStringLiteral("pplbEmpresa")).first();
    EXPECT_EQ(value.text, QStringLiteral("EMPRESA DE TESTE"));
    EXPECT_FALSE(value.style.bold) << "the caption is bold, its value is not";
    EXPECT_TRUE(page.named(QStringLiteral("QRShape1")).isEmpty());
    EXPECT_TRUE(page.named(QStringLiteral("QRShape2")).isEmpty());
}

// Built on a turned page, the frame spans the landscape width: the page
// number ends at the right margin and the rules run across.
TEST(PageFrame, FollowsTheWidthOfTheTurnedPage)
{
    // The element that ends the footer differs: the total when it is shown, otherwise the page
    // number itself. Whichever it is must reach the margin.
    for (const bool pageOfPages : {false, true}) {
        SCOPED_TRACE(pageOfPages);
        PageFrame frame;
        frame.pageOfPages = pageOfPages;
        Framed f(1, frame, PageSetup::Orientation::Landscape);
        const PageModel pages = f.report.generate();
        ASSERT_TRUE(pages.landscape());
        // Measured from the page's own size and margin, so the check holds for whatever paper the
        // setup uses.
        const double right = pages.pageSize().width() - f.report.pageSetup().margins().right();
        const DrawnItem last = pages.page(0).named(pageOfPages ? QStringLiteral("QRSysData3") : QStringLiteral("QRSysData2")).first();
        EXPECT_NEAR(last.rect.right(), right, 0.01);
        EXPECT_NEAR(pages.page(0).named(QStringLiteral("QRShape1")).first().line.x2(), right, 0.01);
    }
}

// Heads and values share their column; a wrapping value grows its row and
// pushes the next one down; the names tell heads from values.
TEST(BandColumns, HeadsOverValuesFromATable)
{
    // Eight repeats of a 25-character phrase make 200 characters, far too long for one line of the
    // 60 mm column.
    auto table = notes(2, QString(QStringLiteral("Centro de custo inválido ")).repeated(8));
    DataSetPipeline pipeline(*table);
    Report report;
    report.setPipeline(&pipeline);
    BandColumnStyle style;
    style.fontSize = 8;
    // Goes before the field name of each value, so Data_VALOR can be told from Head_VALOR.
    style.valuePrefix = QStringLiteral("Data_");
    // Made apart from the others so that its display format can be set before it joins the list.
    // Left edge and width are 90 and 25.
    BandColumn value(QStringLiteral("Valor"), QStringLiteral("VALOR"), 90, 25, Qt::AlignRight);
    value.displayFormat = QStringLiteral("#,0.00");
    // Only the middle column has the last flag set, which lets its text wrap. The columns leave
    // gaps: 0 to 15, 20 to 80 and 90 to 115.
    addBandColumns(report.columnHeader(), report.detail(),
                   {{QStringLiteral("Chave"), QStringLiteral("CHAVE"), 0, 15},
                    {QStringLiteral("Observação"), QStringLiteral("OBSERVACAO"), 20, 60, Qt::AlignLeft, true},
                    value},
                   style);
    const Page page = report.generate().page(0);

    EXPECT_EQ(textsOf(page, QStringLiteral("Head_CHAVE")), QStringList{QStringLiteral("Chave")});
    EXPECT_EQ(textsOf(page, QStringLiteral("Data_VALOR")), (QStringList{QStringLiteral("10,25"), QStringLiteral("20,50")}));
    for (const char* field : {"CHAVE", "OBSERVACAO", "VALOR"}) {
        SCOPED_TRACE(field);
        const DrawnItem head = page.named(QStringLiteral("Head_") + QLatin1String(field)).first();
        const DrawnItem data = page.named(QStringLiteral("Data_") + QLatin1String(field)).first();
        EXPECT_DOUBLE_EQ(head.rect.left(), data.rect.left());
        EXPECT_TRUE(head.style.bold);
        EXPECT_DOUBLE_EQ(data.style.pointSize, 8);
        // Strictly below the bottom of the head, not just lower than its top, so the two cannot
        // overlap.
        EXPECT_GT(data.rect.top(), head.rect.bottom());
    }
    EXPECT_EQ(page.named(QStringLiteral("Head_VALOR")).first().style.alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    const QList<DrawnItem> wrapped = page.named(QStringLiteral("Data_OBSERVACAO"));
    // A wrapped text is drawn as one item per line, so this counts the lines of both rows
    // together.
    ASSERT_GT(wrapped.size(), 4) << "the long text wraps in full";
    const QList<DrawnItem> keys = page.named(QStringLiteral("Data_CHAVE"));
    ASSERT_EQ(keys.size(), 2);
    // Both rows hold the same text and wrap into equally many lines, so the first half belongs to
    // row one and size / 2 - 1 is its last line. With 12 items that is index 5.
    EXPECT_GT(keys[1].rect.top(), wrapped[wrapped.size() / 2 - 1].rect.bottom()) << "the second row starts under the wrapped text";
    // The rule carries no name, so it is found among the unnamed items by its kind.
    const QList<DrawnItem> lines = page.named(QString());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const DrawnItem& i) { return i.kind == ItemKind::Line; }))
        << "a rule under the heads";
}
