/*
 * Runs a report preview window against a real query and drives it with keys and clicks while it is
 * modal. The fixture feeds query rows through a pipeline into a one-field report. Each test
 * registers its checks first, then calls Execute, which blocks until those checks close the
 * window. A timer guards against a window that nobody closes.
 */
#include "forms/U_Preview.h"
#include "platform/report/datasetpipeline.h"
#include "platform/report/dbtext.h"
#include "platform/report/label.h"
#include "platform/report/previewviewer.h"
#include "platform/report/previewwidget.h"
#include "platform/report/report.h"
#include "tests/forms/formsfixture.h"
#include "tests/platform/ui/guitest.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace skorv::test {

std::unique_ptr<QTimer> redeDeSeguranca()
{
    auto rede = std::make_unique<QTimer>();
    rede->setSingleShot(true);
    rede->setInterval(10000);
    // The timeout fires inside the event loop of the blocked modal window. Closing one dialog may
    // uncover another, hence the loop; a modal widget that is not a QDialog has no done(), so the
    // loop must break or spin forever.
    QObject::connect(rede.get(), &QTimer::timeout, [] {
        while (QWidget* w = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "modal window left open: " << w->objectName().toStdString();
            auto* dialogo = qobject_cast<QDialog*>(w);
            if (!dialogo)
                break;
            dialogo->done(QDialog::Rejected);
            QApplication::processEvents();
        }
    });
    rede->start();
    return rede;
}

} // namespace skorv::test

namespace {

using namespace skorv;

class Previa : public skorv::test::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // 150 rows in a detail band 5 high need 750 units of height, enough to reach the page 3
        // that the navigation test visits.
        numeros.setSqlText(QStringLiteral("select n from generate_series(1, 150) n"));
        pipeline = std::make_unique<report::DataSetPipeline>(numeros);
        relatorio.setPipeline(pipeline.get());
        relatorio.detail().setHeight(5);
        relatorio.detail().add<report::DBText>(QStringLiteral("N"), 0, 0, 30, 5);
        rede = test::redeDeSeguranca();
    }
    void TearDown() override
    {
        // Stopped first, so that processEvents cannot fire it.
        rede.reset();
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << "left open: " << w->objectName();
        FormsTest::TearDown();
    }

    // Declaration order matters: the report holds a raw pointer to the pipeline, which is built on
    // the query, and destruction runs in reverse.
    db::Query numeros;
    std::unique_ptr<report::DataSetPipeline> pipeline;
    report::Report relatorio;
    std::unique_ptr<QTimer> rede;
};

} // namespace

TEST_F(Previa, ExecuteGeraAsPaginasAoMostrarEFechaComEscape)
{
    TF_Preview f;
    int paginas = 0;
    test::whenModal(&f, [&] {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Visualização"));
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
        EXPECT_TRUE(f.Executed());
        EXPECT_EQ(f.ComboBoxZoom->currentText(), QStringLiteral("Largura da Página"));
        paginas = f.ppViewer1->pageCount();
        EXPECT_EQ(f.NumEdit1->text(), QStringLiteral("1"));
        QTest::keyClick(f.ppViewer1, Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(f.NumEdit1->hasFocus());
        // Without the selection, the typed 3 would join the 1 already there.
        f.NumEdit1->selectAll();
        QTest::keyClicks(f.NumEdit1, QStringLiteral("3"));
        QTest::keyClick(f.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(f.ppViewer1->currentPage(), 3);
        EXPECT_EQ(f.L_Status->text(), QStringLiteral("Página 3 de %1").arg(paginas));
        f.SpeedButton3->click();
        EXPECT_EQ(f.ppViewer1->currentPage(), 1);
        QTest::keyClick(f.NumEdit1, Qt::Key_Escape);
    });
    EXPECT_FALSE(f.Executed());
    f.Execute(&relatorio);
    // Also proves that the callback ran, since paginas starts at 0.
    EXPECT_GE(paginas, 3);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Previa, ErroAoGerarVaiParaOTratadorDeErros)
{
    relatorio.beforePrint = [](report::Report&) { throw Exception(QStringLiteral("relatório sem dados")); };
    TF_Preview f;
    test::whenModal(&f, [&] {
        EXPECT_EQ(f.ppViewer1->pageCount(), 0);
        f.B_Sair->click();
    });
    // The exception must not escape Execute: the window still opens, with no pages, and the
    // message lands in errors.
    f.Execute(&relatorio);
    EXPECT_EQ(errors, QStringList{QStringLiteral("relatório sem dados")});
}
