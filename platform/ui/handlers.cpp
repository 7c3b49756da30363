/*
 * Attaches event handlers to screen components that are looked up by name under a root object.
 * Each bindEvent() overload resolves the component, finds the member that holds the event and
 * stores the handler there; a missing component or an unsupported event raises an Exception.
 * Controls without a click member of their own get a MouseEvents filter, which turns raw mouse
 * events into clicks and runs the handlers under guard(). nameHandler() and handlerName()
 * separately keep a method's name as a property called after the event.
 */
#include "platform/ui/handlers.h"

#include "platform/core/errors.h"
#include "platform/ui/comled.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/gridview.h"
#include "platform/ui/spinedit.h"

#include <QAbstractButton>
#include <QMouseEvent>

namespace skorv::ui {
namespace {

// Clicks of a control that has none of its own, from the mouse.
class MouseEvents : public QObject {
public:
    // Owned by the watched widget, so the filter lasts as long as the widget does. The sender is
    // kept apart because it can be another object: for a grid view the events come from the
    // table's viewport.
    MouseEvents(QObject* sender, QWidget* watched) : QObject(watched), sender_(sender)
    {
        watched->installEventFilter(this);
        // A button clicks by the keyboard too.
        if (auto* b = qobject_cast<QAbstractButton*>(watched)) {
            button_ = true;
            connect(b, &QAbstractButton::clicked, this, [this] { run(OnClick); });
        }
    }
    // Reuses the filter already on the widget, so that OnClick and OnDblClick bound in separate
    // calls share one object and its double-click state. A later call keeps the sender given
    // first.
    static MouseEvents* of(QObject* sender, QWidget* watched)
    {
        for (QObject* c : watched->children())
            if (auto* m = dynamic_cast<MouseEvents*>(c))
                return m;
        return new MouseEvents(sender, watched);
    }
    NotifyEvent OnClick;
    NotifyEvent OnDblClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = static_cast<QWidget*>(watched);
        // Buttons are left out here since their clicked signal already reports the mouse;
        // otherwise one click would run OnClick twice.
        if (event->type() == QEvent::MouseButtonRelease && !button_) {
            auto* m = static_cast<QMouseEvent*>(event);
            // The release that ends a double click is no further click.
            const bool second = double_;
            // A double click arrives as press, release, double click, release: OnClick runs at the
            // first release, OnDblClick at the third event, and the last release only clears the
            // flag.
            double_ = false;
            // Qt sends the release to the widget that took the press even when the pointer has
            // left it; such a release is no click.
            if (!second && m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint()))
                run(OnClick);
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            double_ = true;
            run(OnDblClick);
        }
        return false;
    }

private:
    void run(const NotifyEvent& handler)
    {
        if (!handler)
            return;
        // The copy keeps the running callable alive if the handler binds another one to the same
        // event.
        const NotifyEvent h = handler;
        guard([&] { h(sender_); });
    }
    QObject* sender_;
    bool button_ = false;
    bool double_ = false;
};

QString name(const char* n)
{
    return n ? QString::fromUtf8(n) : QString();
}

[[noreturn]] void fail(QObject* o, const char* event)
{
    throw Exception(QStringLiteral("Tela: '%1' não tem o evento %2").arg(o->objectName(), QString::fromLatin1(event)));
}

QObject* component(QObject* root, const char* n)
{
    if (!n)
        return root;
    const QString wanted = name(n);
    // The root counts as a component too, and is tested separately because findChild() searches
    // descendants only.
    QObject* o = root->objectName() == wanted ? root : root->findChild<QObject*>(wanted);
    if (!o)
        throw Exception(QStringLiteral("Tela: componente '%1' não encontrado").arg(wanted));
    return o;
}

// Where a control's mouse clicks arrive: a grid view's in its grid's table.
QWidget* mouseTarget(QObject* o)
{
    // A view is no widget, and an item view receives its mouse events in the viewport rather than
    // in itself.
    if (auto* view = qobject_cast<CxGridTableView*>(o))
        return view->grid()->table()->viewport();
    if (auto* grid = qobject_cast<QAbstractScrollArea*>(o))
        return grid->viewport();
    return qobject_cast<QWidget*>(o);
}

// Returns the address of the member that holds the event, or null when the component does not
// offer it. Click and DblClick leave the switch by break to reach the mouse fallback; the other
// events return from inside it.
NotifyEvent* notifySlot(QObject* o, Event event)
{
    auto* form = qobject_cast<Form*>(o);
    // FocusEvents is a base beside QWidget, out of reach of qobject_cast, so a dynamic_cast
    // crosses over to it.
    auto* focus = dynamic_cast<FocusEvents*>(o);
    switch (event) {
    case Event::Click:
        if (auto* b = qobject_cast<SpeedButton*>(o))
            return &b->OnClick;
        if (auto* b = qobject_cast<Button*>(o))
            return &b->OnClick;
        if (auto* m = qobject_cast<MenuItem*>(o))
            return &m->OnClick;
        if (auto* c = qobject_cast<CheckBox*>(o))
            return &c->OnClick;
        if (auto* r = qobject_cast<RadioGroup*>(o))
            return &r->OnClick;
        break;
    case Event::DblClick:
        if (auto* g = qobject_cast<DBGrid*>(o))
            return &g->OnDblClick;
        break;
    case Event::Change:
        if (auto* e = qobject_cast<Edit*>(o))
            return &e->OnChange;
        if (auto* m = qobject_cast<Memo*>(o))
            return &m->OnChange;
        if (auto* c = qobject_cast<ComboBox*>(o))
            return &c->OnChange;
        if (auto* s = qobject_cast<SpinEdit*>(o))
            return &s->OnChange;
        if (auto* p = qobject_cast<PageControl*>(o))
            return &p->OnChange;
        if (auto* l = qobject_cast<ComLed*>(o))
            return &l->OnChange;
        if (auto* r = qobject_cast<RadioGroup*>(o))
            return &r->OnChange;
        return nullptr;
    case Event::Enter: return focus ? &focus->OnEnter : nullptr;
    case Event::Exit: return focus ? &focus->OnExit : nullptr;
    case Event::Show:
        if (auto* t = qobject_cast<TabSheet*>(o))
            return &t->OnShow;
        return form ? &form->OnShow : nullptr;
    case Event::Create: return form ? &form->OnCreate : nullptr;
    case Event::Activate: return form ? &form->OnActivate : nullptr;
    case Event::Deactivate: return form ? &form->OnDeactivate : nullptr;
    default: return nullptr;
    }
    // Any other control takes its clicks from the mouse.
    QWidget* target = mouseTarget(o);
    if (!target || form)
        return nullptr;
    MouseEvents* mouse = MouseEvents::of(o, target);
    return event == Event::Click ? &mouse->OnClick : &mouse->OnDblClick;
}

// Events that live in one member of one kind of component: the component must be of that kind
// and the event the one the member holds.
template <typename Target, typename Handler>
void bindMember(QObject* root, const char* n, Event event, Event expected, Handler Target::*member,
                Handler handler)
{
    QObject* o = component(root, n);
    auto* target = dynamic_cast<Target*>(o);
    if (!target || event != expected)
        fail(o, eventName(event));
    target->*member = std::move(handler);
}

} // namespace

// The names serve both error texts and property keys, so changing one also changes where
// handlerName() looks.
const char* eventName(Event event)
{
    switch (event) {
    case Event::Click: return "OnClick";
    case Event::DblClick: return "OnDblClick";
    case Event::Change: return "OnChange";
    case Event::Enter: return "OnEnter";
    case Event::Exit: return "OnExit";
    case Event::KeyDown: return "OnKeyDown";
    case Event::KeyPress: return "OnKeyPress";
    case Event::Show: return "OnShow";
    case Event::Create: return "OnCreate";
    case Event::Activate: return "OnActivate";
    case Event::Deactivate: return "OnDeactivate";
    case Event::Close: return "OnClose";
    case Event::CloseQuery: return "OnCloseQuery";
    case Event::TitleClick: return "OnTitleClick";
    case Event::Packet: return "OnPacket";
    case Event::CellClick: return "OnCellClick";
    case Event::StartClick: return "OnStartClick";
    }
    return "?";
}

void bindEvent(QObject* root, const char* n, Event event, NotifyEvent handler)
{
    if (event == Event::StartClick) {
        // Grid-view columns are no components of their own: found by name in the views.
        const QString wanted = name(n);
        // The first view that has a column of this name gets the handler; the same name in a later
        // view is not reached.
        for (CxGridTableView* view : root->findChildren<CxGridTableView*>())
            if (ViewColumn* c = view->columnByName(wanted)) {
                c->OnStartClick = std::move(handler);
                return;
            }
        throw Exception(QStringLiteral("Tela: componente '%1' não encontrado").arg(wanted));
    }
    QObject* o = component(root, n);
    NotifyEvent* slot = notifySlot(o, event);
    if (!slot)
        fail(o, eventName(event));
    *slot = std::move(handler);
}

void bindEvent(QObject* root, const char* n, Event event, KeyEvent handler)
{
    bindMember(root, n, event, Event::KeyDown, &KeyEvents::OnKeyDown, std::move(handler));
}

void bindEvent(QObject* root, const char* n, Event event, KeyPressEvent handler)
{
    bindMember(root, n, event, Event::KeyPress, &KeyEvents::OnKeyPress, std::move(handler));
}

void bindEvent(QObject* root, const char* n, Event event, CloseEvent handler)
{
    bindMember(root, n, event, Event::Close, &Form::OnClose, std::move(handler));
}

void bindEvent(QObject* root, const char* n, Event event, CloseQueryEvent handler)
{
    bindMember(root, n, event, Event::CloseQuery, &Form::OnCloseQuery, std::move(handler));
}

void bindEvent(QObject* root, const char* n, Event event, TitleClickEvent handler)
{
    QObject* o = component(root, n);
    if (event == Event::CellClick) {
        auto* grid = qobject_cast<DBGrid*>(o);
        if (!grid)
            fail(o, eventName(event));
        grid->OnCellClick = std::move(handler);
        return;
    }
    if (event != Event::TitleClick)
        fail(o, eventName(event));
    // A DBGrid stores the handler itself; a grid view's header click passes a ViewColumn, so there
    // a lambda adapts the call.
    if (auto* grid = qobject_cast<DBGrid*>(o))
        grid->OnTitleClick = std::move(handler);
    else if (auto* view = qobject_cast<CxGridTableView*>(o))
        view->OnColumnHeaderClick = [handler = std::move(handler)](ViewColumn* c) { handler(c); };
    else
        fail(o, eventName(event));
}

void bindEvent(QObject* root, const char* n, Event event, PacketEvent handler)
{
    bindMember(root, n, event, Event::Packet, &ComDataPacket::OnPacket, std::move(handler));
}

// Only records a name and binds nothing: for Event::Click the method's name goes into the property
// "OnClick".
void nameHandler(QObject* root, const char* n, Event event, const char* method)
{
    component(root, n)->setProperty(eventName(event), QString::fromUtf8(method));
}

// An event without a recorded name gives an empty string, converted from an invalid QVariant.
QString handlerName(const QObject* component, Event event)
{
    return component->property(eventName(event)).toString();
}

} // namespace skorv::ui
