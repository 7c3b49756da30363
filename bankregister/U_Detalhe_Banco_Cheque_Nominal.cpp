/*
 * Builds a small dialog whose two spin edits are bound to LINHA_NOMINAL and COLUNA_NOMINAL, by
 * handing a constant control table and the window's settings to the base's constroi.
 */
#include "bankregister/U_Detalhe_Banco_Cheque_Nominal.h"

#include "platform/ui/screenbuilder.h"

using namespace skorv::ui;

namespace {

// The two label and edit pairs stand side by side: the second starts at 112, which is 16 + 80 plus
// a gap of 16.
constexpr Control kControles[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Client},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Linha", .at = {16, 12, 80, 16}},
    {.name = "cxDBSpinEdit1", .cls = "TcxDBSpinEdit", .parent = "Panel1", .field = "LINHA_NOMINAL", .at = {16, 30, 80, 22}},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Coluna", .at = {112, 12, 80, 16}},
    {.name = "cxDBSpinEdit2", .cls = "TcxDBSpinEdit", .parent = "Panel1", .field = "COLUNA_NOMINAL", .at = {112, 30, 80, 22}},
};

} // namespace

TF_Detalhe_Banco_Cheque_Nominal::TF_Detalhe_Banco_Cheque_Nominal(QWidget* AOwner)
    : DetalheBancoCheque(AOwner)
{
    constroi(kControles, {.name = "F_Detalhe_Banco_Cheque_Nominal", .cls = "TF_Detalhe_Banco_Cheque_Nominal", .caption = "Detalhes do Nominal...",
                          .width = 220, .height = 120});
}
