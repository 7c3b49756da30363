/*
 * Builds a screen's widgets, menus, grids and data bindings from a table of rows, one row per
 * component. The builder walks the table in order, and for each row finds the parent, makes the
 * component, registers it by name, places it and applies its properties, so parents, data sources
 * and ports must come before the rows that use them. Popup menus and lookup buttons may come
 * later, since they are resolved in further passes, and the tab order is set last. A row that does
 * not fit its component stops the build through refuseRow. Separate functions add grid columns,
 * set up the window and parse shortcuts.
 */
#include "platform/ui/screenbuilder.h"

#include "platform/core/errors.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/comdatapacket.h"
#include "platform/ui/comled.h"
#include "platform/ui/controlfactory.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/dbctrlgrid.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/gridview.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QListWidget>
#include <algorithm>

namespace skorv::ui {
namespace {

QString text(const char* s)
{
    return tableText(s);
}

// Marked noreturn so that callers can use a checked pointer right after the test; refuseRow must
// therefore leave by throwing, never by returning.
[[noreturn]] void fail(const Control& row, const QString& why)
{
    refuseRow(row, why);
}

// A null class is simply not a view, since qstrcmp accepts null; the scans over the table depend
// on this because spacer rows have no class.
bool isView(const char* cls)
{
    return qstrcmp(cls, "TcxGridDBTableView") == 0 || qstrcmp(cls, "TcxGridDBBandedTableView") == 0;
}

// ------------------------------------------------------------ the builder

class Builder {
public:
    // The table is held as a span, not copied, so the rows must stay alive until run() ends.
    Builder(QWidget* root, std::span<const Control> table, DataSource* source)
        : root_(root), table_(table), source_(source), controls_(root)
    {
    }

    // Meant to run once per builder: a second run would make the components again. A name that is
    // not found yields null, which need() refuses just like a component of the wrong type.
    ScreenControls run()
    {
        for (std::size_t i = 0; i < table_.size(); ++i)
            build(table_[i], i);
        // A popup menu may come later in the table than its controls.
        for (const Control& row : table_)
            if (row.popup)
                setPopupMenu(need<QWidget>(row, controls_.find(text(row.name))),
                             need<PopupMenu>(row, controls_.find(text(row.popup))));
        // Also waits for the whole table, as the search button often sits after the edit that
        // opens it.
        for (const Control& row : table_)
            if (row.lookup)
                bindLookup(row);
        // Needs the finished widget tree, including children added by the last rows.
        applyTabOrder();
        return controls_;
    }

private:
    // Gives a control a key-down handler tied to its search button. The assignment replaces a
    // key-down handler the control already had.
    void bindLookup(const Control& row)
    {
        auto* events = dynamic_cast<FocusEvents*>(controls_.find(text(row.name)));
        if (!events)
            fail(row, QStringLiteral("não recebe teclas"));
        auto* button = qobject_cast<QAbstractButton*>(controls_.find(text(row.lookup)));
        if (!button)
            fail(row, QStringLiteral("botão de pesquisa '%1' não encontrado").arg(text(row.lookup)));
        events->OnKeyDown = lookupKey(button, row.lookupWhileEnabled);
    }

    // A row without a parent belongs to the root. A named parent is searched among the components
    // made so far, then under the root, so a widget that existed before the build can serve as
    // parent too.
    QObject* parentOf(const Control& row) const
    {
        if (!row.parent)
            return root_;
        QObject* p = controls_.find(text(row.parent));
        if (!p)
            fail(row, QStringLiteral("pai '%1' não encontrado").arg(text(row.parent)));
        return p;
    }

    // A control grid keeps its children on an inner panel, so that panel is the parent for new
    // widgets and the owner of the layout. Objects that are not widgets, such as actions, give
    // null, and callers must allow for it.
    static QWidget* containerOf(QObject* parent)
    {
        if (auto* grid = qobject_cast<DBCtrlGrid*>(parent))
            return grid->panel();
        return qobject_cast<QWidget*>(parent);
    }

    // Without a name the screen's default source is used. A named one must already be built,
    // because this runs while the row itself is being applied.
    DataSource* sourceOf(const Control& row, const char* name) const
    {
        if (!name)
            return source_;
        auto* s = qobject_cast<DataSource*>(controls_.find(text(name)));
        if (!s)
            fail(row, QStringLiteral("fonte de dados '%1' não encontrada").arg(text(name)));
        return s;
    }

    void build(const Control& row, std::size_t index)
    {
        QObject* parent = parentOf(row);
        // A row without a class is a spacer: it adds stretch to the parent's layout and makes no
        // component, so nothing is registered or applied.
        if (!row.cls || !*row.cls) {
            addStretch(row, containerOf(parent));
            return;
        }
        QObject* made = nullptr;
        if (isView(row.cls)) {
            // The view was already made together with its grid; this row only finds it and gives
            // it its properties.
            made = existingView(row, parent);
        } else if (qstrcmp(row.cls, "TcxGrid") == 0) {
            made = makeGrid(row, index, containerOf(parent));
        } else {
            made = makeControl(row, parent, containerOf(parent));
            if (!made)
                fail(row, QStringLiteral("classe sem controle"));
        }
        // Registration goes by object name, so the component must have its name by now. Later rows
        // can then use it as a parent or reference.
        controls_.add(made);
        // Windows and components that are not widgets have no place in a parent's layout.
        if (auto* w = qobject_cast<QWidget*>(made); w && !w->isWindow())
            place(row, w, parent);
        // Creates the component's own layout, if it has one, before the rows of its children
        // arrive to be placed in it.
        apply(row, made);
        // Left as a dynamic property for the tab-order pass, where a missing property means the
        // control keeps its natural place. Zero is a real position, negative means none.
        if (row.tabOrder >= 0)
            made->setProperty("tabOrder", row.tabOrder);
    }

    // A grid view row: the view its grid made.
    QObject* existingView(const Control& row, QObject* parent)
    {
        auto* grid = qobject_cast<CxGrid*>(parent);
        if (!grid || grid->view()->objectName() != text(row.name))
            fail(row, QStringLiteral("uma vista fica logo após a sua grade"));
        return grid->view();
    }

    // A grid makes its view with it: the view is the row that follows with
    // the grid as parent, or one named as the original names a grid's first.
    QObject* makeGrid(const Control& row, std::size_t index, QWidget* container)
    {
        // Name used when the table has no view row: a grid "Grid1" gets the view
        // "Grid1DBTableView1".
        QString view = text(row.name) + QStringLiteral("DBTableView1");
        bool banded = false;
        // Looks ahead because the view's name and its banded form are constructor arguments and
        // cannot wait for the view's own row. The first matching row wins.
        for (std::size_t i = index + 1; i < table_.size(); ++i)
            if (table_[i].parent && qstrcmp(table_[i].parent, row.name) == 0 && isView(table_[i].cls)) {
                view = text(table_[i].name);
                banded = qstrcmp(table_[i].cls, "TcxGridDBBandedTableView") == 0;
                break;
            }
        auto* grid = new CxGrid(text(row.name), container, view, banded);
        setControlClass(grid, text(row.cls));
        // Registered at once, so the view can be found by name even when no row of its own
        // follows.
        controls_.add(grid->view());
        return grid;
    }

    // A box layout takes a plain stretch factor. A grid layout has no such call, so an expanding
    // empty item occupies the cell; the layout then owns that item and deletes it. A parent
    // without either layout is refused, since free space has no meaning there.
    void addStretch(const Control& row, QWidget* container)
    {
        QLayout* layout = container ? container->layout() : nullptr;
        if (auto* box = qobject_cast<QBoxLayout*>(layout))
            box->addStretch(row.stretch);
        else if (auto* grid = qobject_cast<QGridLayout*>(layout))
        {
            grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), row.cell.row,
                          row.cell.column, row.cell.rowSpan, row.cell.columnSpan);
            stretchCell(row, grid);
        }
        else
            fail(row, QStringLiteral("espaço num pai sem disposição"));
    }

    // Chooses one way of positioning, in this order: toolbar, docking, box layout, grid layout,
    // then fixed coordinates. Tab sheets and menus are skipped because they are not positioned
    // inside a parent like ordinary controls.
    void place(const Control& row, QWidget* w, QObject* parent)
    {
        if (qobject_cast<TabSheet*>(w) || qobject_cast<QMenu*>(w))
            return;
        if (auto* bar = qobject_cast<ToolBar*>(parent)) {
            if (qstrcmp(row.cls, "TToolButton") != 0)
                bar->addControl(w);
            fixSize(row, w);
            return;
        }
        // Uses the widget's actual parent rather than the row's, as the two differ inside a
        // control grid, where the inner panel holds the layout.
        QLayout* layout = w->parentWidget() ? w->parentWidget()->layout() : nullptr;
        if (row.dock != Align::None) {
            // Only the dimension across the docked edge is taken from the row: docking at the top
            // with height 40 uses the 40 and ignores a given width.
            if (row.dock == Align::Top || row.dock == Align::Bottom) {
                if (row.at.height > 0)
                    w->resize(w->width(), row.at.height);
            } else if (row.at.width > 0) {
                w->resize(row.at.width, w->height());
            }
            // A box or grid layout would manage the same widget as the docking, so the two cannot
            // be mixed in one parent.
            if (layout && (qobject_cast<QBoxLayout*>(layout) || qobject_cast<QGridLayout*>(layout)))
                fail(row, QStringLiteral("encaixe num pai com outra disposição"));
            setAlign(w, row.dock);
            return;
        }
        if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
            box->addWidget(w, row.stretch);
            fixSize(row, w);
        } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            grid->addWidget(w, row.cell.row, row.cell.column, row.cell.rowSpan, row.cell.columnSpan);
            stretchCell(row, grid);
            fixSize(row, w);
        } else if (row.at.width > 0 || row.at.height > 0) {
            // A missing dimension comes from the size hint: left 10, top 20, width 100, height 0
            // with a hint of 80 by 24 gives a control 100 wide and 24 high at (10, 20).
            const QSize hint = w->sizeHint();
            w->setGeometry(row.at.left, row.at.top, row.at.width > 0 ? row.at.width : hint.width(),
                           row.at.height > 0 ? row.at.height : hint.height());
        } else if (row.at.left != 0 || row.at.top != 0) {
            // Without a size the control is only moved and keeps the size it has; a row with all
            // four values zero leaves it untouched.
            w->move(row.at.left, row.at.top);
        }
    }

    // Stretch belongs to a whole column or row of the layout, not to one cell, so the last table
    // row that gives a factor for it decides. With a spanning cell only its first column and row
    // get the factor.
    static void stretchCell(const Control& row, QGridLayout* grid)
    {
        if (row.stretch > 0)
            grid->setColumnStretch(row.cell.column, row.stretch);
        if (row.rowStretch > 0)
            grid->setRowStretch(row.cell.row, row.rowStretch);
    }

    // In a laid-out parent a given size is fixed.
    static void fixSize(const Control& row, QWidget* w)
    {
        if (row.at.width > 0)
            w->setFixedWidth(row.at.width);
        if (row.at.height > 0)
            w->setFixedHeight(row.at.height);
    }

    // Sets the properties a row gives and leaves the rest at the component's defaults. A property
    // the component cannot take refuses the row, so a mistake in a table shows up when the screen
    // opens. Items come before sorting, which orders what is there, and before columns, which can
    // refer to bands made from items.
    void apply(const Control& row, QObject* o)
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (row.layout != Layout::None)
            makeLayout(row, containerOf(o));
        if (row.caption)
            setCaption(row, o);
        if (row.items.size() > 0)
            setItems(row, o);
        if (row.sorted)
            sort(row, o);
        if (row.length > 0)
            setLength(row, o);
        if (row.upperCase)
            need<Edit>(row, o)->setUpperCase(true);
        if (row.lowerCase)
            need<Edit>(row, o)->setLowerCase(true);
        if (row.mask)
            need<Edit>(row, o)->setEditMask(text(row.mask));
        if (row.rows > 0)
            need<DBCtrlGrid>(row, o)->setRowCount(row.rows);
        if (row.readOnly) {
            // Checked first because setProperty on an unknown name would quietly create a dynamic
            // property and the control would stay editable.
            if (o->metaObject()->indexOfProperty("readOnly") < 0)
                fail(row, QStringLiteral("não tem somente leitura"));
            o->setProperty("readOnly", true);
        }
        if (!row.tabStop)
            setTabStop(need<QWidget>(row, o), false);
        if (row.hint && !qobject_cast<SpeedButton*>(o)) {
            if (w)
                w->setToolTip(text(row.hint));
            else if (auto* a = qobject_cast<QAction*>(o))
                a->setToolTip(text(row.hint));
        }
        // Only checks that the component can have a shortcut; it is not assigned here. The modal
        // result below is checked the same way.
        if (row.shortcut && !qobject_cast<MenuItem*>(o))
            fail(row, QStringLiteral("só itens de menu têm atalho"));
        if (row.checked)
            need<QAbstractButton>(row, o)->setChecked(true);
        if (row.glyphAbove)
            need<SpeedButton>(row, o)->setGlyphAbove(true);
        // Zero is black, a valid colour, so "not given" is a negative number.
        if (row.color >= 0)
            setColor(row, o);
        if (row.modalResult != 0 && !qobject_cast<Button*>(o))
            fail(row, QStringLiteral("só botões têm resultado modal"));
        // Called for rows without data fields too, since grids fall back to the default source.
        bindData(row, o);
        if (row.link)
            linkPort(row, o);
        if (row.gridColumns.size() > 0)
            setColumns(row, o);
        if (row.multiSelect)
            need<DBGrid>(row, o)->setMultiSelect(true);
        if (row.hidden) {
            // Tested before the general widget case: a page is shown or hidden by the page control
            // as tabs change, so hiding the page itself would not remove its tab.
            if (auto* page = qobject_cast<TabSheet*>(o))
                page->setTabVisible(false);
            else if (w)
                w->setVisible(false);
            else if (auto* a = qobject_cast<QAction*>(o))
                a->setVisible(false);
        }
        if (row.disabled) {
            if (w)
                w->setEnabled(false);
            else if (auto* a = qobject_cast<QAction*>(o))
                a->setEnabled(false);
        }
    }

    // Casts the component to the type a property needs, or refuses the row naming that type. A
    // null object is refused as well, so the result can be used without a test.
    template <typename T>
    static T* need(const Control& row, QObject* o)
    {
        T* t = qobject_cast<T*>(o);
        if (!t)
            fail(row, QStringLiteral("não é %1").arg(QString::fromLatin1(T::staticMetaObject.className())));
        return t;
    }

    static void makeLayout(const Control& row, QWidget* container)
    {
        // A Qt widget holds one layout; a second would not be installed, and children placed later
        // would go to the first.
        if (!container || container->layout())
            fail(row, QStringLiteral("já tem disposição"));
        QLayout* l = nullptr;
        switch (row.layout) {
        case Layout::Row: l = new QHBoxLayout(container); break;
        case Layout::Column: l = new QVBoxLayout(container); break;
        case Layout::Grid: l = new QGridLayout(container); break;
        case Layout::None: return;
        }
        // A negative margin keeps the style's default, while zero removes the margin.
        if (row.margin >= 0)
            l->setContentsMargins(row.margin, row.margin, row.margin, row.margin);
    }

    static void setCaption(const Control& row, QObject* o)
    {
        const QString c = text(row.caption);
        if (qobject_cast<TabSheet*>(o) || qobject_cast<MenuItem*>(o) || qobject_cast<QGroupBox*>(o))
            return; // made with it
        if (auto* b = qobject_cast<QAbstractButton*>(o))
            b->setText(c);
        else if (auto* l = qobject_cast<QLabel*>(o))
            l->setText(c);
        else if (auto* e = qobject_cast<QLineEdit*>(o))
            e->setText(c);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(o))
            m->setPlainText(c);
        else if (auto* p = qobject_cast<Panel*>(o))
            p->setCaption(c);
        else if (auto* cb = qobject_cast<QComboBox*>(o))
            cb->setCurrentText(c);
        else
            fail(row, QStringLiteral("não tem legenda"));
    }

    static void setItems(const Control& row, QObject* o)
    {
        QStringList captions, values;
        bool valued = false;
        for (const Item& i : row.items) {
            captions << text(i.caption);
            // An item without a value of its own stores its caption. Items "Sim" with value "S"
            // and "Outro" without one give the values "S" and "Outro".
            values << (i.value ? text(i.value) : text(i.caption));
            valued = valued || i.value;
        }
        if (auto* check = qobject_cast<DBCheckBox*>(o)) {
            // The stored values: checked first, unchecked second.
            if (values.size() != 2)
                fail(row, QStringLiteral("uma caixa de seleção guarda dois valores"));
            check->ValueChecked = values[0];
            check->ValueUnchecked = values[1];
        } else if (auto* group = qobject_cast<RadioGroup*>(o)) {
            // At least one column, as a row that leaves the count at zero still needs its buttons
            // laid out. Stored values are passed on only if some item has one; otherwise the
            // group's own handling of values stays.
            group->setItems(captions, qMax(1, row.columns));
            if (auto* db = qobject_cast<DBRadioGroup*>(o); db && valued)
                db->setValues(values);
        } else if (qobject_cast<DBLookupComboBox*>(o)) {
            fail(row, QStringLiteral("a lista vem da fonte da lista"));
        } else if (auto* combo = qobject_cast<QComboBox*>(o)) {
            combo->addItems(captions);
        } else if (auto* list = qobject_cast<QListWidget*>(o)) {
            list->addItems(captions);
        } else if (auto* view = qobject_cast<CxGridTableView*>(o); view && view->banded()) {
            // For a banded view the items are the band titles, added in table order; columns name
            // their band by number.
            for (const QString& band : captions)
                view->addBand(band);
        } else {
            fail(row, QStringLiteral("não tem itens"));
        }
    }

    // A list keeps itself sorted as entries are added later. A combo box is sorted once, so
    // entries added after the build go in unsorted.
    static void sort(const Control& row, QObject* o)
    {
        if (auto* list = qobject_cast<QListWidget*>(o))
            list->setSortingEnabled(true);
        else if (auto* combo = qobject_cast<QComboBox*>(o))
            combo->model()->sort(0);
        else
            fail(row, QStringLiteral("não se ordena"));
    }

    static void setLength(const Control& row, QObject* o)
    {
        if (auto* e = qobject_cast<QLineEdit*>(o))
            e->setMaxLength(row.length);
        else if (auto* m = qobject_cast<Memo*>(o))
            m->setMaxLength(row.length);
        else
            fail(row, QStringLiteral("não tem tamanho máximo"));
    }

    static void setColor(const Control& row, QObject* o)
    {
        // The number is read as 0xRRGGBB: 0xFF0000 is red. The alpha part is ignored and the
        // colour is opaque.
        const QColor c = QColor::fromRgb(QRgb(row.color));
        if (auto* p = qobject_cast<Panel*>(o))
            p->setColor(c);
        else
            setControlColor(need<QWidget>(row, o), c);
    }

    // Connects a component to its data in up to three ways: a field link for single-field
    // controls, a list for lookup combo boxes, and a whole source for grids.
    void bindData(const Control& row, QObject* o)
    {
        if (auto* link = o->findChild<FieldLink*>(QString(), Qt::FindDirectChildrenOnly)) {
            // A control with neither field nor source stays unbound; the default source is not
            // forced on it. With only a field, the default source applies.
            if (row.field || row.source) {
                link->setDataSource(sourceOf(row, row.source));
                link->setFieldName(text(row.field));
            }
        } else if (row.field) {
            fail(row, QStringLiteral("não se liga a um campo"));
        }
        if (auto* lookup = qobject_cast<DBLookupComboBox*>(o); lookup && row.list.source) {
            // The fields are named first, so they are in place when the list source is attached.
            lookup->setKeyField(text(row.list.key));
            lookup->setListField(text(row.list.field));
            lookup->setShownField(row.list.shown);
            lookup->setListSource(sourceOf(row, row.list.source));
        } else if (row.list.source) {
            fail(row, QStringLiteral("não tem lista"));
        }
        // Grids take the default source when the row names none. A grid with a view row of its own
        // is left alone here, because that row binds the view and may name another source.
        if (auto* grid = qobject_cast<DBGrid*>(o))
            grid->setDataSource(sourceOf(row, row.source));
        else if (auto* view = qobject_cast<CxGridTableView*>(o))
            view->setDataSource(sourceOf(row, row.source));
        else if (auto* cx = qobject_cast<CxGrid*>(o); cx && !viewRowFollows(row))
            cx->view()->setDataSource(sourceOf(row, row.source));
        else if (auto* ctrl = qobject_cast<DBCtrlGrid*>(o))
            ctrl->setDataSource(sourceOf(row, row.source));
    }

    // Runs during the first pass, so the port's row must come before the indicators and packets
    // that use it.
    void linkPort(const Control& row, QObject* o) const
    {
        auto* port = qobject_cast<ComPort*>(controls_.find(text(row.link)));
        if (!port)
            fail(row, QStringLiteral("porta '%1' não encontrada").arg(text(row.link)));
        if (auto* led = qobject_cast<ComLed*>(o))
            led->setComPort(port);
        else if (auto* packet = qobject_cast<ComDataPacket*>(o))
            packet->setComPort(port);
        else
            fail(row, QStringLiteral("não se liga a uma porta"));
    }

    // Searches the whole table, but a view row placed before its grid would already have been
    // refused, so a match is a later row.
    bool viewRowFollows(const Control& grid) const
    {
        for (const Control& r : table_)
            if (r.parent && qstrcmp(r.parent, grid.name) == 0 && isView(r.cls))
                return true;
        return false;
    }

    // Columns may be given on the view's row or, when the table has no view row, on the grid's own
    // row; both end up on the same view.
    static void setColumns(const Control& row, QObject* o)
    {
        if (auto* grid = qobject_cast<DBGrid*>(o))
            addColumns(grid, row.gridColumns);
        else if (auto* view = qobject_cast<CxGridTableView*>(o)) {
            view->ColumnAutoWidth = row.columnAutoWidth;
            addColumns(view, row.gridColumns);
        } else if (auto* cx = qobject_cast<CxGrid*>(o)) {
            cx->view()->ColumnAutoWidth = row.columnAutoWidth;
            addColumns(cx->view(), row.gridColumns);
        } else {
            fail(row, QStringLiteral("não tem colunas"));
        }
    }

    // The original tab order: each container's controls in their TabOrder
    // (a control given a position moves there, the others keep the table's
    // order), a container's controls where the container is.
    void applyTabOrder()
    {
        bool any = false;
        for (const Control& r : table_)
            any = any || r.tabOrder >= 0;
        // Without a given position, Qt's own order of creation stays in force.
        if (!any)
            return;
        QList<QWidget*> chain;
        collectTabOrder(root_, chain);
        // Qt links widgets pairwise, so each one is chained to the one before it, from front to
        // back.
        for (int i = 1; i < chain.size(); ++i)
            QWidget::setTabOrder(chain[i - 1], chain[i]);
    }

    static void collectTabOrder(QWidget* container, QList<QWidget*>& chain)
    {
        QList<QWidget*> kids = childControls(container);
        QList<QWidget*> placed;
        for (QWidget* k : kids)
            if (k->property("tabOrder").isValid())
                placed << k;
        // Ascending order matters for the insertion below: a lower position inserted later would
        // shift controls already placed. Stability keeps controls with equal numbers in their
        // existing order.
        std::stable_sort(placed.begin(), placed.end(), [](QWidget* a, QWidget* b) {
            return a->property("tabOrder").toInt() < b->property("tabOrder").toInt();
        });
        for (QWidget* k : placed) {
            kids.removeOne(k);
            // With A, B, C and C given position 0, C is taken out and put in front: C, A, B. A
            // position past the end, such as 9 among three controls, is cut to the end.
            kids.insert(qMin(k->property("tabOrder").toInt(), int(kids.size())), k);
        }
        for (QWidget* k : kids) {
            // Qt moves a widget with a focus proxy (a page control's tab
            // bar) as a block with all its children: chain the proxy.
            if (k->focusPolicy() & Qt::TabFocus)
                chain << (k->focusProxy() ? k->focusProxy() : k);
            else
                for (QWidget* inner : k->findChildren<QWidget*>())
                    if ((inner->focusPolicy() & Qt::TabFocus) && owningControl(inner) == k)
                        chain << inner;
            // Descending right after the container puts its controls between it and its next
            // sibling.
            collectTabOrder(containerOf(k), chain);
        }
    }

    QWidget* root_;
    std::span<const Control> table_;
    DataSource* source_;
    ScreenControls controls_;
};

} // namespace

// Components made from the table come first, then the root by its own name, then any descendant,
// which also reaches widgets created outside the table and inner parts of controls.
QObject* ScreenControls::find(const QString& name) const
{
    if (QObject* o = made_.value(name))
        return o;
    if (root_->objectName() == name)
        return root_;
    return root_->findChild<QObject*>(name);
}

// The name is read once, so renaming the component later does not update the entry. A second
// component with the same name replaces the first.
void ScreenControls::add(QObject* component)
{
    made_.insert(component->objectName(), component);
}

// Always throws; the type goes into the message to show what kind of component was expected.
void ScreenControls::missing(const QString& name, const char* type)
{
    throw Exception(QStringLiteral("Tela: componente '%1' (%2) não encontrado").arg(name, QString::fromLatin1(type)));
}

// The result searches through the root, so it must not be used after the root is destroyed.
ScreenControls buildScreen(QWidget* root, std::span<const Control> table, DataSource* source)
{
    return Builder(root, table, source).run();
}

void addColumns(DBGrid* grid, std::span<const Column> columns)
{
    for (const Column& c : columns) {
        GridColumn* g = grid->addColumn(text(c.field), text(c.caption), c.width);
        // Vertical centring is added here, so the table's value needs to carry only the horizontal
        // part.
        g->Alignment = c.alignment | Qt::AlignVCenter;
        g->Visible = !c.hidden;
        g->CheckBox = c.checkBox;
        g->ReadOnly = c.readOnly;
        if (c.color >= 0)
            g->Color = QColor::fromRgb(QRgb(c.color));
    }
    // Handed to the model once, after the loop, when the columns have their final settings.
    grid->dataModel()->setColumns(grid->Columns());
}

void addColumns(CxGridTableView* view, std::span<const Column> columns)
{
    for (const Column& c : columns) {
        // An unnamed column is called after its view and field: view "V1" and field "COD" give
        // "V1COD". The footer below finds the column by this name.
        const QString name = c.name ? text(c.name) : view->objectName() + text(c.field);
        ViewColumn* v = view->addColumn(name, text(c.field), text(c.caption), c.width, c.band);
        v->Alignment = c.alignment | Qt::AlignVCenter;
        v->Visible = !c.hidden;
        v->CheckBox = c.checkBox;
        v->GroupIndex = c.groupIndex;
        v->Kind = ViewColumn::Properties(int(c.kind));
        // Summary starts with None and the footer's kinds do not, so the number is shifted by one:
        // 1 becomes kind 0. Both enumerations must keep the same order.
        if (c.footer != Summary::None)
            view->addFooterSummary(name, FooterSummary::Kind(int(c.footer) - 1), text(c.format));
    }
    // One layout pass after the loop covers the new columns, bands and footers together.
    view->grid()->layoutView();
}

// Call it after the screen is built when the window has a popup menu: the menu is looked up among
// the form's children, and a missing one throws.
void setUpWindow(Form* form, const Window& window)
{
    if (window.name)
        form->setObjectName(text(window.name));
    if (window.cls)
        setControlClass(form, text(window.cls));
    if (window.caption)
        form->setWindowTitle(text(window.caption));
    // Applied only when both dimensions are given; otherwise the form keeps its size.
    if (window.width > 0 && window.height > 0)
        form->resize(window.width, window.height);
    if (window.keyPreview)
        form->setKeyPreview(true);
    if (window.popup) {
        auto* menu = form->findChild<PopupMenu*>(text(window.popup));
        if (!menu)
            throw Exception(QStringLiteral("Tela: menu '%1' não encontrado").arg(text(window.popup)));
        form->setPopupMenu(menu);
    }
}

// Reads texts such as "Ctrl+Del": the parts before the last are modifiers, the last is the key,
// and case and surrounding spaces do not matter. An empty text gives an empty sequence, an unknown
// key throws.
QKeySequence shortcutFromText(const QString& shortcut)
{
    if (shortcut.isEmpty())
        return {};
    // Short names and spellings accepted whatever their case. "enter" means the main Return key;
    // the keypad's Enter is a different key in Qt.
    static const QHash<QString, Qt::Key> names = {
        {QStringLiteral("insert"), Qt::Key_Insert}, {QStringLiteral("ins"), Qt::Key_Insert},
        {QStringLiteral("delete"), Qt::Key_Delete}, {QStringLiteral("del"), Qt::Key_Delete},
        {QStringLiteral("enter"), Qt::Key_Return},  {QStringLiteral("return"), Qt::Key_Return},
        {QStringLiteral("escape"), Qt::Key_Escape}, {QStringLiteral("esc"), Qt::Key_Escape},
        {QStringLiteral("backspace"), Qt::Key_Backspace}, {QStringLiteral("tab"), Qt::Key_Tab},
        {QStringLiteral("space"), Qt::Key_Space},
    };
    Qt::KeyboardModifiers mods;
    const QStringList parts = shortcut.split(u'+');
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QString m = parts[i].trimmed().toLower();
        if (m == u"ctrl")
            mods |= Qt::ControlModifier;
        else if (m == u"alt")
            mods |= Qt::AltModifier;
        else if (m == u"shift")
            mods |= Qt::ShiftModifier;
    }
    const QString key = parts.last().trimmed();
    if (auto it = names.find(key.toLower()); it != names.end())
        return QKeySequence(QKeyCombination(mods, *it));
    const QKeySequence parsed(key, QKeySequence::PortableText);
    // Exactly one known key is required, so an empty part or a sequence of several chords is
    // refused.
    if (parsed.count() != 1 || parsed[0].key() == Qt::Key_unknown)
        throw Exception(QStringLiteral("Tela: atalho '%1' desconhecido").arg(shortcut));
    // "Shift+F5" reaches this point with Shift collected above and F5 parsed by Qt, and the two
    // are joined into one combination.
    return QKeySequence(QKeyCombination(mods | parsed[0].keyboardModifiers(), parsed[0].key()));
}

} // namespace skorv::ui
