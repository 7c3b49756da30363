/*
 * Adds an exit button and a popup menu to the frame with the separator and reports the form's
 * creation, display and destruction to the shared form state. The menu item clicks the button,
 * whose handler closes the form.
 */
#include "forms/C_Form5.h"

#include "frame/U_SKORV.h"
#include "platform/ui/application.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv::ui;

namespace {

constexpr Control kSingleForm[] = {
    {.name = "B_Sair", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Sair", .hint = "Fechar a tela",
     .glyphAbove = true},
    {.name = "PopupMenu3", .cls = "TPopupMenu"},
    {.name = "Sair1", .cls = "TMenuItem", .parent = "PopupMenu3", .caption = "&Sair", .shortcut = "Escape"},
};

using F = TF_Single_Form5;
// Entries with a null name belong to the form itself. FormDestroy is left to the destructor, which
// calls it directly.
const Handler<F> kEventos[] = {
    {nullptr, Event::Create, &F::FormCreate},
    {nullptr, Event::Show, &F::FormShow},
    {nullptr, Event::KeyPress, &F::FormKeyPress},
    {"B_Sair", Event::Click, &F::B_SairClick},
    {"Sair1", Event::Click, &F::Sair1Click},
};

} // namespace

TF_Single_Form5::TF_Single_Form5(QWidget* AOwner) : TF_Global_Form5(AOwner)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setSizeGripEnabled(true);
    // Relies on the ToolBar1 made by the base constructor; binding comes last because the handlers
    // need the finished controls.
    const ScreenControls c = buildScreen(this, kSingleForm);
    setUpWindow(this, {.name = "F_Single_Form5", .cls = "TF_Single_Form5", .keyPreview = true, .popup = "PopupMenu3"});
    c.into(B_Sair, "B_Sair");
    c.into(PopupMenu3, "PopupMenu3");
    c.into(Sair1, "Sair1");
    bindHandlers(this, kEventos);
}

TF_Single_Form5::~TF_Single_Form5()
{
    FormDestroy(this);
}

void TF_Single_Form5::B_SairClick(QObject*)
{
    // Closes directly, as TF_Global_Form5 has no exit handler to pass the click on to.
    Close();
}

void TF_Single_Form5::FormCreate(QObject*)
{
    ProcessMessages();
    EstadoFormulariosBiblioteca().formularioCriado1 = true;
}

void TF_Single_Form5::FormKeyPress(QObject*, QChar& Key)
{
    applyEnterRule(EnterRule::B, Key);
}

void TF_Single_Form5::Sair1Click(QObject*)
{
    // Clicking the button keeps a single closing path, so overriding B_SairClick changes both.
    B_Sair->Click();
}

void TF_Single_Form5::FormShow(QObject*)
{
    EstadoFormulariosBiblioteca().formularioAtual = objectName();
}

void TF_Single_Form5::FormDestroy(QObject*)
{
    EstadoFormulariosBiblioteca().formularioAtual.clear();
}
