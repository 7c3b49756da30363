/*
 * Hosts the report preview in a modal window and sends laid-out pages to a printer. The
 * constructor fills the window with a PreviewWidget and looks up its tool controls by object name,
 * so those pointers live only as long as Preview. Execute binds a report and blocks until the
 * window closes. ImprimePaginas does not depend on the window and needs just the finished pages.
 */
#include "forms/U_Preview.h"

#include "platform/core/errors.h"
#include "platform/report/output.h"
#include "platform/report/pagemodel.h"
#include "platform/report/previewviewer.h"
#include "platform/report/previewwidget.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/guard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace skorv;

TF_Preview::TF_Preview(QWidget* AOwner) : Form(AOwner)
{
    setObjectName(QStringLiteral("F_Preview"));
    ui::setControlClass(this, QStringLiteral("TF_Preview"));
    setWindowTitle(QStringLiteral("Visualização"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(900, 700);
    setWindowState(Qt::WindowMaximized);

    Preview = new report::PreviewWidget(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Preview);
    ppViewer1 = &Preview->viewer();
    // findChild returns null when no child has that name and type, so a renamed control gives a
    // null member, not a build error.
    NumEdit1 = Preview->findChild<QLineEdit*>(QStringLiteral("NumEdit1"));
    ComboBoxZoom = Preview->findChild<QComboBox*>(QStringLiteral("ComboBoxZoom"));
    L_Status = Preview->findChild<QLabel*>(QStringLiteral("L_Status"));
    B_Sair = Preview->findChild<QToolButton*>(QStringLiteral("B_Sair"));
    B_Imprime = Preview->findChild<QToolButton*>(QStringLiteral("B_Imprime"));
    SpeedButton3 = Preview->findChild<QToolButton*>(QStringLiteral("SpeedButton3"));
    SpeedButton4 = Preview->findChild<QToolButton*>(QStringLiteral("SpeedButton4"));
    SpeedButton5 = Preview->findChild<QToolButton*>(QStringLiteral("SpeedButton5"));
    SpeedButton6 = Preview->findChild<QToolButton*>(QStringLiteral("SpeedButton6"));

    // The error arrives as an exception_ptr and is rethrown to regain its type; anything not
    // derived from std::exception is replaced by an Exception, which handleError can take.
    Preview->setErrorHandler([](std::exception_ptr erro) {
        try {
            std::rethrow_exception(erro);
        } catch (const std::exception& e) {
            ui::handleError(e);
        } catch (...) {
            ui::handleError(Exception(QStringLiteral("Erro desconhecido ao gerar o relatório")));
        }
    });
}

TF_Preview::~TF_Preview() = default;

void TF_Preview::Execute(report::Report* Report)
{
    // The report must be bound first, since showing the window lays out its pages.
    Preview->setReport(Report);
    ShowModal();
}

bool TF_Preview::Executed() const
{
    return Preview->executed();
}

void ImprimePaginas(const report::PageModel& Paginas, QWidget* Parent)
{
    if (Paginas.isEmpty())
        return;
    QPrinter impressora(QPrinter::HighResolution);
    QPrintDialog dialogo(&impressora, Parent);
    dialogo.setObjectName(QStringLiteral("PrintDialog"));
    // Limits the range the user may enter: a report of 7 pages accepts 1 to 7.
    dialogo.setMinMax(1, Paginas.pageCount());
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    report::printPages(Paginas, impressora);
}
