/*
 * Assembles the tool bar, page viewer and status line, and routes buttons, shortcuts and the page
 * edit's keys to the viewer. The viewer's signals write the page number and status text back, so
 * both follow a page change wherever it came from. Pages arrive finished through setPages(), or
 * from a report that is run once on first show or focus, with executed_ marking that the run has
 * been started. Generating and printing go through guarded(), which hands exceptions to the error
 * handler.
 */
#include "platform/report/previewwidget.h"

#include "platform/core/errors.h"
#include "platform/report/output.h"
#include "platform/report/previewviewer.h"
#include "platform/report/report.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace skorv::report {

namespace {
// Positions of the first three entries of zoomChoices(); the two must keep the same order.
enum ZoomIndex { PageWidth = 0, WholePage = 1, NormalSize = 2 };
} // namespace

QStringList PreviewWidget::zoomChoices()
{
    // Entries after the third are read as numbers by applyZoom(), which cuts off the last
    // character, so each must be a whole number followed by a single sign.
    return {QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"), QStringLiteral("Tamanho Normal"),
            QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"),
            QStringLiteral("100%"), QStringLiteral("150%")};
}

PreviewWidget::PreviewWidget(QWidget* parent)
    : QWidget(parent)
    , viewer_(new PreviewViewer(this))
    , pageEdit_(new QLineEdit(this))
    , zoomList_(new QComboBox(this))
    , status_(new QLabel(this))
    , popup_(new QMenu(this))
{
    auto* exit = button(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    auto* print = button(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
    auto* first = button(QStringLiteral("SpeedButton3"), QStringLiteral("|<"), QStringLiteral("Primeira página"));
    auto* prior = button(QStringLiteral("SpeedButton4"), QStringLiteral("<"), QStringLiteral("Página anterior"));
    auto* next = button(QStringLiteral("SpeedButton5"), QStringLiteral(">"), QStringLiteral("Próxima página"));
    auto* last = button(QStringLiteral("SpeedButton6"), QStringLiteral(">|"), QStringLiteral("Última página"));

    viewer_->setObjectName(QStringLiteral("ppViewer1"));
    pageEdit_->setObjectName(QStringLiteral("NumEdit1"));
    pageEdit_->setToolTip(QStringLiteral("Ir para a página ..."));
    pageEdit_->setAlignment(Qt::AlignCenter);
    // Zero is accepted because it is the number the viewer announces when it has no pages.
    pageEdit_->setValidator(new QIntValidator(0, 999999, pageEdit_));
    pageEdit_->setMaximumWidth(60);
    // Lets eventFilter() see the edit's focus and key events before the edit does.
    pageEdit_->installEventFilter(this);
    zoomList_->setObjectName(QStringLiteral("ComboBoxZoom"));
    // Filled before currentIndexChanged is connected: the first entry added becomes current and
    // would call applyZoom() during construction.
    zoomList_->addItems(zoomChoices());
    status_->setObjectName(QStringLiteral("L_Status"));

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    auto* paging = new QLabel(QStringLiteral("Paginação"), this);
    auto* zoomCaption = new QLabel(QStringLiteral("Zoom"), this);

    auto* tools = new QHBoxLayout;
    tools->addWidget(exit);
    tools->addWidget(print);
    tools->addWidget(divider);
    tools->addWidget(paging);
    tools->addWidget(first);
    tools->addWidget(prior);
    tools->addWidget(pageEdit_);
    tools->addWidget(next);
    tools->addWidget(last);
    tools->addWidget(zoomCaption);
    tools->addWidget(zoomList_);
    tools->addStretch();

    auto* statusPanel = new QFrame(this);
    statusPanel->setObjectName(QStringLiteral("Panel1"));
    auto* statusLayout = new QHBoxLayout(statusPanel);
    statusLayout->setContentsMargins(4, 2, 4, 2);
    statusLayout->addWidget(status_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(tools);
    layout->addWidget(viewer_, 1);
    layout->addWidget(statusPanel);

    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* printAction = action(QStringLiteral("Imprime1"), QStringLiteral("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    popup_->addSeparator();
    QAction* gotoAction = action(QStringLiteral("Irparapgina1"), QStringLiteral("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    QAction* zoomAction = action(QStringLiteral("Zoom1"), QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    popup_->addSeparator();
    QAction* exitAction = action(QStringLiteral("Sair1"), QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The position comes in this widget's coordinates, while popup() expects screen coordinates.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { popup_->popup(mapToGlobal(at)); });

    connect(exit, &QToolButton::clicked, this, &PreviewWidget::closePreview);
    connect(exitAction, &QAction::triggered, this, &PreviewWidget::closePreview);
    connect(print, &QToolButton::clicked, this, &PreviewWidget::print);
    connect(printAction, &QAction::triggered, this, &PreviewWidget::print);
    connect(gotoAction, &QAction::triggered, this, &PreviewWidget::focusPageEdit);
    connect(zoomAction, &QAction::triggered, this, &PreviewWidget::focusZoom);
    connect(first, &QToolButton::clicked, viewer_, &PreviewViewer::firstPage);
    connect(prior, &QToolButton::clicked, viewer_, &PreviewViewer::priorPage);
    connect(next, &QToolButton::clicked, viewer_, &PreviewViewer::nextPage);
    connect(last, &QToolButton::clicked, viewer_, &PreviewViewer::lastPage);
    // Covers leaving the edit with a typed number; Enter is taken by pageEditKey() before the edit
    // sees it.
    connect(pageEdit_, &QLineEdit::editingFinished, this, &PreviewWidget::goToTypedPage);
    connect(zoomList_, &QComboBox::currentIndexChanged, this, &PreviewWidget::applyZoom);
    connect(viewer_, &PreviewViewer::pageChanged, this, [this](int page) { pageEdit_->setText(QString::number(page)); });
    connect(viewer_, &PreviewViewer::statusChanged, status_, &QLabel::setText);
}

PreviewWidget::~PreviewWidget()
{
    // QPrinter is not a QObject, so no parent deletes it. A printer given to setPrinter() stays
    // with its owner.
    delete ownPrinter_;
}

QToolButton* PreviewWidget::button(const QString& name, const QString& text, const QString& hint)
{
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    // A click leaves the focus in the page edit, whose keys scroll and turn pages.
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QAction* PreviewWidget::action(const QString& name, const QString& text, const QKeySequence& keys)
{
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    a->setShortcut(keys);
    // The keys work while the focus is on this widget or one inside it, and leave the rest of the
    // window alone.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The widget must hold the action itself, not just the menu: the shortcut's context is this
    // widget, and eventFilter() looks pressed keys up in actions().
    addAction(a);
    popup_->addAction(a);
    return a;
}

// Nothing runs here. The viewer keeps its earlier pages until the next show or focus generates the
// new report, so the report must live at least until then.
void PreviewWidget::setReport(Report* report)
{
    report_ = report;
    executed_ = false;
}

void PreviewWidget::setPages(PageModel pages)
{
    report_ = nullptr;
    viewer_->setPages(std::move(pages));
    executed_ = true;
}

void PreviewWidget::ensureGenerated()
{
    if (executed_ || !report_)
        return;
    // Set before the run: a failing report is not run again at every focus.
    executed_ = true;
    // If generate() throws, setPages() is not reached and the viewer keeps the pages it had.
    guarded([this] { viewer_->setPages(report_->generate()); });
}

// Runs a step and stops every exception here. EAbort is caught first and dropped in silence; the
// rest go to the handler as an exception_ptr, or to the log without one.
void PreviewWidget::guarded(const std::function<void()>& run)
{
    try {
        run();
    } catch (const EAbort&) {
    } catch (...) {
        if (errorHandler_)
            errorHandler_(std::current_exception());
        else
            qWarning("report preview: error not handled");
    }
}

void PreviewWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Until pages have been asked for, showing starts at page width. applyZoom() is called
    // directly too, because setting an index that is already current sends no signal.
    if (!executed_) {
        zoomList_->setCurrentIndex(PageWidth);
        applyZoom(PageWidth);
    }
    pageEdit_->setFocus();
    // Focusing the edit may already have run the report through eventFilter(), in which case this
    // returns at once. In a window that is not active no focus event comes, and this call does the
    // work.
    ensureGenerated();
}

void PreviewWidget::applyZoom(int index)
{
    switch (index) {
    case PageWidth:
        viewer_->zoomPageWidth();
        break;
    case WholePage:
        viewer_->zoomWholePage();
        break;
    case NormalSize:
        viewer_->zoomPercent(100);
        break;
    default: {
        QString text = zoomList_->itemText(index);
        // "75%" becomes "75" and sets 75 percent.
        text.chop(1);
        viewer_->zoomPercent(text.toInt());
        break;
    }
    }
    // Gives the focus back after a choice in the list, so the arrow and page keys scroll again.
    if (isVisible())
        pageEdit_->setFocus();
}

void PreviewWidget::goToTypedPage()
{
    bool ok = false;
    const int page = pageEdit_->text().toInt(&ok);
    if (ok)
        viewer_->gotoPage(page);
    // Writes back the page really shown: typing 99 with 5 pages ends as 5, and an unreadable entry
    // returns to the current number. The viewer sends no signal when the page stays the same, so
    // the edit can't rely on pageChanged here.
    pageEdit_->setText(viewer_->pageCount() ? QString::number(viewer_->currentPage()) : QString());
}

void PreviewWidget::focusPageEdit()
{
    pageEdit_->setFocus();
    // With the old number selected, typing replaces it.
    pageEdit_->selectAll();
}

void PreviewWidget::focusZoom()
{
    zoomList_->setFocus();
}

void PreviewWidget::closePreview()
{
    // Sent before closing, so that a host dialog can finish with its own result first.
    emit closeRequested();
    window()->close();
}

void PreviewWidget::print()
{
    guarded([this] {
        // A failing report is handled by the guard inside ensureGenerated() and does not throw
        // here; with no earlier pages, the empty check below then ends the print.
        ensureGenerated();
        const PageModel& pages = viewer_->pages();
        if (pages.isEmpty())
            return;
        // A printer set from outside comes first. Otherwise one is created on first use and kept,
        // so choices made in the dialog carry over to the next print.
        QPrinter* printer = printer_;
        if (!printer) {
            if (!ownPrinter_)
                ownPrinter_ = new QPrinter(QPrinter::HighResolution);
            printer = ownPrinter_;
        }
        if (askPrinter_) {
            QPrintDialog dialog(printer, this);
            // Limits the page range offered to the pages there are. Cancelling the dialog leaves
            // without printing.
            dialog.setMinMax(1, pages.pageCount());
            dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
            if (dialog.exec() != QDialog::Accepted)
                return;
        }
        printPages(pages, *printer);
    });
}

bool PreviewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pageEdit_) {
        if (event->type() == QEvent::FocusIn) {
            // Generates before the edit handles its focus; the event then goes on to the edit as
            // usual.
            ensureGenerated();
        } else if (event->type() == QEvent::ShortcutOverride) {
            // The edit would keep Ctrl+Z (undo) to itself; the preview's keys
            // work wherever the focus is.
            const auto* key = static_cast<QKeyEvent*>(event);
            const QKeySequence pressed(key->keyCombination());
            // Returning true keeps the event from the edit, which would claim the key. Qt then
            // goes on to match the shortcut and triggers the action.
            for (const QAction* a : actions())
                if (a->shortcut() == pressed)
                    return true;
        }
        else if (event->type() == QEvent::KeyPress)
            return pageEditKey(static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

// True means the key is used up and the edit doesn't see it, so the arrows, Home and End scroll
// the page instead of moving the cursor. Digits, Backspace and the like return false and reach the
// edit.
bool PreviewWidget::pageEditKey(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        goToTypedPage();
        return true;
    case Qt::Key_Left:
        viewer_->scrollSteps(-1, 0);
        return true;
    case Qt::Key_Right:
        viewer_->scrollSteps(1, 0);
        return true;
    case Qt::Key_Up:
        viewer_->scrollSteps(0, -1);
        return true;
    case Qt::Key_Down:
        viewer_->scrollSteps(0, 1);
        return true;
    case Qt::Key_PageUp:
        // From the top of page 3 this shows the bottom of page 2, so reading continues backwards.
        // Turning alone would keep the scroll position, hence showBottom(). Elsewhere the key
        // moves ten steps, and one that just reaches the top stops there; the next press turns the
        // page.
        if (viewer_->atTop() && viewer_->currentPage() > 1) {
            viewer_->priorPage();
            viewer_->showBottom();
        } else {
            viewer_->scrollSteps(0, -10);
        }
        return true;
    case Qt::Key_PageDown:
        // The mirror case: the bottom of a page leads to the top of the next. A page that fits the
        // view is at its bottom already, so each press turns. On the last page the key just
        // scrolls.
        if (viewer_->atBottom() && viewer_->currentPage() < viewer_->pageCount()) {
            viewer_->nextPage();
            viewer_->showTop();
        } else {
            viewer_->scrollSteps(0, 10);
        }
        return true;
    case Qt::Key_Home:
        // Ctrl changes the page first; the scroll that follows applies to the page then shown.
        if (ctrl)
            viewer_->firstPage();
        viewer_->showTop();
        return true;
    case Qt::Key_End:
        if (ctrl)
            viewer_->lastPage();
        viewer_->showBottom();
        return true;
    default:
        return false;
    }
}

} // namespace skorv::report
