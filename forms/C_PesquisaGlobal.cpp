/*
 * Shows the rows of a caller's SQL in a modal grid and returns one field of the row the user
 * accepts. PesquisaGlobal loads the statement and options into the shared form and calls Open;
 * FormShow then binds the search pattern if one is wanted and runs the query. Accepting copies the
 * current row into Results before the query is closed. AlternaOrdemGrid stands apart: it works on
 * any grid fed by a Query and rewrites the statement's ordering when a title is clicked.
 */
#include "forms/C_PesquisaGlobal.h"

#include "forms/C_Global_Form.h"
#include "forms/C_PesquisaGlobalBusca.h"
#include "platform/core/errors.h"
#include "platform/db/sqltext.h"
#include "platform/ui/application.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"
#include "platform/ui/messages.h"

#include <QScopeGuard>

using namespace skorv;
using namespace skorv::ui;

// PesquisaGlobal works on this one form, so it must be set before that function is called.
TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

// Enter is a shortcut in both menus. PopupMenu2 belongs to Panel1 and starts a search; PopupMenu1
// belongs to the grid and accepts the row.
constexpr Control kPesquisaGlobal[] = {
    {.name = "B_OK", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&OK"},
    {.name = "B_Cancela", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Cancela"},
    {.name = "B_Tabela", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Tabela", .hidden = true},
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 56}, .layout = Layout::Grid,
     .popup = "PopupMenu2"},
    {.name = "B_Pesquisa", .cls = "TSpeedButton", .parent = "Panel1", .caption = "&Pesquisar", .cell = {0, 0}},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Modo de Pesquisa:", .cell = {0, 2}},
    {.name = "Word_Search", .cls = "TEdit", .parent = "Panel1", .caption = "%", .cell = {0, 1}, .stretch = 1},
    {.name = "RadioButton1", .cls = "TRadioButton", .parent = "Panel1", .caption = "Conteúdo", .cell = {0, 3},
     .hint = "Considera o conteúdo do campo para executar a pesquisa", .checked = true},
    {.name = "RadioButton2", .cls = "TRadioButton", .parent = "Panel1", .caption = "Iniciado por", .cell = {0, 4},
     .hint = "Considera o início do campo para executar a pesquisa"},
    {.name = "RadioButton3", .cls = "TRadioButton", .parent = "Panel1", .caption = "Finalizado por",
     .cell = {0, 5}, .hint = "Considera o final do campo para executar a pesquisa"},
    {.name = "DBGrid1", .cls = "TDBGrid", .dock = Align::Client, .readOnly = true, .popup = "PopupMenu1"},
    {.name = "PopupMenu1", .cls = "TPopupMenu"},
    {.name = "Pesquisar1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Pesquisar", .shortcut = "F3"},
    {.name = "N1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "-"},
    {.name = "OK1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "OK", .shortcut = "Enter"},
    {.name = "Cancela1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "Cancela", .shortcut = "Escape"},
    {.name = "PopupMenu2", .cls = "TPopupMenu"},
    {.name = "Pesquisar2", .cls = "TMenuItem", .parent = "PopupMenu2", .caption = "&Localizar", .shortcut = "Enter"},
};

using F = TF_PesquisaGlobal;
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
    {"Pesquisar2", Event::Click, &F::Pesquisar2Click},
};

} // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* AOwner) : Form(AOwner)
{
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    // The query and its data source must exist before the screen is built, because the grid is
    // connected to them there.
    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    DataSource1 = new DataSource(QStringLiteral("DataSource1"), this, Query);
    const ScreenControls c = buildScreen(this, kPesquisaGlobal, DataSource1);
    // The menu also serves the keys of the form as a whole, so Escape
    // cancels from the search box too.
    setUpWindow(this, {.name = "F_PesquisaGlobal", .cls = "TF_PesquisaGlobal", .caption = "Pesquisa ",
                       .width = 640, .height = 400, .popup = "PopupMenu1"});
    c.into(B_OK, "B_OK");
    c.into(B_Cancela, "B_Cancela");
    c.into(B_Tabela, "B_Tabela");
    c.into(Panel1, "Panel1");
    c.into(B_Pesquisa, "B_Pesquisa");
    c.into(Label1, "Label1");
    c.into(Word_Search, "Word_Search");
    c.into(RadioButton1, "RadioButton1");
    c.into(RadioButton2, "RadioButton2");
    c.into(RadioButton3, "RadioButton3");
    c.into(DBGrid1, "DBGrid1");
    c.into(PopupMenu1, "PopupMenu1");
    c.into(Pesquisar1, "Pesquisar1");
    c.into(N1, "N1");
    c.into(OK1, "OK1");
    c.into(Cancela1, "Cancela1");
    c.into(PopupMenu2, "PopupMenu2");
    c.into(Pesquisar2, "Pesquisar2");
    bindHandlers(this, kEventos);
}

TF_PesquisaGlobal::~TF_PesquisaGlobal()
{
    // Resets the pointer only if it refers to this form, so destroying another instance leaves the
    // shared one in place.
    if (F_PesquisaGlobal == this)
        F_PesquisaGlobal = nullptr;
}

// Returns a null variant when the user cancels, when there is no row or when ResultField is out of
// range. The guard closes the query on every exit, exceptions included, so the row's values are
// copied into Results while it is still open.
QVariant TF_PesquisaGlobal::Open()
{
    const auto fecha = qScopeGuard([this] { Query->close(); });
    if (ShowModal() != mrOk)
        return {};
    Results.clear();
    if (Query->active() && !Query->isEmpty())
        for (int i = 0; i < Query->fieldCount(); ++i)
            Results << Query->field(i).value();
    return GetResults(ResultField);
}

// The statement is set before the callback runs, so the callback can bind the parameters named in
// it. With WordSearch on, the SQL must contain a parameter called WordSearch, which FormShow fills
// before opening the query.
QVariant PesquisaGlobal(const QString& SQL, int ResultField, bool WordSearch,
                        const std::function<void(db::Query& Query)>& parametros)
{
    F_PesquisaGlobal->Query->close();
    F_PesquisaGlobal->Query->setSqlText(SQL);
    F_PesquisaGlobal->ResultField = ResultField;
    F_PesquisaGlobal->WordSearch = WordSearch;
    if (parametros)
        parametros(*F_PesquisaGlobal->Query);
    return F_PesquisaGlobal->Open();
}

// Counts fields from 1: index 1 returns Results[0], while 0 or a number past the last field
// returns a null variant.
QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    return index >= 1 && index <= Results.size() ? Results[index - 1] : QVariant();
}

// Builds the pattern from the trimmed, upper-case text. Typing ana gives %ANA% by default, ANA%
// for the start of the field and %ANA for its end. An empty box gives %% in the default mode.
void TF_PesquisaGlobal::ligaPadrao()
{
    const QString texto = Word_Search->text().toUpper().trimmed();
    QString padrao;
    if (RadioButton2->isChecked())
        padrao = texto + u'%';
    else if (RadioButton3->isChecked())
        padrao = u'%' + texto;
    else
        padrao = u'%' + texto + u'%';
    Query->paramByName(QStringLiteral("WordSearch")).setAsString(padrao);
}

// Binds the new pattern first, then closes and reopens the query so that it runs again with that
// value.
void TF_PesquisaGlobal::B_PesquisaClick(QObject*)
{
    ligaPadrao();
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::B_OKClick(QObject*)
{
    setModalResult(mrOk);
}

void TF_PesquisaGlobal::B_CancelaClick(QObject*)
{
    setModalResult(mrCancel);
}

// Runs inside Open's ShowModal and does the first load. Without a word search the panel is hidden,
// its menu item disabled and no pattern bound, since the statement need not have that parameter.
// The box is cleared before the pattern is built, so text from an earlier search has no effect.
void TF_PesquisaGlobal::FormShow(QObject*)
{
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        ligaPadrao();
    } else {
        DBGrid1->setFocus();
    }
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::DBGrid3D1DblClick(QObject*)
{
    B_OK->Click();
}

void TF_PesquisaGlobal::DBGrid1DblClick(QObject*)
{
    B_OK->Click();
}

void TF_PesquisaGlobal::Pesquisar1Click(QObject*)
{
    B_Pesquisa->Click();
}

void TF_PesquisaGlobal::OK1Click(QObject*)
{
    B_OK->Click();
}

void TF_PesquisaGlobal::Cancela1Click(QObject*)
{
    B_Cancela->Click();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(GridColumn* Column)
{
    AlternaOrdemGrid(DBGrid1, Column);
}

void TF_PesquisaGlobal::Pesquisar2Click(QObject*)
{
    B_Pesquisa->Click();
    // With the focus in the grid, the next Enter accepts the row instead of searching again.
    DBGrid1->setFocus();
}

// Sorts the grid by the clicked column and reverses the direction on a repeated click. The state
// is kept in the SQL text itself, not in the grid. Without a grid, a column or a data set that is
// a Query, it does nothing.
void AlternaOrdemGrid(DBGrid* Grid, GridColumn* Column)
{
    WaitCursor espera;
    DataSource* fonte = Grid ? Grid->dataSource() : nullptr;
    auto* q = qobject_cast<db::Query*>(fonte ? fonte->dataSet() : nullptr);
    if (!q || !Column)
        return;
    // The values and the text are saved together: the values are needed again after the statement
    // is replaced, and both are needed to go back if it fails.
    const db::Params parametros = q->params();
    const QString anterior = q->sqlText();

    // The statement's own WHERE and ORDER BY: not those of a subquery, a
    // literal or a comment.
    const db::sqltext::Clauses partes = db::sqltext::splitClauses(anterior);
    const QString& antes = partes.head;
    const QString& condicao = partes.where;
    const QString ordemAtual = partes.orderBy.trimmed();

    // The column as the server names it: a grid's column may spell the
    // field in another letter case, which a quoted name would not find.
    const db::Field* field = Column->Field();
    const QString campo = u'"' + (field ? field->fieldName() : Column->FieldName) + u'"';
    // Looks for the exact text an earlier click wrote. The first click on NOME writes ASC with its
    // comment, the second finds it and writes DESC, and the third no longer finds it and writes
    // ASC again. Changing the wording or spacing here breaks the alternation.
    const QString direcao =
        anterior.contains(QStringLiteral(" order by ") + campo + QStringLiteral(" ASC /* ORDER ASC */"), Qt::CaseInsensitive)
            ? QStringLiteral(" DESC /* ORDER DESC */")
            : QStringLiteral(" ASC /* ORDER ASC */");
    QString novo = antes;
    // The condition comes without its keyword, so the keyword is added back, and only if there is
    // a condition.
    if (!condicao.trimmed().isEmpty())
        novo += QStringLiteral(" where ") + condicao.trimmed();
    if (ordemAtual != campo)
        novo += QStringLiteral(" order by ") + campo + direcao;

    q->setSqlText(novo);
    q->params().assignValues(parametros);
    try {
        q->close();
        q->open();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("Erro no filtro!"), MsgDlgType::Error, mbOK);
        // Puts back the former statement with its values and reopens it, so the grid has its rows
        // again. Abort then ends the click without a second message.
        q->setSqlText(anterior);
        q->params().assignValues(parametros);
        q->open();
        Abort();
    }
}
