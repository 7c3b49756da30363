#pragma once

#include "platform/ui/guard.h"
#include "platform/ui/keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

class QButtonGroup;
class QHBoxLayout;

namespace skorv::ui {

/// Where a control sits in its parent: docked to a side, filling the rest,
/// or at its own geometry.
enum class Align { None, Top, Bottom, Left, Right, Client };

/// Docks the control in its parent; docked controls are laid out in the
/// order they were docked, the client one last.
void setAlign(QWidget* control, Align align);

/// Colours of editable and read-only editors.
QColor colorWindow();
QColor colorMenu();
/// The background colour of an editor (its base colour).
QColor controlColor(const QWidget* control);
void setControlColor(QWidget* control, const QColor& color);

/// Whether Tab (and Enter) stops on the control; a control without a tab
/// stop still takes the focus when clicked.
bool tabStop(const QWidget* control);
void setTabStop(QWidget* control, bool on);

/// Read-only state of any editor that has one.
bool isReadOnly(const QWidget* control);
void setReadOnly(QWidget* control, bool on);

/// Enter, exit and key handlers of a focusable control. Exit runs when the
/// focus leaves the control for another control of the same window; an exit
/// handler refuses by raising (usually the silent abort after a message),
/// and the focus then stays in the control.
class FocusEvents : public KeyEvents {
public:
    virtual ~FocusEvents();
    NotifyEvent OnEnter;
    NotifyEvent OnExit;
    /// Hands a pending typed value to the record before the exit handler.
    virtual void commitValue();
};

/// Runs the exit step of a control (its pending value, then its exit
/// handler); errors propagate.
void runExit(QWidget* control);

/// The one tracker that turns focus moves into enter and exit handlers.
/// Forms install it; `suppress` keeps it quiet while a form moves the focus
/// on its own.
void installFocusTracking();
class FocusTrackingPause {
public:
    FocusTrackingPause();
    ~FocusTrackingPause();
};

/// Focuses a control without running enter and exit handlers (a handler
/// sending the user to the field to fill first). When the running exit
/// handler then refuses, the focus stays where it was sent.
void moveFocus(QWidget* control);

/// A menu item; its click runs OnClick.
class MenuItem : public QAction {
    Q_OBJECT
public:
    MenuItem(const QString& name, const QString& caption, QObject* parent,
             const QKeySequence& shortcut = QKeySequence());
    /// Runs the click handler (disabled items do nothing).
    void Click();
    NotifyEvent OnClick;
};

/// A popup menu; the form's popup menu also supplies its shortcuts.
class PopupMenu : public QMenu {
    Q_OBJECT
public:
    PopupMenu(const QString& name, QWidget* parent);
    MenuItem* add(const QString& name, const QString& caption, const QKeySequence& shortcut = QKeySequence());
    MenuItem* addDivider(const QString& name);
    /// The enabled item whose shortcut matches, searched in sub-menus too.
    MenuItem* itemForShortcut(const QKeySequence& key) const;
};

/// Attaches a popup menu to a control (right click and shortcuts while the
/// focus is inside it).
void setPopupMenu(QWidget* control, PopupMenu* menu);
PopupMenu* popupMenu(const QWidget* control);

/// A flat tool-bar button: takes no focus, carries no modal result.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    SpeedButton(const QString& name, const QString& caption, QWidget* parent, const QString& hint = QString());
    /// Runs the click handler whatever the enabled state, as the platform does
    /// when code clicks a button.
    void Click();
    /// Glyph above the caption.
    void setGlyphAbove(bool on);
    NotifyEvent OnClick;
};

/// A push button that can take the focus and may close a modal form with
/// its modal result.
class Button : public QPushButton, public FocusEvents {
    Q_OBJECT
public:
    Button(const QString& name, const QString& caption, QWidget* parent, int modalResult = 0);
    void Click();
    int modalResult = 0;
    NotifyEvent OnClick;
};

/// A key-down handler for an edit with a lookup button beside it: F3 clicks
/// the button (and is consumed); with `whileEnabled`, only while the button
/// is enabled, otherwise the key goes on as any other.
KeyEvent lookupKey(QAbstractButton* button, bool whileEnabled);


class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TPanel"));
    void setColor(const QColor& color);
    /// The text shown in the middle of the panel.
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

/// A line across or down its parent.
class Bevel : public QFrame {
    Q_OBJECT
public:
    Bevel(const QString& name, QWidget* parent, bool vertical = false);
};

/// A row of tool-bar buttons and dividers.
class ToolBar : public QWidget {
    Q_OBJECT
public:
    ToolBar(const QString& name, QWidget* parent);
    SpeedButton* addButton(const QString& name, const QString& caption, const QString& hint = QString());
    QWidget* addDivider(const QString& name);
    void addControl(QWidget* control);

private:
    QHBoxLayout* row_;
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& name, const QString& caption, QWidget* parent,
          const QString& className = QStringLiteral("TLabel"));
};

/// A picture (background, icon).
class Image : public QLabel {
    Q_OBJECT
public:
    Image(const QString& name, QWidget* parent);
};

/// Single-line edit: maximum length, upper case, read-only, an edit mask
/// that may be set at run time.
class Edit : public QLineEdit, public FocusEvents {
    Q_OBJECT
public:
    Edit(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TEdit"));
    void setUpperCase(bool on);
    bool upperCase() const { return upper_; }
    /// Typed letters become lower case.
    void setLowerCase(bool on);
    bool lowerCase() const { return lower_; }
    /// Takes a mask in the original notation ("!99999-999;0;_"); empty clears.
    void setEditMask(const QString& mask);
    QString editMask() const { return mask_; }
    /// The text as it is stored: without the mask's literals when the mask
    /// says not to save them.
    QString storedText() const;
    NotifyEvent OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool upper_ = false;
    bool lower_ = false;
    QString mask_;
};

class Memo : public QPlainTextEdit, public FocusEvents {
    Q_OBJECT
public:
    Memo(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TMemo"));
    void setMaxLength(int length) { maxLength_ = length; }
    int maxLength() const { return maxLength_; }
    /// The caret's position, from 0; a key handler may put it anywhere
    /// before the typed character is added.
    int SelStart() const;
    void setSelStart(int position);
    NotifyEvent OnChange;

private:
    int maxLength_ = 0;
};

class CheckBox : public QCheckBox, public FocusEvents {
    Q_OBJECT
public:
    CheckBox(const QString& name, const QString& caption, QWidget* parent,
             const QString& className = QStringLiteral("TCheckBox"));
    NotifyEvent OnClick;
};

/// A group of radio buttons; ItemIndex -1 when none is chosen. Items can be
/// disabled one by one; new items start enabled.
class RadioGroup : public QGroupBox, public FocusEvents {
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly)
public:
    RadioGroup(const QString& name, const QString& caption, QWidget* parent,
               const QString& className = QStringLiteral("TRadioGroup"));
    void setItems(const QStringList& items, int columns = 1);
    QStringList items() const { return items_; }
    int itemIndex() const;
    void setItemIndex(int index);
    bool itemEnabled(int index) const;
    void setItemEnabled(int index, bool on);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);
    /// The user chose an item: OnChange (the value changed), then OnClick.
    NotifyEvent OnChange;
    NotifyEvent OnClick;

protected:
    /// The user chose an item; runs OnChange and OnClick.
    virtual void itemChosen(int index);

private:
    QStringList items_;
    QButtonGroup* group_;
    bool readOnly_ = false;
    int columns_ = 1;
};

/// Drop-down list; may be read-only (the list does not open, keys do nothing).
class ComboBox : public QComboBox, public FocusEvents {
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly)
public:
    ComboBox(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TComboBox"));
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }
    void showPopup() override;
    NotifyEvent OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    /// The user chose an item; runs OnChange.
    virtual void chosen(int index);

private:
    bool readOnly_ = false;
};

class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    GroupBox(const QString& name, const QString& caption, QWidget* parent,
             const QString& className = QStringLiteral("TGroupBox"));
};

class PageControl;

/// One page of a page control; its tab can be hidden.
class TabSheet : public QWidget {
    Q_OBJECT
public:
    TabSheet(const QString& name, const QString& caption, PageControl* pageControl);
    PageControl* pageControl() const { return pages_; }
    bool tabVisible() const;
    void setTabVisible(bool on);
    int pageIndex() const;
    QString caption() const { return caption_; }
    /// Runs each time the page comes into view: it becomes the active page
    /// of a shown page control, or the window shows with it active.
    NotifyEvent OnShow;

protected:
    void showEvent(QShowEvent* event) override;

private:
    PageControl* pages_;
    QString caption_;
};

/// Pages with tabs. Changing the page (a click on a tab, setActivePage)
/// first leaves the control that has the focus on the current page: its
/// value is handed over and its exit handler runs, and a refusal keeps the
/// page (setActivePage raises it).
class PageControl : public QTabWidget {
    Q_OBJECT
public:
    PageControl(const QString& name, QWidget* parent);
    TabSheet* activePage() const;
    void setActivePage(TabSheet* page);
    NotifyEvent OnChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leavePage();
};

} // namespace skorv::ui
