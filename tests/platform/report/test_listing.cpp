/*
 * Builds listings with ListingBuilder and checks the printed pages item by item, finding items by
 * the names the builder gives them: "Head_" or "Data_" plus the field for columns, and fixed names
 * for the title, footer and page number. The path is the same throughout: a table of suppliers, a
 * pipeline over it, a builder that receives the columns, build() for the report and generate() for
 * the pages. Column widths are given in pixels, while the page model measures in millimetres.
 */
#include "platform/core/clock.h"
#include "platform/report/datasetpipeline.h"
#include "platform/report/label.h"
#include "platform/report/listingbuilder.h"
#include "platform/report/report.h"
#include "memtable.h"

#include <gtest/gtest.h>

using namespace skorv;
using namespace skorv::report;
using skorv::report::test::memTable;

namespace {

// Size of one pixel at 96 per inch, about 0.2646 mm, to turn column widths into page positions.
constexpr double MmPerPixel = 25.4 / 96;

// An empty list means that the page has no item of that name, so comparing with a one-element list
// also proves the item is printed exactly once.
QStringList textsOf(const Page& page, const QString& name)
{
    QStringList out;
    for (const DrawnItem& item : page.named(name))
        out << item.text;
    return out;
}

// Values are multiples of 1000.5, so they need both a thousands separator and decimals: row 1
// gives 1.000,50 and row 150 gives 150.075,00. A count of 0 gives an open table without rows.
std::unique_ptr<db::MemDataSet> suppliers(int count)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows << QVariantList{i, QStringLiteral("Fornecedor %1").arg(i), i * 1000.5};
    auto table = memTable(QStringLiteral("Q_Fornecedor"),
                          {{"CODIGO", db::FieldType::Integer}, {"NOME", db::FieldType::String}, {"VALOR", db::FieldType::Float}},
                          rows);
    // Set on the field, not on the listing column, so the listing has to pick up the format from
    // the data set.
    table->fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("#,0.00"));
    return table;
}

} // namespace

TEST(Listing, ListsEveryRowUnderColumnHeadsWithPageNumbersOnEveryPage)
{
    // Fixes the moment printed in the footer, which would otherwise differ from run to run.
    clock::pin(QDateTime(QDate(2025, 1, 31), QTime(9, 5, 0)));
    auto table = suppliers(150);
    DataSetPipeline pipeline(*table);
    ListingBuilder builder(&pipeline);
    builder.setTitle(QStringLiteral("Fornecedores"));
    builder.setProductLine(QStringLiteral("skorv Financeiro"));
    builder.addColumn({QStringLiteral("Código"), QStringLiteral("CODIGO"), 60, Qt::AlignRight, Qt::AlignRight});
    builder.addColumn({QStringLiteral("Nome"), QStringLiteral("NOME"), 200});
    builder.addColumn({QStringLiteral("Valor"), QStringLiteral("VALOR"), 100, Qt::AlignRight, Qt::AlignRight});
    const auto report = builder.build();
    const PageModel pages = report->generate();
    // Released before the first assertion: a failing ASSERT leaves the test at once and would keep
    // the clock pinned for the tests after it.
    clock::unpin();

    // More than two pages, so that there is a middle page besides the first and the last.
    ASSERT_GT(pages.pageCount(), 2);
    EXPECT_FALSE(pages.landscape());
    QStringList codes;
    QStringList values;
    for (int p = 0; p < pages.pageCount(); ++p) {
        SCOPED_TRACE(p + 1);
        const Page& page = pages.page(p);
        EXPECT_EQ(textsOf(page, QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Fornecedores")});
        EXPECT_EQ(textsOf(page, QStringLiteral("Head_CODIGO")), QStringList{QStringLiteral("Código")});
        EXPECT_EQ(textsOf(page, QStringLiteral("Head_NOME")), QStringList{QStringLiteral("Nome")});
        EXPECT_EQ(textsOf(page, QStringLiteral("Head_VALOR")), QStringList{QStringLiteral("Valor")});
        EXPECT_EQ(textsOf(page, QStringLiteral("QRSysData2")), QStringList{QString::number(p + 1)});
        EXPECT_EQ(textsOf(page, QStringLiteral("QRLabel6")), QStringList{QStringLiteral("Página:")});
        EXPECT_EQ(textsOf(page, QStringLiteral("QRSysData1")), QStringList{QStringLiteral("31/01/2025 09:05:00")});
        EXPECT_EQ(textsOf(page, QStringLiteral("QRLabel4")), QStringList{QStringLiteral("skorv Financeiro")});
        // Collected over all pages, so the check after the loop shows that no row is lost or
        // repeated at a page break.
        codes << textsOf(page, QStringLiteral("Data_CODIGO"));
        values << textsOf(page, QStringLiteral("Data_VALOR"));
    }
    ASSERT_EQ(codes.size(), 150);
    for (int i = 0; i < 150; ++i)
        ASSERT_EQ(codes[i], QString::number(i + 1));
    EXPECT_EQ(values.first(), QStringLiteral("1.000,50"));
    EXPECT_EQ(values.last(), QStringLiteral("150.075,00"));

    // Heads and data share their column: 1 px from the left, 10 px between columns.
    const Page& first = pages.page(0);
    // Each left edge is the previous one plus its width and the gap: 1 + 60 + 10 = 71, then 71 +
    // 200 + 10 = 281.
    const struct {
        const char* field;
        double leftPx;
        double widthPx;
        Qt::Alignment alignment;
    } columns[] = {{"CODIGO", 1, 60, Qt::AlignRight}, {"NOME", 71, 200, Qt::AlignLeft}, {"VALOR", 281, 100, Qt::AlignRight}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.field);
        const DrawnItem head = first.named(QStringLiteral("Head_") + c.field).first();
        const DrawnItem data = first.named(QStringLiteral("Data_") + c.field).first();
        // The first 10 is the page margin in millimetres. For NOME this gives 10 + 71 * 25.4 / 96,
        // about 28.79 mm.
        EXPECT_NEAR(head.rect.left(), 10 + c.leftPx * MmPerPixel, 1e-9);
        EXPECT_NEAR(head.rect.width(), c.widthPx * MmPerPixel, 1e-9);
        EXPECT_DOUBLE_EQ(data.rect.left(), head.rect.left());
        EXPECT_DOUBLE_EQ(data.rect.width(), head.rect.width());
        EXPECT_TRUE(head.style.bold);
        EXPECT_EQ(data.style.alignment, c.alignment);
        EXPECT_GT(data.rect.top(), head.rect.top());
    }
    // The data set is back on the row it was on, with its controls working.
    EXPECT_EQ(table->recNo(), 1);
    EXPECT_FALSE(table->controlsDisabled());
}

TEST(Listing, ColumnsTooWideTurnThePageAndThoseThatStillDoNotFitAreLeftOut)
{
    struct Case {
        const char* name;
        QList<int> widths;
        bool landscape;
        QStringList printed;
        QStringList dropped;
    };
    // Body width: 190 mm portrait (718 px), 277 mm landscape (1047 px).
    const Case cases[] = {
        {"fits portrait", {300, 300}, false, {"A", "B"}, {}},
        {"needs landscape", {300, 300, 200}, true, {"A", "B", "C"}, {}},
        {"one too wide even then", {300, 300, 200, 300, 100}, true, {"A", "B", "C", "E"}, {"D"}},
        {"wider than any page", {1100, 50}, true, {"B"}, {"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = suppliers(3);
        DataSetPipeline pipeline(*table);
        ListingBuilder builder(&pipeline);
        QString caption = QStringLiteral("A");
        for (const int width : c.widths) {
            // All columns show the same field, so their heads share the name Head_NOME and are
            // told apart by caption.
            builder.addColumn({caption, QStringLiteral("NOME"), width});
            // Steps the one-letter caption to the next letter: A, B, C and so on.
            caption[0] = QChar(caption[0].unicode() + 1);
        }
        const auto report = builder.build();
        const PageModel pages = report->generate();
        ASSERT_EQ(pages.pageCount(), 1);
        EXPECT_EQ(pages.landscape(), c.landscape);
        QStringList printed;
        for (const DrawnItem& item : pages.page(0).items)
            if (item.name == QStringLiteral("Head_NOME"))
                printed << item.text;
        EXPECT_EQ(printed, c.printed);
        QStringList dropped;
        for (const ListingColumn& column : builder.droppedColumns())
            dropped << column.caption;
        EXPECT_EQ(dropped, c.dropped);
        // The footer follows the page's width: the page number ends at the right margin.
        const DrawnItem number = pages.page(0).named(QStringLiteral("QRSysData2")).first();
        // The margin is 10 mm, so the number ends at 200 mm in portrait and at 287 mm in
        // landscape.
        EXPECT_DOUBLE_EQ(number.rect.right(), pages.pageSize().width() - 10);
        EXPECT_EQ(number.text, QStringLiteral("1"));
    }
}

TEST(Listing, EmptyDataSetPrintsNothingOrOnlyTheFrame)
{
    // Without rows the default checked first is no page at all; with the flag set, one page
    // carries title, heads and page number but no data.
    for (const bool printIfEmpty : {false, true}) {
        SCOPED_TRACE(printIfEmpty);
        auto table = suppliers(0);
        DataSetPipeline pipeline(*table);
        ListingBuilder builder(&pipeline);
        builder.setPrintIfEmpty(printIfEmpty);
        builder.addColumn({QStringLiteral("Nome"), QStringLiteral("NOME"), 200});
        const PageModel pages = builder.build()->generate();
        if (!printIfEmpty) {
            EXPECT_EQ(pages.pageCount(), 0);
            continue;
        }
        ASSERT_EQ(pages.pageCount(), 1);
        // No title was set on the builder, so its default text is printed.
        EXPECT_EQ(textsOf(pages.page(0), QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Título do Relatório")});
        EXPECT_EQ(textsOf(pages.page(0), QStringLiteral("Head_NOME")), QStringList{QStringLiteral("Nome")});
        EXPECT_TRUE(pages.page(0).named(QStringLiteral("Data_NOME")).isEmpty());
        EXPECT_EQ(textsOf(pages.page(0), QStringLiteral("QRSysData2")), QStringList{QStringLiteral("1")});
    }
}

TEST(Listing, TitleCanBeSetOnTheBuiltReport)
{
    auto table = suppliers(1);
    DataSetPipeline pipeline(*table);
    ListingBuilder builder(&pipeline);
    builder.addColumn({QStringLiteral("Nome"), QStringLiteral("NOME"), 200});
    const auto report = builder.build();
    // The title label is looked up by name and changed between build() and generate(), since the
    // pages take their texts when they are generated.
    report->find<Label>(QStringLiteral("QRLabel1"))->setText(QStringLiteral("Títulos a Pagar"));
    EXPECT_EQ(report->generate().named(QStringLiteral("QRLabel1")).first().text, QStringLiteral("Títulos a Pagar"));
}
