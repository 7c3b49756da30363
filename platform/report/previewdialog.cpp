/*
 * Builds a dialog around a preview widget, hands it finished pages and runs it modally. The dialog
 * lives on the stack and owns the widget, so both are gone when the call returns.
 */
#include "platform/report/previewdialog.h"

#include <QDialog>
#include <QVBoxLayout>

namespace skorv::report {

void previewModal(PageModel pages, const QString& objectName, const QString& title,
                  PreviewWidget::ErrorHandler onError, QWidget* parent)
{
    QDialog window(parent);
    window.setObjectName(objectName);
    window.setWindowTitle(title);
    window.resize(900, 700);
    auto* preview = new PreviewWidget(&window);
    preview->setObjectName(QStringLiteral("Preview"));
    preview->setErrorHandler(std::move(onError));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(preview);
    // Ends exec() when the preview's close button or Escape asks for it.
    QObject::connect(preview, &PreviewWidget::closeRequested, &window, &QDialog::accept);
    preview->setPages(std::move(pages));
    window.exec();
}

} // namespace skorv::report
