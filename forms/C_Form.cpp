#include "forms/C_Form.h"

#include "frame/U_SKORV.h"
#include "platform/ui/application.h"
#include "platform/ui/controlclass.h"

using namespace skorv::ui;

TF_Single_Form::TF_Single_Form(QWidget* AOwner) : TF_Global_Form(AOwner)
{
    setObjectName(QStringLiteral("F_Single_Form"));
    setControlClass(this, QStringLiteral("TF_Single_Form"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setSizeGripEnabled(true);
    setKeyPreview(true);

    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Cerra la pantalla"));
    PopupMenu3 = new PopupMenu(QStringLiteral("PopupMenu3"), this);
    Sair1 = PopupMenu3->add(QStringLiteral("Sair1"), QStringLiteral("&Salir"), QKeySequence(Qt::Key_Escape));
    setPopupMenu(PopupMenu3);

    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Sair1->OnClick = [this](QObject* s) { Sair1Click(s); };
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
    B_Sair->Click();
}

void TF_Single_Form::FormShow(QObject*)
{
    EstadoFormulariosBiblioteca().formularioAtual = objectName();
}

void TF_Single_Form::FormDestroy(QObject*)
{
    EstadoFormulariosBiblioteca().formularioAtual.clear();
}
