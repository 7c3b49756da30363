/*
 * Makes a plain-text snapshot of a live object tree without changing it. widgetTree starts the
 * recursion in dump, which writes a line for an object with an identity, takes its visible text
 * from captionOf and then goes through its children, with one list collecting the lines in
 * visiting order. Afterwards widgetTree follows Qt's focus chain and adds the tab stops below. The
 * text shows the state at the time of the call, so two trees compare well only if both are dumped
 * at the same stage.
 */
#pragma once

// The widget tree of a screen as text, one component per line, so that two
// ways of building a screen can be compared: names, widget types, original
// class names, captions, hints, explicit states, then the focus chain.

#include "platform/ui/controlclass.h"
#include "platform/ui/controls.h"
#include "platform/ui/datasource.h"
#include "platform/ui/dbctrlgrid.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/gridview.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace skorv::test {

namespace detail {

// The first cast that matches answers, even with an empty text. The window test comes first, so a
// top-level widget gives its title whatever its class.
inline QString captionOf(const QObject* o)
{
    if (auto* w = qobject_cast<const QWidget*>(o); w && w->isWindow())
        return w->windowTitle();
    if (auto* t = qobject_cast<const ui::TabSheet*>(o))
        return t->caption();
    if (auto* b = qobject_cast<const QAbstractButton*>(o))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(o))
        return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(o))
        return g->title();
    if (auto* e = qobject_cast<const QLineEdit*>(o))
        return e->text();
    // The shortcut follows in brackets only when there is one: "Save" with Ctrl+S gives "Save
    // [Ctrl+S]".
    if (auto* a = qobject_cast<const QAction*>(o))
        return a->text() +
               (a->shortcut().isEmpty() ? QString() : QStringLiteral(" [") + a->shortcut().toString() + u']');
    // A combo box is described by its choices, not by the selected one: items A and B give "A|B".
    if (auto* c = qobject_cast<const QComboBox*>(o)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        return items.join(u'|');
    }
    return {};
}

// depth counts the ancestors that got a line of their own, not the real nesting, so the
// indentation ignores anonymous containers.
inline void dump(const QObject* o, int depth, QStringList& out)
{
    const QString cls = ui::controlClass(o);
    // An object with neither a name nor an original class gets no line, but its children are still
    // visited, at the depth it would have had. An extra anonymous layout widget therefore makes no
    // difference in the comparison.
    const bool named = !o->objectName().isEmpty() || !cls.isEmpty();
    if (named) {
        QString line = QString(depth * 2, u' ') + o->objectName() + QStringLiteral(" : ") +
                       QString::fromLatin1(o->metaObject()->className());
        if (!cls.isEmpty())
            line += QStringLiteral(" [") + cls + u']';
        const QString caption = captionOf(o);
        if (!caption.isEmpty())
            line += QStringLiteral(" \"") + caption + u'"';
        if (auto* w = qobject_cast<const QWidget*>(o)) {
            if (!w->toolTip().isEmpty())
                line += QStringLiteral(" hint=\"") + w->toolTip() + u'"';
            // isHidden reads the widget's own flag, while isVisible would be false for each child
            // of a window that is not on screen. Windows are left out because a screen may be
            // dumped before it is shown.
            if (!w->isWindow() && w->isHidden())
                line += QStringLiteral(" hidden");
            if (!w->isEnabled())
                line += QStringLiteral(" disabled");
            // Read through the property system so that no cast per editor class is needed: a
            // widget without this property gives an invalid value, which counts as false.
            if (w->property("readOnly").toBool())
                line += QStringLiteral(" readOnly");
            if (auto* b = qobject_cast<const QAbstractButton*>(o); b && b->isChecked())
                line += QStringLiteral(" checked");
            if (auto* b = qobject_cast<const QToolButton*>(o); b && b->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
                line += QStringLiteral(" glyphAbove");
            if (w->isWindow())
                line += QStringLiteral(" %1x%2").arg(w->width()).arg(w->height());
            if (auto* f = qobject_cast<const ui::Form*>(o); f && f->KeyPreview())
                line += QStringLiteral(" keyPreview");
            if (const ui::PopupMenu* m = ui::popupMenu(w))
                line += QStringLiteral(" popup=") + m->objectName();
        }
        // Only a direct child counts, otherwise a panel would show the link of an edit that lies
        // inside it. Data source DS1 and field NAME give "field=DS1.NAME"; without a data source
        // it is "field=.NAME".
        if (auto* link = o->findChild<const ui::FieldLink*>(QString(), Qt::FindDirectChildrenOnly))
            line += QStringLiteral(" field=") + (link->dataSource() ? link->dataSource()->objectName() : QString()) +
                    u'.' + link->fieldName();
        if (auto* g = qobject_cast<const ui::DBGrid*>(o); g && g->dataSource())
            line += QStringLiteral(" source=") + g->dataSource()->objectName();
        if (auto* g = qobject_cast<const ui::DBCtrlGrid*>(o); g && g->dataSource())
            line += QStringLiteral(" source=") + g->dataSource()->objectName();
        if (auto* v = qobject_cast<const ui::CxGridTableView*>(o); v && v->dataSource())
            line += QStringLiteral(" source=") + v->dataSource()->objectName();
        if (auto* w = qobject_cast<const QWidget*>(o)) {
        } else if (auto* a = qobject_cast<const QAction*>(o)) {
            if (!a->isEnabled())
                line += QStringLiteral(" disabled");
        }
        out << line;
        const QString inner(depth * 2 + 2, u' ');
        // Columns are not visited as children, so they are written here, one level below their
        // grid. A DBGrid column is passed an empty name, which leaves two spaces before its field
        // name.
        auto column = [&](const QString& name, const ui::GridColumn* c) {
            QString l = inner + QStringLiteral("column ") + name + u' ' + c->FieldName + QStringLiteral(" \"") +
                        c->Title + u'"';
            // A negative width is left out, while 0 is still written.
            if (c->Width >= 0)
                l += QStringLiteral(" width=") + QString::number(c->Width);
            if (!c->Visible)
                l += QStringLiteral(" hidden");
            out << l;
        };
        if (auto* g = qobject_cast<const ui::DBGrid*>(o))
            for (const ui::GridColumn* c : g->Columns())
                column(QString(), c);
        if (auto* v = qobject_cast<const ui::CxGridTableView*>(o)) {
            for (const ui::ViewColumn* c : v->columns())
                column(c->Name, c);
            for (const QString& b : v->bands())
                out << inner + QStringLiteral("band \"") + b + u'"';
        }
    }
    // Controls and menu items in creation order (it is their tab and menu
    // order); other components (queries, data sources) after them by name,
    // as their creation order means nothing.
    QList<const QObject*> components;
    // Nameless children are walked at once, since they have no name to sort by; whatever they
    // contain appears at their place among the controls.
    for (const QObject* child : o->children()) {
        if (child->isWidgetType() || qobject_cast<const QAction*>(child) || child->objectName().isEmpty())
            dump(child, named ? depth + 1 : depth, out);
        else
            components << child;
    }
    // The name is the only key and std::sort keeps no order among equals, so a repeatable listing
    // needs distinct names among these siblings.
    std::sort(components.begin(), components.end(),
              [](const QObject* a, const QObject* b) { return a->objectName() < b->objectName(); });
    for (const QObject* child : components)
        dump(child, named ? depth + 1 : depth, out);
}

} // namespace detail

/// Every named component under `root` and, after a blank line, the names of
/// the controls that Tab visits, in order.
inline QString widgetTree(const QWidget* root)
{
    QStringList out;
    detail::dump(root, 0, out);
    out << QString() << QStringLiteral("tab order:");
    const QWidget* w = root;
    QStringList seen;
    // The focus chain is a ring, so the walk normally ends on coming back to root; the limit ends
    // it if root is never met again.
    for (int guard = 0; guard < 2000; ++guard) {
        w = w->nextInFocusChain();
        if (!w || w == root)
            break;
        // The chain runs through the whole window, so widgets outside root are passed over when
        // root is only a part of it.
        if (!(w->focusPolicy() & Qt::TabFocus) || !root->isAncestorOf(w))
            continue;
        // Focus may sit on an inner widget of a composite control; the control's name is reported
        // then, and the widget's own name when no owner is found.
        const QWidget* c = ui::owningControl(const_cast<QWidget*>(w));
        const QString name = c ? c->objectName() : w->objectName();
        // Only neighbours are merged, so several inner stops of one control count once: A, A, B, A
        // becomes A, B, A.
        if (seen.isEmpty() || seen.last() != name)
            seen << name;
    }
    out << seen;
    return out.join(u'\n') + u'\n';
}

} // namespace skorv::test
