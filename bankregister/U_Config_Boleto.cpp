/*
 * Edits one field definition of a barcode layout through controls bound to the owner's
 * DS_Config_Boleto. The field name is the only input with logic of its own: it can be typed or
 * picked from a list, and it is checked when the user leaves its edit. Both the list and the check
 * come from DadosTipoCodBar. A valid name also serves as the default description of a new row.
 */
#include "bankregister/U_Config_Boleto.h"

#include "bankregister/DadosTipoCodBar.h"
#include "bankregister/U_TipoCodBar.h"
#include "forms/C_PesquisaGlobal.h"
#include "platform/db/query.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// TIPO is stored as 0 for the barcode and 1 for the typeable line. The name edit comes first in
// tab order, ahead of the order number drawn to its left.
constexpr Control kConfigBoleto[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Client},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Ordem", .at = {12, 8, 60, 16}},
    {.name = "DBEdit1", .cls = "TDBEdit", .parent = "Panel1", .field = "ORDEM", .at = {12, 26, 60, 22}, .tabOrder = 1},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Campo", .at = {80, 8, 100, 16}},
    {.name = "DBEdit2", .cls = "TDBEdit", .parent = "Panel1", .field = "NOME_CAMPO", .at = {80, 26, 220, 22},
     .length = 30, .tabOrder = 0},
    {.name = "B_Campo", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {302, 26, 22, 22},
     .hint = "Localiza o campo"},
    {.name = "Label3", .cls = "TLabel", .parent = "Panel1", .caption = "Descrição", .at = {12, 56, 100, 16}},
    {.name = "DBEdit3", .cls = "TDBEdit", .parent = "Panel1", .field = "DESCRICAO", .at = {12, 74, 312, 22},
     .length = 60, .tabOrder = 2},
    {.name = "Label4", .cls = "TLabel", .parent = "Panel1", .caption = "Posição", .at = {12, 104, 60, 16}},
    {.name = "DBEdit4", .cls = "TDBEdit", .parent = "Panel1", .field = "POSICAO", .at = {12, 122, 60, 22}, .tabOrder = 3},
    {.name = "Label5", .cls = "TLabel", .parent = "Panel1", .caption = "Tamanho", .at = {80, 104, 60, 16}},
    {.name = "DBEdit5", .cls = "TDBEdit", .parent = "Panel1", .field = "TAMANHO", .at = {80, 122, 60, 22}, .tabOrder = 4},
    {.name = "DBRadioGroup1", .cls = "TDBRadioGroup", .parent = "Panel1", .caption = " Tipo ", .field = "TIPO",
     .at = {12, 152, 312, 44}, .items = {{"Código Barra", "0"}, {"Linha Digitável", "1"}}, .columns = 2, .tabOrder = 5},
};

using F = TF_Config_Boleto;
const Handler<F> kEventos[] = {
    {"DBEdit2", Event::Exit, &F::DBEdit2Exit},
    {"DBEdit2", Event::KeyDown, &F::DBEdit2KeyDown},
    {"B_Campo", Event::Click, &F::B_CampoClick},
};

} // namespace

TF_Config_Boleto::TF_Config_Boleto(TF_TipoCodBar* AOwner) : TF_DetailGrid2(AOwner)
{
    // Binds the controls to the owner's data source, which must exist before this dialog is
    // constructed. DBEdit2 is the only control kept as a member, because the code reads its text
    // and gives it the first focus.
    const ScreenControls c = buildScreen(this, kConfigBoleto, AOwner->DS_Config_Boleto);
    setUpWindow(this, {.name = "F_Config_Boleto", .cls = "TF_Config_Boleto", .caption = "Detalhes Pagamento Eletrônico",
                       .width = 350, .height = 260});
    c.into(DBEdit2, "DBEdit2");
    bindHandlers(this, kEventos);
}

void TF_Config_Boleto::FormCreate(QObject* Sender)
{
    TF_DetailGrid2::FormCreate(Sender);
    FirstTabField = DBEdit2;
}

// An empty name passes without a message, so the user can leave a blank edit.
void TF_Config_Boleto::DBEdit2Exit(QObject*)
{
    const QString nome = DBEdit2->text();
    if (nome.isEmpty() || !MainTable)
        return;
    if (!DadosTipoCodBar::NomeCampoValido(nome)) {
        // Said, but the focus moves on: the save refuses the name.
        MessageDlg(QStringLiteral("Nome de Campo Inválido!"), MsgDlgType::Error, mbOK);
        return;
    }
    db::Field& descricao = MainTable->fieldByName(QStringLiteral("DESCRICAO"));
    // Only a new row with no description takes the name as its default. If the user then changes
    // the name, the description is no longer null and keeps the first value. The name edit allows
    // 30 characters and the description 60, so the copy fits.
    if (MainTable->state() == db::DataSet::State::Insert && descricao.isNull())
        descricao.setAsString(nome);
}

void TF_Config_Boleto::DBEdit2KeyDown(QObject*, int& Key, ShiftState)
{
    if (Key == VK_F3)
        B_CampoClick(nullptr);
}

void TF_Config_Boleto::B_CampoClick(QObject*)
{
    const QVariant nome = PesquisaGlobal(DadosTipoCodBar::SqlNomesDeCampo(), 1, false);
    // Cancelling the search returns null and leaves the current name in place.
    if (nome.isNull() || !MainTable)
        return;
    // The row has to be in edit or insert before the field is written; an insert in progress is
    // kept as it is.
    if (MainTable->state() == db::DataSet::State::Browse)
        MainTable->edit();
    // Only the name is written here. The check and the default description wait until DBEdit2 is
    // left.
    MainTable->fieldByName(QStringLiteral("NOME_CAMPO")).setValue(nome);
}
