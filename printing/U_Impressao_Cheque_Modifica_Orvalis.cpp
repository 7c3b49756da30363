/*
 * Builds the dialog that edits the payee of the row where the given data source stands. A constant
 * table describes the controls, buildScreen creates them bound to that source, and the constructor
 * then copies the pointers into the members by name.
 */
#include "printing/U_Impressao_Cheque_Modifica_Orvalis.h"

#include "platform/ui/datacontrols.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv::ui;

namespace {

// DBEdit1 and DBEdit2 are disabled, which leaves NOMINAL as the one field to type in. The last
// entry has no name or class: it is an empty row that takes the spare height.
constexpr Control kModifica[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Client, .layout = Layout::Grid, .margin = 16},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Nº", .cell = {0, 0}},
    {.name = "DBEdit1", .cls = "TDBEdit", .parent = "Panel1", .field = "DOCUMENTO", .cell = {0, 1}, .disabled = true},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Valor", .cell = {1, 0}},
    {.name = "DBEdit2", .cls = "TDBEdit", .parent = "Panel1", .field = "VALOR", .cell = {1, 1}, .disabled = true},
    {.name = "Label3", .cls = "TLabel", .parent = "Panel1", .caption = "Nominal", .cell = {2, 0}},
    {.name = "DBEdit3", .cls = "TDBEdit", .parent = "Panel1", .field = "NOMINAL", .cell = {2, 1}, .stretch = 1,
     .length = 40},
    {.parent = "Panel1", .cell = {3, 0}, .rowStretch = 1},
};

} // namespace

TF_Impressao_Cheque_Modifica_Orvalis::TF_Impressao_Cheque_Modifica_Orvalis(QWidget* AOwner,
                                                                           DataSource* DS_Work_Cheque)
    : TF_Detail_Grid(AOwner)
{
    const ScreenControls c = buildScreen(this, kModifica, DS_Work_Cheque);
    setUpWindow(this, {.name = "F_Impressao_Cheque_Modifica_Orvalis", .cls = "TF_Impressao_Cheque_Modifica_Orvalis",
                       .caption = "Modificar Cheque", .width = 480, .height = 200});
    c.into(Label1, "Label1");
    c.into(Label2, "Label2");
    c.into(Label3, "Label3");
    c.into(DBEdit1, "DBEdit1");
    c.into(DBEdit2, "DBEdit2");
    c.into(DBEdit3, "DBEdit3");
    // Must follow the into calls, since DBEdit3 has no value before them. It is the one enabled
    // field.
    FirstTabField = DBEdit3;
}
