/*
 * Builds a small dialog from a table of controls and reports through its modal result how it was
 * closed. The number typed stays in the public SpinEdit1 for the caller to read.
 */
#include "printing/U_Impressao_Cheque_Orvalis_Numero.h"

#include "platform/ui/screenbuilder.h"
#include "platform/ui/spinedit.h"

using namespace skorv::ui;

QPointer<TF_Impressao_Cheque_Orvalis_Numero> F_Impressao_Cheque_Orvalis_Numero;

namespace {

// Label1 and SpinEdit1 share grid row 0, and the nameless last entry puts a stretching row below
// them.
constexpr Control kNumero[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Client, .layout = Layout::Grid, .margin = 16},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Cópia", .cell = {0, 0}},
    {.name = "SpinEdit1", .cls = "TSpinEdit", .parent = "Panel1", .cell = {0, 1}, .stretch = 1},
    {.parent = "Panel1", .cell = {1, 0}, .rowStretch = 1},
};

} // namespace

TF_Impressao_Cheque_Orvalis_Numero::TF_Impressao_Cheque_Orvalis_Numero(QWidget* AOwner) : TFilter(AOwner)
{
    const ScreenControls c = buildScreen(this, kNumero);
    setUpWindow(this, {.name = "F_Impressao_Cheque_Orvalis_Numero", .cls = "TF_Impressao_Cheque_Orvalis_Numero",
                       .caption = "Informe o número da cópia cheque...", .width = 320, .height = 150});
    // Both pointers are unset until these calls, whose names must match those in kNumero.
    c.into(Label1, "Label1");
    c.into(SpinEdit1, "SpinEdit1");
    SpinEdit1->setValue(0);
}

void TF_Impressao_Cheque_Orvalis_Numero::B_OKClick(QObject*)
{
    setModalResult(mrOk);
}

void TF_Impressao_Cheque_Orvalis_Numero::B_CancelaClick(QObject*)
{
    setModalResult(mrCancel);
}
