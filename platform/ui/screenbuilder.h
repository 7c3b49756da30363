#pragma once

#include "platform/ui/controls.h"

#include <QHash>
#include <QString>
#include <initializer_list>
#include <span>

namespace skorv::ui {

class CxGridTableView;
class DBGrid;
class DataSource;
class Form;

/// An item of a combo box, list box or radio group; `value` is what a
/// control bound to a field stores for it (the caption when null).
struct Item {
    const char* caption = nullptr;
    const char* value = nullptr;
};

/// Left, top, width and height in the parent. A docked control takes only
/// the size across its side (height for Top and Bottom, width for Left and
/// Right); a zero size keeps the widget's own.
struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// A cell of a parent laid out as a grid (rows and columns from 0).
struct Cell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

/// How a container places the children that a table gives it: at their
/// geometry or docked (None), one after the other across (Row) or down
/// (Column) sharing the room by their stretch, or in grid cells (Grid).
enum class Layout { None, Row, Column, Grid };

/// The list of a lookup combo box: the records of `source` (a data source
/// of the screen), showing `field`, storing `key`. Several fields ("A;B")
/// are listed side by side; the closed combo shows the one at `shown`.
struct ListSource {
    const char* source = nullptr;
    const char* key = nullptr;
    const char* field = nullptr;
    int shown = 0;
};

/// How a grid view's column shows its cells (grid views only).
enum class ColumnKind { Text, Memo, HyperLink };

/// The summary under a column of a grid view's footer.
enum class Summary { None, Count, Sum, Min, Max, Average };

/// One column of a data grid or grid view.
struct Column {
    const char* field = nullptr;
    const char* caption = nullptr;
    int width = -1;
    Qt::AlignmentFlag alignment = Qt::AlignLeft;
    /// Grid views: the column's component name; by default the view's name
    /// followed by the field's ("cxGrid1DBTableView1VALOR"). Data grids'
    /// columns have no name.
    const char* name = nullptr;
    /// Grid views: the band (from 0) the column sits under.
    int band = -1;
    bool hidden = false;
    Summary footer = Summary::None;
    /// Picture of the footer summary (",0.00", "Total:,0").
    const char* format = nullptr;
    /// A check box storing "1" checked and "0" unchecked (empty shows
    /// unchecked); a click stores and posts the record at once, also in a
    /// read-only grid.
    bool checkBox = false;
    /// Grid views: 0 groups the rows by this column's text.
    int groupIndex = -1;
    /// Data grids: the column takes no typing even in an editable grid (so
    /// one column can be the only editable one).
    bool readOnly = false;
    /// Data grids: background colour of the column's cells as 0xRRGGBB; -1
    /// keeps the grid's.
    int color = -1;
    /// Grid views: plain text, a memo on one line, or a hyperlink whose
    /// click is the column's StartClick event.
    ColumnKind kind = ColumnKind::Text;
};

/// One control of a screen, as the original form declares it. `cls` is the
/// original class name ("TDBEdit", "TcxDBRadioGroup"...): it chooses the
/// widget and is recorded on it. Fields are given with designated
/// initializers, in this order; what is left out keeps the widget's default.
///
/// A row without a class is no control but a stretch: room that its parent's
/// Row or Column layout hands out by `stretch` (in a Grid, an empty `cell`
/// whose column and row take `stretch` and `rowStretch`).
struct Control {
    const char* name = nullptr;
    const char* cls = nullptr;
    /// The parent control (a panel, group box, tab sheet, tool bar, popup
    /// menu, control grid...); null for the screen itself. It comes earlier
    /// in the table or is already on the screen.
    const char* parent = nullptr;
    /// Caption of buttons, labels, boxes, tab sheets, panels and menu items;
    /// the initial text of edits.
    const char* caption = nullptr;
    /// Data source by name; null for the screen's (the builder's argument).
    const char* source = nullptr;
    const char* field = nullptr;
    Align dock = Align::None;
    Geometry at{};
    /// Place in a parent laid out as a Grid.
    Cell cell{};
    /// Share of the spare room in a parent laid out as a Row or Column (in a
    /// Grid, of the room across, for the control's column).
    int stretch = 0;
    /// Share of the spare room down a Grid, for the control's row.
    int rowStretch = 0;
    /// How this control places its own children.
    Layout layout = Layout::None;
    /// Margin of that layout; -1 leaves the style's.
    int margin = -1;
    /// Most characters an edit or memo takes; 0 for the field's size or none.
    int length = 0;
    bool upperCase = false;
    bool lowerCase = false;
    /// Edit mask in the original notation ("!99999-999;0;_").
    const char* mask = nullptr;
    /// Items of lists and radio groups; a data check box takes its checked
    /// and unchecked values from the values of two items; a banded grid
    /// view takes its bands' captions.
    std::initializer_list<Item> items{};
    /// List boxes and combo boxes: items in alphabetical order.
    bool sorted = false;
    /// Columns of a radio group's items.
    int columns = 0;
    /// Panels in view of a control grid.
    int rows = 0;
    ListSource list{};
    std::span<const Column> gridColumns{};
    /// Data grids: several rows can be selected.
    bool multiSelect = false;
    bool readOnly = false;
    /// Position among its siblings in the tab order (as the original
    /// TabOrder); -1 keeps the order of the table.
    int tabOrder = -1;
    bool tabStop = true;
    const char* hint = nullptr;
    /// Menu items: "F3", "Insert", "Ctrl+Delete", "Alt+Enter".
    const char* shortcut = nullptr;
    /// The popup menu of the control, by name (anywhere in the table).
    const char* popup = nullptr;
    /// Hidden (a tab sheet: its tab).
    bool hidden = false;
    bool disabled = false;
    bool checked = false;
    /// Tool-bar buttons: glyph above the caption.
    bool glyphAbove = false;
    /// Background colour as 0xRRGGBB; -1 keeps the widget's.
    int color = -1;
    /// Buttons: the modal result that closes a modal form.
    int modalResult = 0;
    /// Another component this one works with, by name: the serial port of
    /// a LED ("TComLed") or of a packet component ("TComDataPacket").
    const char* link = nullptr;
    /// Edits: the lookup button (anywhere in the table) that F3 clicks,
    /// through the edit's key-down handler; with `lookupWhileEnabled` only
    /// while the button is enabled.
    const char* lookup = nullptr;
    bool lookupWhileEnabled = false;
    /// Grid views: the columns share the grid's width.
    bool columnAutoWidth = false;
};

/// The window of a screen: form name, original class name, caption, size,
/// key preview and popup menu (by name, made by a table before).
struct Window {
    const char* name = nullptr;
    const char* cls = nullptr;
    const char* caption = nullptr;
    int width = 0;
    int height = 0;
    bool keyPreview = false;
    const char* popup = nullptr;
};

/// The components of a screen by name: those a table made and, failing
/// that, any component under the screen's root with that object name.
class ScreenControls {
public:
    explicit ScreenControls(QObject* root) : root_(root) {}
    /// Null when there is none.
    QObject* find(const QString& name) const;
    /// Raises when there is none or it is not a T.
    template <typename T>
    T* get(const QString& name) const
    {
        T* c = qobject_cast<T*>(find(name));
        if (!c)
            missing(name, T::staticMetaObject.className());
        return c;
    }
    /// Points a member at a component: `c.into(B_OK, "B_OK")`.
    template <typename T>
    void into(T*& member, const char* name) const
    {
        member = get<T>(QString::fromUtf8(name));
    }
    void add(QObject* component);

private:
    [[noreturn]] static void missing(const QString& name, const char* type);
    QObject* root_;
    QHash<QString, QObject*> made_;
};

/// Makes the controls of `table`, in order, on `root` (a form or any
/// container), binds the data controls and grids to their data sources
/// (`source` unless a row names another) and sets the tab order. May be
/// called again on the same root, a descendant's table adding to its base's
/// controls. Raises on a row it cannot build (unknown class or parent, a
/// property the control does not have), naming the row.
ScreenControls buildScreen(QWidget* root, std::span<const Control> table, DataSource* source = nullptr);

/// Adds the columns of a table to a data grid, or to a grid view.
void addColumns(DBGrid* grid, std::span<const Column> columns);
void addColumns(CxGridTableView* view, std::span<const Column> columns);

/// Names the form and sets its class, caption, size, key preview and popup
/// menu (null fields leave what the form has).
void setUpWindow(Form* form, const Window& window);

/// A shortcut as the screens write it ("Ctrl+Delete", "Alt+Enter", "F3").
QKeySequence shortcutFromText(const QString& text);

} // namespace skorv::ui
