/*
 * Runs whole reports and checks where their bands land: how rows break over pages, which bands
 * print on which page, how events steer a run and how growing elements push others down.
 * RowsPipeline supplies the rows and counts its runs in `begun` and `ended`, which shows that the
 * data is closed even after an error. The report's beforePrint comes first, then each band's event
 * before that band is laid out, so an event may still change rows, texts or sub-report data.
 * Expected positions are millimetres from the paper's corner.
 */
#include "platform/report/dbtext.h"
#include "platform/report/label.h"
#include "platform/report/memo.h"
#include "platform/report/report.h"
#include "platform/report/subreport.h"
#include "platform/report/summaryfield.h"
#include "platform/report/systemfield.h"
#include "platform/report/textmeasure.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "rowspipeline.h"

#include <gtest/gtest.h>

using namespace skorv::report;
using skorv::report::test::RowsPipeline;

namespace {

// A small page so that a handful of rows fills it: 100 x 80 mm with 10 mm
// margins leaves a body from y 10 to 70, 80 mm wide.
void smallPage(Report& report)
{
    // The margins stay at the report's defaults. Setting a custom size is also enough to select
    // custom paper.
    report.pageSetup().setCustomSize(QSizeF(100, 80));
}

QList<QVariantList> items(int count)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows << QVariantList{QStringLiteral("Item %1").arg(i)};
    return rows;
}

QStringList itemRange(int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << QStringLiteral("Item %1").arg(i);
    return out;
}

// Texts of the items produced by `name` on one page.
QStringList textsOf(const Page& page, const QString& name)
{
    QStringList out;
    for (const DrawnItem& item : page.named(name))
        out << item.text;
    return out;
}

// A report with a 10 mm page header and footer, a 5 mm title and column
// header and a 5 mm detail line showing NAME.
struct FramedReport {
    RowsPipeline data{QStringLiteral("Q_Relatorio"), {QStringLiteral("NAME")}};
    Report report;

    FramedReport()
    {
        smallPage(report);
        report.setPipeline(&data);
        report.pageHeader().setHeight(10);
        report.pageHeader().add<Label>(QStringLiteral("Header"), 0, 0, 40, 5).setName(QStringLiteral("head"));
        report.titleBand().setHeight(5);
        report.titleBand().add<Label>(QStringLiteral("Title"), 0, 0, 40, 5).setName(QStringLiteral("title"));
        report.columnHeader().setHeight(5);
        report.columnHeader().add<Label>(QStringLiteral("Col"), 0, 0, 40, 5).setName(QStringLiteral("col"));
        report.detail().setHeight(5);
        report.detail().add<DBText>(QStringLiteral("NAME"), 0, 0, 40, 5).setName(QStringLiteral("row"));
        Band& footer = report.pageFooter();
        footer.setHeight(10);
        // Placed 2 mm below the footer's top. With the body ending at 70 and a footer of 10 mm,
        // the text sits at 60 + 2 = 62.
        auto& number = footer.add<SystemField>(SystemField::Kind::PageNumber, 0, 2, 30, 5);
        number.setName(QStringLiteral("page"));
        number.setPrefix(QStringLiteral("Pag.: "));
        // The total is known only when the last row is placed, yet it shows on page 1 too, so this
        // text has to be completed after the layout.
        auto& count = footer.add<SystemField>(SystemField::Kind::PageCount, 40, 2, 30, 5);
        count.setName(QStringLiteral("count"));
        count.setPrefix(QStringLiteral("de "));
    }
};

} // namespace

TEST(ReportPages, RowsFlowOverPagesWithHeaderColumnsAndFooterOnEveryPage)
{
    FramedReport f;
    f.data.setRows(items(20));
    const PageModel pages = f.report.generate();

    // Page 1: rows from y 30 (header 10, title 5, columns 5) to the footer at 60.
    // Later pages: rows from y 25.
    ASSERT_EQ(pages.pageCount(), 3);
    // Page 1 holds (60 - 30) / 5 = 6 rows and later pages (60 - 25) / 5 = 7, so 20 rows are 6 + 7
    // + 7. The last row ends exactly on the footer's edge and must not open a fourth page.
    const QList<QStringList> rowsPerPage{itemRange(1, 6), itemRange(7, 13), itemRange(14, 20)};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        const Page& page = pages.page(p);
        EXPECT_EQ(textsOf(page, QStringLiteral("row")), rowsPerPage[p]);
        EXPECT_EQ(textsOf(page, QStringLiteral("head")), QStringList{QStringLiteral("Header")});
        EXPECT_EQ(textsOf(page, QStringLiteral("col")), QStringList{QStringLiteral("Col")});
        EXPECT_EQ(textsOf(page, QStringLiteral("title")).size(), p == 0 ? 1 : 0);
        EXPECT_EQ(textsOf(page, QStringLiteral("page")), QStringList{QStringLiteral("Pag.: %1").arg(p + 1)});
        EXPECT_EQ(textsOf(page, QStringLiteral("count")), QStringList{QStringLiteral("de 3")});
        // The footer sits on the bottom margin whatever the rows left free.
        EXPECT_DOUBLE_EQ(page.named(QStringLiteral("page")).first().rect.top(), 62.0);
    }
    EXPECT_DOUBLE_EQ(pages.page(0).named(QStringLiteral("row")).first().rect.top(), 30.0);
    EXPECT_DOUBLE_EQ(pages.page(1).named(QStringLiteral("row")).first().rect.top(), 25.0);
    EXPECT_DOUBLE_EQ(pages.page(1).named(QStringLiteral("row")).first().rect.left(), 10.0);
    EXPECT_EQ(f.data.begun, 1);
    EXPECT_EQ(f.data.ended, 1);
}

TEST(ReportPages, HeaderAndFooterCanSkipFirstAndLastPage)
{
    FramedReport f;
    // Without the header, rows start at y 20 and 8 fit before the footer at 60, which leaves 2 for
    // page 2. That page is the last, so it has no footer, and not the first, so it has its header.
    f.data.setRows(items(10));
    f.report.pageHeader().setPrintOnFirstPage(false);
    f.report.pageFooter().setPrintOnLastPage(false);
    const PageModel pages = f.report.generate();
    ASSERT_EQ(pages.pageCount(), 2);
    EXPECT_TRUE(pages.page(0).named(QStringLiteral("head")).isEmpty());
    EXPECT_EQ(pages.page(0).named(QStringLiteral("page")).size(), 1);
    EXPECT_EQ(pages.page(1).named(QStringLiteral("head")).size(), 1);
    EXPECT_TRUE(pages.page(1).named(QStringLiteral("page")).isEmpty());
    // Without the header the first page has 10 mm more for rows.
    EXPECT_EQ(textsOf(pages.page(0), QStringLiteral("row")), itemRange(1, 8));
}

// An empty pipeline gives zero pages. With printIfEmpty set, the surrounding bands and the summary
// still print on one page and the count shows 0, but the detail band is skipped altogether, down
// to its event.
TEST(ReportPages, EmptyPipelinePrintsNothingUnlessAsked)
{
    struct Case {
        bool printIfEmpty;
        int pages;
        QStringList texts;
    };
    const Case cases[] = {
        {false, 0, {}},
        {true, 1, {"Header", "Title", "Col", "0", "Pag.: 1", "de 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printIfEmpty);
        FramedReport f;
        f.report.setPrintIfEmpty(c.printIfEmpty);
        f.report.summary().setHeight(5);
        f.report.summary().add<SummaryField>(SummaryField::Kind::Count, QString(), 0, 0, 40, 5);
        int detailEvents = 0;
        f.report.detail().beforePrint = [&](Band&, bool&) { ++detailEvents; };
        const PageModel pages = f.report.generate();
        EXPECT_EQ(pages.pageCount(), c.pages);
        EXPECT_EQ(pages.allTexts(), c.texts);
        EXPECT_EQ(detailEvents, 0);
    }
}

// With no pipeline there are no rows to wait for: the detail and its enabled sub-detail print once
// each, and the report is not taken as empty.
TEST(ReportPages, ReportWithoutPipelinePrintsDetailAndSubDetailsOnce)
{
    Report report;
    report.titleBand().setHeight(10);
    report.titleBand().add<Label>(QStringLiteral("Comprovante"), 0, 0);
    report.detail().setHeight(10);
    report.detail().add<Label>(QStringLiteral("Recibo"), 0, 0);
    Band& registration = report.addSubDetail(QStringLiteral("registration"));
    registration.setHeight(10);
    registration.add<Label>(QStringLiteral("Ficha"), 0, 0);
    registration.setEnabled(false);
    report.summary().setHeight(10);
    report.summary().add<Label>(QStringLiteral("Compensação"), 0, 0);

    PageModel pages = report.generate();
    ASSERT_EQ(pages.pageCount(), 1);
    EXPECT_EQ(pages.allTexts(), (QStringList{"Comprovante", "Recibo", "Compensação"}));

    // The same report is generated again with other bands switched on, so the first run must leave
    // nothing behind. At 10 mm per band, Recibo starts at 10, Ficha at 20 and Compensação at 30.
    registration.setEnabled(true);
    report.titleBand().setEnabled(false);
    pages = report.generate();
    EXPECT_EQ(pages.allTexts(), (QStringList{"Recibo", "Ficha", "Compensação"}));
    // Bands follow each other: the summary starts where the sub-detail ended.
    EXPECT_DOUBLE_EQ(pages.page(0).items.at(2).rect.top(), 30.0);
}

TEST(ReportPages, SubDetailPrintsOncePerRowOfItsPipeline)
{
    RowsPipeline master(QStringLiteral("master"), {QStringLiteral("NAME")}, {{"A"}, {"B"}});
    RowsPipeline lines(QStringLiteral("lines"), {QStringLiteral("LINE")});
    Report report;
    report.setPipeline(&master);
    report.detail().setHeight(5);
    report.detail().add<DBText>(QStringLiteral("NAME"), 0, 0, 30, 5);
    // The master row decides the lines, as a detail query reopened per row would.
    report.detail().beforePrint = [&](Band&, bool&) {
        if (master.value(QStringLiteral("NAME")) == QVariant(QStringLiteral("A")))
            lines.setRows({{"a1"}, {"a2"}});
        else
            lines.setRows({});
    };
    Band& sub = report.addSubDetail();
    sub.setPipeline(&lines);
    sub.setHeight(5);
    // LINE belongs to `lines`, not to the report's own pipeline, so the text is given that
    // pipeline as well as the band that steps through it.
    sub.add<DBText>(QStringLiteral("LINE"), 5, 0, 30, 5).setPipeline(&lines);

    const PageModel pages = report.generate();
    EXPECT_EQ(pages.allTexts(), (QStringList{"A", "a1", "a2", "B"}));
    // The sub-detail is opened for row B too, although it then has no rows, and each opening is
    // closed again.
    EXPECT_EQ(lines.begun, 2);
    EXPECT_EQ(lines.ended, 2);
}

TEST(ReportPages, PageSizeFollowsPaperAndOrientation)
{
    struct Case {
        const char* name;
        PageSetup::Paper paper;
        PageSetup::Orientation orientation;
        QSizeF expected;
    };
    const Case cases[] = {
        {"A4 portrait", PageSetup::Paper::A4, PageSetup::Orientation::Portrait, {210, 297}},
        {"A4 landscape", PageSetup::Paper::A4, PageSetup::Orientation::Landscape, {297, 210}},
        {"Letter", PageSetup::Paper::Letter, PageSetup::Orientation::Portrait, {215.9, 279.4}},
        {"custom landscape", PageSetup::Paper::Custom, PageSetup::Orientation::Landscape, {150, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Report report;
        // Set before the paper, so a named paper has to override it. Only the Custom case uses the
        // 100 x 150, turned to 150 x 100 for landscape.
        report.pageSetup().setCustomSize(QSizeF(100, 150));
        report.pageSetup().setPaper(c.paper);
        report.pageSetup().setOrientation(c.orientation);
        report.pageSetup().setMargins(QMarginsF(5, 6, 7, 8));
        report.detail().setHeight(5);
        report.detail().add<Label>(QStringLiteral("x"), 0, 0);
        const PageModel pages = report.generate();
        EXPECT_EQ(pages.pageSize(), c.expected);
        // Margins stay with their sides in landscape and are not turned with the paper: the body
        // loses 5 + 7 = 12 in width and 6 + 8 = 14 in height.
        EXPECT_EQ(report.pageSetup().body(), QRectF(5, 6, c.expected.width() - 12, c.expected.height() - 14));
        EXPECT_EQ(pages.page(0).items.first().rect.topLeft(), QPointF(5, 6));
        const QPageLayout layout = report.pageSetup().pageLayout();
        EXPECT_EQ(layout.fullRect(QPageLayout::Millimeter).size().toSize(), c.expected.toSize());
    }
}

TEST(ReportEvents, ReportAndBandEventsRunAtTheirRowAndCanLeaveBandsOut)
{
    RowsPipeline data(QStringLiteral("data"), {QStringLiteral("N")}, {{1}, {2}, {3}, {4}});
    Report report;
    report.setPipeline(&data);
    int reportEvents = 0;
    report.beforePrint = [&](Report&) {
        ++reportEvents;
        // Runs before the pipeline is read: a report may still refill it here.
        data.setRows({{1}, {2}, {3}, {4}, {5}});
    };
    report.detail().setHeight(5);
    auto& label = report.detail().add<Label>(QString(), 0, 0, 40, 5);
    report.detail().beforePrint = [&](Band& band, bool& print) {
        // The event runs with its row current and before the label is laid out, so it can read the
        // row, set the text and drop even numbers through `print`. Of the five refilled rows 1, 3
        // and 5 remain, and row 3 starts at 10 + 5 = 15, right under row 1.
        const int n = data.value(QStringLiteral("N")).toInt();
        print = n % 2 == 1;
        EXPECT_EQ(&band, &report.detail());
        label.setText(QStringLiteral("linha %1").arg(n));
    };
    int disabledEvents = 0;
    report.summary().setEnabled(false);
    report.summary().beforePrint = [&](Band&, bool&) { ++disabledEvents; };

    const PageModel pages = report.generate();
    EXPECT_EQ(reportEvents, 1);
    // A disabled band is passed over before its event, so nothing that event would change takes
    // place.
    EXPECT_EQ(disabledEvents, 0);
    EXPECT_EQ(pages.allTexts(), (QStringList{"linha 1", "linha 3", "linha 5"}));
    // A band left out takes no room.
    EXPECT_DOUBLE_EQ(pages.page(0).items.at(1).rect.top(), 15.0);
}

TEST(ReportEvents, ErrorOfAnEventReachesTheCallerAndTheRunIsClosed)
{
    RowsPipeline data(QStringLiteral("data"), {QStringLiteral("N")}, {{1}, {2}});
    Report report;
    report.setPipeline(&data);
    report.detail().beforePrint = [](Band&, bool&) { throw skorv::Exception(QStringLiteral("falhou")); };
    try {
        report.generate();
        FAIL() << "no error";
    } catch (const skorv::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("falhou"));
    }
    // The exception passes through generate() to the caller, but the pipeline opened for the run
    // is still closed on the way out.
    EXPECT_EQ(data.begun, 1);
    EXPECT_EQ(data.ended, 1);
}

TEST(ReportFields, UnknownFieldFailsTheRunNamingIt)
{
    RowsPipeline data(QStringLiteral("Q_Relatorio"), {QStringLiteral("NAME")}, {{"x"}});
    Report report;
    report.setPipeline(&data);
    // The pipeline offers NAME, so NOME is unknown. Adding the element is accepted; the error
    // comes only in the run and carries the names of both field and pipeline.
    report.detail().add<DBText>(QStringLiteral("NOME"), 0, 0, 10, 5);
    try {
        report.generate();
        FAIL() << "no error";
    } catch (const skorv::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Campo NOME não encontrado em Q_Relatorio"));
    }
    EXPECT_EQ(data.ended, 1);
}

TEST(ReportFields, DataTextsFormatTheirValues)
{
    struct Case {
        const char* name;
        QVariant value;
        QString format;
        QString expected;
    };
    const Case cases[] = {
        {"amount with picture", 1234.5, "#,0.00", "1.234,50"},
        {"negative amount", -0.5, "#,0.00;-#,0.00", "-0,50"},
        {"whole number with picture", 1234, ",0", "1.234"},
        {"number without picture", 7, "", "7"},
        {"null", QVariant(), "#,0.00", ""},
        {"date", QDate(2024, 3, 5), "", "05/03/2024"},
        {"date and time", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), "", "05/03/2024 14:07:09"},
        {"text", QStringLiteral("Fornecedor"), "#,0.00", "Fornecedor"},
    };
    // The pattern is written with a comma for thousands and a point for decimals, while the output
    // has them the other way round: 1234.5 becomes 1.234,50. The part after the semicolon formats
    // negative amounts. Null prints as empty text, and a text value ignores the numeric pattern.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowsPipeline data(QStringLiteral("data"), {QStringLiteral("V")}, {{c.value}});
        Report report;
        report.setPipeline(&data);
        report.detail().setHeight(5);
        report.detail().add<DBText>(QStringLiteral("V"), 0, 0, 40, 5).setDisplayFormat(c.format);
        EXPECT_EQ(report.generate().page(0).texts(), QStringList{c.expected});
    }
}

TEST(ReportFields, SystemFieldsShowTheMomentTheRunStarted)
{
    skorv::clock::pin(QDateTime(QDate(2026, 12, 14), QTime(16, 26, 10)));
    Report report;
    report.detail().setHeight(5);
    report.detail().add<SystemField>(SystemField::Kind::Date, 0, 0, 30, 5);
    report.detail().add<SystemField>(SystemField::Kind::Time, 30, 0, 30, 5);
    auto& both = report.detail().add<SystemField>(SystemField::Kind::DateTime, 60, 0, 60, 5);
    both.setPrefix(QStringLiteral("Emissão: "));
    const QStringList texts = report.generate().page(0).texts();
    // The pinned time is shared by the process, so it is released once the texts are taken and
    // before they are compared.
    skorv::clock::unpin();
    EXPECT_EQ(texts, (QStringList{"14/12/2026", "16:26:10", "Emissão: 14/12/2026 16:26:10"}));
}

TEST(ReportLayout, StretchingMemoPushesWhatLiesBelowIt)
{
    Report report;
    report.detail().setHeight(20);
    auto& memo = report.detail().add<Memo>(0, 5, 30, 5);
    memo.setName(QStringLiteral("memo"));
    memo.setText(QStringLiteral("um texto longo que certamente precisa de varias linhas para caber"));
    memo.setStretch(true);
    // The memo's designed bottom is 5 + 5 = 10. `below` starts at 12 and moves by the growth;
    // `beside` starts at 6, above that edge, and stays.
    report.detail().add<Label>(QStringLiteral("below"), 0, 12, 30, 5).setName(QStringLiteral("below"));
    report.detail().add<Label>(QStringLiteral("beside"), 40, 6, 30, 5).setName(QStringLiteral("beside"));
    report.summary().add<Label>(QStringLiteral("end"), 0, 0, 30, 5).setName(QStringLiteral("end"));

    const PageModel pages = report.generate();
    const Page& page = pages.page(0);
    const QList<DrawnItem> lines = page.named(QStringLiteral("memo"));
    ASSERT_GT(lines.size(), 2);
    QStringList words;
    for (const DrawnItem& line : lines) {
        EXPECT_LE(TextMeasure::width(line.style, line.text), 30.0 + 1e-9) << line.text.toStdString();
        words << line.text;
    }
    // Each wrapped line drops the space it was broken at, so joining with spaces must give back
    // the original text with nothing lost or repeated.
    EXPECT_EQ(words.join(QLatin1Char(' ')), memo.lines().join(QString()));
    const double step = TextMeasure::lineHeight(memo.style());
    const double growth = lines.size() * step - 5;
    EXPECT_DOUBLE_EQ(page.named(QStringLiteral("below")).first().rect.top(), 10 + 12 + growth);
    EXPECT_DOUBLE_EQ(page.named(QStringLiteral("beside")).first().rect.top(), 10 + 6);
    // The band grew by as much as the element below it moved.
    EXPECT_DOUBLE_EQ(page.named(QStringLiteral("end")).first().rect.top(), 10 + 20 + growth);
}

TEST(ReportLayout, MemoWithoutHeightStretchesFromOneLine)
{
    Report report;
    auto& memo = report.detail().add<Memo>(0, 5, 60, 0);
    memo.setLines({QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três")});
    memo.setStretch(true);
    const double step = TextMeasure::lineHeight(memo.style());
    report.detail().add<Label>(QStringLiteral("beside"), 70, 5, 30, 0).setName(QStringLiteral("beside"));
    // A height of 0 counts as one line, so the memo's designed bottom is 5 + step, exactly where
    // `below` starts; touching that edge counts as lying below. Three lines grow the memo by 2 *
    // step, which moves the label from 15 + step to 15 + 3 * step.
    report.detail().add<Label>(QStringLiteral("below"), 0, 5 + step, 30, 0).setName(QStringLiteral("below"));
    const PageModel pages = report.generate();
    EXPECT_DOUBLE_EQ(pages.page(0).named(QStringLiteral("beside")).first().rect.top(), 15);
    EXPECT_DOUBLE_EQ(pages.page(0).named(QStringLiteral("below")).first().rect.top(), 15 + 3 * step);
}

TEST(ReportLayout, FixedMemoShowsOnlyTheLinesThatFit)
{
    Report report;
    TextStyle style;
    const double step = TextMeasure::lineHeight(style);
    // Room for two and a half lines: a line that would be cut is left out whole, and without
    // stretching the memo does not grow.
    auto& memo = report.detail().add<Memo>(0, 0, 100, step * 2.5);
    memo.setName(QStringLiteral("memo"));
    memo.setLines({QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três")});
    const PageModel pages = report.generate();
    EXPECT_EQ(pages.page(0).texts(), (QStringList{"um", "dois"}));
}

TEST(ReportLayout, BandTallerThanAPageContinuesOnTheNextPages)
{
    FramedReport f;
    f.data.setRows(items(1));
    // The memo starts under the row's name and grows to 40 lines. Page 1 offers 30 mm to the
    // detail band and later pages 35, so the band has to be split between lines.
    auto& memo = f.report.detail().add<Memo>(0, 5, 60, 5);
    memo.setName(QStringLiteral("memo"));
    memo.setStretch(true);
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("linha %1").arg(i);
    memo.setLines(lines);

    const PageModel pages = f.report.generate();
    ASSERT_GT(pages.pageCount(), 2);
    QStringList printed;
    for (const Page& page : pages.pages()) {
        for (const DrawnItem& item : page.named(QStringLiteral("memo"))) {
            printed << item.text;
            EXPECT_LE(item.rect.bottom(), 60.0 + 1e-6) << "under the footer: " << item.text.toStdString();
        }
        EXPECT_EQ(page.named(QStringLiteral("page")).size(), 1);
    }
    // Comparing the lines gathered from all pages with the input shows that the breaks lose,
    // repeat and reorder nothing.
    EXPECT_EQ(printed, lines);
}

TEST(ReportLayout, SubReportStacksItsRowsAndPushesTheBandDown)
{
    RowsPipeline payees(QStringLiteral("payees"), {QStringLiteral("NAME")}, {{"Alfa"}, {"Beta"}});
    RowsPipeline payments(QStringLiteral("payments"), {QStringLiteral("DOC")});
    Report report;
    report.setPipeline(&payees);
    Band& detail = report.detail();
    detail.setHeight(15);
    detail.add<DBText>(QStringLiteral("NAME"), 0, 0, 40, 5).setName(QStringLiteral("name"));
    auto& sub = detail.add<SubReport>(10, 5, 60, 5);
    detail.add<Label>(QStringLiteral("fim"), 0, 10, 40, 5).setName(QStringLiteral("after"));
    detail.beforePrint = [&](Band&, bool&) {
        if (payees.value(QStringLiteral("NAME")).toString() == QStringLiteral("Alfa"))
            payments.setRows({{"d1"}, {"d2"}, {"d3"}});
        else
            payments.setRows({});
    };
    // The inner report is set up through this reference to the element's own report. It has its
    // own pipeline, which the outer detail event fills before the inner run reads it.
    Report& inner = sub.report();
    inner.setPipeline(&payments);
    inner.titleBand().setHeight(4);
    inner.titleBand().add<Label>(QStringLiteral("Pagamentos:"), 0, 0, 40, 4).setName(QStringLiteral("caption"));
    inner.detail().setHeight(4);
    inner.detail().add<DBText>(QStringLiteral("DOC"), 2, 0, 40, 4).setName(QStringLiteral("doc"));

    const PageModel pages = report.generate();
    const Page& page = pages.page(0);
    EXPECT_EQ(page.texts(), (QStringList{"Alfa", "Pagamentos:", "d1", "d2", "d3", "fim", "Beta", "fim"}));
    const QList<DrawnItem> docs = page.named(QStringLiteral("doc"));
    ASSERT_EQ(docs.size(), 3);
    // Inside the sub-report, from its own top-left corner.
    EXPECT_EQ(docs[0].rect.topLeft(), QPointF(10 + 10 + 2, 10 + 5 + 4));
    // The title takes 4 mm and two rows 8, so the third row starts 12 mm below the sub-report's
    // top, at 27.
    EXPECT_DOUBLE_EQ(docs[2].rect.top(), 10 + 5 + 12);
    // Four bands of 4 mm in a 5 mm sub-report: 11 mm of growth below it.
    const QList<DrawnItem> after = page.named(QStringLiteral("after"));
    EXPECT_DOUBLE_EQ(after[0].rect.top(), 10 + 10 + 11);
    // The empty second run prints nothing (no rows, nothing when empty).
    EXPECT_DOUBLE_EQ(page.named(QStringLiteral("name"))[1].rect.top(), 10 + 15 + 11);
    // For Beta the sub-report has no rows and its title is left out too, but its designed 5 mm
    // stay: the band starts at 36 and `fim` keeps its place 10 mm down, at 46.
    EXPECT_DOUBLE_EQ(after[1].rect.top(), 10 + 15 + 11 + 10);
}
