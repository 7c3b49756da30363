#include "forms/C_Form5.h"

#include "frame/U_SKORV.h"
#include "platform/ui/application.h"
#include "platform/ui/controlclass.h"

using namespace skorv::ui;

TF_Single_Form5::TF_Single_Form5(QWidget* AOwner) : TF_Global_Form5(AOwner)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setControlClass(this, QStringLiteral("TF_Single_Form5"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setSizeGripEnabled(true);
    setKeyPreview(true);

    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"));
    B_Sair->setGlyphAbove(true);
    PopupMenu3 = new PopupMenu(QStringLiteral("PopupMenu3"), this);
    Sair1 = PopupMenu3->add(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    setPopupMenu(PopupMenu3);

    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Sair1->OnClick = [this](QObject* s) { Sair1Click(s); };
}

TF_Single_Form5::~TF_Single_Form5()
{
    FormDestroy(this);
}

void TF_Single_Form5::B_SairClick(QObject*)
{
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
