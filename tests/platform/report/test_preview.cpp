/*
 * Drives a PreviewWidget as a user would, with clicks and key presses on its child widgets, and
 * checks the page, zoom, scroll position and focus that result. All tests but the last share a
 * five-page report bound to the window in SetUp; nothing is generated until showAndActivate()
 * brings the window up, so that call comes before the checks on pages and focus. Widgets are
 * reached by object name through child(), which makes those names part of what is tested. The last
 * test builds its own window and report for each failure it tries.
 */
#include "platform/core/errors.h"
#include "platform/report/dbtext.h"
#include "platform/report/previewviewer.h"
#include "platform/report/previewwidget.h"
#include "platform/report/report.h"
#include "rowspipeline.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace skorv::report;
using skorv::report::test::RowsPipeline;

namespace {

// Five A4 pages of twelve 20 mm rows each, in a preview window of 1000 x 600.
class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QList<QVariantList> rows;
        for (int i = 1; i <= 60; ++i)
            rows << QVariantList{QStringLiteral("Linha %1").arg(i)};
        data.setRows(rows);
        report.setPipeline(&data);
        // A4 is 297 mm high, so margins of 16.5 and 40.5 leave 240 mm, exactly twelve rows of 20
        // mm, and sixty rows fill five pages. Changing a margin, the row height or the row count
        // changes the page numbers expected below.
        report.pageSetup().setMargins(QMarginsF(10, 16.5, 10, 40.5));
        report.detail().setHeight(20);
        report.detail().add<DBText>(QStringLiteral("N"), 0, 0, 50, 5);
        report.beforePrint = [this](Report&) { ++runs; };
        preview.setReport(&report);
        preview.resize(1000, 600);
    }

    void TearDown() override { preview.close(); }

    // The key tests depend on keyboard focus, which a widget gets only in an active window, hence
    // the wait. A failed wait ends this helper but not the test that called it.
    void showAndActivate()
    {
        preview.show();
        QApplication::setActiveWindow(&preview);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
    }

    template <class T>
    T* child(const char* name)
    {
        T* found = preview.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    int page() { return preview.viewer().currentPage(); }

    void typePage(const QString& text)
    {
        auto* edit = child<QLineEdit>("NumEdit1");
        edit->setFocus();
        // The edit already shows the current page, so its text is selected for the typed digits to
        // replace it. Return then submits the number.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // The report points to `data` and the preview to `report`. Members are destroyed in reverse
    // order, so the preview goes first and the rows last.
    RowsPipeline data{QStringLiteral("data"), {QStringLiteral("N")}};
    Report report;
    int runs = 0;
    PreviewWidget preview;
};

} // namespace

TEST_F(PreviewTest, GeneratesThePagesWhenFirstShownAndOnlyThen)
{
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(preview.executed());
    showAndActivate();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(preview.executed());
    EXPECT_EQ(preview.viewer().pageCount(), 5);
    EXPECT_EQ(child<QLineEdit>("NumEdit1")->text(), QStringLiteral("1"));
    EXPECT_EQ(child<QLabel>("L_Status")->text(), QStringLiteral("Página 1 de 5"));
    EXPECT_EQ(child<QComboBox>("ComboBoxZoom")->currentText(), QStringLiteral("Largura da Página"));

    preview.hide();
    preview.show();
    child<QLineEdit>("NumEdit1")->setFocus();
    EXPECT_EQ(runs, 1);
}

TEST_F(PreviewTest, PagingButtonsAndKeysMoveThroughThePages)
{
    showAndActivate();
    auto* edit = child<QLineEdit>("NumEdit1");
    const auto click = [&](const char* name) { QTest::mouseClick(child<QToolButton>(name), Qt::LeftButton); };

    // The clicks build on each other: from 1 to 2, to the last page, where next stays at 5, back
    // to 4, then to the first page, where previous stays at 1.
    click("SpeedButton5");
    EXPECT_EQ(page(), 2);
    click("SpeedButton6");
    EXPECT_EQ(page(), 5);
    click("SpeedButton5");
    EXPECT_EQ(page(), 5);
    click("SpeedButton4");
    EXPECT_EQ(page(), 4);
    EXPECT_EQ(edit->text(), QStringLiteral("4"));
    EXPECT_EQ(child<QLabel>("L_Status")->text(), QStringLiteral("Página 4 de 5"));
    click("SpeedButton3");
    EXPECT_EQ(page(), 1);
    click("SpeedButton4");
    EXPECT_EQ(page(), 1);

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(page(), 5);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(page(), 1);
}

TEST_F(PreviewTest, GoToTheTypedPage)
{
    showAndActivate();
    struct Case {
        const char* typed;
        int page;
    };
    // Numbers outside 1 to 5 go to the nearest page, 99 to 5 and 0 to 1, and the edit is rewritten
    // with the page reached. The cases share one window, so each starts from the page the previous
    // one left.
    for (const Case& c : {Case{"3", 3}, Case{"99", 5}, Case{"0", 1}, Case{"4", 4}}) {
        SCOPED_TRACE(c.typed);
        typePage(QString::fromLatin1(c.typed));
        EXPECT_EQ(page(), c.page);
        EXPECT_EQ(child<QLineEdit>("NumEdit1")->text(), QString::number(c.page));
    }
}

TEST_F(PreviewTest, ShortcutsReachThePageEditAndTheZoomList)
{
    showAndActivate();
    auto* edit = child<QLineEdit>("NumEdit1");
    auto* zoom = child<QComboBox>("ComboBoxZoom");
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(zoom->hasFocus());
    QTest::keyClick(zoom, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(PreviewTest, ZoomPresets)
{
    showAndActivate();
    PreviewViewer& viewer = preview.viewer();
    auto* zoom = child<QComboBox>("ComboBoxZoom");
    auto* edit = child<QLineEdit>("NumEdit1");
    struct Case {
        const char* entry;
        int percent;          // 0: fitted to the window
        bool scrollsSideways; // page wider than the window
        bool scrollsDown;     // page taller than the window
    };
    const Case cases[] = {
        {"100%", 100, false, true},
        {"Tamanho Normal", 100, false, true},
        {"150%", 150, true, true},
        {"10%", 10, false, false},
        {"Página Inteira", 0, false, false},
        {"Largura da Página", 0, false, true},
    };
    // Each entry differs from the one before it, and the first from the initial page-width
    // setting, because QComboBox signals no change when the same index is set again. At 96 dpi an
    // A4 page at 100% is about 794 x 1123 pixels, narrower than the window but taller; at 150% it
    // is about 1191 wide and overflows sideways too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Focus is put on the list first, so that the last check of the loop proves that choosing
        // a zoom hands it back to the page edit.
        zoom->setFocus();
        zoom->setCurrentIndex(zoom->findText(QString::fromUtf8(c.entry)));
        ASSERT_GE(zoom->currentIndex(), 0);
        if (c.percent)
            EXPECT_EQ(viewer.effectivePercent(), c.percent);
        EXPECT_EQ(viewer.horizontalScrollBar()->maximum() > 0, c.scrollsSideways);
        EXPECT_EQ(viewer.verticalScrollBar()->maximum() > 0, c.scrollsDown);
        EXPECT_TRUE(edit->hasFocus());
    }
    EXPECT_EQ(PreviewWidget::zoomChoices(),
              (QStringList{"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%", "75%",
                           "100%", "150%"}));
}

TEST_F(PreviewTest, PageDownAtTheBottomTurnsToTheTopOfTheNextPage)
{
    showAndActivate();
    PreviewViewer& viewer = preview.viewer();
    auto* edit = child<QLineEdit>("NumEdit1");
    edit->setFocus();
    int presses = 0;
    // The bottom state is read before the key press, since a press that turns the page also moves
    // the view to the top. The cap of 100 ends the loop if the page never turns.
    while (page() == 1 && presses < 100) {
        const bool wasAtBottom = viewer.atBottom();
        QTest::keyClick(edit, Qt::Key_PageDown);
        ++presses;
        if (page() == 2)
            EXPECT_TRUE(wasAtBottom);
    }
    ASSERT_EQ(page(), 2);
    EXPECT_GT(presses, 1);
    EXPECT_TRUE(viewer.atTop());

    QTest::keyClick(edit, Qt::Key_PageUp);
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(viewer.atBottom());
    // Home and End without Ctrl move within the page, while the Ctrl forms go to the first and
    // last page. Ending at the bottom also leaves Up room for a full single step.
    QTest::keyClick(edit, Qt::Key_Home);
    EXPECT_TRUE(viewer.atTop());
    EXPECT_EQ(page(), 1);
    QTest::keyClick(edit, Qt::Key_End);
    EXPECT_TRUE(viewer.atBottom());
    const int before = viewer.verticalScrollBar()->value();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(viewer.verticalScrollBar()->value(), before - viewer.verticalScrollBar()->singleStep());
}

TEST_F(PreviewTest, EscapeClosesTheWindow)
{
    showAndActivate();
    // The spy records only signals sent after it is connected, so it has to exist before Escape is
    // pressed.
    QSignalSpy closing(&preview, &PreviewWidget::closeRequested);
    QTest::keyClick(child<QLineEdit>("NumEdit1"), Qt::Key_Escape);
    EXPECT_EQ(closing.count(), 1);
    EXPECT_FALSE(preview.isVisible());
}

TEST_F(PreviewTest, PrintButtonAndCtrlPPrintEveryPage)
{
    showAndActivate();
    QTemporaryDir dir;
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        const QString path = dir.filePath(byKey ? QStringLiteral("key.pdf") : QStringLiteral("button.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        preview.setPrinter(&printer);
        preview.setAskPrinter(false);
        if (byKey)
            QTest::keyClick(child<QLineEdit>("NumEdit1"), Qt::Key_P, Qt::ControlModifier);
        else
            QTest::mouseClick(child<QToolButton>("B_Imprime"), Qt::LeftButton);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Latin-1 turns each byte of the PDF into one character, so binary parts do not disturb
        // the search. The lookahead leaves out /Pages, the node of the page tree, and only page
        // objects are counted.
        EXPECT_EQ(QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 5);
    }
}

TEST_F(PreviewTest, ErrorsOfTheRunGoToTheHandlerExceptTheSilentAbort)
{
    struct Case {
        const char* name;
        std::function<void()> fail;
        int handled;
    };
    const Case cases[] = {
        {"error", [] { throw skorv::Exception(QStringLiteral("sem dados")); }, 1},
        {"silent abort", [] { skorv::Abort(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewWidget window;
        Report failing;
        failing.beforePrint = [&](Report&) { c.fail(); };
        int handled = 0;
        QString message;
        window.setErrorHandler([&](std::exception_ptr error) {
            ++handled;
            try {
                std::rethrow_exception(error);
            } catch (const skorv::Exception& e) {
                message = e.message();
            }
        });
        window.setReport(&failing);
        window.show();
        EXPECT_EQ(handled, c.handled);
        if (c.handled)
            EXPECT_EQ(message, QStringLiteral("sem dados"));
        // Both failures leave no pages, though only the first reaches the handler. The checks
        // follow show() directly, so the run has to happen inside that call.
        EXPECT_EQ(window.viewer().pageCount(), 0);
        window.close();
    }
}
