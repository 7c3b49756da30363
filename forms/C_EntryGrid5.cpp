/*
 * Runs a browse list that owns its query and works with cached updates. The constructor creates
 * the query, its data source and an in-memory table of filter criteria, and hooks the query so
 * that opening, posting and deleting refresh the buttons. FormShow reads the permissions before it
 * opens the query, since the hook depends on them. Filter criteria travel from the memory table
 * into the dialog and back again when the filter is accepted. Title clicks pass the column's query
 * to OrdenaConsultaPorCampo.
 */
#include "forms/C_EntryGrid5.h"

#include "forms/C_DetailGrid5.h"
#include "forms/C_Global_Form.h"
#include "forms/dialogs.h"
#include "forms/recordeditor.h"
#include "frame/U_SKORV.h"
#include "platform/ui/application.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace skorv::forms {

// Builds the criteria table once. While it is active the call returns at once and the rows
// survive, which lets both FormShow and B_FiltroClick call it freely. After FormClose has closed
// the table, the next call builds it again.
void CriaTabelaCriterios(db::MemDataSet& tabela, db::UpdateSql& atualizacao)
{
    if (tabela.active())
        return;
    // Without this, building the table a second time would add the five fields to the earlier
    // definitions.
    tabela.clearFieldDefs();
    tabela.addFieldDef(QStringLiteral("CONECTOR"), db::FieldType::String, 2);
    tabela.addFieldDef(QStringLiteral("CAMPO"), db::FieldType::String, 30);
    tabela.addFieldDef(QStringLiteral("OPERADOR"), db::FieldType::String, 15);
    tabela.addFieldDef(QStringLiteral("VALOR1"), db::FieldType::String, 40);
    tabela.addFieldDef(QStringLiteral("VALOR2"), db::FieldType::String, 40);
    // Each statement is only an SQL comment: the table accepts changes, inserts and deletes, but
    // nothing would be written to a database.
    atualizacao.modifySql = {QStringLiteral("/* inserido para permitir alterar */")};
    atualizacao.insertSql = {QStringLiteral("/* inserido para permitir inserir */")};
    atualizacao.deleteSql = {QStringLiteral("/* inserido para permitir excluir */")};
    tabela.setCachedUpdates(true);
    // Passed by address, so the update object must stay alive while the table uses it.
    tabela.setUpdateObject(&atualizacao);
    tabela.createDataSet();
}

// Makes `destino` a copy of `origem`. The target is emptied first, so a source that is not active
// leaves it empty, and the two must be different tables or the rows would be lost before they are
// read.
void CopiaCriterios(db::DataSet& origem, db::DataSet& destino)
{
    while (!destino.isEmpty())
        destino.deleteRecord();
    if (!origem.active())
        return;
    forEachRecord(&origem, [&] {
        destino.append();
        // Copied by position up to the shorter field count, so both tables need their columns in
        // the same order.
        for (int i = 0; i < origem.fieldCount() && i < destino.fieldCount(); ++i)
            destino.field(i).setValue(origem.field(i).value());
        destino.post();
    });
}

} // namespace skorv::forms

namespace {

// The names here are the keys for the constructor's lookups and for kEventos. B_Pesquisa_Principal
// starts hidden.
constexpr Control kEntryGrid5[] = {
    {.name = "B_Novo", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Novo",
     .hint = "Cria um novo registro", .glyphAbove = true},
    {.name = "B_Altera", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Altera", .glyphAbove = true},
    {.name = "B_Exclui", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Exclui", .glyphAbove = true},
    {.name = "ToolButton1", .cls = "TToolButton", .parent = "ToolBar1"},
    {.name = "B_Localiza", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Localiza",
     .hint = "Localiza um registro", .glyphAbove = true},
    {.name = "B_Pesquisa_Principal", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Pesquisa",
     .hint = "Localiza um registro", .hidden = true, .glyphAbove = true},
    {.name = "B_Filtro", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Filtro", .glyphAbove = true},
    {.name = "B_Print", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Imprime", .glyphAbove = true},
    {.name = "ToolButton2", .cls = "TToolButton", .parent = "ToolBar1"},
    {.name = "B_Sair", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Sair", .hint = "Fechar a janela",
     .glyphAbove = true},
    {.name = "PopupMenu1", .cls = "TPopupMenu"},
    {.name = "Novo1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Novo", .shortcut = "Insert"},
    {.name = "Altera1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Altera", .shortcut = "Alt+Enter"},
    {.name = "Exclui1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Exclui", .shortcut = "Ctrl+Delete"},
    {.name = "N1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "-"},
    {.name = "Filtro1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Filtro", .shortcut = "Ctrl+F"},
    {.name = "Imprime1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Imprime", .shortcut = "Ctrl+P"},
    {.name = "N2", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "-"},
    {.name = "Sair1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Sair", .shortcut = "Alt+F4"},
};

using F = TF_EntryGrid5;
// B_Novo and B_Pesquisa_Principal have no entry, so this table gives them no action. The others
// point at this class's methods, and where those are virtual a descendant's override is the one
// that runs.
const Handler<F> kEventos[] = {
    {nullptr, Event::Close, &F::FormClose},
    {nullptr, Event::Create, &F::FormCreate},
    {nullptr, Event::KeyPress, &F::FormKeyPress},
    {nullptr, Event::Show, &F::FormShow},
    {"B_Altera", Event::Click, &F::B_AlteraClick},
    {"B_Exclui", Event::Click, &F::B_ExcluiClick},
    {"B_Localiza", Event::Click, &F::B_LocalizaClick},
    {"B_Filtro", Event::Click, &F::B_FiltroClick},
    {"B_Print", Event::Click, &F::B_PrintClick},
    {"B_Sair", Event::Click, &F::B_SairClick},
    {"Novo1", Event::Click, &F::Novo1Click},
    {"Altera1", Event::Click, &F::Altera1Click},
    {"Exclui1", Event::Click, &F::Exclui1Click},
    {"Filtro1", Event::Click, &F::Filtro1Click},
    {"Imprime1", Event::Click, &F::Imprime1Click},
    {"Sair1", Event::Click, &F::Sair1Click},
};

} // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget* AOwner) : Form(AOwner)
{
    // ToolBar1 must exist before buildScreen, whose rows name it as their parent.
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    const ScreenControls c = buildScreen(this, kEntryGrid5);
    setUpWindow(this, {.name = "F_EntryGrid5", .cls = "TF_EntryGrid5", .caption = "EntryGrid5", .width = 760,
                       .height = 480, .popup = "PopupMenu1"});
    c.into(B_Novo, "B_Novo");
    c.into(B_Altera, "B_Altera");
    c.into(B_Exclui, "B_Exclui");
    c.into(B_Localiza, "B_Localiza");
    c.into(B_Pesquisa_Principal, "B_Pesquisa_Principal");
    c.into(B_Filtro, "B_Filtro");
    c.into(B_Print, "B_Print");
    c.into(B_Sair, "B_Sair");
    c.into(PopupMenu1, "PopupMenu1");
    c.into(Novo1, "Novo1");
    c.into(Altera1, "Altera1");
    c.into(Exclui1, "Exclui1");
    c.into(N1, "N1");
    c.into(Filtro1, "Filtro1");
    c.into(Imprime1, "Imprime1");
    c.into(N2, "N2");
    c.into(Sair1, "Sair1");

    // The form is the parent, so the query lives until the base class destroys its children, which
    // is after this class's destructor body.
    MainTable = new db::Query(this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    MainTable->setCachedUpdates(true);
    MainTable->setUpdateObject(&UPD_MainTable);
    // The three hooks capture this form and all end in Ativa_Desativa_Botoes. The destructor has
    // to clear them again.
    MainTable->afterOpen = [this](db::DataSet& d) { MainTableAfterOpen(d); };
    MainTable->afterPost = [this](db::DataSet& d) { MainTableAfterPost(d); };
    MainTable->afterDelete = [this](db::DataSet& d) { MainTableAfterDelete(d); };
    DS_MainTable = new DataSource(QStringLiteral("DS_MainTable"), this, MainTable);
    Q_Criterio_Filtro2 = new db::MemDataSet(this);
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));

    siLang_F_EntryGrid5 =
        new i18n::SiLang(QStringLiteral("siLang_F_EntryGrid5"), QStringLiteral("TF_EntryGrid5"), this);
    // Applied after the screen is built, when the controls with captions exist.
    siLang_F_EntryGrid5->apply();
    bindHandlers(this, kEventos);
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    FormDestroy(this);
    // The query outlives this body as a child of the form. Clearing the hooks keeps it from
    // calling back into a form whose members are already destroyed.
    MainTable->afterOpen = nullptr;
    MainTable->afterPost = nullptr;
    MainTable->afterDelete = nullptr;
}

// Sets buttons and menu items from the permissions and the state of the list. It runs after each
// open, post and delete of the query and once more from FormShow.
void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    auto ajusta = [](SpeedButton* b, bool on) {
        // A hidden button is left as it is, and its menu item below then copies that unchanged
        // state.
        if (!b->isHidden())
            b->setEnabled(on);
    };
    ajusta(B_Novo, !NO_Insert);
    // The active() test comes first, so a closed query is never asked for rows. An open list
    // without rows leaves only New available; with one row and NO_Delete set, change and print are
    // enabled but delete is not. NO_Update plays no part here.
    const bool corrente = MainTable->active() && !MainTable->isEmpty();
    ajusta(B_Altera, corrente);
    ajusta(B_Print, corrente);
    ajusta(B_Exclui, corrente && !NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_SairClick(QObject*)
{
    Close();
}

void TF_EntryGrid5::B_PrintClick(QObject*)
{
    forms::PedidoListagem pedido;
    // The plain grid comes first, then cxGridTV, then cxGridBandTV; with none set the click ends
    // here.
    if (Grid)
        pedido.grid = Grid;
    else if (cxGridTV || cxGridBandTV)
        pedido.view = cxGridTV ? cxGridTV : cxGridBandTV;
    else
        return;
    // Set for a plain grid as well as for a view.
    pedido.listagem5 = true;
    pedido.titulo = siLang_F_EntryGrid5->text(QStringLiteral("IDS_0")) + windowTitle();
    forms::executaListagem(pedido);
}

void TF_EntryGrid5::FormCreate(QObject*)
{
    EstadoFormulariosBiblioteca().formularioCriado2 = true;
}

void TF_EntryGrid5::Novo1Click(QObject*)
{
    // The menu items click their button, so both ways share one handler.
    B_Novo->Click();
}

void TF_EntryGrid5::Altera1Click(QObject*)
{
    B_Altera->Click();
}

void TF_EntryGrid5::Exclui1Click(QObject*)
{
    B_Exclui->Click();
}

void TF_EntryGrid5::Filtro1Click(QObject*)
{
    B_Filtro->Click();
}

void TF_EntryGrid5::Imprime1Click(QObject*)
{
    B_Print->Click();
}

void TF_EntryGrid5::Sair1Click(QObject*)
{
    B_Sair->Click();
}

void TF_EntryGrid5::B_FiltroClick(QObject*)
{
    std::unique_ptr<forms::FiltroGlobal2Dialog> F_FiltroGlobal2 = forms::criaFiltroGlobal2(this);
    // Makes sure the table is there before it is read; when it is already active this changes
    // nothing.
    forms::CriaTabelaCriterios(*Q_Criterio_Filtro2, Upd_Criterio);
    // The dialog works on its own copy of the criteria. Only when Filtro returns true are its rows
    // copied back, so a dialog left without filtering keeps the earlier criteria for the next
    // time.
    forms::CopiaCriterios(*Q_Criterio_Filtro2, F_FiltroGlobal2->criterios());
    if (F_FiltroGlobal2->Filtro(*MainTable))
        forms::CopiaCriterios(F_FiltroGlobal2->criterios(), *Q_Criterio_Filtro2);
}

void TF_EntryGrid5::FormShow(QObject*)
{
    // Set before LePermissoes, which is given no form as an argument.
    EstadoFormulariosBiblioteca().formularioAtual = objectName();
    forms::CriaTabelaCriterios(*Q_Criterio_Filtro2, Upd_Criterio);
    ProcessMessages();
    const forms::Permissoes p = forms::LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    // The permission flags must be filled by now, because opening fires the hook that reads them.
    MainTable->open();
    // Covers the case of a query that was already open, where no open event would set the buttons.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormDestroy(QObject*)
{
    MainTable->close();
}

// Empty here but already bound, so a descendant only has to override it.
void TF_EntryGrid5::B_AlteraClick(QObject*) {}

void TF_EntryGrid5::B_ExcluiClick(QObject*) {}

void TF_EntryGrid5::CliqueTitulo(GridColumn* Column)
{
    WaitCursor espera;
    db::Field* f = Column ? Column->Field() : nullptr;
    auto* consulta = f ? qobject_cast<db::Query*>(f->dataSet()) : nullptr;
    // No direction is passed, so the order is ascending and a second click on the same title does
    // not reverse it.
    if (consulta)
        forms::OrdenaConsultaPorCampo(*consulta, f->fieldName());
}

void TF_EntryGrid5::CliqueTituloCxGrid(CxGridTableView* pGrid, ViewColumn*)
{
    WaitCursor espera;
    if (!pGrid)
        return;
    // The column comes from the view's focus, not from the second parameter, which is ignored.
    // Without a focused column nothing is sorted.
    ViewColumn* coluna = pGrid->focusedColumn();
    if (!coluna)
        return;
    // The view of the same name on this form gives the query.
    auto* view = findChild<CxGridTableView*>(pGrid->objectName());
    // A view with no namesake on this form, or one whose data set is not a Query, ends the call
    // without sorting.
    auto* consulta = view ? qobject_cast<db::Query*>(view->dataSet()) : nullptr;
    if (!consulta)
        return;
    // A column now sorted ascending gives DESC; one sorted descending, or not sorted at all, gives
    // ASC. The state is only read here, not set.
    const QString direcao =
        coluna->Sorted && coluna->SortOrder == Qt::AscendingOrder ? QStringLiteral("DESC") : QStringLiteral("ASC");
    forms::OrdenaConsultaPorCampo(*consulta, coluna->FieldName, direcao);
}

void TF_EntryGrid5::MainTableAfterDelete(db::DataSet&)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost(db::DataSet&)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterOpen(db::DataSet&)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(QObject*, CloseAction&)
{
    // Ends the life of the kept criteria table; the next FormShow finds it inactive and creates it
    // anew.
    Q_Criterio_Filtro2->close();
}

void TF_EntryGrid5::FormKeyPress(QObject*, QChar& Key)
{
    applyEnterRule(EnterRule::A, Key);
}

void TF_EntryGrid5::B_LocalizaClick(QObject*)
{
    // Does no search of its own. Taking the focus away makes the control being edited hand over
    // its value first.
    setActiveControl(nullptr);
}
