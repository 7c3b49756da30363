/*
 * Runs modal and modeless windows on top of QDialog, with close, focus and shortcut rules of their
 * own. A request to close a modal form becomes a modal result, which a zero-delay timer hands to
 * closeModal; a modeless form goes through Close. Both paths ask OnCloseQuery first and OnClose
 * second, and either handler can keep the window open. The flags inModal_, checkPending_ and
 * finishing_ choose the path and keep one closing from starting another.
 */
#include "platform/ui/form.h"

#include "platform/ui/application.h"
#include "platform/ui/controlclass.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace skorv::ui {
namespace {

QKeySequence sequenceOf(const QKeyEvent* e)
{
    int key = e->key();
    // A modifier pressed alone gives an empty sequence, on which the callers stop. Below, the
    // keypad's Enter becomes Return and the keypad modifier is masked off, so both Enter keys
    // match the same shortcut.
    if (key == Qt::Key_unknown || key == 0 || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
        key == Qt::Key_Meta)
        return {};
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    const Qt::KeyboardModifiers mods =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return QKeySequence(QKeyCombination(mods, Qt::Key(key)));
}

bool isMemo(const QWidget* control)
{
    return inheritsControlClass(control, u"TCustomMemo") || inheritsControlClass(control, u"TcxCustomMemo");
}

} // namespace

Form* parentForm(const QWidget* widget)
{
    // The search ends at the first window it meets: if that is not a Form the answer is null, even
    // when a form owns that window.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->isWindow())
            return qobject_cast<Form*>(const_cast<QWidget*>(w));
    }
    return nullptr;
}

Form::Form(QWidget* owner) : QDialog(owner)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    installFocusTracking();
}

Form::~Form() = default;

void Form::runCreate()
{
    if (created_)
        return;
    // Set before the handler runs, so a handler that shows the form does not start OnCreate a
    // second time.
    created_ = true;
    if (OnCreate)
        OnCreate(this);
}

int Form::ShowModal()
{
    runCreate();
    modalResult_ = mrNone;
    inModal_ = true;
    // Clears inModal_ on the way out, even when an exception leaves the modal loop.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inModal_};
    QDialog::exec();
    return modalResult_;
}

void Form::Show()
{
    runCreate();
    show();
    raise();
    activateWindow();
}

void Form::Close()
{
    if (inModal_) {
        setModalResult(mrCancel);
        return;
    }
    if (!closeQuery())
        return;
    // A handler that leaves the action alone gets Hide. Free hides at once but deletes through the
    // event loop, so code still running in the form can finish.
    CloseAction action = CloseAction::Hide;
    if (OnClose)
        OnClose(this, action);
    switch (action) {
    case CloseAction::None: return;
    case CloseAction::Hide: hide(); break;
    case CloseAction::Free: hide(); Release(); break;
    case CloseAction::Minimize: showMinimized(); break;
    }
}

void Form::Release()
{
    deleteLater();
}

void Form::setModalResult(int result)
{
    modalResult_ = result;
    if (!inModal_ || result == mrNone || checkPending_)
        return;
    // The modal loop looks at the result once the running handler is done.
    checkPending_ = true;
    // Results set in a row share one timer, and closeModal takes the last of them. Setting mrNone
    // before the timer fires calls the closing off.
    QTimer::singleShot(0, this, [this] {
        checkPending_ = false;
        if (inModal_ && modalResult_ != mrNone)
            closeModal();
    });
}

bool Form::closeQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void Form::closeModal()
{
    // The action stays None if the query refuses. That, or a failure reported by guard, resets the
    // result to mrNone, and the modal loop goes on.
    CloseAction action = CloseAction::None;
    const bool ok = guard([&] {
        if (closeQuery()) {
            action = CloseAction::Hide;
            if (OnClose)
                OnClose(this, action);
        }
    });
    if (!ok || action == CloseAction::None) {
        modalResult_ = mrNone;
        return;
    }
    // While this is set, done passes straight to QDialog and closeEvent accepts, so ending the
    // loop does not ask the handlers again.
    finishing_ = true;
    QDialog::done(modalResult_);
    finishing_ = false;
    if (action == CloseAction::Free)
        Release();
}

void Form::done(int result)
{
    if (finishing_) {
        QDialog::done(result);
        return;
    }
    // A modal form translates Qt's Accepted to mrOk and Rejected to mrCancel, and passes other
    // numbers on. A modeless form ignores the number and runs Close.
    if (inModal_)
        setModalResult(result == QDialog::Accepted ? int(mrOk) : result == QDialog::Rejected ? int(mrCancel) : result);
    else
        guard([this] { Close(); });
}

void Form::accept()
{
    done(mrOk);
}

void Form::reject()
{
    done(mrCancel);
}

PopupMenu* Form::popupMenu() const
{
    return popup_;
}

void Form::setPopupMenu(PopupMenu* menu)
{
    popup_ = menu;
    ui::setPopupMenu(this, menu);
}

QWidget* Form::ActiveControl() const
{
    QWidget* w = focusWidget();
    if (!w || !isAncestorOf(w))
        return nullptr;
    QWidget* c = owningControl(w);
    return c ? c : w;
}

void Form::setActiveControl(QWidget* control)
{
    if (control) {
        control->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* current = ActiveControl();
    if (!current)
        return;
    // Runs before the focus moves, so an error raised here leaves the focus in place. The pause
    // below covers clearFocus, as the exit step is already done.
    runExit(current);
    FocusTrackingPause pause;
    if (QWidget* w = focusWidget())
        w->clearFocus();
}

void Form::SelectNext(bool forward)
{
    focusNextPrevChild(forward);
}

void Form::applyEnterRule(EnterRule rule, QChar& Key)
{
    if (Key != QChar(u'\r') || rule == EnterRule::None)
        return;
    QWidget* active = ActiveControl();
    if (rule != EnterRule::C && active && inheritsControlClass(active, u"TDBGrid")) {
        if (auto* view = qobject_cast<QAbstractItemView*>(active); view && view->model()) {
            const QModelIndex cur = view->currentIndex();
            const int last = view->model()->columnCount() - 1;
            const int col = cur.isValid() ? cur.column() : 0;
            const int row = cur.isValid() ? cur.row() : 0;
            // With four columns, column 3 is followed by column 0 of the same row. Key is left set
            // here, so the grid receives it too.
            const int next = col < last ? col + 1 : 0;
            if (view->model()->rowCount() > 0)
                view->setCurrentIndex(view->model()->index(row, next));
        }
        return;
    }
    if (rule == EnterRule::B && active && isMemo(active))
        return;
    Key = QChar();
    SelectNext(true);
}

QObject* Form::FindComponent(const QString& name) const
{
    return findChild<QObject*>(name);
}

bool Form::hasShortcut(QWidget* target, QKeyEvent* event) const
{
    const QKeySequence key = sequenceOf(event);
    if (key.isEmpty())
        return false;
    for (const QWidget* w = target; w; w = w->parentWidget()) {
        if (PopupMenu* menu = ui::popupMenu(w); menu && menu->itemForShortcut(key))
            return true;
        if (w == this)
            break;
    }
    return false;
}

bool Form::runShortcut(QWidget* target, QKeyEvent* event)
{
    const QKeySequence key = sequenceOf(event);
    if (key.isEmpty())
        return false;
    // The innermost menu that has the shortcut wins, and the search stops at this form. The key
    // counts as taken even if the item's handler fails inside guard.
    for (const QWidget* w = target; w; w = w->parentWidget()) {
        if (PopupMenu* menu = ui::popupMenu(w))
            if (MenuItem* item = menu->itemForShortcut(key)) {
                guard([item] { item->Click(); });
                return true;
            }
        if (w == this)
            break;
    }
    return false;
}

bool Form::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && OnActivate) {
        // Called through a copy, because the handler may rebind or empty OnActivate while it runs.
        NotifyEvent handler = OnActivate;
        guard([&] { handler(this); });
    } else if (e->type() == QEvent::WindowDeactivate && OnDeactivate) {
        NotifyEvent handler = OnDeactivate;
        guard([&] { handler(this); });
    }
    return QDialog::event(e);
}

void Form::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored, and must not run OnShow again.
    if (e->spontaneous())
        return;
    runCreate();
    if (OnShow) {
        NotifyEvent handler = OnShow;
        guard([&] { handler(this); });
    }
}

void Form::closeEvent(QCloseEvent* e)
{
    if (finishing_) {
        e->accept();
        return;
    }
    // Refused first, so that Qt does not hide the window before the handlers have been asked;
    // Close hides it itself.
    e->ignore();
    if (inModal_) {
        setModalResult(mrCancel);
        return;
    }
    guard([this] { Close(); });
}

void Form::keyPressEvent(QKeyEvent* e)
{
    // Unlike a dialog of Qt, a form neither closes on Escape nor presses a
    // default button on Enter: its own handlers decide.
    QWidget::keyPressEvent(e);
}

} // namespace skorv::ui
