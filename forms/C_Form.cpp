/*
 * Adds an exit button and a popup menu to the inherited frame and leads both to one closing path.
 * It also keeps the shared form state up to date: a flag when the form is created, its name while
 * shown, and an empty name after destruction.
 */
#include "forms/C_Form.h"

#include "frame/U_SKORV.h"
#include "platform/ui/application.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv::ui;

namespace {

constexpr Control kSingleForm[] = {
    {.name = "B_Sair", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Sair", .hint = "Cerra la pantalla"},
    {.name = "PopupMenu3", .cls = "TPopupMenu"},
    {.name = "Sair1", .cls = "TMenuItem", .parent = "PopupMenu3", .caption = "&Salir", .shortcut = "Escape"},
};

using F = TF_Single_Form;
// Entries with a null name belong to the form itself. FormDestroy is not listed because the
// destructor calls it directly.
const Handler<F> kEventos[] = {
    {nullptr, Event::Create, &F::FormCreate},
    {nullptr, Event::Show, &F::FormShow},
    {nullptr, Event::KeyPress, &F::FormKeyPress},
    {"B_Sair", Event::Click, &F::B_SairClick},
    {"Sair1", Event::Click, &F::Sair1Click},
};

} // namespace

TF_Single_Form::TF_Single_Form(QWidget* AOwner) : TF_Global_Form(AOwner)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setSizeGripEnabled(true);
    // The button's parent, ToolBar1, was built by the base constructor, and the handlers are bound
    // only after the controls exist.
    const ScreenControls c = buildScreen(this, kSingleForm);
    setUpWindow(this, {.name = "F_Single_Form", .cls = "TF_Single_Form", .keyPreview = true, .popup = "PopupMenu3"});
    c.into(B_Sair, "B_Sair");
    c.into(PopupMenu3, "PopupMenu3");
    c.into(Sair1, "Sair1");
    bindHandlers(this, kEventos);
}

TF_Single_Form::~TF_Single_Form()
{
    FormDestroy(this);
}

void TF_Single_Form::B_SairClick(QObject* Sender)
{
    TF_Global_Form::B_SairClick(Sender);
}

void TF_Single_Form::FormCreate(QObject*)
{
    ProcessMessages();
    EstadoFormulariosBiblioteca().formularioCriado1 = true;
}

void TF_Single_Form::FormKeyPress(QObject*, QChar& Key)
{
    applyEnterRule(EnterRule::A, Key);
}

void TF_Single_Form::Sair1Click(QObject*)
{
    // Goes through the button, so an override of B_SairClick serves the menu as well.
    B_Sair->Click();
}

void TF_Single_Form::FormShow(QObject*)
{
    // Uses the object name, so a derived form that renames itself is reported under its own name.
    EstadoFormulariosBiblioteca().formularioAtual = objectName();
}

void TF_Single_Form::FormDestroy(QObject*)
{
    EstadoFormulariosBiblioteca().formularioAtual.clear();
}
