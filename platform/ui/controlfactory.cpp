/*
 * Turns one row of a screen table into a live widget or component. The row's class name is looked
 * up in a fixed list, and the maker found there builds the object, giving it the row's name and
 * usually recording its class. Makers receive both the row's logical parent and the widget that
 * holds children: most build inside the latter, while pages, menu items and dividers need the
 * former to be of a certain type. A row under the wrong kind of parent raises an exception that
 * names it, and an unlisted class gives null.
 */
#include "platform/ui/controlfactory.h"

#include "platform/core/errors.h"
#include "platform/ui/comdatapacket.h"
#include "platform/ui/comled.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/dbctrlgrid.h"
#include "platform/ui/dbspinedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/spinedit.h"

#include <QListWidget>
#include <QRadioButton>

namespace skorv::ui {

QString tableText(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

void refuseRow(const Control& row, const QString& why)
{
    // The three texts are filled in by one arg call, so a "%1" inside a name or a reason is not
    // mistaken for a place marker.
    throw Exception(
        QStringLiteral("Tela: controle '%1' (%2): %3").arg(tableText(row.name), tableText(row.cls), why));
}

namespace {

QString text(const char* s)
{
    return tableText(s);
}

// Never returns, so a maker may use the pointer it has just checked without a second test.
[[noreturn]] void fail(const Control& row, const QString& why)
{
    refuseRow(row, why);
}

// What a row becomes, by its original class name.
using Maker = QObject* (*)(const Control& row, QObject* parent, QWidget* container);

// For makers that need the row's parent itself to be a widget; a component as parent refuses the
// row.
QWidget* asWidget(const Control& row, QObject* parent)
{
    auto* w = qobject_cast<QWidget*>(parent);
    if (!w)
        fail(row, QStringLiteral("o pai não é um controle"));
    return w;
}

// Serves types whose constructor takes name, parent and class name in that order. A new type of
// that shape needs only a line in the list below.
template <typename T>
QObject* plain(const Control& row, QObject*, QWidget* container)
{
    return new T(text(row.name), container, text(row.cls));
}

// Same as above for types that also take a caption, between the name and the parent.
template <typename T>
QObject* captioned(const Control& row, QObject*, QWidget* container)
{
    return new T(text(row.name), text(row.caption), container, text(row.cls));
}

QObject* makeSpeedButton(const Control& row, QObject*, QWidget* container)
{
    auto* b = new SpeedButton(text(row.name), text(row.caption), container, text(row.hint));
    // The constructor has already recorded its own default class, so the row's class must be set
    // afterwards to win.
    setControlClass(b, text(row.cls));
    return b;
}

QObject* makeButton(const Control& row, QObject*, QWidget* container)
{
    auto* b = new Button(text(row.name), text(row.caption), container, row.modalResult);
    // Three classes share this maker. A "TBitBtn" row is first recorded as "TButton" by the
    // constructor and renamed here; the class tree still lists it below TButton.
    setControlClass(b, text(row.cls));
    return b;
}

QObject* makeRadioButton(const Control& row, QObject*, QWidget* container)
{
    // A plain Qt button knows nothing of names and classes, so both are recorded by hand.
    auto* r = new QRadioButton(text(row.caption), container);
    r->setObjectName(text(row.name));
    setControlClass(r, text(row.cls));
    return r;
}

QObject* makeBevel(const Control& row, QObject*, QWidget* container)
{
    // The line is vertical only when it is taller than a known width: 2 by 50 is vertical, 50 by 2
    // horizontal. A width of 0 gives a horizontal line whatever the height.
    auto* b = new Bevel(text(row.name), container, row.at.height > row.at.width && row.at.width > 0);
    setControlClass(b, text(row.cls));
    return b;
}

QObject* makeImage(const Control& row, QObject*, QWidget* container)
{
    auto* i = new Image(text(row.name), container);
    setControlClass(i, text(row.cls));
    return i;
}

QObject* makePageControl(const Control& row, QObject*, QWidget* container)
{
    auto* p = new PageControl(text(row.name), container);
    // "TcxPageControl" has no entry in the class tree, so a control recorded under it matches that
    // name alone and not TPageControl.
    setControlClass(p, text(row.cls));
    return p;
}

QObject* makeTabSheet(const Control& row, QObject* parent, QWidget*)
{
    // The parent is checked before anything is built, so a refused row leaves no half-made page
    // behind.
    auto* pages = qobject_cast<PageControl*>(parent);
    if (!pages)
        fail(row, QStringLiteral("uma página fica num controle de páginas"));
    // The page adds itself to the page control in its constructor; it must not be added again.
    auto* t = new TabSheet(text(row.name), text(row.caption), pages);
    setControlClass(t, text(row.cls));
    return t;
}

QObject* makeToolBar(const Control& row, QObject*, QWidget* container)
{
    auto* t = new ToolBar(text(row.name), container);
    setControlClass(t, text(row.cls));
    return t;
}

QObject* makeToolDivider(const Control& row, QObject* parent, QWidget*)
{
    auto* bar = qobject_cast<ToolBar*>(parent);
    if (!bar)
        fail(row, QStringLiteral("um separador fica numa barra de ferramentas"));
    // The bar builds the divider, places it after the controls already there and records the class
    // itself, which is why the row's class is not set here.
    return bar->addDivider(text(row.name));
}

QObject* makeBox(const Control& row, QObject*, QWidget* container)
{
    // A container known only by its class (a navigator, a scroll box).
    auto* w = new QWidget(container);
    w->setObjectName(text(row.name));
    setControlClass(w, text(row.cls));
    return w;
}

QObject* makeListBox(const Control& row, QObject*, QWidget* container)
{
    auto* l = new QListWidget(container);
    l->setObjectName(text(row.name));
    setControlClass(l, text(row.cls));
    return l;
}

QObject* makeDBGrid(const Control& row, QObject*, QWidget* container)
{
    return new DBGrid(text(row.name), container, text(row.cls));
}

QObject* makePopupMenu(const Control& row, QObject* parent, QWidget*)
{
    // A menu belongs to the widget of its parent row, not to the container.
    return new PopupMenu(text(row.name), asWidget(row, parent));
}

QObject* makeMenuItem(const Control& row, QObject* parent, QWidget*)
{
    auto* menu = qobject_cast<PopupMenu*>(parent);
    if (!menu)
        fail(row, QStringLiteral("um item de menu fica num menu"));
    // A caption of a single dash makes a divider, which takes no shortcut. qstrcmp accepts a null
    // caption and reports it as different, so such a row becomes an ordinary item with empty text.
    if (qstrcmp(row.caption, "-") == 0)
        return menu->addDivider(text(row.name));
    return menu->add(text(row.name), text(row.caption), shortcutFromText(text(row.shortcut)));
}

// Pairs a class name as the tables spell it with the function that builds it.
struct Kind {
    const char* cls;
    Maker make;
};

// Every class that the screens' tables may name, with its widget. A class
// missing here is refused, so that a table never builds a stand-in silently.
const Kind kKinds[] = {
    {"TPanel", plain<Panel>},
    {"TScrollBox", makeBox},
    {"TDBNavigator", makeBox},
    {"TGroupBox", captioned<GroupBox>},
    {"TcxGroupBox", captioned<GroupBox>},
    {"TPageControl", makePageControl},
    {"TcxPageControl", makePageControl},
    {"TTabSheet", makeTabSheet},
    {"TcxTabSheet", makeTabSheet},
    {"TToolBar", makeToolBar},
    {"TToolButton", makeToolDivider},
    {"TSpeedButton", makeSpeedButton},
    {"TButton", makeButton},
    {"TBitBtn", makeButton},
    {"TcxButton", makeButton},
    {"TLabel", captioned<Label>},
    {"TcxLabel", captioned<Label>},
    {"TStaticText", captioned<Label>},
    {"TDBText", plain<DBText>},
    {"TcxDBLabel", plain<DBText>},
    {"TBevel", makeBevel},
    {"TImage", makeImage},
    {"TEdit", plain<Edit>},
    {"TMaskEdit", plain<Edit>},
    {"TcxTextEdit", plain<Edit>},
    {"TcxMaskEdit", plain<Edit>},
    {"TcxButtonEdit", plain<Edit>},
    {"TDBEdit", plain<DBEdit>},
    {"TcxDBTextEdit", plain<DBEdit>},
    {"TcxDBMaskEdit", plain<DBEdit>},
    {"TcxDBButtonEdit", plain<DBEdit>},
    {"TDateEdit", plain<DateEdit>},
    {"TcxDateEdit", plain<DateEdit>},
    {"TDBDateEdit", plain<DBDateEdit>},
    {"TcxDBDateEdit", plain<DBDateEdit>},
    {"TcxTimeEdit", plain<TimeEdit>},
    {"TcxDBTimeEdit", plain<DBTimeEdit>},
    {"TcxCalcEdit", plain<NumEdit>},
    {"TcxCurrencyEdit", plain<NumEdit>},
    {"TNumEdit", plain<NumEdit>},
    {"TCurrencyEdit", plain<NumEdit>},
    {"TcxDBCalcEdit", plain<DBNumEdit>},
    {"TcxDBCurrencyEdit", plain<DBNumEdit>},
    {"TDBNumEdit", plain<DBNumEdit>},
    {"TSpinEdit", plain<SpinEdit>},
    {"TcxSpinEdit", plain<SpinEdit>},
    {"TDBSpinEdit", plain<DBSpinEdit>},
    {"TcxDBSpinEdit", plain<DBSpinEdit>},
    {"TMemo", plain<Memo>},
    {"TcxMemo", plain<Memo>},
    {"TDBMemo", plain<DBMemo>},
    {"TcxDBMemo", plain<DBMemo>},
    {"TCheckBox", captioned<CheckBox>},
    {"TcxCheckBox", captioned<CheckBox>},
    {"TDBCheckBox", captioned<DBCheckBox>},
    {"TcxDBCheckBox", captioned<DBCheckBox>},
    {"TRadioButton", makeRadioButton},
    {"TcxRadioButton", makeRadioButton},
    {"TRadioGroup", captioned<RadioGroup>},
    {"TcxRadioGroup", captioned<RadioGroup>},
    {"TDBRadioGroup", captioned<DBRadioGroup>},
    {"TcxDBRadioGroup", captioned<DBRadioGroup>},
    {"TComboBox", plain<ComboBox>},
    {"TcxComboBox", plain<ComboBox>},
    {"TDBComboBox", plain<DBComboBox>},
    {"TcxDBComboBox", plain<DBComboBox>},
    {"TcxLookupComboBox", plain<DBLookupComboBox>},
    {"TDBLookupComboBox", plain<DBLookupComboBox>},
    {"TcxDBLookupComboBox", plain<DBLookupComboBox>},
    {"TRxDBLookupCombo", plain<DBLookupComboBox>},
    {"TListBox", makeListBox},
    {"TDBGrid", makeDBGrid},
    {"TDBCtrlGrid", plain<DBCtrlGrid>},
    {"TPopupMenu", makePopupMenu},
    {"TMenuItem", makeMenuItem},
    // Components without a window: owned by the container, never placed.
    {"TComPort", plain<ComPort>},
    {"TComDataPacket", plain<ComDataPacket>},
    {"TComLed", plain<ComLed>},
};

} // namespace

QObject* makeControl(const Control& row, QObject* parent, QWidget* container)
{
    // Names are compared exactly, case included, and the first match wins. Null tells the caller
    // that the class is unknown; a known class in the wrong place throws from its maker instead.
    for (const Kind& k : kKinds)
        if (qstrcmp(k.cls, row.cls) == 0)
            return k.make(row, parent, container);
    return nullptr;
}


} // namespace skorv::ui
