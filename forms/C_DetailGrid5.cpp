/*
 * Edits one record in a modal form with translated messages, and sorts a query when a grid title
 * is clicked. The entry methods hand over the dataset, which the save, cancel and close steps then
 * work on. Grava itself only runs the save: the button handlers and FormClose call ExecutaOnExit
 * first, so that a value still being typed reaches the record. Code that calls Grava from
 * elsewhere has to do the same.
 */
#include "forms/C_DetailGrid5.h"

#include "frame/U_SKORV.h"
#include "platform/ui/handlers.h"
#include "platform/db/query.h"
#include "platform/db/sqltext.h"
#include "platform/ui/application.h"
#include "platform/ui/dbgrid.h"

using namespace skorv;
using namespace skorv::ui;

namespace skorv::forms {

// Swaps the query's ORDER BY for one on a single quoted field, then opens the query. With campo
// Data and direcao DESC the clause is ORDER BY "Data" DESC; an empty direcao leaves out both the
// word and the space before it.
void OrdenaConsultaPorCampo(db::Query& consulta, const QString& campo, const QString& direcao)
{
    consulta.setSql(db::sqltext::replaceOrderBy(
        consulta.sql(),
        QStringLiteral("ORDER BY \"%1\"%2").arg(campo, direcao.isEmpty() ? QString() : u' ' + direcao)));
    consulta.open();
}

} // namespace skorv::forms

namespace {

constexpr Control kBarra[] = {
    {.name = "B_Novo", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Novo",
     .hint = "Gravar e inserir um registro", .glyphAbove = true},
    {.name = "B_Grava", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Grava",
     .hint = "Gravar e fechar a tela", .glyphAbove = true},
    {.name = "B_Sair", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Sair", .hint = "Fechar a janela",
     .glyphAbove = true},
};

using F = TF_DetailGrid5;
const Handler<F> kEventos[] = {
    {nullptr, Event::Activate, &F::FormActivate},
    {nullptr, Event::Close, &F::FormClose},
    {nullptr, Event::Create, &F::FormCreate},
    {nullptr, Event::KeyPress, &F::FormKeyPress},
    {nullptr, Event::Show, &F::FormShow},
    {"B_Novo", Event::Click, &F::B_NovoClick},
    {"B_Grava", Event::Click, &F::B_GravaClick},
    {"B_Sair", Event::Click, &F::B_SairClick},
    {"Novo1", Event::Click, &F::Novo1Click},
    {"Grava1", Event::Click, &F::Grava1Click},
    {"Sair1", Event::Click, &F::Sair1Click},
};

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* AOwner)
    : RecordEditor(AOwner, {.name = "F_DetailGrid5", .cls = "TF_DetailGrid5", .caption = "F_DetailGrid5", .width = 600,
                            .height = 400},
                   kBarra)
{
    // Key_Return is the main Enter key only; Qt reports the keypad one as Key_Enter.
    Modifica1->setShortcut(QKeySequence(Qt::Key_Return));
    siLang_F_DetailGrid5 =
        new i18n::SiLang(QStringLiteral("siLang_F_DetailGrid5"), QStringLiteral("TF_DetailGrid5"), this);
    siLang_F_DetailGrid5->apply();

    bindHandlers(this, kEventos);
}

void TF_DetailGrid5::NovoRegistro(db::DataSet* MTable)
{
    editaNovo(MTable, [this] { Novo(); });
}

void TF_DetailGrid5::AlteraRegistro(db::DataSet* MTable)
{
    editaAltera(MTable, [this] { Altera(); });
}

void TF_DetailGrid5::ExcluiRegistro(db::DataSet* MTable, bool Pergunta, int Retorno)
{
    // Without the question, Retorno stands in for the answer: mrYes goes on to delete, while any
    // other value returns with nothing done.
    const int resposta = Pergunta ? MessageDlg(siLang_F_DetailGrid5->text(QStringLiteral("IDS_0")),
                                               MsgDlgType::Confirmation, mbYes | mbNo)
                                  : Retorno;
    if (resposta != mrYes)
        return;
    MainTable = MTable;
    excluiTransacao();
}

void TF_DetailGrid5::ConsultaRegistro(db::DataSet* MTable)
{
    MainTable = MTable;
    // The earlier states are kept because a control may already be disabled, and turning
    // everything on afterwards would undo that.
    const bool grava = B_Grava->isEnabled(), novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled(), novo1 = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    ShowModal();
    B_Grava->setEnabled(grava);
    B_Novo->setEnabled(novo);
    Grava1->setEnabled(grava1);
    Novo1->setEnabled(novo1);
}

void TF_DetailGrid5::Novo()
{
    MainTable->insert();
}

void TF_DetailGrid5::Altera()
{
    MainTable->edit();
}

void TF_DetailGrid5::Grava()
{
    gravaTransacao();
}

void TF_DetailGrid5::Cancela()
{
    cancelaLinhaPendente();
    MainTable->cancelUpdates();
}

void TF_DetailGrid5::ExecutaOnExit()
{
    if (executaOnExitDBEdit())
        return;
    // Any other control hands its value over and runs its own exit handler
    // by losing the focus, then gets it back.
    QPointer<QWidget> active = ActiveControl();
    if (!active)
        return;
    setActiveControl(nullptr);
    // The exit handler may have deleted, disabled or hidden the control. QPointer turns null on
    // deletion, and the other two tests keep the focus from going back to a control that can't
    // take it.
    if (active && active->isEnabled() && active->isVisible()) {
        FocusTrackingPause pause;
        active->setFocus(Qt::OtherFocusReason);
    }
}

void TF_DetailGrid5::B_NovoClick(QObject* Sender)
{
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow)
        OnShow(Sender);
}

void TF_DetailGrid5::B_GravaClick(QObject*)
{
    // An exception in this step or in Grava leaves the form open, since Close is not reached.
    // After a save that leaves nothing pending, FormClose ends without a question.
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::B_SairClick(QObject*)
{
    Close();
}

void TF_DetailGrid5::FormShow(QObject*)
{
    // When nothing set FirstTabField earlier, FormCreate fills it, and it stays null if no widget
    // held the focus then.
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::Sair1Click(QObject*)
{
    B_Sair->Click();
}

void TF_DetailGrid5::Grava1Click(QObject*)
{
    B_Grava->Click();
}

void TF_DetailGrid5::Novo1Click(QObject*)
{
    B_Novo->Click();
}

void TF_DetailGrid5::FormKeyPress(QObject*, QChar& Key)
{
    applyEnterRule(EnterRule::B, Key);
}

void TF_DetailGrid5::FormCreate(QObject*)
{
    if (!OnCommit)
        OnCommit = [](quint8) {};
    if (!OnCancel)
        OnCancel = [] {};
    // The control that the screen focused while building itself.
    if (!FirstTabField)
        FirstTabField = focusWidget();
}

void TF_DetailGrid5::CliqueTitulo(GridColumn* Column)
{
    WaitCursor espera;
    db::Field* f = Column ? Column->Field() : nullptr;
    auto* consulta = f ? qobject_cast<db::Query*>(f->dataSet()) : nullptr;
    // A column without a field, or with a field of a dataset that isn't a Query, leaves the order
    // as it is.
    if (!consulta)
        return;
    forms::OrdenaConsultaPorCampo(*consulta, f->fieldName());
}

void TF_DetailGrid5::FormClose(QObject*, CloseAction& Action)
{
    if (!MainTable || NO_Update || !MainTable->cachedUpdates)
        return;
    // Has to come before the test below: an exit handler can change the record, and a change made
    // in the last field could otherwise be missed by the question.
    if (editando())
        ExecutaOnExit();
    if (!MainTable->updatesPending() && !RegistroAlterado(MainTable))
        return;
    switch (MessageDlg(siLang_F_DetailGrid5->text(QStringLiteral("IDS_1")), MsgDlgType::Confirmation,
                       mbYesNoCancel)) {
    case mrYes: Grava(); break;
    case mrNo: Cancela(); break;
    default: Action = CloseAction::None; break;
    }
}

void TF_DetailGrid5::FormActivate(QObject*)
{
    aplicaVisualizacao();
}
