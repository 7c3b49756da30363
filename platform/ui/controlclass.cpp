/*
 * Attaches a class name to Qt objects and answers questions about it from a fixed table of child
 * and parent names. The name is stored as a property on the object, and the inheritance tests
 * climb the table from that name. Widgets without a name count as Qt's inner parts: the downward
 * search looks through them and the upward search climbs past them. A control must therefore be
 * given its name before these searches can find it.
 */
#include "platform/ui/controlclass.h"

#include <QHash>
#include <QObject>
#include <QTabWidget>
#include <QWidget>

namespace skorv::ui {
namespace {

// A dynamic property works on any QObject, so controls and windowless components need no common
// base class to carry a name.
const char* const kClassProperty = "controlClass";

// Parent of each original class the screens use. Only the branches that the
// control rules test are kept; a class that is missing matches only itself.
const QHash<QString, QString>& classTree()
{
    // Each key is a class and its value the direct parent. A parent without an entry of its own,
    // such as TControl, ends the climb.
    static const QHash<QString, QString> tree = {
        {"TWinControl", "TControl"},
        {"TGraphicControl", "TControl"},
        {"TCustomControl", "TWinControl"},
        {"TCustomEdit", "TWinControl"},
        {"TEdit", "TCustomEdit"},
        {"TCustomMaskEdit", "TCustomEdit"},
        {"TMaskEdit", "TCustomMaskEdit"},
        {"TDBEdit", "TCustomMaskEdit"},
        {"TCustomMemo", "TCustomEdit"},
        {"TMemo", "TCustomMemo"},
        {"TDBMemo", "TCustomMemo"},
        {"TCustomComboEdit", "TCustomMaskEdit"},
        {"TCustomDateEdit", "TCustomComboEdit"},
        {"TDBDateEdit", "TCustomDateEdit"},
        {"TCustomNumEdit", "TCustomComboEdit"},
        {"TCurrencyEdit", "TCustomNumEdit"},
        {"TNumEdit", "TCustomEdit"},
        {"TDBNumEdit", "TCustomEdit"},
        {"TButtonControl", "TWinControl"},
        {"TButton", "TButtonControl"},
        {"TBitBtn", "TButton"},
        {"TCustomCheckBox", "TButtonControl"},
        {"TCheckBox", "TCustomCheckBox"},
        {"TDBCheckBox", "TCustomCheckBox"},
        {"TRadioButton", "TButtonControl"},
        {"TSpeedButton", "TGraphicControl"},
        {"TCustomLabel", "TGraphicControl"},
        {"TLabel", "TCustomLabel"},
        {"TDBText", "TCustomLabel"},
        {"TBevel", "TGraphicControl"},
        {"TImage", "TGraphicControl"},
        {"TShape", "TGraphicControl"},
        {"TCustomGroupBox", "TCustomControl"},
        {"TGroupBox", "TCustomGroupBox"},
        {"TCustomRadioGroup", "TCustomGroupBox"},
        {"TRadioGroup", "TCustomRadioGroup"},
        {"TDBRadioGroup", "TCustomRadioGroup"},
        {"TCustomPanel", "TCustomControl"},
        {"TPanel", "TCustomPanel"},
        {"TCustomComboBox", "TWinControl"},
        {"TComboBox", "TCustomComboBox"},
        {"TDBComboBox", "TCustomComboBox"},
        {"TDBLookupControl", "TCustomControl"},
        {"TDBLookupComboBox", "TDBLookupControl"},
        {"TDBLookupListBox", "TDBLookupControl"},
        {"TRxLookupControl", "TCustomControl"},
        {"TRxDBLookupCombo", "TRxLookupControl"},
        {"TCustomGrid", "TCustomControl"},
        {"TCustomDBGrid", "TCustomGrid"},
        {"TDBGrid", "TCustomDBGrid"},
        {"TCustomTabControl", "TWinControl"},
        {"TPageControl", "TCustomTabControl"},
        {"TTabSheet", "TWinControl"},
        {"TToolWindow", "TWinControl"},
        {"TToolBar", "TToolWindow"},
        {"TScrollingWinControl", "TWinControl"},
        {"TScrollBox", "TScrollingWinControl"},
        {"TcxControl", "TCustomControl"},
        {"TcxCustomEdit", "TcxControl"},
        {"TcxCustomTextEdit", "TcxCustomEdit"},
        {"TcxTextEdit", "TcxCustomTextEdit"},
        {"TcxDBTextEdit", "TcxCustomTextEdit"},
        {"TcxCustomMaskEdit", "TcxCustomTextEdit"},
        {"TcxMaskEdit", "TcxCustomMaskEdit"},
        {"TcxDBMaskEdit", "TcxCustomMaskEdit"},
        {"TcxCustomDropDownEdit", "TcxCustomMaskEdit"},
        {"TcxCustomPopupEdit", "TcxCustomDropDownEdit"},
        {"TcxCustomDateEdit", "TcxCustomPopupEdit"},
        {"TcxDateEdit", "TcxCustomDateEdit"},
        {"TcxDBDateEdit", "TcxCustomDateEdit"},
        {"TcxCustomCalcEdit", "TcxCustomPopupEdit"},
        {"TcxCalcEdit", "TcxCustomCalcEdit"},
        {"TcxDBCalcEdit", "TcxCustomCalcEdit"},
        {"TcxCustomComboBox", "TcxCustomDropDownEdit"},
        {"TcxComboBox", "TcxCustomComboBox"},
        {"TcxDBComboBox", "TcxCustomComboBox"},
        {"TcxCustomLookupComboBox", "TcxCustomDropDownEdit"},
        {"TcxLookupComboBox", "TcxCustomLookupComboBox"},
        {"TcxDBLookupComboBox", "TcxCustomLookupComboBox"},
        {"TcxCustomTimeEdit", "TcxCustomMaskEdit"},
        {"TcxTimeEdit", "TcxCustomTimeEdit"},
        {"TcxDBTimeEdit", "TcxCustomTimeEdit"},
        {"TcxCustomSpinEdit", "TcxCustomMaskEdit"},
        {"TcxSpinEdit", "TcxCustomSpinEdit"},
        {"TcxDBSpinEdit", "TcxCustomSpinEdit"},
        {"TcxCustomMemo", "TcxCustomEdit"},
        {"TcxMemo", "TcxCustomMemo"},
        {"TcxDBMemo", "TcxCustomMemo"},
        {"TcxCustomCheckBox", "TcxCustomEdit"},
        {"TcxCheckBox", "TcxCustomCheckBox"},
        {"TcxDBCheckBox", "TcxCustomCheckBox"},
        {"TcxCustomButtonGroup", "TcxCustomEdit"},
        {"TcxCustomRadioGroup", "TcxCustomButtonGroup"},
        {"TcxRadioGroup", "TcxCustomRadioGroup"},
        {"TcxDBRadioGroup", "TcxCustomRadioGroup"},
        {"TcxCustomGroupBox", "TcxControl"},
        {"TcxGroupBox", "TcxCustomGroupBox"},
        {"TcxButton", "TButton"},
        {"TcxGrid", "TcxControl"},
        {"TcxLabel", "TcxCustomEdit"},
        {"TcxDBLabel", "TcxCustomEdit"},
    };
    return tree;
}

} // namespace

void setControlClass(QObject* object, const QString& className)
{
    object->setProperty(kClassProperty, className);
}

QString controlClass(const QObject* object)
{
    // Null and unnamed objects both give an empty string, which the searches below read as "not a
    // control".
    return object ? object->property(kClassProperty).toString() : QString();
}

bool classInherits(const QString& className, QStringView base)
{
    QString c = className;
    // Climbs one parent per turn. "TDBEdit" against "TCustomEdit" compares TDBEdit,
    // TCustomMaskEdit, then TCustomEdit and succeeds; against "TGraphicControl" it goes on through
    // TWinControl and TControl, gets an empty parent and fails. The limit of 32 steps ends the
    // loop even if an edit to the table made a cycle.
    for (int guard = 0; !c.isEmpty() && guard < 32; ++guard) {
        if (c == base)
            return true;
        // A class missing from the table yields an empty string here, so it has been compared with
        // its own name and nothing else.
        c = classTree().value(c);
    }
    return false;
}

bool inheritsControlClass(const QObject* object, QStringView base)
{
    return classInherits(controlClass(object), base);
}

bool isWindowedControl(const QObject* object)
{
    const QString c = controlClass(object);
    // Without this test an unnamed inner widget would fall through to the final true.
    if (c.isEmpty())
        return false;
    if (classInherits(c, u"TGraphicControl"))
        return false;
    // A class outside the tree is a windowed control unless it says otherwise:
    // every control class the screens add without a parent entry is one.
    return true;
}

namespace {

// Appends the nearest named widgets below the given one. It does not descend into a named widget,
// so what that one holds is left for a separate call.
void collect(const QWidget* widget, QList<QWidget*>& out)
{
    // Pages come in tab order (raising the current page reorders Qt's children).
    if (auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            QWidget* page = tabs->widget(i);
            // A named page counts as a child of the tab widget; an unnamed page is only a wrapper,
            // so its contents are taken instead.
            if (!controlClass(page).isEmpty())
                out << page;
            else
                collect(page, out);
        }
        return;
    }
    // The child list also holds layouts and other plain objects, for which the cast gives null.
    // Dialogs and menus parented to the container are windows of their own and are skipped too.
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        // For a named panel inside an unnamed viewport, the viewport is entered and the panel is
        // added, but the edits on the panel are not.
        if (!controlClass(w).isEmpty())
            out << w;
        else
            collect(w, out);
    }
}

} // namespace

QList<QWidget*> childControls(const QWidget* container)
{
    QList<QWidget*> out;
    // A null container gives an empty list.
    if (container)
        collect(container, out);
    return out;
}

QWidget* owningControl(QWidget* widget)
{
    // The widget itself is tested first. A named window can still be the answer, because the
    // window test comes after the name test, but the climb stops there and does not reach the
    // window that owns a dialog.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (!controlClass(w).isEmpty())
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

} // namespace skorv::ui
