/*
 * Generates small reports from rows held in memory and compares the printed texts with exact
 * lists, covering group breaks, sums and counts, page breaks and groups kept whole. Each test
 * hands a row pipeline to a Report, gives its bands heights and fields, calls generate() and reads
 * the resulting PageModel in full, by page or by field name. SupplierReport holds the setup
 * several tests share; they alter its rows, groups or bands before generating. Expected numbers
 * use a comma for decimals and a dot for thousands.
 */
#include "platform/report/dbtext.h"
#include "platform/report/label.h"
#include "platform/report/report.h"
#include "platform/report/summaryfield.h"
#include "platform/report/systemfield.h"
#include "rowspipeline.h"

#include <gtest/gtest.h>

using namespace skorv::report;
using skorv::report::test::RowsPipeline;

namespace {

// Collects over the whole model, so a field printed once per group gives one entry per group,
// whatever page it landed on.
QStringList textsOf(const PageModel& pages, const QString& name)
{
    QStringList out;
    for (const DrawnItem& item : pages.named(name))
        out << item.text;
    return out;
}

// Only the left edge varies: the item sits at the top of its band, 30 wide and 5 high, matching
// the band height of 5 the tests set. The returned reference is to the item the band made, so a
// caller can go on setting it.
DBText& field(Band& band, const QString& field, const QString& name, double left, const QString& format = {})
{
    auto& text = band.add<DBText>(field, left, 0, 30, 5);
    text.setName(name);
    text.setDisplayFormat(format);
    return text;
}

// With an empty field name, Count counts rows; with a field name it counts only the rows where
// that field is not null.
SummaryField& summary(Band& band, SummaryField::Kind kind, const QString& field, const QString& name, double left)
{
    auto& s = band.add<SummaryField>(kind, field, left, 0, 30, 5);
    s.setName(name);
    return s;
}

// Payments of three suppliers, grouped by supplier code.
struct SupplierReport {
    // Declared ahead of the report, which is given its address, so the rows outlive the report
    // that reads them. Code 2 has a single row, which covers a group whose first row is also its
    // last.
    RowsPipeline data{QStringLiteral("Q_Relatorio"),
                      {QStringLiteral("CODE"), QStringLiteral("NAME"), QStringLiteral("DOC"), QStringLiteral("VALUE")},
                      {{1, "Alfa", "d1", 10.50},
                       {1, "Alfa", "d2", 20.25},
                       {2, "Beta", "d3", 5.0},
                       {3, "Gama", "d4", 1000.10},
                       {3, "Gama", "d5", 1234.56}}};
    Report report;

    SupplierReport()
    {
        report.setPipeline(&data);
        Group& group = report.addGroup(QStringLiteral("CODE"));
        group.header().setHeight(5);
        field(group.header(), QStringLiteral("NAME"), QStringLiteral("name"), 0);
        report.detail().setHeight(5);
        field(report.detail(), QStringLiteral("DOC"), QStringLiteral("doc"), 0);
        field(report.detail(), QStringLiteral("VALUE"), QStringLiteral("value"), 30, QStringLiteral("#,0.00"));
        // In the detail band a sum prints the total so far on each row and is not reset by a group
        // break: 10.50, 30.75, then 35.75 on Beta's row.
        summary(report.detail(), SummaryField::Kind::Sum, QStringLiteral("VALUE"), QStringLiteral("running"), 60);
        group.footer().setHeight(5);
        // A plain field in the footer must show the last row of the group being closed, "d2" for
        // Alfa, and not "d3" from the row that caused the break.
        field(group.footer(), QStringLiteral("DOC"), QStringLiteral("lastDoc"), 0);
        summary(group.footer(), SummaryField::Kind::Sum, QStringLiteral("VALUE"), QStringLiteral("groupSum"), 30)
            .setDisplayFormat(QStringLiteral("#,0.00"));
        summary(group.footer(), SummaryField::Kind::Count, QString(), QStringLiteral("groupCount"), 60);
        report.summary().setHeight(5);
        // No display format is set here, yet the sum is expected with two decimals and a thousands
        // separator, "2.270,41".
        summary(report.summary(), SummaryField::Kind::Sum, QStringLiteral("VALUE"), QStringLiteral("total"), 30);
        summary(report.summary(), SummaryField::Kind::Count, QStringLiteral("VALUE"), QStringLiteral("count"), 60)
            .setDisplayFormat(QStringLiteral(",0"));
    }
};

} // namespace

TEST(ReportGroups, FootersShowTheGroupsLastRowAndItsSumsAndCounts)
{
    SupplierReport f;
    const PageModel pages = f.report.generate();
    ASSERT_EQ(pages.pageCount(), 1);
    // For each group the list has the name, then document, value and running sum per row, then
    // last document, group sum and row count. Group sums start afresh (30.75, 5.00, 2234.66),
    // while the running sum ends at 2270.41, the same as the report total.
    EXPECT_EQ(pages.allTexts(),
              (QStringList{"Alfa", "d1", "10,50", "10,50", "d2", "20,25", "30,75", "d2", "30,75", "2",
                           "Beta", "d3", "5,00", "35,75", "d3", "5,00", "1",
                           "Gama", "d4", "1.000,10", "1.035,85", "d5", "1.234,56", "2.270,41", "d5", "2.234,66", "2",
                           "2.270,41", "5"}));
}

TEST(ReportGroups, CountOfAFieldSkipsNullsAndSumTakesThemAsZero)
{
    SupplierReport f;
    // Beta has only a null value, so its sum is 0,00 rather than blank. The group counts stay 2
    // and 1 because they count rows, while the count on VALUE finds just the one 2.5.
    f.data.setRows({{1, "Alfa", "d1", QVariant()}, {1, "Alfa", "d2", 2.5}, {2, "Beta", "d3", QVariant()}});
    const PageModel pages = f.report.generate();
    EXPECT_EQ(textsOf(pages, QStringLiteral("groupSum")), (QStringList{"2,50", "0,00"}));
    EXPECT_EQ(textsOf(pages, QStringLiteral("groupCount")), (QStringList{"2", "1"}));
    EXPECT_EQ(textsOf(pages, QStringLiteral("total")), QStringList{"2,50"});
    EXPECT_EQ(textsOf(pages, QStringLiteral("count")), QStringList{"1"});
}

TEST(ReportGroups, OuterBreakClosesInnerGroupEvenWhenItsValueRepeats)
{
    // CODE stays 2 from the second row to the last, so only the change of REGION can close the
    // code group. Code 2 ends at 5 under N and starts again under S with 7 + 1 = 8. The two null
    // regions count as equal and form one group, headed by an empty text, with 3 + 4 = 7.
    RowsPipeline data(QStringLiteral("data"), {QStringLiteral("REGION"), QStringLiteral("CODE"), QStringLiteral("VALUE")},
                      {{"N", 1, 10.0}, {"N", 2, 5.0}, {"S", 2, 7.0}, {"S", 2, 1.0}, {QVariant(), 2, 3.0}, {QVariant(), 2, 4.0}});
    Report report;
    report.setPipeline(&data);
    Group& region = report.addGroup(QStringLiteral("REGION"));
    Group& code = report.addGroup(QStringLiteral("CODE"));
    region.header().setHeight(5);
    field(region.header(), QStringLiteral("REGION"), QStringLiteral("region"), 0);
    code.header().setHeight(5);
    field(code.header(), QStringLiteral("CODE"), QStringLiteral("code"), 10);
    code.footer().setHeight(5);
    summary(code.footer(), SummaryField::Kind::Sum, QStringLiteral("VALUE"), QStringLiteral("codeSum"), 20);
    region.footer().setHeight(5);
    summary(region.footer(), SummaryField::Kind::Sum, QStringLiteral("VALUE"), QStringLiteral("regionSum"), 40);

    const PageModel pages = report.generate();
    EXPECT_EQ(pages.allTexts(), (QStringList{"N", "1", "10,00", "2", "5,00", "15,00",
                                             "S", "2", "8,00", "8,00",
                                             "", "2", "7,00", "7,00"}));
}

TEST(ReportGroups, GroupsWithNewPageStartEachOnItsOwnPage)
{
    SupplierReport f;
    // The flag must not push the first group off the title's page: three groups give three pages,
    // not four.
    f.report.groups().front()->setNewPage(true);
    f.report.titleBand().setHeight(5);
    f.report.titleBand().add<Label>(QStringLiteral("Título"), 0, 0, 40, 5);
    // The page footer's text comes after the body, so the last page ends with total, count and
    // page number: 2.270,41, 5, 3.
    f.report.pageFooter().setHeight(5);
    f.report.pageFooter().add<SystemField>(SystemField::Kind::PageNumber, 0, 0, 20, 5).setName(QStringLiteral("page"));

    const PageModel pages = f.report.generate();
    ASSERT_EQ(pages.pageCount(), 3);
    EXPECT_EQ(pages.page(0).texts().mid(0, 2), (QStringList{"Título", "Alfa"}));
    EXPECT_EQ(pages.page(1).texts().first(), QStringLiteral("Beta"));
    EXPECT_EQ(pages.page(2).texts().first(), QStringLiteral("Gama"));
    EXPECT_EQ(textsOf(pages, QStringLiteral("page")), (QStringList{"1", "2", "3"}));
    // The summary follows the last group on its page.
    EXPECT_EQ(pages.page(2).texts().mid(pages.page(2).texts().size() - 3),
              (QStringList{"2.270,41", "5", "3"}));
}

TEST(ReportGroups, GroupThatKeepsTogetherMovesWholeToTheNextPage)
{
    // 60 mm of body: group A takes 15 mm, group B 50 mm, group C 110 mm.
    QList<QVariantList> rows{{"A", "a1"}};
    for (int i = 1; i <= 8; ++i)
        rows << QVariantList{"B", QStringLiteral("b%1").arg(i)};
    for (int i = 1; i <= 20; ++i)
        rows << QVariantList{"C", QStringLiteral("c%1").arg(i)};

    struct Case {
        bool keepTogether;
        int pageOfB;
    };
    // After A's 15 mm, B would end at 65 mm, past the 60 mm body, so keeping it together moves it
    // to page index 1. Otherwise B starts right below A on page 0 and only its footer runs over.
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.keepTogether);
        RowsPipeline data(QStringLiteral("data"), {QStringLiteral("G"), QStringLiteral("R")}, rows);
        Report report;
        report.pageSetup().setCustomSize(QSizeF(100, 80));
        report.setPipeline(&data);
        Group& group = report.addGroup(QStringLiteral("G"));
        group.setKeepTogether(c.keepTogether);
        group.header().setHeight(5);
        field(group.header(), QStringLiteral("G"), QStringLiteral("g"), 0);
        report.detail().setHeight(5);
        field(report.detail(), QStringLiteral("R"), QStringLiteral("r"), 10);
        group.footer().setHeight(5);
        summary(group.footer(), SummaryField::Kind::Count, QString(), QStringLiteral("n"), 20);

        const PageModel pages = report.generate();
        int pageOfB = -1;
        QStringList rowsPrinted;
        for (int p = 0; p < pages.pageCount(); ++p) {
            // The last page with a B header wins, so a header repeated on page 1 would fail the
            // case that expects 0. A header that is never printed leaves -1, which matches neither
            // case.
            for (const DrawnItem& item : pages.page(p).named(QStringLiteral("g")))
                if (item.text == QStringLiteral("B"))
                    pageOfB = p;
            for (const DrawnItem& item : pages.page(p).named(QStringLiteral("r"))) {
                rowsPrinted << item.text;
                // When B is not kept together, its eighth row ends right at this limit, 10 + 15 +
                // 5 + 40 = 70 mm, so the small margin absorbs floating-point error.
                EXPECT_LE(item.rect.bottom(), 70.0 + 1e-6);
            }
        }
        EXPECT_EQ(pageOfB, c.pageOfB);
        // A group taller than a page is still printed whole, over several pages.
        QStringList expected;
        for (const QVariantList& row : rows)
            expected << row[1].toString();
        // Comparing the rows in order catches any that are lost, repeated or swapped at a page
        // break.
        EXPECT_EQ(rowsPrinted, expected);
        EXPECT_EQ(textsOf(pages, QStringLiteral("n")), (QStringList{"1", "8", "20"}));
    }
}
