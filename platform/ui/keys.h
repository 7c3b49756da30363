#pragma once

#include <QChar>
#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace skorv::ui {

/// Key codes as the screens' key-down handlers compare them (F3 is 114,
/// Enter 13): the virtual-key numbering of the original platform.
enum VirtualKey : int {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,
    VK_NEXT = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_F1 = 112,
    VK_F2 = 113,
    VK_F3 = 114,
    VK_F4 = 115,
    VK_F5 = 116,
    VK_F6 = 117,
    VK_F7 = 118,
    VK_F8 = 119,
    VK_F9 = 120,
    VK_F10 = 121,
    VK_F11 = 122,
    VK_F12 = 123,
};

/// Modifier keys held with a key, combined with `|`.
enum ShiftFlag : int { ssShift = 0x1, ssAlt = 0x2, ssCtrl = 0x4 };
using ShiftState = int;

/// A key-down handler: `Key` is the key code (letters and digits as their
/// upper-case character code); setting it to 0 consumes the key, so nobody
/// else sees it.
using KeyEvent = std::function<void(QObject* Sender, int& Key, ShiftState Shift)>;

/// A key-press handler: `Key` is the character typed (Enter is '\r');
/// setting it to the null character consumes it, another character is
/// typed instead.
using KeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;

/// The key code of a key event; 0 for keys without one (modifiers alone).
int virtualKey(const QKeyEvent* event);

/// The modifiers of a key event.
ShiftState shiftState(const QKeyEvent* event);

/// The key handlers of a focusable control.
class KeyEvents {
public:
    KeyEvents();
    virtual ~KeyEvents();
    KeyEvent OnKeyDown;
    KeyPressEvent OnKeyPress;
};

/// Runs a key-down handler under the guard; true when it consumed the key.
bool runKeyDown(const KeyEvent& handler, QObject* sender, const QKeyEvent* event);

/// Runs a key-press handler under the guard on `key`, which it may replace;
/// true when it consumed the key.
bool runKeyPress(const KeyPressEvent& handler, QObject* sender, QChar& key);

/// Sees every key of the application before the focused widget does and
/// hands it, in the original platform's order, to the popup-menu shortcuts
/// and the form's handlers under key preview (through the widget's form) and
/// to the key-down and key-press handlers of the control that has the focus.
/// Installed once, by the first form or focusable control.
void installKeyRouting();

} // namespace skorv::ui
