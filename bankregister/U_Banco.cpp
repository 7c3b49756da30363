/*
 * Shows the banks in a read-only grid and hands each change to the bank editor. The list owns the
 * bank query and its data source, and passes that same query to the editor to insert, alter or
 * delete, so both work on one current row. Construction builds the data and the grid, and
 * FormCreate then makes the editor from them. On the way out the editor goes before the data it
 * uses.
 */
#include "bankregister/U_Banco.h"

#include "bankregister/DadosBanco.h"
#include "bankregister/U_Banco_Detalhe.h"
#include "platform/db/query.h"
#include "platform/ui/datasource.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

QPointer<TF_Banco> F_Banco;

namespace {

constexpr Column kColunas[] = {
    {.field = "CODIGO_BANCO", .caption = "Código", .width = 60, .alignment = Qt::AlignRight},
    {.field = "NOME", .caption = "Nome", .width = 300},
    {.field = "HOME_PAGE", .caption = "Home Page", .width = 260},
};

constexpr Control kBanco[] = {
    {.name = "DBGrid1", .cls = "TDBGrid", .source = "DS_Banco", .dock = Align::Client, .gridColumns = kColunas,
     .readOnly = true, .popup = "PopupMenu1"},
};

using F = TF_Banco;
const Handler<F> kEventos[] = {
    {"B_Novo", Event::Click, &F::B_NovoClick},
    {"DBGrid1", Event::DblClick, &F::B_AlteraClick},
    {"DBGrid1", Event::TitleClick, &F::DBGrid1TitleClick},
};

} // namespace

TF_Banco::TF_Banco(QWidget* AOwner) : TF_EntryGrid2(AOwner), dados_(std::make_unique<DadosBanco>(this))
{
    // The pointer clears itself when the list is deleted, so a test of F_Banco tells whether the
    // list exists.
    F_Banco = this;
    Q_Banco = dados_->Q_Banco;
    UpdateSQL1 = dados_->UpdateSQL1;
    // Must exist before buildScreen, since the grid's entry in the table asks for it by the name
    // DS_Banco.
    DS_Banco = new DataSource(QStringLiteral("DS_Banco"), this, Q_Banco);
    const ScreenControls c = buildScreen(this, kBanco);
    setUpWindow(this, {.name = "F_Banco", .cls = "TF_Banco", .caption = "Banco", .width = 700, .height = 460});
    c.into(DBGrid1, "DBGrid1");
    B_Print->setEnabled(true);
    bindHandlers(this, kEventos);
}

TF_Banco::~TF_Banco()
{
    FormDestroy(this);
}

void TF_Banco::FormCreate(QObject* Sender)
{
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_Banco;
    // The editor's constructor reads Q_Banco and DS_Banco from the list, so it can only be made
    // once the list's own constructor has set them.
    F_Banco_Detalhe = Form::create<TF_Banco_Detalhe>(this);
}

void TF_Banco::FormDestroy(QObject*)
{
    // Called from the destructor body, so the editor is freed while dados_ and its queries still
    // exist. Clearing the pointer makes a second call harmless.
    delete F_Banco_Detalhe;
    F_Banco_Detalhe = nullptr;
}

void TF_Banco::B_NovoClick(QObject*)
{
    F_Banco_Detalhe->NovoRegistro(Q_Banco);
}

void TF_Banco::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid2::B_AlteraClick(Sender);
    F_Banco_Detalhe->AlteraRegistro(Q_Banco);
}

void TF_Banco::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    F_Banco_Detalhe->ExcluiRegistro(Q_Banco);
}

void TF_Banco::B_PrintClick(QObject* Sender)
{
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_Banco::DBGrid1TitleClick(GridColumn* Column)
{
    OnCliqueTitulo(Column);
}

void MostraCadastroBancos(QWidget* dono)
{
    std::unique_ptr<TF_Banco> lista(Form::create<TF_Banco>(dono));
    lista->ShowModal();
}
