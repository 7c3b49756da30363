/*
 * Runs a modal search over an SQL text the caller hands to Open and returns one value from the row
 * the user accepts. The constructor builds the window from a control table and ties events to
 * methods by name; Open then loads the query, fills the column list from it and waits in
 * ShowModal. Meanwhile the search button and the grid titles rewrite that same query and open it
 * again. OK and Cancel just set the modal result, so Open itself reads the answer, from the row
 * that is current at that moment.
 */
#include "forms/C_PesquisaGlobal2.h"

#include "forms/C_Global_Form.h"
#include "platform/ui/application.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

#include <QScopeGuard>

using namespace skorv;
using namespace skorv::ui;

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

namespace {

// The names here are the link to the rest of the class: into() and kEventos refer to controls by
// these strings, so a rename must be made in all three places. The order of ComboBox2's items is
// part of Open's contract: DefaultOperator 1 is "Contendo" and 4 is "=".
constexpr Control kPesquisaGlobal2[] = {
    {.name = "B_OK", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&OK"},
    {.name = "B_Cancela", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Cancela"},
    {.name = "B_Tabela", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Tabela", .hidden = true},
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 60}, .layout = Layout::Row,
     .popup = "PopupMenu2"},
    {.name = "B_Pesquisa", .cls = "TSpeedButton", .parent = "Panel1", .caption = "&Pesquisar"},
    {.name = "ComboBox1", .cls = "TComboBox", .parent = "Panel1"},
    {.name = "ComboBox2",
     .cls = "TComboBox",
     .parent = "Panel1",
     .items = {{"Contendo"}, {"Iniciado"}, {"Finalizado"}, {"="}, {"<"}, {"<="}, {">"}, {">="}, {"<>"}}},
    {.name = "Word_Search", .cls = "TEdit", .parent = "Panel1", .stretch = 1},
    {.name = "RadioMinuscula", .cls = "TRadioButton", .parent = "Panel1", .caption = "Mi&núsculas"},
    {.name = "RadioMaiuscula", .cls = "TRadioButton", .parent = "Panel1", .caption = "&Maiúsculas", .checked = true},
    {.name = "RadioIdentico", .cls = "TRadioButton", .parent = "Panel1", .caption = "&Idêntico"},
    {.name = "DBGrid1", .cls = "TDBGrid", .dock = Align::Client, .readOnly = true, .popup = "PopupMenu1"},
    {.name = "PopupMenu1", .cls = "TPopupMenu"},
    {.name = "Pesquisar1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Pesquisar", .shortcut = "F3"},
    {.name = "N1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "-"},
    {.name = "OK1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "OK", .shortcut = "Enter"},
    {.name = "Cancela1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "Cancela", .shortcut = "Escape"},
    {.name = "PopupMenu2", .cls = "TPopupMenu"},
    {.name = "Localizar1", .cls = "TMenuItem", .parent = "PopupMenu2", .caption = "&Localizar", .shortcut = "Enter"},
};

using F = TF_PesquisaGlobal2;
const Handler<F> kEventos[] = {
    {nullptr, Event::Show, &F::FormShow},
    {"B_Pesquisa", Event::Click, &F::B_PesquisaClick},
    {"B_OK", Event::Click, &F::B_OKClick},
    {"B_Cancela", Event::Click, &F::B_CancelaClick},
    {"DBGrid1", Event::DblClick, &F::DBGrid1DblClick},
    {"DBGrid1", Event::TitleClick, &F::DBGrid1TitleClick},
    {"Pesquisar1", Event::Click, &F::Pesquisar1Click},
    {"OK1", Event::Click, &F::OK1Click},
    {"Cancela1", Event::Click, &F::Cancela1Click},
    {"Localizar1", Event::Click, &F::Localizar1Click},
};

} // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* AOwner) : Form(AOwner)
{
    // The frame comes first because the table names ToolBar1 as a parent without creating it. The
    // member pointers have no initial value, so they must be filled before bindHandlers lets an
    // event reach a method.
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    DataSource1 = new DataSource(QStringLiteral("DataSource1"), this, Query);
    const ScreenControls c = buildScreen(this, kPesquisaGlobal2, DataSource1);
    setUpWindow(this, {.name = "F_PesquisaGlobal2", .cls = "TF_PesquisaGlobal2", .caption = "Pesquisa ",
                       .width = 620, .height = 420, .keyPreview = true, .popup = "PopupMenu1"});
    c.into(B_OK, "B_OK");
    c.into(B_Cancela, "B_Cancela");
    c.into(B_Tabela, "B_Tabela");
    c.into(Panel1, "Panel1");
    c.into(B_Pesquisa, "B_Pesquisa");
    c.into(ComboBox1, "ComboBox1");
    c.into(ComboBox2, "ComboBox2");
    c.into(Word_Search, "Word_Search");
    c.into(RadioMinuscula, "RadioMinuscula");
    c.into(RadioMaiuscula, "RadioMaiuscula");
    c.into(RadioIdentico, "RadioIdentico");
    c.into(DBGrid1, "DBGrid1");
    c.into(PopupMenu1, "PopupMenu1");
    c.into(Pesquisar1, "Pesquisar1");
    c.into(N1, "N1");
    c.into(OK1, "OK1");
    c.into(Cancela1, "Cancela1");
    c.into(PopupMenu2, "PopupMenu2");
    c.into(Localizar1, "Localizar1");
    bindHandlers(this, kEventos);
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2()
{
    if (F_PesquisaGlobal2 == this)
        F_PesquisaGlobal2 = nullptr;
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    return Open(SQL, ResultField, DefaultField, DefaultOperator, Style, {});
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QVariantHash& Parametros)
{
    // Closes the query on every way out from here, exceptions included. The value in the return
    // statement is taken before the guard runs, so it is still read from an open query.
    const auto fecha = qScopeGuard([this] { Query->close(); });
    Query->close();
    // The caller's SELECT becomes a subquery named X, so a search condition can use its result
    // columns, computed ones and aliases included.
    Query->setSql(forms::envolveSqlPesquisa(SQL, QStringLiteral("SELECT * FROM ("), QStringLiteral(") X")));
    for (auto it = Parametros.begin(); it != Parametros.end(); ++it)
        Query->paramByName(it.key()).setValue(it.value());
    Query->open();
    const bool busca = Style == pgWordSearch;
    B_Pesquisa->setVisible(busca);
    Panel1->setVisible(busca);
    Pesquisar1->setEnabled(busca);
    if (busca) {
        // Column names are taken from the query once it is open. Positions from 1 become indexes
        // from 0: DefaultField 2 selects index 1, the second column.
        ComboBox1->clear();
        ComboBox1->addItems(Query->fieldNames());
        ComboBox1->setCurrentIndex(DefaultField - 1);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    // A search inside the dialog may have left the query closed or without rows, so OK alone does
    // not guarantee a row to read.
    if (ShowModal() != mrOk || !Query->active() || Query->isEmpty())
        return {};
    return Query->field(ResultField - 1).value();
}

QString TF_PesquisaGlobal2::Predicado(const QString& operador, const QString& valor)
{
    return forms::predicadoPesquisa(operador, valor, valorPredicado_);
}

void TF_PesquisaGlobal2::B_PesquisaClick(QObject*)
{
    WaitCursor espera;
    // condicaoPesquisa fills valorPredicado_, and the condition refers to the value by parameter,
    // so the WHERE must be in the text before the value can be bound. Just two radio buttons are
    // passed: with neither checked, upper case is the choice left.
    forms::trocaClausulaWhere(*Query, forms::condicaoPesquisa(*Query, ComboBox1->currentText(), ComboBox2->currentText(),
                                                              Word_Search->text(),
                                                              forms::caixaEscolhida(RadioMinuscula, RadioIdentico),
                                                              valorPredicado_));
    Query->paramByName(forms::ParametroPesquisa).setAsString(valorPredicado_);
    Query->open();
}

void TF_PesquisaGlobal2::B_OKClick(QObject*)
{
    setModalResult(mrOk);
}

void TF_PesquisaGlobal2::B_CancelaClick(QObject*)
{
    setModalResult(mrCancel);
}

void TF_PesquisaGlobal2::FormShow(QObject*)
{
    // isVisibleTo asks whether the box would show once the form does, so it follows the Panel1
    // visibility that Open set.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
        Word_Search->setFocus();
    else
        DBGrid1->setFocus();
}

void TF_PesquisaGlobal2::DBGrid1DblClick(QObject*)
{
    B_OK->Click();
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(GridColumn* Column)
{
    if (!Column)
        return;
    forms::trocaClausulaOrderBy(*Query, Column->FieldName);
    Query->open();
}

void TF_PesquisaGlobal2::Pesquisar1Click(QObject*)
{
    B_Pesquisa->Click();
}

void TF_PesquisaGlobal2::OK1Click(QObject*)
{
    B_OK->Click();
}

void TF_PesquisaGlobal2::Cancela1Click(QObject*)
{
    B_Cancela->Click();
}

void TF_PesquisaGlobal2::Localizar1Click(QObject*)
{
    B_Pesquisa->Click();
    // The focus moves to the rows found, so the user can go on with the arrow keys.
    DBGrid1->setFocus();
}
