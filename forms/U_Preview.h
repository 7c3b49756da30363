#pragma once

#include "platform/ui/form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace skorv::report {
class PageModel;
class PreviewViewer;
class PreviewWidget;
class Report;
} // namespace skorv::report

/// The report preview window: paging, zoom and print around the page
/// viewer. The pages are laid out when the window first shows (or its page
/// edit first gets the focus); errors of that run go to the library's
/// error handler.
class TF_Preview : public skorv::ui::Form {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* AOwner = nullptr);
    ~TF_Preview() override;

    skorv::report::PreviewWidget* Preview;
    skorv::report::PreviewViewer* ppViewer1;
    QLineEdit* NumEdit1;
    QComboBox* ComboBoxZoom;
    QLabel* L_Status;
    QToolButton* B_Sair;
    QToolButton* B_Imprime;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;

    /// Binds the viewer to `Report` (not owned) and shows the window
    /// modally; returns when the user closes it.
    void Execute(skorv::report::Report* Report);
    /// Whether the report has been laid out into the viewer.
    bool Executed() const;
};

/// Prints laid-out pages after the system print dialog (page range
/// included); nothing when the user cancels it or there are no pages.
void ImprimePaginas(const skorv::report::PageModel& Paginas, QWidget* Parent = nullptr);
