/*
 * Gives Qt widgets the behaviour that table-built screens rely on: docking, exit and enter
 * handlers, shortcuts, read-only states and pages. Most constructors record a name and class and
 * connect a Qt signal to a handler slot, run under the guard so that an exception stops there.
 * Focus changes pass through one tracker, which commits and exits the old control before entering
 * the new one and may send the focus back. Page changes run the same exit step themselves and then
 * pause the tracker, so it does not run twice. Named inner parts matter here, because the tracker
 * finds controls by their recorded class.
 */
#include "platform/ui/controls.h"

#include "platform/core/editmask.h"
#include "platform/ui/application.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QPainter>
#include <QShowEvent>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>

namespace skorv::ui {

// ---------------------------------------------------------------- alignment

namespace {

// Lays out docked children the way the original forms dock them: sides in
// docking order, then the client control in what is left.
class AlignLayout : public QLayout {
public:
    explicit AlignLayout(QWidget* parent) : QLayout(parent)
    {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(0);
    }
    // The layout owns its items, while the widgets inside them belong to the parent widget. An
    // item given out by takeAt is the caller's and is no longer deleted here.
    ~AlignLayout() override
    {
        while (!items_.isEmpty())
            delete items_.takeFirst().item;
    }
    // Items that come through Qt's general route carry no side, so they fill the space that is
    // left.
    void addItem(QLayoutItem* item) override { items_ << Entry{item, Align::Client}; }
    void dock(QWidget* w, Align a)
    {
        // Docking a widget again changes its side but keeps its place in the docking order.
        for (int i = 0; i < items_.size(); ++i)
            if (items_[i].item->widget() == w) {
                items_[i].align = a;
                invalidate();
                return;
            }
        addChildWidget(w);
        items_ << Entry{new QWidgetItem(w), a};
        invalidate();
    }
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int i) const override { return i >= 0 && i < items_.size() ? items_[i].item : nullptr; }
    QLayoutItem* takeAt(int i) override
    {
        if (i < 0 || i >= items_.size())
            return nullptr;
        return items_.takeAt(i).item;
    }
    // Reporting the current size and no minimum keeps the layout from resizing the parent or
    // stopping it from shrinking.
    QSize sizeHint() const override { return parentWidget() ? parentWidget()->size() : QSize(); }
    QSize minimumSize() const override { return QSize(0, 0); }
    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        // The space still free, cut down by each docked side. In 200 by 100, a top bar of height
        // 20 takes the full width and leaves y from 20; a left panel of width 50 docked next gets
        // 50 by 80, and a client gets the remaining 150 by 80. Docked the other way round, the
        // panel would get the full height.
        QRect r = rect;
        QList<QWidget*> clients;
        for (const Entry& e : items_) {
            QWidget* w = e.item->widget();
            // A hidden child takes no space, so those docked after it move into its place.
            if (!w || w->isHidden())
                continue;
            switch (e.align) {
            case Align::Top:
                w->setGeometry(r.x(), r.y(), r.width(), w->height());
                r.setTop(r.top() + w->height());
                break;
            case Align::Bottom:
                // QRect's bottom is the last row inside, hence the 1: with rows 0 to 99 and a
                // height of 20 the control starts at 80, and the free space then ends at row 79.
                w->setGeometry(r.x(), r.bottom() + 1 - w->height(), r.width(), w->height());
                r.setBottom(r.bottom() - w->height());
                break;
            case Align::Left:
                w->setGeometry(r.x(), r.y(), w->width(), r.height());
                r.setLeft(r.left() + w->width());
                break;
            case Align::Right:
                w->setGeometry(r.right() + 1 - w->width(), r.y(), w->width(), r.height());
                r.setRight(r.right() - w->width());
                break;
            // Clients wait until the sides have taken their share, so their own docking position
            // does not matter. Several clients all get the same rectangle and lie on top of each
            // other.
            case Align::Client: clients << w; break;
            case Align::None: break;
            }
        }
        for (QWidget* w : clients)
            w->setGeometry(r);
    }

private:
    struct Entry {
        QLayoutItem* item;
        Align align;
    };
    QList<Entry> items_;
};

} // namespace

void setAlign(QWidget* control, Align align)
{
    QWidget* parent = control->parentWidget();
    if (!parent)
        return;
    // The class has no Q_OBJECT macro, so qobject_cast could not recognise it.
    auto* layout = dynamic_cast<AlignLayout*>(parent->layout());
    if (!layout) {
        // A parent arranged by another kind of layout is left alone, and the alignment is ignored
        // there.
        if (parent->layout())
            return;
        layout = new AlignLayout(parent);
    }
    layout->dock(control, align);
}

// ------------------------------------------------------------ colour, state

QColor colorWindow()
{
    return QColor(Qt::white);
}

QColor colorMenu()
{
    return QColor(0xF0, 0xF0, 0xF0);
}

QColor controlColor(const QWidget* control)
{
    // The Base role is what Qt's editors paint behind their text; panels use the Window role
    // instead.
    return control->palette().color(QPalette::Base);
}

void setControlColor(QWidget* control, const QColor& color)
{
    QPalette p = control->palette();
    p.setColor(QPalette::Base, color);
    control->setPalette(p);
}

bool tabStop(const QWidget* control)
{
    // TabFocus is one bit of the wider policies, so a control with StrongFocus also counts as a
    // tab stop.
    return (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

void setTabStop(QWidget* control, bool on)
{
    // Without this, switching the tab stop off would give ClickFocus to a control that takes no
    // focus at all.
    if (control->focusPolicy() == Qt::NoFocus && !on)
        return;
    control->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

bool isReadOnly(const QWidget* control)
{
    return control->property("readOnly").toBool();
}

void setReadOnly(QWidget* control, bool on)
{
    // Reaches the readOnly property of Qt editors that declare one; on other widgets it is only a
    // stored value, read back by isReadOnly.
    control->setProperty("readOnly", on);
}

// ------------------------------------------------------------ focus events

FocusEvents::~FocusEvents() = default;

void FocusEvents::commitValue() {}

// The value is committed before the handler runs, so the handler sees what the user typed.
// Exceptions from either step pass to the caller, which uses them as a refusal to leave.
void runExit(QWidget* control)
{
    auto* events = dynamic_cast<FocusEvents*>(control);
    if (!events)
        return;
    events->commitValue();
    if (events->OnExit) {
        // A handler may rebind itself while it runs.
        NotifyEvent handler = events->OnExit;
        handler(control);
    }
}

namespace {

int& pauseDepth()
{
    // A counter and not a flag, so that an inner pause ending does not resume tracking while an
    // outer one still lasts.
    static int depth = 0;
    return depth;
}

QWidget* focusControl(QWidget* w)
{
    QWidget* c = owningControl(w);
    // A focused inner part stands for the named control around it; null when that control has no
    // focus events.
    return dynamic_cast<FocusEvents*>(c) ? c : nullptr;
}

void onFocusChanged(QWidget* old, QWidget* now)
{
    if (pauseDepth() > 0)
        return;
    QWidget* from = old ? focusControl(old) : nullptr;
    QWidget* to = now ? focusControl(now) : nullptr;
    // Covers a move between two inner parts of one control, which is neither an exit nor an entry.
    if (from == to)
        return;
    // Moving to another window (a dialog opening, the application losing
    // the focus) is no exit from the control.
    const bool sameWindow = old && now && old->window() == now->window();
    if (from && sameWindow) {
        // The exit handler may delete its own control, so the pointer is checked again before use.
        QPointer<QWidget> keep(from);
        if (!guard([&] { runExit(from); })) {
            // A handler that refused and put the focus on another control
            // of its own choosing (the field the user must fill first) keeps it there.
            QWidget* agora = QApplication::focusWidget() ? focusControl(QApplication::focusWidget()) : nullptr;
            if (agora && agora != to && agora != from)
                return;
            // The pause stops this return of the focus from running the target's exit step and
            // this control's enter handler.
            if (keep && keep->isEnabled() && keep->isVisible()) {
                FocusTrackingPause pause;
                keep->setFocus(Qt::OtherFocusReason);
            }
            return;
        }
    }
    // Entry counts for a move within the window or when nothing had the focus before. Coming back
    // from another window runs no enter handler, just as leaving for it ran no exit.
    if (to && (sameWindow || !old)) {
        if (auto* events = dynamic_cast<FocusEvents*>(to); events && events->OnEnter) {
            NotifyEvent handler = events->OnEnter;
            guard([&] { handler(to); });
        }
    }
}

} // namespace

// Tied to the library's application owner, so that the connection ends
// when the library unloads.
void installFocusTracking()
{
    static QPointer<QWidget> owner;
    // Repeated calls connect once. Without an application nothing happens and a later call can
    // still install; if the owner is destroyed, the pointer clears and the next call connects
    // again.
    if (owner || !qApp)
        return;
    owner = applicationOwner();
    QObject::connect(qApp, &QApplication::focusChanged, owner, &onFocusChanged);
}

void moveFocus(QWidget* control)
{
    if (!control || !control->isEnabled() || !control->isVisible())
        return;
    // Focus moved this way runs neither the exit handler of the old control nor the enter handler
    // of the new one.
    FocusTrackingPause pause;
    control->setFocus(Qt::OtherFocusReason);
}

FocusTrackingPause::FocusTrackingPause()
{
    ++pauseDepth();
}

FocusTrackingPause::~FocusTrackingPause()
{
    --pauseDepth();
}

// ------------------------------------------------------------ menus

MenuItem::MenuItem(const QString& name, const QString& caption, QObject* parent, const QKeySequence& shortcut)
    : QAction(caption, parent)
{
    setObjectName(name);
    setControlClass(this, QStringLiteral("TMenuItem"));
    if (caption == QStringLiteral("-"))
        setSeparator(true);
    // Shortcuts are matched by the form (so they act wherever its focus is);
    // Qt's own map only sees them while the menu itself is open.
    setShortcutContext(Qt::WidgetShortcut);
    setShortcut(shortcut);
    connect(this, &QAction::triggered, this, [this] { guard([this] { Click(); }); });
}

void MenuItem::Click()
{
    // Code can call this directly, past Qt's own check for disabled actions, so the state is
    // tested here too.
    if (!isEnabled())
        return;
    if (OnClick) {
        NotifyEvent handler = OnClick;
        handler(this);
    }
}

PopupMenu::PopupMenu(const QString& name, QWidget* parent) : QMenu(parent)
{
    setObjectName(name);
    setControlClass(this, QStringLiteral("TPopupMenu"));
}

MenuItem* PopupMenu::add(const QString& name, const QString& caption, const QKeySequence& shortcut)
{
    auto* item = new MenuItem(name, caption, this, shortcut);
    addAction(item);
    return item;
}

MenuItem* PopupMenu::addDivider(const QString& name)
{
    return add(name, QStringLiteral("-"));
}

namespace {

QKeySequence normalised(const QKeySequence& k)
{
    if (k.isEmpty())
        return k;
    // Only the first key of a sequence is kept. The keypad's Enter loses its keypad modifier and
    // becomes Return, so it matches an item whose shortcut is Return.
    QKeyCombination c = k[0];
    Qt::Key key = c.key() == Qt::Key_Enter ? Qt::Key_Return : c.key();
    return QKeySequence(QKeyCombination(c.keyboardModifiers() & ~Qt::KeypadModifier, key));
}

} // namespace

MenuItem* PopupMenu::itemForShortcut(const QKeySequence& key) const
{
    const QKeySequence wanted = normalised(key);
    for (QAction* a : actions()) {
        // Submenus are searched where they stand in the menu, and the first match wins. The entry
        // that opens a submenu is never a match itself.
        if (a->menu()) {
            if (auto* sub = qobject_cast<PopupMenu*>(a->menu()))
                if (MenuItem* found = sub->itemForShortcut(key))
                    return found;
            continue;
        }
        auto* item = qobject_cast<MenuItem*>(a);
        // A disabled item is passed over, so a later enabled item with the same key can still
        // answer.
        if (item && item->isEnabled() && !item->shortcut().isEmpty() && normalised(item->shortcut()) == wanted)
            return item;
    }
    return nullptr;
}

void setPopupMenu(QWidget* control, PopupMenu* menu)
{
    // Stored as a plain QObject pointer, because popupMenu reads it back under exactly that type.
    control->setProperty("popupMenu", QVariant::fromValue<QObject*>(menu));
    if (!menu)
        return;
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the context of the connection, so the link ends when the menu is destroyed.
    QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                     [control, menu](const QPoint& pos) { menu->popup(control->mapToGlobal(pos)); });
}

KeyEvent lookupKey(QAbstractButton* button, bool whileEnabled)
{
    // The returned handler may outlive the button; the guarded pointer then turns null and the key
    // is left alone.
    QPointer<QAbstractButton> target(button);
    return [target, whileEnabled](QObject*, int& Key, ShiftState Shift) {
        if (Key != VK_F3 || Shift != 0 || !target || (whileEnabled && !target->isEnabled()))
            return;
        // Cleared before the press, so the key counts as used even if the click handler throws.
        Key = 0;
        // Click is called directly, so an exception reaches the caller of the key handler instead
        // of the button's own guard. It also ignores the enabled state: with whileEnabled false,
        // F3 works on a disabled button of these two types.
        if (auto* speed = qobject_cast<SpeedButton*>(target))
            speed->Click();
        else if (auto* push = qobject_cast<Button*>(target))
            push->Click();
        else
            target->click();
    };
}

PopupMenu* popupMenu(const QWidget* control)
{
    return qobject_cast<PopupMenu*>(control->property("popupMenu").value<QObject*>());
}

// ------------------------------------------------------------ buttons

SpeedButton::SpeedButton(const QString& name, const QString& caption, QWidget* parent, const QString& hint)
    : QToolButton(parent)
{
    setObjectName(name);
    setControlClass(this, QStringLiteral("TSpeedButton"));
    setText(caption);
    setToolTip(hint);
    // Pressing the button leaves the focus in the current editor, so a click alone does not run
    // that editor's exit step.
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    // Navy while it can be pressed; a disabled button keeps the style's grey.
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
    p.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
    setPalette(p);
    setMinimumHeight(26);
    connect(this, &QToolButton::clicked, this, [this] { guard([this] { Click(); }); });
}

void SpeedButton::Click()
{
    if (OnClick) {
        NotifyEvent handler = OnClick;
        handler(this);
    }
}

void SpeedButton::setGlyphAbove(bool on)
{
    setToolButtonStyle(on ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextOnly);
}

Button::Button(const QString& name, const QString& caption, QWidget* parent, int modalResult_)
    : QPushButton(caption, parent), modalResult(modalResult_)
{
    setObjectName(name);
    setControlClass(this, QStringLiteral("TButton"));
    // Otherwise a button in a dialog could become the one that Enter presses merely by being
    // there.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { guard([this] { Click(); }); });
}

void Button::Click()
{
    if (OnClick) {
        NotifyEvent handler = OnClick;
        handler(this);
    }
    // Comes after the handler, so a handler that throws keeps the form from receiving the result.
    // Zero means that the button sets none.
    if (modalResult != 0)
        if (Form* form = parentForm(this))
            form->setModalResult(modalResult);
}

// ------------------------------------------------------------ containers

Panel::Panel(const QString& name, QWidget* parent, const QString& className) : QFrame(parent)
{
    setObjectName(name);
    setControlClass(this, className);
}

void Panel::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void Panel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter p(this);
    p.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

void Panel::setColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    // Qt paints the Window colour of a child widget only when it is told to fill its background.
    setAutoFillBackground(true);
}

Bevel::Bevel(const QString& name, QWidget* parent, bool vertical) : QFrame(parent)
{
    setObjectName(name);
    setControlClass(this, QStringLiteral("TBevel"));
    setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
    if (vertical)
        resize(2, height());
    else
        resize(width(), 2);
}

ToolBar::ToolBar(const QString& name, QWidget* parent) : QWidget(parent), row_(new QHBoxLayout(this))
{
    setObjectName(name);
    setControlClass(this, QStringLiteral("TToolBar"));
    row_->setContentsMargins(2, 0, 2, 0);
    row_->setSpacing(0);
    // This stretch stays last and pushes the controls to the left.
    row_->addStretch(1);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void ToolBar::addControl(QWidget* control)
{
    // Inserts before the stretch: with one button and the stretch the count is 2, so the new
    // control goes to position 1.
    row_->insertWidget(row_->count() - 1, control);
}

SpeedButton* ToolBar::addButton(const QString& name, const QString& caption, const QString& hint)
{
    auto* b = new SpeedButton(name, caption, this, hint);
    addControl(b);
    return b;
}

QWidget* ToolBar::addDivider(const QString& name)
{
    auto* d = new QFrame(this);
    d->setObjectName(name);
    setControlClass(d, QStringLiteral("TToolButton"));
    d->setFrameShape(QFrame::VLine);
    d->setFrameShadow(QFrame::Sunken);
    d->setFixedWidth(8);
    addControl(d);
    return d;
}

Label::Label(const QString& name, const QString& caption, QWidget* parent, const QString& className)
    : QLabel(caption, parent)
{
    setObjectName(name);
    setControlClass(this, className);
}

Image::Image(const QString& name, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setControlClass(this, QStringLiteral("TImage"));
}

GroupBox::GroupBox(const QString& name, const QString& caption, QWidget* parent, const QString& className)
    : QGroupBox(caption, parent)
{
    setObjectName(name);
    setControlClass(this, className);
}

// ------------------------------------------------------------ editors

Edit::Edit(const QString& name, QWidget* parent, const QString& className) : QLineEdit(parent)
{
    setObjectName(name);
    setControlClass(this, className);
    setControlColor(this, colorWindow());
    // textEdited reports the user's typing but not setText, so values set by code do not run
    // OnChange.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (OnChange)
            guard([this] { OnChange(this); });
    });
}

void Edit::setUpperCase(bool on)
{
    upper_ = on;
    // Text already present is converted too, and only when it differs, since setText moves the
    // cursor to the end.
    if (on && text() != text().toUpper())
        setText(text().toUpper());
}

void Edit::setLowerCase(bool on)
{
    lower_ = on;
    if (on && text() != text().toLower())
        setText(text().toLower());
}

void Edit::setEditMask(const QString& mask)
{
    mask_ = mask;
    setInputMask(mask.isEmpty() ? QString() : fmt::EditMask::parse(mask).qtMask);
}

QString Edit::storedText() const
{
    if (mask_.isEmpty())
        return text();
    // The displayed text keeps the blanks of positions not yet filled, which text() drops from a
    // masked field; the mask needs them to tell the positions apart.
    return fmt::EditMask::parse(mask_).stored(displayText());
}

void Edit::keyPressEvent(QKeyEvent* event)
{
    const QString t = event->text();
    const QString cased = upper_ ? t.toUpper() : lower_ ? t.toLower() : t;
    // A typed "a" under upper case is passed on as a new event carrying "A", so Qt still handles
    // cursor, selection and mask. Control characters go through unchanged. If both cases are on,
    // upper case wins.
    if (!t.isEmpty() && t != cased && t[0].isPrint()) {
        QKeyEvent typed(event->type(), event->key(), event->modifiers(), cased, event->isAutoRepeat(),
                        ushort(event->count()));
        QLineEdit::keyPressEvent(&typed);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

Memo::Memo(const QString& name, QWidget* parent, const QString& className) : QPlainTextEdit(parent)
{
    setObjectName(name);
    setControlClass(this, className);
    setControlColor(this, colorWindow());
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Excess text is cut from the end, wherever it was inserted, and the cursor goes to the
        // end: with a limit of 10, a text of 12 characters keeps the first 10. A limit of 0 or
        // less means no limit.
        if (maxLength_ > 0 && toPlainText().size() > maxLength_) {
            QTextCursor c = textCursor();
            setPlainText(toPlainText().left(maxLength_));
            c.movePosition(QTextCursor::End);
            setTextCursor(c);
        }
        if (OnChange)
            guard([this] { OnChange(this); });
    });
}

int Memo::SelStart() const
{
    return textCursor().position();
}

void Memo::setSelStart(int position)
{
    QTextCursor c = textCursor();
    // Positions outside the text are brought to its nearest end: 9 in a text of 5 becomes 5, and
    // -1 becomes 0.
    c.setPosition(qBound(0, position, int(toPlainText().size())));
    setTextCursor(c);
}

CheckBox::CheckBox(const QString& name, const QString& caption, QWidget* parent, const QString& className)
    : QCheckBox(caption, parent)
{
    setObjectName(name);
    setControlClass(this, className);
    // clicked comes from the user or from a click call; setChecked in code does not run the
    // handler.
    connect(this, &QCheckBox::clicked, this, [this] {
        if (OnClick)
            guard([this] { OnClick(this); });
    });
}

RadioGroup::RadioGroup(const QString& name, const QString& caption, QWidget* parent, const QString& className)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this))
{
    setObjectName(name);
    setControlClass(this, className);
    group_->setExclusive(true);
    // Tight, so that items fit the heights the screens give their groups.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(0);
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) { guard([&] { itemChosen(id); }); });
}

void RadioGroup::itemChosen(int)
{
    // OnChange runs before OnClick, and if it throws, OnClick is not run.
    if (OnChange) {
        NotifyEvent handler = OnChange;
        handler(this);
    }
    if (OnClick) {
        NotifyEvent handler = OnClick;
        handler(this);
    }
}

void RadioGroup::setItems(const QStringList& items, int columns)
{
    // buttons() returns a list of its own, so buttons can be removed from the group while it is
    // walked.
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    items_ = items;
    columns_ = qMax(1, columns);
    auto* grid = static_cast<QGridLayout*>(layout());
    // Rounds up, then fills column by column. Five items in two columns give (5 + 1) / 2 = 3 rows:
    // items 0 to 2 stand in the first column, 3 and 4 in the second, with item 4 at row 1, column
    // 1.
    const int rows = (int(items.size()) + columns_ - 1) / columns_;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        // New buttons take over the read-only state, so it holds whether it is set before or after
        // the items.
        b->setAttribute(Qt::WA_TransparentForMouseEvents, readOnly_);
        b->setFocusPolicy(readOnly_ ? Qt::NoFocus : Qt::StrongFocus);
        // The button's id is its index in the list; itemIndex and the per-item calls depend on
        // that.
        group_->addButton(b, i);
        grid->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
    }
}

int RadioGroup::itemIndex() const
{
    // Gives -1 when nothing is chosen.
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* b = group_->button(index)) {
        b->setChecked(true);
        return;
    }
    // An index without a button, such as -1, clears the choice. An exclusive group refuses to
    // uncheck its checked button, so exclusivity is lifted for that one step.
    if (QAbstractButton* b = group_->checkedButton()) {
        group_->setExclusive(false);
        b->setChecked(false);
        group_->setExclusive(true);
    }
}

bool RadioGroup::itemEnabled(int index) const
{
    const QAbstractButton* b = group_->button(index);
    // Reports the item's own state even while the whole group is disabled.
    return b && b->isEnabledTo(this);
}

void RadioGroup::setItemEnabled(int index, bool on)
{
    if (QAbstractButton* b = group_->button(index))
        b->setEnabled(on);
}

void RadioGroup::setReadOnly(bool on)
{
    readOnly_ = on;
    // Neither the mouse nor the keyboard reaches the items.
    for (QAbstractButton* b : group_->buttons()) {
        b->setAttribute(Qt::WA_TransparentForMouseEvents, on);
        b->setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
    }
}

ComboBox::ComboBox(const QString& name, QWidget* parent, const QString& className) : QComboBox(parent)
{
    setObjectName(name);
    setControlClass(this, className);
    setControlColor(this, colorWindow());
    // activated is sent for a user's choice only; changing the index from code does not run
    // OnChange.
    connect(this, &QComboBox::activated, this, [this](int index) { chosen(index); });
}

void ComboBox::chosen(int)
{
    if (OnChange)
        guard([this] { OnChange(this); });
}

void ComboBox::showPopup()
{
    // Read-only is enforced at the three ways a user can change the choice: the list, the keyboard
    // and the wheel.
    if (!readOnly_)
        QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    // Tab and Shift+Tab still work, so the user can leave the field. Other keys are ignored, which
    // lets the parent widget have them.
    if (readOnly_ && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    if (!readOnly_)
        QComboBox::wheelEvent(event);
}

// ------------------------------------------------------------ pages

TabSheet::TabSheet(const QString& name, const QString& caption, PageControl* pageControl)
    : QWidget(pageControl), pages_(pageControl), caption_(caption)
{
    setObjectName(name);
    setControlClass(this, QStringLiteral("TTabSheet"));
    pageControl->addTab(this, caption);
}

bool TabSheet::tabVisible() const
{
    return pages_->isTabVisible(pageIndex());
}

void TabSheet::setTabVisible(bool on)
{
    pages_->setTabVisible(pageIndex(), on);
}

void TabSheet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimised window, and do
    // not count as showing the page.
    if (event->spontaneous() || !OnShow)
        return;
    NotifyEvent handler = OnShow;
    guard([&] { handler(this); });
}

int TabSheet::pageIndex() const
{
    return pages_->indexOf(const_cast<TabSheet*>(this));
}

PageControl::PageControl(const QString& name, QWidget* parent) : QTabWidget(parent)
{
    setObjectName(name);
    setControlClass(this, QStringLiteral("TPageControl"));
    // The filter sees a press before the tab bar does, which is what lets an exit handler stop the
    // change of page.
    tabBar()->installEventFilter(this);
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (OnChange)
            guard([this] { OnChange(this); });
    });
}

void PageControl::leavePage()
{
    // Asks the window for its focus widget, so the page's control is found even while another
    // window is active.
    QWidget* focused = window()->focusWidget();
    QWidget* page = currentWidget();
    if (!focused || !page || !page->isAncestorOf(focused))
        return;
    QWidget* control = owningControl(focused);
    // Not guarded here: a refusal must leave this method as an exception, so that neither the
    // focus nor the page moves.
    runExit(control ? control : focused);
    // The exit step ran: moving the focus off the page must not run it again.
    FocusTrackingPause pause;
    setFocus(Qt::OtherFocusReason);
}

bool PageControl::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the page's control comes first, and its exit handler may
    // refuse: then the click changes no page.
    if (watched == tabBar() && event->type() == QEvent::MouseButtonPress) {
        const int tab = tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // Only a press on another enabled tab makes the page's control exit. Consuming the event
        // after a refusal keeps the tab bar from switching.
        if (tab >= 0 && tab != currentIndex() && isTabEnabled(tab) && !guard([this] { leavePage(); }))
            return true;
    }
    return QTabWidget::eventFilter(watched, event);
}

TabSheet* PageControl::activePage() const
{
    return qobject_cast<TabSheet*>(currentWidget());
}

void PageControl::setActivePage(TabSheet* page)
{
    // If the exit step throws, the exception goes to the caller and the current page stays.
    // Choosing the page already shown runs no exit step.
    if (page != currentWidget())
        leavePage();
    setCurrentWidget(page);
}

} // namespace skorv::ui
