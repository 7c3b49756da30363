#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/guard.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace skorv::ui {

/// How a form treats the Enter key (applied by the bases' key handlers).
/// A: next control; in a data grid the next column (wrapping) and the grid
/// also gets the key. B: as A, but a memo keeps the key. C: always the next
/// control.
enum class EnterRule { None, A, B, C };

/// What closing does with the form; None keeps it open.
enum class CloseAction { None, Hide, Free, Minimize };

using CloseEvent = std::function<void(QObject* Sender, CloseAction& Action)>;
using CloseQueryEvent = std::function<void(QObject* Sender, bool& CanClose)>;

/// Base of every window of the libraries: modal or modeless, owned by its
/// owner (freed with it), with the form events of the original platform,
/// key preview (OnKeyDown and OnKeyPress see the keys of its controls
/// first) and the shortcuts of its popup menu.
///
/// The events are handler slots that may be rebound (and emptied); the base
/// forms bind them to their own handlers. Creation work that needs the
/// whole object runs in OnCreate, which `create` (or, failing that, the
/// first showing) calls once. The destructor stands for OnDestroy.
class Form : public QDialog, public KeyEvents {
    Q_OBJECT
public:
    explicit Form(QWidget* owner = nullptr);
    ~Form() override;

    /// Constructs the form and runs its OnCreate. A form whose creation
    /// fails is freed before the error reaches the caller.
    template <typename T, typename... Args>
    static T* create(Args&&... args)
    {
        std::unique_ptr<T> form(new T(std::forward<Args>(args)...));
        form->runCreate();
        return form.release();
    }
    /// Runs OnCreate unless it already ran.
    void runCreate();

    /// Shows the form modally; returns its modal result when it closes.
    int ShowModal();
    /// Shows the form modeless and returns at once.
    void Show();
    /// Closes the form: a modal form ends with the cancel result; a modeless
    /// one asks OnCloseQuery and OnClose (which may keep it open).
    void Close();
    /// Frees the form once its pending events are handled.
    void Release();

    bool isModal() const { return inModal_; }
    int ModalResult() const { return modalResult_; }
    /// A non-zero result ends the modal loop once the running handler has
    /// returned (OnClose may still keep the form open).
    void setModalResult(int result);

    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    /// The popup menu of the form: its shortcuts act wherever the focus is
    /// inside the form.
    PopupMenu* popupMenu() const;
    void setPopupMenu(PopupMenu* menu);

    /// The control that has (or will get) the focus in this form.
    QWidget* ActiveControl() const;
    /// Focuses a control; null clears the active control, which runs its
    /// exit step at once (an error, such as a refusing exit handler,
    /// propagates and leaves the focus where it was).
    void setActiveControl(QWidget* control);

    /// Moves the focus to the next (or previous) control in tab order.
    void SelectNext(bool forward = true);

    /// Applies an Enter rule to a key that a key handler received; clears
    /// the key when it is consumed.
    void applyEnterRule(EnterRule rule, QChar& Key);

    /// Finds a component of the form by name.
    QObject* FindComponent(const QString& name) const;

    /// An integer free for the form's callers (a mode, a counter).
    int Tag = 0;

    NotifyEvent OnCreate;
    NotifyEvent OnShow;
    NotifyEvent OnActivate;
    NotifyEvent OnDeactivate;
    CloseQueryEvent OnCloseQuery;
    CloseEvent OnClose;

    /// Whether a popup menu from the control outwards has this shortcut.
    bool hasShortcut(QWidget* target, QKeyEvent* event) const;
    /// Clicks the menu item whose shortcut the key is, searching the popup
    /// menus from the control outwards; true when one took the key.
    bool runShortcut(QWidget* target, QKeyEvent* event);

public slots:
    void done(int result) override;
    void accept() override;
    void reject() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void closeModal();
    bool closeQuery();

    bool created_ = false;
    bool inModal_ = false;
    bool finishing_ = false;
    bool checkPending_ = false;
    bool keyPreview_ = false;
    int modalResult_ = mrNone;
    PopupMenu* popup_ = nullptr;
};

/// The form a widget belongs to, if any.
Form* parentForm(const QWidget* widget);

} // namespace skorv::ui
