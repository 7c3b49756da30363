#include "platform/ui/keys.h"

#include "platform/ui/application.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/form.h"
#include "platform/ui/guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace skorv::ui {

int virtualKey(const QKeyEvent* event)
{
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

ShiftState shiftState(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers m = event->modifiers();
    ShiftState s = 0;
    if (m & Qt::ShiftModifier)
        s |= ssShift;
    if (m & Qt::AltModifier)
        s |= ssAlt;
    if (m & Qt::ControlModifier)
        s |= ssCtrl;
    return s;
}

KeyEvents::KeyEvents()
{
    installKeyRouting();
}

KeyEvents::~KeyEvents() = default;

bool runKeyDown(const KeyEvent& handler, QObject* sender, const QKeyEvent* event)
{
    if (!handler)
        return false;
    int key = virtualKey(event);
    if (key == 0)
        return false;
    // A handler may rebind itself while it runs.
    const KeyEvent run = handler;
    QPointer<QObject> alive(sender);
    guard([&] { run(sender, key, shiftState(event)); });
    return key == 0 || !alive;
}

bool runKeyPress(const KeyPressEvent& handler, QObject* sender, QChar& key)
{
    if (!handler || key.isNull())
        return false;
    const KeyPressEvent run = handler;
    QPointer<QObject> alive(sender);
    guard([&] { run(sender, key); });
    return key.isNull() || !alive;
}

namespace {

// The control whose key handlers a key for `target` reaches: the nearest
// control with key handlers at or above it (a grid for its inner table).
QWidget* keyControl(QWidget* target)
{
    for (QWidget* w = target; w; w = w->parentWidget()) {
        if (dynamic_cast<KeyEvents*>(w) && !qobject_cast<Form*>(w))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// Hands a key to the form under key preview and to the focused control, in
// the original order: the form's key-down, the control's key-down, the
// form's key-press, the control's key-press. True when the key is consumed;
// `typed` gets a replacement character.
bool routeHandlers(Form* screen, QWidget* target, QKeyEvent* event, QChar& typed)
{
    typed = QChar();
    // A handler may close and free the form or the control.
    QPointer<Form> form(screen);
    QPointer<QWidget> control = keyControl(target);
    const bool preview = form && form->KeyPreview();
    if (preview && runKeyDown(form->OnKeyDown, form, event))
        return true;
    auto* events = dynamic_cast<KeyEvents*>(control.data());
    if (events && runKeyDown(events->OnKeyDown, control, event))
        return true;
    const QString text = event->text();
    if (text.size() != 1)
        return false;
    QChar key = text[0];
    if (preview && (!form || runKeyPress(form->OnKeyPress, form, key)))
        return true;
    events = dynamic_cast<KeyEvents*>(control.data());
    if (events && runKeyPress(events->OnKeyPress, control, key))
        return true;
    if (key != text[0])
        typed = key;
    return false;
}

class KeyRouter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target || event == replacing_)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Qt offers a key that the control ignored to its parents, through
        // this filter again: the handlers see each key once.
        if (key == last_.event && key->key() == last_.key && key->modifiers() == last_.modifiers &&
            event->type() == last_.type && last_.receiver && target->isAncestorOf(last_.receiver))
            return false;
        last_ = {key, event->type(), key->key(), key->modifiers(), target};
        Form* form = parentForm(target);
        if (event->type() == QEvent::ShortcutOverride) {
            // Claim the key so that it arrives as a key press, where the
            // form handles it, even if the control or Qt wants it otherwise.
            if (form && form->hasShortcut(target, key)) {
                key->accept();
                return true;
            }
            return false;
        }
        QPointer<QWidget> alive(target);
        if (form && form->runShortcut(target, key))
            return true;
        QChar typed;
        if (routeHandlers(form, target, key, typed))
            return true;
        if (typed.isNull() || !alive)
            return !alive;
        // The character a handler put in place of the typed one goes to the
        // control instead.
        QKeyEvent replaced(key->type(), key->key(), key->modifiers(), QString(typed), key->isAutoRepeat(),
                           ushort(key->count()));
        replacing_ = &replaced;
        QCoreApplication::sendEvent(target, &replaced);
        replacing_ = nullptr;
        return true;
    }

private:
    struct Seen {
        const QKeyEvent* event = nullptr;
        QEvent::Type type = QEvent::None;
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        QPointer<QWidget> receiver;
    } last_;
    const QEvent* replacing_ = nullptr;
};

} // namespace

// The router belongs to the library's application owner: when the library
// unloads, the owner dies and takes the filter off the process's application
// object, which outlives the library's code.
void installKeyRouting()
{
    static QPointer<KeyRouter> router;
    if (router || !qApp)
        return;
    router = new KeyRouter;
    router->setParent(applicationOwner());
    qApp->installEventFilter(router);
}

} // namespace skorv::ui
