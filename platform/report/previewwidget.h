#pragma once

#include "platform/report/pagemodel.h"

#include <QWidget>
#include <exception>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QToolButton;

namespace skorv::report {

class PreviewViewer;
class Report;

/// The report preview: a tool bar with close and print, paging (first,
/// prior, next, last and a page edit) and a zoom list, the page viewer and a
/// status line. Keys anywhere in it: Ctrl+P print, Ctrl+G to the page edit,
/// Ctrl+Z to the zoom list, Escape closes the window holding it. In the page
/// edit: Enter goes to the typed page, arrows scroll, Page Up / Page Down
/// scroll and turn the page at its top or bottom, Home / End show the top or
/// bottom of the page, Ctrl+Home / Ctrl+End the first or last page.
///
/// A report set with setReport() is generated when the widget is first shown
/// or its page edit first gets the focus, not before.
class PreviewWidget : public QWidget {
    Q_OBJECT

public:
    /// Receives errors raised while generating or printing; the silent abort
    /// never reaches it. Without a handler errors are only logged, since they
    /// must not cross the event loop.
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    explicit PreviewWidget(QWidget* parent = nullptr);
    ~PreviewWidget() override;

    /// The report to generate on first show (not owned).
    void setReport(Report* report);
    /// Shows pages generated elsewhere.
    void setPages(PageModel pages);
    /// True once the pages are there.
    bool executed() const { return executed_; }
    /// Generates the report now if it has not been.
    void ensureGenerated();

    PreviewViewer& viewer() const { return *viewer_; }

    /// Printer used by print() (not owned); none uses a printer of its own.
    void setPrinter(QPrinter* printer) { printer_ = printer; }
    /// Whether print() first shows the system print dialog (default true).
    void setAskPrinter(bool on) { askPrinter_ = on; }
    void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

    /// The zoom list's entries, in order.
    static QStringList zoomChoices();

public slots:
    void print();
    void focusPageEdit();
    void focusZoom();
    /// Closes the window the widget is in.
    void closePreview();

signals:
    void closeRequested();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyZoom(int index);
    void goToTypedPage();
    bool pageEditKey(QKeyEvent* event);
    void guarded(const std::function<void()>& action);
    QToolButton* button(const QString& name, const QString& text, const QString& hint);
    QAction* action(const QString& name, const QString& text, const QKeySequence& keys);

    PreviewViewer* viewer_;
    QLineEdit* pageEdit_;
    QComboBox* zoomList_;
    QLabel* status_;
    QMenu* popup_;
    Report* report_ = nullptr;
    bool executed_ = false;
    QPrinter* printer_ = nullptr;
    QPrinter* ownPrinter_ = nullptr;
    bool askPrinter_ = true;
    ErrorHandler errorHandler_;
};

} // namespace skorv::report
