/*
 * Runs the preview and print actions of a report window one at a time. The constructor binds
 * default handlers to the two buttons; FormCreate later moves whatever handlers the buttons hold
 * by then into fields and puts a guard in their place. A descendant therefore has to bind its own
 * handlers before FormCreate runs, since a later binding would replace the guard. Each showing of
 * the window enables or disables both buttons by the user's access right.
 */
#include "forms/C_Print_Form.h"

#include "forms/C_Global_Form.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/controlclass.h"

#include <QPrintDialog>
#include <QPrinter>

using namespace skorv;
using namespace skorv::ui;

TF_Print_Form::TF_Print_Form(QWidget* AOwner)
    : Form(AOwner), impressora_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("F_Print_Form"));
    setControlClass(this, QStringLiteral("TF_Print_Form"));
    setWindowTitle(QStringLiteral("Relatorio"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(360, 140);
    setKeyPreview(true);
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    B_Visualiza = ToolBar1->addButton(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                                      QStringLiteral("Exibe o relatório no vídeo"));
    B_Imprime = ToolBar1->addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                    QStringLiteral("Imprime o relatório"));
    ToolBar1->addDivider(QStringLiteral("ToolButton1"));
    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fecha a tela"));

    // Impressora and the dialog only borrow the printer; impressora_ owns it.
    Impressora = impressora_.get();
    PrintDialog1 = new QPrintDialog(Impressora, this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    PrintDialog1->setOption(QAbstractPrintDialog::PrintPageRange, true);

    PopupMenu1 = new PopupMenu(QStringLiteral("PopupMenu1"), this);
    Visualiza1 = PopupMenu1->add(QStringLiteral("Visualiza1"), QStringLiteral("&Visualiza"), QKeySequence(Qt::CTRL | Qt::Key_L));
    Imprime1 = PopupMenu1->add(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    N1 = PopupMenu1->addDivider(QStringLiteral("N1"));
    Sair1 = PopupMenu1->add(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    setPopupMenu(PopupMenu1);

    // The lambdas call virtual methods when the event fires, so a descendant's override runs
    // although the binding is made in this constructor.
    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    OnShow = [this](QObject* s) { FormShow(s); };
    B_Visualiza->OnClick = [this](QObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](QObject* s) { B_ImprimeClick(s); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
}

// Defined here because the header only declares QPrinter, and the unique_ptr needs the complete
// type to delete it.
TF_Print_Form::~TF_Print_Form() = default;

void TF_Print_Form::B_ConfiguraClick(QObject*)
{
    PrintDialog1->exec();
}

void TF_Print_Form::B_SairClick(QObject*)
{
    Close();
}

void TF_Print_Form::FormCreate(QObject*)
{
    ProcessMessages();
    // This must happen once per form. A second pass would store the guard as the handler, and the
    // guard would then call itself and abort on its own flag.
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](QObject* s) { acaoProtegida(EventoVisualizaFilho, s); };
    B_Imprime->OnClick = [this](QObject* s) { acaoProtegida(EventoImprimeFilho, s); };
    BotaoClicado = false;
}

void TF_Print_Form::acaoProtegida(const NotifyEvent& acao, QObject* Sender)
{
    setActiveControl(nullptr);
    // The abort comes before libera exists, so a refused click cannot clear the flag that belongs
    // to the action still running.
    if (BotaoClicado)
        Abort();
    BotaoClicado = true;
    // The destructor clears the flag on every way out, also when the action throws; otherwise both
    // buttons would stay blocked.
    struct Libera {
        bool& b;
        ~Libera() { b = false; }
    } libera{BotaoClicado};
    if (acao)
        acao(Sender);
}

void TF_Print_Form::FormKeyPress(QObject*, QChar& Key)
{
    applyEnterRule(EnterRule::A, Key);
}

void TF_Print_Form::FormShow(QObject*)
{
    // The right is looked up under the object name, so a descendant that needs a right of its own
    // must have set its name before the window is shown.
    const bool acesso = TemAcessoForm(QStringLiteral("print"), objectName());
    B_Imprime->setEnabled(acesso);
    B_Visualiza->setEnabled(acesso);
}

void TF_Print_Form::B_VisualizaClick(QObject*) {}

void TF_Print_Form::B_ImprimeClick(QObject*) {}
