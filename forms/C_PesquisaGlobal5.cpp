/*
 * Shows the rows of a caller's SQL in a modal window, lets the user narrow them by column,
 * comparison and letter case, and returns one column of the accepted row. Callers fill Parametros
 * first and then call Open, which wraps the text, adds the optional initial order and opens the
 * query before it shows the window. Each open passes through QueryAfterOpen, so the ROWID column
 * stays hidden after a search or a new order too. Open also stores the style in estilo_, which
 * FormShow reads to place the focus.
 */
#include "forms/C_PesquisaGlobal5.h"

#include "forms/C_Global_Form.h"
#include "platform/ui/application.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

#include <QScopeGuard>

using namespace skorv;
using namespace skorv::ui;

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

// Open and QueryAfterOpen share this test, so the column list and the grid leave out the same
// column whatever the case of its name.
bool ehRowid(const QString& nome)
{
    return nome.compare(QStringLiteral("ROWID"), Qt::CaseInsensitive) == 0;
}

// DefaultOperator counts in the order of ComboBox2's items, which differs from TF_PesquisaGlobal2:
// 1 is "Iniciado" here and "Contendo" there. B_Localiza starts disabled because the search box
// starts empty; Word_SearchChange takes over from then on.
constexpr Control kPesquisaGlobal5[] = {
    {.name = "B_OK", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&OK"},
    {.name = "B_Cancela", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Cancela"},
    {.name = "B_Tabela", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Tabela", .hidden = true},
    {.name = "ToolButton1", .cls = "TToolButton", .parent = "ToolBar1"},
    {.name = "B_Localiza", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Localizar",
     .hint = "Localiza um registro", .disabled = true},
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 60}, .layout = Layout::Grid},
    {.name = "Word_Search", .cls = "TEdit", .parent = "Panel1", .cell = {0, 2}, .stretch = 1, .popup = "PopupMenu2"},
    {.name = "ComboBox1", .cls = "TComboBox", .parent = "Panel1", .cell = {0, 0}},
    {.name = "ComboBox2",
     .cls = "TComboBox",
     .parent = "Panel1",
     .cell = {0, 1},
     .items = {{"Iniciado"}, {"Finalizado"}, {"Contendo"}, {"="}, {"<"}, {"<="}, {">"}, {">="}, {"<>"}}},
    {.name = "RadioMaiuscula", .cls = "TRadioButton", .parent = "Panel1", .caption = "&Maiúsculas", .cell = {0, 3},
     .checked = true},
    {.name = "RadioMinuscula", .cls = "TRadioButton", .parent = "Panel1", .caption = "Mi&núsculas", .cell = {0, 4}},
    {.name = "RadioIdentico", .cls = "TRadioButton", .parent = "Panel1", .caption = "&Idêntico", .cell = {0, 5}},
    {.name = "DBGrid1", .cls = "TDBGrid", .dock = Align::Client, .readOnly = true},
    {.name = "PopupMenu1", .cls = "TPopupMenu"},
    {.name = "Pesquisar1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Localizar", .shortcut = "F3"},
    {.name = "N1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "-"},
    {.name = "OK1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "OK", .shortcut = "Enter"},
    {.name = "Cancela1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "Cancela", .shortcut = "Escape"},
    {.name = "PopupMenu2", .cls = "TPopupMenu"},
    {.name = "Localizar1", .cls = "TMenuItem", .parent = "PopupMenu2", .caption = "Localizar", .shortcut = "Enter"},
};

using F = TF_PesquisaGlobal5;
const Handler<F> kEventos[] = {
    {nullptr, Event::Show, &F::FormShow},
    {"B_Localiza", Event::Click, &F::B_LocalizaClick},
    {"B_OK", Event::Click, &F::B_OKClick},
    {"B_Cancela", Event::Click, &F::B_CancelaClick},
    {"DBGrid1", Event::DblClick, &F::DBGrid1DblClick},
    {"DBGrid1", Event::TitleClick, &F::DBGrid1TitleClick},
    {"Word_Search", Event::Change, &F::Word_SearchChange},
    {"Pesquisar1", Event::Click, &F::Pesquisar1Click},
    {"OK1", Event::Click, &F::OK1Click},
    {"Cancela1", Event::Click, &F::Cancela1Click},
    {"Localizar1", Event::Click, &F::Localizar1Click},
};

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* AOwner) : Form(AOwner)
{
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->afterOpen = [this](db::DataSet& ds) { QueryAfterOpen(ds); };
    DataSource1 = new DataSource(QStringLiteral("DataSource1"), this, Query);
    const ScreenControls c = buildScreen(this, kPesquisaGlobal5, DataSource1);
    setUpWindow(this, {.name = "F_PesquisaGlobal5", .cls = "TF_PesquisaGlobal5", .caption = "Pesquisa ",
                       .width = 640, .height = 420, .popup = "PopupMenu1"});
    c.into(B_OK, "B_OK");
    c.into(B_Cancela, "B_Cancela");
    c.into(B_Tabela, "B_Tabela");
    c.into(B_Localiza, "B_Localiza");
    c.into(Panel1, "Panel1");
    c.into(Word_Search, "Word_Search");
    c.into(ComboBox1, "ComboBox1");
    c.into(ComboBox2, "ComboBox2");
    c.into(RadioMaiuscula, "RadioMaiuscula");
    c.into(RadioMinuscula, "RadioMinuscula");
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

TF_PesquisaGlobal5::~TF_PesquisaGlobal5()
{
    if (F_PesquisaGlobal5 == this)
        F_PesquisaGlobal5 = nullptr;
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField)
{
    // Runs on exceptions as well, so values given for one lookup cannot reach the next. The caller
    // must therefore fill Parametros before each Open.
    const auto fecha = qScopeGuard([this] {
        Query->close();
        Parametros.clear();
    });
    Query->close();
    QStringList linhas = forms::envolveSqlPesquisa(SQL, QStringLiteral("SELECT * FROM ("), QStringLiteral(") X"));
    // A blank OrderField adds no clause; NAME with spaces around it gives ORDER BY "NAME". In
    // standard SQL a quoted name is case-sensitive, so it has to be spelt as the result column is.
    if (!OrderField.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY \"") + OrderField.trimmed() + u'"';
    Query->setSql(linhas);
    Query->params().assignValues(Parametros);
    Query->open();
    estilo_ = Style;
    const bool busca = Style == pgWordSearch;
    B_Localiza->setVisible(busca);
    Panel1->setVisible(busca);
    Pesquisar1->setEnabled(busca);
    if (busca) {
        ComboBox1->clear();
        ComboBox1->addItems(Query->fieldNames());
        // The index is set while ROWID is still in the list, so DefaultField counts every column
        // of the query. With ROWID, CODE, NAME and DefaultField 2, CODE is selected and stays so
        // when ROWID goes.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
        // Counting down keeps the indexes still to be visited valid after a removal.
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (ehRowid(ComboBox1->itemText(i)))
                ComboBox1->removeItem(i);
    }
    if (ShowModal() != mrOk || !Query->active() || Query->isEmpty())
        return {};
    // Hiding a column does not renumber it: ResultField 1 is the ROWID when that comes first in
    // the SELECT.
    return Query->field(ResultField - 1).value();
}

QString TF_PesquisaGlobal5::Predicado(const QString& operador, const QString& valor)
{
    return forms::predicadoPesquisa(operador, valor, valorPredicado_);
}

void TF_PesquisaGlobal5::B_LocalizaClick(QObject*)
{
    {
        WaitCursor espera;
        // condicaoPesquisa builds the condition and leaves the value to compare in
        // valorPredicado_; the condition has to be in the text before its parameter can be bound.
        const QString condicao = forms::condicaoPesquisa(
            *Query, ComboBox1->currentText(), ComboBox2->currentText(), Word_Search->text(),
            forms::caixaEscolhida(RadioMinuscula, RadioIdentico), valorPredicado_);
        forms::trocaClausulaWhere(*Query, condicao);
        Query->paramByName(forms::ParametroPesquisa).setAsString(valorPredicado_);
        Query->open();
    }
    // This stands outside the block so the wait cursor is gone before the step that may accept a
    // single row found through B_OK.
    forms::concluiLocalizacao(*Query, B_OK);
}

void TF_PesquisaGlobal5::B_OKClick(QObject*)
{
    setModalResult(mrOk);
}

void TF_PesquisaGlobal5::B_CancelaClick(QObject*)
{
    setModalResult(mrCancel);
}

void TF_PesquisaGlobal5::FormShow(QObject*)
{
    if (estilo_ == pgWordSearch) {
        Word_Search->setFocus();
        // The word typed last time is still in the box, since Open does not clear it; selecting it
        // lets new typing replace it.
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::QueryAfterOpen(db::DataSet& DataSet)
{
    for (int i = 0; i < DataSet.fieldCount(); ++i)
        if (ehRowid(DataSet.field(i).fieldName()))
            DataSet.field(i).setVisible(false);
}

void TF_PesquisaGlobal5::DBGrid1DblClick(QObject*)
{
    B_OK->Click();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(GridColumn* Column)
{
    if (!Column)
        return;
    forms::trocaClausulaOrderBy(*Query, Column->FieldName);
    Query->open();
}

void TF_PesquisaGlobal5::Word_SearchChange(QObject*)
{
    // Spaces count as text here: the test is for an empty box, not a blank one.
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

void TF_PesquisaGlobal5::Pesquisar1Click(QObject*)
{
    B_Localiza->Click();
}

void TF_PesquisaGlobal5::OK1Click(QObject*)
{
    B_OK->Click();
}

void TF_PesquisaGlobal5::Cancela1Click(QObject*)
{
    B_Cancela->Click();
}

void TF_PesquisaGlobal5::Localizar1Click(QObject*)
{
    // Searches first, then puts the focus on the grid, where the rows found can be browsed with
    // the keys.
    B_Localiza->Click();
    DBGrid1->setFocus();
}
