/*
 * Builds the dialog for the line, the column and a descriptive text of the due date. The controls
 * come from a constant table that the constructor passes to the base's constroi, after telling the
 * base through its second argument to leave the focus alone.
 */
#include "bankregister/U_Detalhe_Banco_Cheque_Vencimento.h"

#include "platform/ui/screenbuilder.h"

using namespace skorv::ui;

namespace {

// The text edit starts at 16 and is 176 wide, so it ends at 192, level with the second spin edit
// (112 + 80).
constexpr Control kControles[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Client},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Linha", .at = {16, 12, 80, 16}},
    {.name = "cxDBSpinEdit1", .cls = "TcxDBSpinEdit", .parent = "Panel1", .field = "LINHA_VENCIMENTO", .at = {16, 30, 80, 22}},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Coluna", .at = {112, 12, 80, 16}},
    {.name = "cxDBSpinEdit2", .cls = "TcxDBSpinEdit", .parent = "Panel1", .field = "COLUNA_VENCIMENTO", .at = {112, 30, 80, 22}},
    {.name = "Label3", .cls = "TLabel", .parent = "Panel1", .caption = "Descrição", .at = {16, 60, 120, 16}},
    {.name = "cxDBTextEdit1", .cls = "TcxDBTextEdit", .parent = "Panel1", .field = "DESCRICAO_VENCIMENTO",
     .at = {16, 78, 176, 22}, .length = 30},
};

} // namespace

// The due-date dialog keeps the base's show: the focus is not moved.
TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento(QWidget* AOwner)
    : DetalheBancoCheque(AOwner, false)
{
    constroi(kControles, {.name = "F_Detalhe_Banco_Cheque_Vencimento", .cls = "TF_Detalhe_Banco_Cheque_Vencimento",
                          .caption = "Detalhes Vencimento", .width = 220, .height = 170});
}
