#pragma once

#include "platform/ui/comdatapacket.h"
#include "platform/ui/form.h"

#include <variant>

namespace skorv::ui {

struct GridColumn;

/// The events of controls and forms that a screen binds its handlers to.
enum class Event {
    Click,
    DblClick,
    Change,
    Enter,
    Exit,
    KeyDown,
    KeyPress,
    /// Tab sheets (each time the page comes into view) and forms.
    Show,
    Create,
    Activate,
    Deactivate,
    Close,
    CloseQuery,
    /// A click on a column title of a data grid or grid view.
    TitleClick,
    /// A packet of a serial packet component ("TComDataPacket").
    Packet,
    /// A click on a cell of a data grid (the handler gets the column).
    CellClick,
    /// A click on a hyperlink column of a grid view, named by the column.
    StartClick,
};

using TitleClickEvent = std::function<void(GridColumn* Column)>;

/// Binds a handler to an event of the component named `name` under `root`
/// (`root` itself when the name is null). Raises when there is no such
/// component or it has no such event. Click and DblClick reach any control:
/// one without a click of its own gets them from the mouse.
void bindEvent(QObject* root, const char* name, Event event, NotifyEvent handler);
void bindEvent(QObject* root, const char* name, Event event, KeyEvent handler);
void bindEvent(QObject* root, const char* name, Event event, KeyPressEvent handler);
void bindEvent(QObject* root, const char* name, Event event, CloseEvent handler);
void bindEvent(QObject* root, const char* name, Event event, CloseQueryEvent handler);
void bindEvent(QObject* root, const char* name, Event event, TitleClickEvent handler);
void bindEvent(QObject* root, const char* name, Event event, PacketEvent handler);

/// Records on the component the name of the method bound to one of its
/// events ("OnExit" = "edtCodBarBBExit"), as a form's resource names them;
/// screens that bind one handler family to many controls keep the names so.
void nameHandler(QObject* root, const char* name, Event event, const char* method);
/// The recorded method name; empty when none was recorded.
QString handlerName(const QObject* component, Event event);
/// The event's property name ("OnExit").
const char* eventName(Event event);

/// One handler of a screen: the component by name (null for the form), the
/// event and the form's member function that handles it.
template <typename F>
struct Handler {
    using Notify = void (F::*)(QObject*);
    using KeyDown = void (F::*)(QObject*, int&, ShiftState);
    using KeyPress = void (F::*)(QObject*, QChar&);
    using Close = void (F::*)(QObject*, CloseAction&);
    using CloseQuery = void (F::*)(QObject*, bool&);
    using Title = void (F::*)(GridColumn*);
    const char* control;
    Event event;
    std::variant<Notify, KeyDown, KeyPress, Close, CloseQuery, Title> method;
};

/// Binds one member function of `form` to an event by control name:
/// `bindHandler(this, "B_OK", Event::Click, &TF_X::B_OKClick)`. A virtual
/// member is called virtually.
template <typename F, typename M>
void bindHandler(F* form, const char* control, Event event, M method)
{
    if constexpr (std::is_convertible_v<M, typename Handler<F>::Notify>) {
        typename Handler<F>::Notify m = method;
        bindEvent(form, control, event, NotifyEvent([form, m](QObject* s) { (form->*m)(s); }));
    } else if constexpr (std::is_convertible_v<M, typename Handler<F>::KeyDown>) {
        typename Handler<F>::KeyDown m = method;
        bindEvent(form, control, event,
                  KeyEvent([form, m](QObject* s, int& k, ShiftState sh) { (form->*m)(s, k, sh); }));
    } else if constexpr (std::is_convertible_v<M, typename Handler<F>::KeyPress>) {
        typename Handler<F>::KeyPress m = method;
        bindEvent(form, control, event, KeyPressEvent([form, m](QObject* s, QChar& k) { (form->*m)(s, k); }));
    } else if constexpr (std::is_convertible_v<M, typename Handler<F>::Close>) {
        typename Handler<F>::Close m = method;
        bindEvent(form, control, event, CloseEvent([form, m](QObject* s, CloseAction& a) { (form->*m)(s, a); }));
    } else if constexpr (std::is_convertible_v<M, typename Handler<F>::CloseQuery>) {
        typename Handler<F>::CloseQuery m = method;
        bindEvent(form, control, event, CloseQueryEvent([form, m](QObject* s, bool& c) { (form->*m)(s, c); }));
    } else {
        typename Handler<F>::Title m = method;
        bindEvent(form, control, event, TitleClickEvent([form, m](GridColumn* c) { (form->*m)(c); }));
    }
}

/// Binds a table of handlers, in order.
template <typename F, std::size_t N>
void bindHandlers(F* form, const Handler<F> (&table)[N])
{
    for (const Handler<F>& h : table)
        std::visit([&](auto method) { bindHandler(form, h.control, h.event, method); }, h.method);
}

} // namespace skorv::ui
