/*
 * Defines names on a small one-sheet workbook, fills it and calculates it, then saves it and reads
 * the saved file back as raw XML. A defined name is the handle on a cell: numbers and formulas set
 * through it land in the cell it points to, and labels are placed by row and column. Results
 * become readable after calculate, and writeXlsx caches those values beside the formulas. The
 * saved file is opened with the external unzip tool, so the checks don't depend on the code that
 * wrote it.
 */
#include "platform/sheet/workbook.h"
#include "platform/sheet/xlsxfile.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skorv::sheet;

namespace {

// One part of a zip file, read with the unzip tool.
QString part(const QString& file, const QString& name)
{
    QProcess unzip;
    // The -p option sends the entry's bytes to standard output, so nothing is unpacked onto disk.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, name});
    // A tool that can't start, one that takes over 30 seconds and an entry that isn't there all
    // end as an empty string. Callers therefore see a failed content check, not a separate error.
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return QString();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

TEST(Workbook, NamesAreWorkbookWideAndTakeANewReference)
{
    Workbook w;
    w.defineName(QStringLiteral("Taxa"), QStringLiteral("Sheet1!$B$2"));
    // TAXA finds the name defined as Taxa, because names are matched without regard to case.
    w.setNameNumber(QStringLiteral("TAXA"), 2);
    w.defineName(QStringLiteral("TAXA"), QStringLiteral("Sheet1!$B$3"));
    EXPECT_EQ(w.names().size(), 1);
    // Redefining moves the name and not the content: the 2 stays behind in B2, and the name now
    // points at B3, which is still empty.
    EXPECT_EQ(w.nameValue(QStringLiteral("taxa")).kind(), Value::Kind::Empty) << "the name now reads B3";
    w.setNameNumber(QStringLiteral("taxa"), 5);
    // CellRef counts row and column from zero, row first, so B3 is {2, 1} and B2 is {1, 1}.
    EXPECT_EQ(w.cells().at(CellRef{2, 1}).constant.asNumber(), 5);
    EXPECT_EQ(w.cells().at(CellRef{1, 1}).constant.asNumber(), 2);

    w.clearSheet();
    EXPECT_TRUE(w.cells().empty());
    EXPECT_EQ(w.names().size(), 1) << "clearing the sheet keeps the names";
    // The surviving name must still reach its cell, so writing through it after the clear creates
    // B3 again.
    w.setNameNumber(QStringLiteral("TAXA"), 3);
    EXPECT_EQ(w.nameNumber(QStringLiteral("TAXA")), 3);
}

TEST(Workbook, BadNamesAndReferencesAreRefused)
{
    Workbook w;
    // Among these are a name that starts with a digit, one that reads as a cell reference, one
    // with a space and one that is a logical constant.
    for (const char* name : {"", "1ABC", "B2", "TAXA JUROS", "TRUE"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(w.defineName(QString::fromLatin1(name), QStringLiteral("Sheet1!$B$1")), FormulaError);
    }
    // A name may point only at one cell of Sheet1, so another sheet and a two-cell range are both
    // refused.
    EXPECT_THROW(w.defineName(QStringLiteral("X"), QStringLiteral("Sheet2!$B$1")), FormulaError);
    EXPECT_THROW(w.defineName(QStringLiteral("X"), QStringLiteral("Sheet1!$B$1:$B$2")), FormulaError);
    // Setting a value through an unknown name raises and does not define the name, which the empty
    // list at the end confirms.
    EXPECT_THROW(w.setNameNumber(QStringLiteral("NADA"), 1), FormulaError);
    EXPECT_THROW(w.setNameFormula(QStringLiteral("NADA"), QStringLiteral("1")), FormulaError);
    EXPECT_TRUE(w.names().isEmpty());
}

TEST(Workbook, DaySerialsCountFromTheLastDayOf1899)
{
    // Day 0 is 30 December 1899, which makes 1 January 1900 day 2. The time of day is the
    // fraction: 18:00 is 18/24, so it adds 0.75.
    EXPECT_EQ(daySerial(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(daySerial(QDate(1900, 1, 1)), 2);
    EXPECT_EQ(daySerial(QDate(2024, 3, 15)), 45366);
    EXPECT_DOUBLE_EQ(daySerial(QDateTime(QDate(2024, 3, 15), QTime(18, 0))), 45366.75);
}

// The file a user opens: the labels in blue, every name defined for the
// whole workbook, the formula with its calculated value cached.
TEST(Workbook, XlsxFileHoldsNamesLabelsAndTheFormulaWithItsValue)
{
    Workbook w;
    w.defineName(QStringLiteral("RESULTADO_FORMULA"), QStringLiteral("Sheet1!$B$1"));
    w.setText({0, 0}, QStringLiteral("RESULTADO_FORMULA:"), 0x0000FF);
    w.defineName(QStringLiteral("VALOR"), QStringLiteral("Sheet1!$B$2"));
    w.setText({1, 0}, QStringLiteral("VALOR:"), 0x0000FF);
    w.setNameNumber(QStringLiteral("VALOR"), 1000);
    w.defineName(QStringLiteral("PERIODO"), QStringLiteral("Sheet1!$B$3"));
    w.setText({2, 0}, QStringLiteral("PERIODO:"), 0x0000FF);
    // The formula is set while PERIODO still has no number, so its inputs may arrive in any order
    // before calculate. The result is 1000 * 45 / 360 = 125.
    w.setNameFormula(QStringLiteral("RESULTADO_FORMULA"), QStringLiteral("ROUND(VALOR*PERIODO/360, 2)"));
    w.setNameNumber(QStringLiteral("PERIODO"), 45);
    w.calculate();
    EXPECT_EQ(w.nameNumber(QStringLiteral("RESULTADO_FORMULA")), 125);

    QTemporaryDir folder;
    // The name ends in .xls, yet the content is still expected to be the zip-based format: the
    // extension doesn't choose it.
    const QString file = folder.filePath(QStringLiteral("calculos_juros_ACC_ACE.xls"));
    writeXlsx(w, file);

    const QString book = part(file, QStringLiteral("xl/workbook.xml"));
    ASSERT_FALSE(book.isEmpty()) << "not a zip with a workbook";
    EXPECT_TRUE(book.contains(QStringLiteral("<sheet name=\"Sheet1\"")));
    // Each piece begins inside the name attribute and runs on into the element's text, so one
    // search ties a name to its exact cell.
    for (const char* name : {"RESULTADO_FORMULA\">Sheet1!$B$1", "VALOR\">Sheet1!$B$2", "PERIODO\">Sheet1!$B$3"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(book.contains(QStringLiteral("<definedName name=\"%1</definedName>").arg(QLatin1String(name))))
            << book.toStdString();
    }
    // A localSheetId attribute would limit a name to a single sheet.
    EXPECT_FALSE(book.contains(QStringLiteral("localSheetId"))) << "names belong to the workbook";

    const QString sheet = part(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"B1\"><f>ROUND(VALOR*PERIODO/360, 2)</f><v>125</v></c>")))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"B2\"><v>1000</v></c>"))) << sheet.toStdString();

    const QString strings = part(file, QStringLiteral("xl/sharedStrings.xml"));
    for (const char* label : {"RESULTADO_FORMULA:", "VALOR:", "PERIODO:"})
        EXPECT_TRUE(strings.contains(QStringLiteral("<t>%1</t>").arg(QLatin1String(label)))) << label;
    // The labels' cells carry a style whose font is blue.
    const QRegularExpression labelStyle(QStringLiteral("<c r=\"A1\" s=\"(\\d+)\" t=\"s\">"));
    // t="s" marks a cell whose content is an index into the shared strings, which is why the label
    // texts are looked for in that part.
    EXPECT_TRUE(labelStyle.match(sheet).hasMatch()) << sheet.toStdString();
    const QString styles = part(file, QStringLiteral("xl/styles.xml"));
    // The colour is stored with its alpha byte first, so 0x0000FF is written as FF0000FF.
    EXPECT_TRUE(styles.contains(QStringLiteral("<color rgb=\"FF0000FF\"/>"))) << styles.toStdString();
}

TEST(Workbook, AnErrorValueIsCachedAsZeroAndAnUnwritableFileRaises)
{
    Workbook w;
    w.defineName(QStringLiteral("R"), QStringLiteral("Sheet1!$B$1"));
    w.setNameFormula(QStringLiteral("R"), QStringLiteral("1/0"));
    w.calculate();
    // In memory the cell keeps the error itself; only the cached value in the file turns into 0.
    EXPECT_EQ(w.nameValue(QStringLiteral("R")).toString(), QStringLiteral("#DIV/0!"));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("erro.xlsx"));
    writeXlsx(w, file);
    EXPECT_TRUE(part(file, QStringLiteral("xl/worksheets/sheet1.xml")).contains(QStringLiteral("<f>1/0</f><v>0</v>")));

    // The folder falta is never created, so the file can't be opened for writing.
    EXPECT_THROW(writeXlsx(w, folder.filePath(QStringLiteral("falta/erro.xlsx"))), skorv::Exception);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("falta/erro.xlsx"))));
}

} // namespace
