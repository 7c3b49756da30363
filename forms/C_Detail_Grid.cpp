/*
 * Edits one record of a data set lent by the caller, in a modal window. An entry method stores the
 * mode letter and the data set, then ShowModal runs; activation puts the record into edit or
 * insert, or disables the fields for viewing. OK posts in the two writing modes, Cancel drops the
 * pending record. press_ok tells the close handler whether OK was used, and without it closing
 * cancels the record too.
 */
#include "forms/C_Detail_Grid.h"

#include "forms/C_Global_Form.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

constexpr Control kDetailGrid[] = {
    {.name = "B_OK", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&OK"},
    {.name = "B_Cancela", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Cancela"},
};

using F = TF_Detail_Grid;
const Handler<F> kEventos[] = {
    {nullptr, Event::Activate, &F::FormActivate},
    {nullptr, Event::Close, &F::FormClose},
    {nullptr, Event::KeyPress, &F::FormKeyPress},
    {"B_OK", Event::Click, &F::B_OKClick},
    {"B_Cancela", Event::Click, &F::B_CancelaClick},
};

} // namespace

TF_Detail_Grid::TF_Detail_Grid(QWidget* AOwner) : Form(AOwner)
{
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    const ScreenControls c = buildScreen(this, kDetailGrid);
    setUpWindow(this, {.name = "F_Detail_Grid", .cls = "TF_Detail_Grid", .caption = "Inserir o nome", .width = 450,
                       .height = 300, .keyPreview = true});
    c.into(B_OK, "B_OK");
    c.into(B_Cancela, "B_Cancela");
    bindHandlers(this, kEventos);
}

void TF_Detail_Grid::focaPrimeiro()
{
    // With FirstTabField null or disabled the focus stays where it is.
    if (FirstTabField && FirstTabField->isEnabled())
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_Detail_Grid::FormActivate(QObject*)
{
    // Cleared on activation so that an OK from an earlier showing does not stop FormClose from
    // cancelling.
    press_ok = false;
    if (!MainTable) {
        // Shown without one of its entries: nothing to edit.
        MessageDlg(QStringLiteral("Procedimento inválido de ativação do formulário."), MsgDlgType::Error, mbOK);
        Close();
        return;
    }
    if (operation == u'A') {
        MainTable->edit();
        focaPrimeiro();
    } else if (operation == u'N') {
        MainTable->insert();
        focaPrimeiro();
    } else if (operation == u'C') {
        // Each pass disables the first tab stop that is still enabled, so the next pass cannot
        // find it again. Three enabled fields take three passes, and the fourth finds none and
        // ends the loop.
        for (;;) {
            QWidget* next = nullptr;
            for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
                if (isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(this) && tabStop(w)) {
                    next = w;
                    break;
                }
            if (!next)
                break;
            ObjectField = next;
            ObjectFieldClass = controlClass(next).left(255);
            next->setEnabled(false);
        }
        // OK stays usable because in 'C' it only closes the window.
        B_OK->setEnabled(true);
    }
}

void TF_Detail_Grid::B_OKClick(QObject*)
{
    // A speed button takes no focus: the value still being typed reaches
    // the record before it is posted.
    setActiveControl(nullptr);
    // Set before Close(), whose FormClose would otherwise cancel.
    press_ok = true;
    if (operation == u'A') {
        MainTable->post();
        MainTable->refresh();
        Close();
    } else if (operation == u'C') {
        Close();
    } else if (operation == u'N') {
        // Serial entry: the window stays open with a fresh insert after each post, and Cancel
        // discards the last one.
        MainTable->post();
        MainTable->refresh();
        MainTable->insert();
        focaPrimeiro();
    }
}

void TF_Detail_Grid::B_CancelaClick(QObject*)
{
    if (MainTable)
        MainTable->cancel();
    Close();
}

void TF_Detail_Grid::NovoRegistro(db::DataSet* CurrentTable)
{
    // Mode and data set must be in place before ShowModal, because FormActivate reads both.
    operation = u'N';
    MainTable = CurrentTable;
    ShowModal();
}

void TF_Detail_Grid::AlteraRegistro(db::DataSet* CurrentTable)
{
    operation = u'A';
    MainTable = CurrentTable;
    ShowModal();
}

void TF_Detail_Grid::ConsultaRegistro(db::DataSet* CurrentTable)
{
    operation = u'C';
    MainTable = CurrentTable;
    ShowModal();
}

void TF_Detail_Grid::FormClose(QObject*, CloseAction&)
{
    if (!press_ok && MainTable)
        MainTable->cancel();
}

void TF_Detail_Grid::FormKeyPress(QObject*, QChar& Key)
{
    applyEnterRule(EnterRule::B, Key);
}
