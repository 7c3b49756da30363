/*
 * Runs reports over real data sets through DataSetPipeline and checks what reaches the pages and
 * what state the data set is left in. Each test fills a table in memory, wraps it in a pipeline,
 * hands that to a Report and reads the generated page model. The pipeline refers to the table and
 * the report to the pipeline, so they are declared in that order and destroyed in reverse.
 */
#include "platform/report/datasetpipeline.h"
#include "platform/report/dbtext.h"
#include "platform/report/image.h"
#include "platform/report/report.h"
#include "platform/report/summaryfield.h"
#include "memtable.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

using namespace skorv;
using namespace skorv::report;
using skorv::report::test::memTable;

namespace {

// Suppliers 10, 20 and 30 have two, one and two rows. The rows of a supplier stand together, so a
// group break falls at each change, and the row without a date covers null values.
std::unique_ptr<db::MemDataSet> payments()
{
    return memTable(QStringLiteral("Q_Relatorio"),
                    {{"FORNECEDOR", db::FieldType::Integer}, {"DOCUMENTO", db::FieldType::String},
                     {"VALOR", db::FieldType::Float}, {"DATA", db::FieldType::Date}},
                    {{10, "100", 250.0, QDate(2024, 1, 5)},
                     {10, "101", 125.4, QDate(2024, 1, 6)},
                     {20, "102", 99.99, QVariant()},
                     {30, "103", 1.0, QDate(2024, 2, 1)},
                     {30, "104", 2.0, QDate(2024, 2, 2)}});
}

} // namespace

TEST(DataSetPipeline, GroupFootersOfADataSetShowTheLastRowOfTheirGroup)
{
    auto table = payments();
    DataSetPipeline pipeline(*table);
    Report report;
    report.setPipeline(&pipeline);
    Group& group = report.addGroup(QStringLiteral("FORNECEDOR"));
    group.footer().setHeight(5);
    group.footer().add<DBText>(QStringLiteral("DOCUMENTO"), 0, 0, 20, 5);
    group.footer().add<DBText>(QStringLiteral("DATA"), 20, 0, 30, 5);
    group.footer().add<SummaryField>(SummaryField::Kind::Sum, QStringLiteral("VALOR"), 50, 0, 30, 5);
    report.summary().add<SummaryField>(SummaryField::Kind::Sum, QStringLiteral("VALOR"), 50, 0, 30, 5);

    const PageModel pages = report.generate();
    // Three texts per footer, then the grand total. Supplier 10 shows document 101, its last row,
    // beside the sum 250 + 125.4 = 375.40. The null date prints as an empty text, and the summary
    // adds 375.40 + 99.99 + 3.00 = 478.39.
    EXPECT_EQ(pages.allTexts(), (QStringList{"101", "06/01/2024", "375,40", "102", "", "99,99", "104", "02/02/2024",
                                             "3,00", "478,39"}));
}

TEST(DataSetPipeline, RunLeavesTheDataSetOnItsRowWithControlsQuietMeanwhile)
{
    auto table = payments();
    // Starting on the third row shows two things: the run still begins at document 100, and
    // afterwards it comes back here.
    table->setRecNo(3);
    DataSetPipeline pipeline(*table);
    EXPECT_EQ(pipeline.name(), QStringLiteral("Q_Relatorio"));
    Report report;
    report.setPipeline(&pipeline);
    report.detail().add<DBText>(QStringLiteral("DOCUMENTO"), 0, 0, 20, 5);
    int quietRows = 0;
    // Called once per detail row, so the count reaches 5 when controls are disabled for the whole
    // run.
    report.detail().beforePrint = [&](Band&, bool&) { quietRows += table->controlsDisabled() ? 1 : 0; };
    const PageModel pages = report.generate();
    EXPECT_EQ(pages.allTexts(), (QStringList{"100", "101", "102", "103", "104"}));
    EXPECT_EQ(quietRows, 5);
    EXPECT_EQ(table->recNo(), 3);
    EXPECT_FALSE(table->controlsDisabled());
}

TEST(DataSetPipeline, TextsFollowTheFieldsDisplayFormatUnlessTheElementHasOne)
{
    auto table = payments();
    table->fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("#,0.000"));
    DataSetPipeline pipeline(*table);
    Report report;
    report.setPipeline(&pipeline);
    report.detail().setHeight(5);
    report.detail().add<DBText>(QStringLiteral("VALOR"), 0, 0, 20, 5);
    report.detail().add<DBText>(QStringLiteral("VALOR"), 20, 0, 20, 5).setDisplayFormat(QStringLiteral("#,0.00"));
    const QStringList texts = report.generate().allTexts();
    // The first two rows with two texts each: three decimals from the field's format, two from the
    // element's own.
    EXPECT_EQ(texts.mid(0, 4), (QStringList{"250,000", "250,00", "125,400", "125,40"}));
}

TEST(DataSetPipeline, PicturesComeFromBlobFields)
{
    QImage picture(8, 4, QImage::Format_RGB32);
    // One plain colour stored as PNG, which is lossless, lets the pixel read back from the page be
    // compared exactly.
    picture.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    auto table = memTable(QStringLiteral("Q_Empresa"), {{"LOGOTIPO", db::FieldType::Blob}}, {{bytes}});
    DataSetPipeline pipeline(*table);
    Report report;
    report.setPipeline(&pipeline);
    report.detail().add<Image>(0, 0, 20, 10).setField(QStringLiteral("LOGOTIPO"));
    const PageModel pages = report.generate();
    // Must stop the test on failure, as the next line indexes the first item.
    ASSERT_EQ(pages.page(0).items.size(), 1);
    EXPECT_EQ(pages.page(0).items[0].image.pixelColor(0, 0), QColor(Qt::blue));
}

TEST(DataSetPipeline, ClosedDataSetIsOpenedByTheRun)
{
    auto table = payments();
    table->close();
    DataSetPipeline pipeline(*table);
    Report report;
    report.setPipeline(&pipeline);
    report.detail().add<DBText>(QStringLiteral("DOCUMENTO"), 0, 0, 20, 5);
    // A data set in memory forgets its rows when closed: it reopens empty.
    EXPECT_EQ(report.generate().pageCount(), 0);
    // The run opened the data set and does not close it again.
    EXPECT_TRUE(table->active());
}
