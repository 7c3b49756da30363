/*
 * Drives the life of one record in a modal form: an entry method hands the dataset in, the Novo,
 * Altera and Grava steps act on it, and closing the form decides what becomes of changes not yet
 * saved. Menu items and buttons end in the same handlers, because each menu handler clicks the
 * matching button. Grava runs the pending exit handling before the transaction, so that what it
 * changes in the record is part of the save; an override that replaces the body has to keep that
 * order.
 */
#include "forms/C_DetailGrid2.h"

#include "frame/U_SKORV.h"
#include "platform/ui/handlers.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

constexpr Control kBarra[] = {
    {.name = "B_Novo", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Novo",
     .hint = "Grava e insere um novo registro"},
    {.name = "B_Grava", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Grava",
     .hint = "Grava e fecha a tela"},
    {.name = "B_Sair", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Sair", .hint = "Fechar a tela"},
};

using F = TF_DetailGrid2;
// A null name binds an event of the form itself, the other names pick a control. The pointers name
// virtual methods, so an override in a derived form is called without being bound again.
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

TF_DetailGrid2::TF_DetailGrid2(QWidget* AOwner)
    : RecordEditor(AOwner, {.name = "F_DetailGrid2", .cls = "TF_DetailGrid2", .caption = "F_DetailGrid2", .width = 600,
                            .height = 400},
                   kBarra)
{
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setSizeGripEnabled(true);
    siLang_F_DetailGrid2 =
        new i18n::SiLang(QStringLiteral("siLang_F_DetailGrid2"), QStringLiteral("TF_DetailGrid2"), this);
    siLang_F_DetailGrid2->apply();

    bindHandlers(this, kEventos);
}

void TF_DetailGrid2::NovoRegistro(db::DataSet* MTable)
{
    editaNovo(MTable, [this] { Novo(); });
}

void TF_DetailGrid2::AlteraRegistro(db::DataSet* MTable)
{
    editaAltera(MTable, [this] { Altera(); });
}

void TF_DetailGrid2::ExcluiRegistro(db::DataSet* MTable)
{
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
        return;
    // Set only after a yes, so a refused deletion leaves the form on its previous dataset.
    MainTable = MTable;
    excluiTransacao();
}

void TF_DetailGrid2::ConsultaRegistro(db::DataSet* MTable)
{
    MainTable = MTable;
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    // Returns when the form is closed, so the saving controls stay off for the whole viewing and
    // are on again for the next use of the same form object.
    ShowModal();
    B_Grava->setEnabled(true);
    B_Novo->setEnabled(true);
    Grava1->setEnabled(true);
    Novo1->setEnabled(true);
}

void TF_DetailGrid2::Novo()
{
    MainTable->insert();
}

void TF_DetailGrid2::Altera()
{
    MainTable->edit();
}

void TF_DetailGrid2::Grava()
{
    ExecutaOnExit();
    gravaTransacao();
}

void TF_DetailGrid2::Cancela()
{
    cancelaLinhaPendente();
    MainTable->cancelUpdates();
}

void TF_DetailGrid2::ExecutaOnExit()
{
    executaOnExitDBEdit();
}

void TF_DetailGrid2::B_NovoClick(QObject* Sender)
{
    Grava();
    Novo();
    // The record is new but the form was never hidden, so the show handler is run by hand to
    // repeat its set-up. An exception in Grava skips both Novo and this step.
    if (OnShow)
        OnShow(Sender);
}

void TF_DetailGrid2::B_GravaClick(QObject*)
{
    Grava();
    Close();
}

void TF_DetailGrid2::B_SairClick(QObject*)
{
    Close();
}

void TF_DetailGrid2::FormShow(QObject*)
{
    // A failure to set the focus is swallowed, so it can't get in the way of showing the form.
    try {
        if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->focusPolicy() != Qt::NoFocus)
            FirstTabField->setFocus(Qt::OtherFocusReason);
    } catch (...) {
    }
}

void TF_DetailGrid2::Sair1Click(QObject*)
{
    B_Sair->Click();
}

void TF_DetailGrid2::Grava1Click(QObject*)
{
    B_Grava->Click();
}

void TF_DetailGrid2::Novo1Click(QObject*)
{
    B_Novo->Click();
}

void TF_DetailGrid2::FormKeyPress(QObject*, QChar& Key)
{
    applyEnterRule(EnterRule::B, Key);
}

void TF_DetailGrid2::FormCreate(QObject*)
{
    // A hook that the screen set before its creation step stays.
    if (!OnCommit)
        OnCommit = [](quint8) {};
    if (!OnCancel)
        OnCancel = [] {};
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::FormClose(QObject*, CloseAction& Action)
{
    if (!MainTable || NO_Update || !MainTable->cachedUpdates)
        return;
    // Either test alone is enough to raise the question.
    if (!MainTable->updatesPending() && !RegistroAlterado(MainTable))
        return;
    switch (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), MsgDlgType::Confirmation,
                       mbYesNoCancel)) {
    case mrYes: Grava(); break;
    case mrNo: Cancela(); break;
    // Any answer other than yes or no keeps the form open with its changes untouched.
    default: Action = CloseAction::None; break;
    }
}

void TF_DetailGrid2::FormActivate(QObject*)
{
    aplicaVisualizacao();
}
