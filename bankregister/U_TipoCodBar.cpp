/*
 * Edits one barcode type and lists its layout fields in a grid grouped by kind. The constructor
 * takes the field query from the data object and builds the screen, FormCreate makes the separate
 * field editor, and FormShow opens the query. The three buttons share one handler, which tells
 * them apart by object name. Adding or changing a field first saves a type that is being edited,
 * and afterwards reopens the list and goes back to the row that was current.
 */
#include "bankregister/U_TipoCodBar.h"

#include "bankregister/DadosTipoCodBar.h"
#include "bankregister/U_Banco_Detalhe.h"
#include "bankregister/U_Config_Boleto.h"
#include "platform/db/query.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/gridview.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// The column with groupIndex 0 groups the rows by kind; these are the groups FormShow expands.
constexpr Column kCampos[] = {
    {.field = "DESCRICAO_TIPO", .caption = "Tipo", .groupIndex = 0},
    {.field = "ORDEM", .caption = "Ordem", .width = 50, .alignment = Qt::AlignRight},
    {.field = "NOME_CAMPO", .caption = "Campo", .width = 170},
    {.field = "DESCRICAO", .caption = "Descrição Campo", .width = 170},
    {.field = "POSICAO", .caption = "Posição", .width = 60, .alignment = Qt::AlignRight},
    {.field = "TAMANHO", .caption = "Tamanho", .width = 60, .alignment = Qt::AlignRight},
};

// The grid names its own source, DS_Config_Boleto, while the edits above it name none and work on
// the source passed to buildScreen.
constexpr Control kTipoCodBar[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 58}},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Código", .at = {8, 6, 60, 16}},
    {.name = "DBText1", .cls = "TDBText", .parent = "Panel1", .field = "ID_TIPO_CODBAR", .at = {8, 28, 60, 16}},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Descrição", .at = {76, 6, 100, 16}},
    {.name = "DBEdit1", .cls = "TDBEdit", .parent = "Panel1", .field = "DESCRICAO", .at = {76, 24, 340, 22}, .length = 60},
    {.name = "DBCheckBox1", .cls = "TDBCheckBox", .parent = "Panel1", .caption = "Padrão", .field = "CODIGO_BARRA_PADRAO",
     .at = {428, 26, 80, 20}, .items = {{.value = "1"}, {.value = "0"}}},
    {.name = "Panel2", .cls = "TPanel", .dock = Align::Right, .at = {.width = 96}},
    {.name = "bt_Adiciona", .cls = "TButton", .parent = "Panel2", .caption = "Adiciona", .at = {8, 8, 80, 25}},
    {.name = "bt_Modifica", .cls = "TButton", .parent = "Panel2", .caption = "Modifica", .at = {8, 38, 80, 25}},
    {.name = "bt_Exclui", .cls = "TButton", .parent = "Panel2", .caption = "Exclui", .at = {8, 68, 80, 25}},
    {.name = "cxGrid1", .cls = "TcxGrid", .source = "DS_Config_Boleto", .dock = Align::Client},
    {.name = "cxGrid1DBTableView1", .cls = "TcxGridDBTableView", .parent = "cxGrid1", .source = "DS_Config_Boleto",
     .gridColumns = kCampos},
};

using F = TF_TipoCodBar;
// The names here must match both the control table and the strings compared in
// ChamaCadastroConfigBoleto, so renaming a button means changing all three places.
const Handler<F> kEventos[] = {
    {"bt_Adiciona", Event::Click, &F::ChamaCadastroConfigBoleto},
    {"bt_Modifica", Event::Click, &F::ChamaCadastroConfigBoleto},
    {"bt_Exclui", Event::Click, &F::ChamaCadastroConfigBoleto},
};

} // namespace

TF_TipoCodBar::TF_TipoCodBar(TF_Banco_Detalhe* AOwner) : TF_DetailGrid2(AOwner)
{
    dados_ = std::make_unique<DadosTipoCodBar>(this, AOwner->Q_TipoCodBar);
    Q_Config_Boleto = dados_->Q_Config_Boleto;
    Upd_Config_Boleto = dados_->Upd_Config_Boleto;
    // Created before buildScreen, because the grid's controls refer to this source by name.
    DS_Config_Boleto = new DataSource(QStringLiteral("DS_Config_Boleto"), this, Q_Config_Boleto);
    const ScreenControls c = buildScreen(this, kTipoCodBar, AOwner->DS_TipoCodBar);
    setUpWindow(this, {.name = "F_TipoCodBar", .cls = "TF_TipoCodBar", .caption = "Tipo de CodBar", .width = 640,
                       .height = 400});
    c.into(DBEdit1, "DBEdit1");
    c.into(cxGrid1DBTableView1, "cxGrid1DBTableView1");
    bindHandlers(this, kEventos);
}

TF_TipoCodBar::~TF_TipoCodBar()
{
    // Null if FormCreate never ran, which delete accepts. The data object is still alive here,
    // since members are destroyed after this body.
    delete F_Config_Boleto;
}

void TF_TipoCodBar::FormCreate(QObject* Sender)
{
    TF_DetailGrid2::FormCreate(Sender);
    F_Config_Boleto = Form::create<TF_Config_Boleto>(this);
}

void TF_TipoCodBar::FormShow(QObject* Sender)
{
    // Set before the base's FormShow, so that the field is already in place when the base runs.
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    dados_->Abre();
    if (!Q_Config_Boleto->isEmpty())
        cxGrid1DBTableView1->FullExpand();
}

void TF_TipoCodBar::ChamaCadastroConfigBoleto(QObject* Sender)
{
    // A null sender gives an empty name, which matches neither Exclui nor Adiciona and so follows
    // the path of Modifica.
    const QString botao = Sender ? Sender->objectName() : QString();
    const bool editando = MainTable->state() == db::DataSet::State::Edit || MainTable->state() == db::DataSet::State::Insert;
    if (botao == QLatin1String("bt_Exclui")) {
        if (Q_Config_Boleto->isEmpty())
            return;
        F_Config_Boleto->ExcluiRegistro(Q_Config_Boleto);
        // Deleting a field also puts the type into edit mode; a type already being edited or
        // inserted stays as it is.
        if (MainTable->state() == db::DataSet::State::Browse)
            MainTable->edit();
        return;
    }
    // Saves the pending type before the field editor opens, so a type still being inserted is
    // stored before a field is added to it. The save can leave the table browsing, hence the state
    // test that follows.
    if (editando)
        Grava();
    if (MainTable->state() == db::DataSet::State::Browse)
        MainTable->edit();
    // The key is taken before the editor runs and the list is reopened, and is null on an empty
    // list. After Adiciona it therefore leads back to the earlier row, not to the new one.
    const QVariant campo = Q_Config_Boleto->isEmpty()
                               ? QVariant()
                               : Q_Config_Boleto->fieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).value();
    if (botao == QLatin1String("bt_Adiciona"))
        F_Config_Boleto->NovoRegistro(Q_Config_Boleto);
    else if (!Q_Config_Boleto->isEmpty())
        F_Config_Boleto->AlteraRegistro(Q_Config_Boleto);
    dados_->Abre();
    // Going back to the row is optional: an exception from locate is dropped and the handler ends
    // normally.
    try {
        Q_Config_Boleto->locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), campo);
    } catch (...) {
    }
}
