/*
 * Runs a modal search whose settings come from parametrosPesquisa and whose answer is a list of
 * values: one row's, or those of the rows marked in the SEL column under multiple selection. The
 * caller fills the settings before Open, which lays out the grid from the query's fields, shows
 * the window and collects the answer. FormShow searches at once, and each search builds the SQL
 * anew from the settings, so they must stay intact while the window is up. Opening the query also
 * refreshes the list of inactive rows that the grid's delegate paints red.
 */
#include "forms/C_PesquisaGlobal5Report.h"

#include "forms/C_Global_Form.h"
#include "platform/core/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"
#include "platform/ui/messages.h"

#include <QScopeGuard>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

using namespace skorv;
using namespace skorv::ui;

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

constexpr int ColunasDeDados = 9;
// Under multiple selection the caller's SQL must return this column, and as its first field: Open
// maps field 0 to the check box column, while marca finds it by name.
const QString CampoSel = QStringLiteral("SEL");

// Inactive rows in red while the active filter is offered; the leading
// column as a check box under multiple selection.
class DesenhoPesquisa : public QStyledItemDelegate {
public:
    explicit DesenhoPesquisa(TF_PesquisaGlobal5Report* form) : QStyledItemDelegate(form), form_(form) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (form_->pnlAtivo->isVisibleTo(form_) && form_->linhaInativa(index.row()))
            option->palette.setColor(QPalette::Text, Qt::red);
        if (index.column() == 0 && form_->grdColunSelecionado->Visible) {
            // A SEL of "1" draws a ticked box and any other text an empty one; clearing the text
            // keeps the digit from showing beside it.
            option->features |= QStyleOptionViewItem::HasCheckIndicator;
            option->checkState = option->text.trimmed() == u"1" ? Qt::Checked : Qt::Unchecked;
            option->text.clear();
        }
    }

private:
    TF_PesquisaGlobal5Report* form_;
};

// Order matters: Open addresses these by position, with the mark column at 0, the data columns at
// 1 to 9 and grdAtivo last at 10. The data columns get their fields in Open.
constexpr Column kColunas[] = {
    {.field = "SEL", .name = "grdColunSelecionado"},
    {.name = "cxGrid1DBTableView1Column1"},
    {.name = "cxGrid1DBTableView1Column2"},
    {.name = "cxGrid1DBTableView1Column3"},
    {.name = "cxGrid1DBTableView1Column4"},
    {.name = "cxGrid1DBTableView1Column5"},
    {.name = "cxGrid1DBTableView1Column6"},
    {.name = "cxGrid1DBTableView1Column7"},
    {.name = "cxGrid1DBTableView1Column8"},
    {.name = "cxGrid1DBTableView1Column9"},
    {.name = "grdAtivo", .hidden = true},
};
static_assert(std::size(kColunas) == ColunasDeDados + 2);

constexpr Control kPesquisaGlobal5Report[] = {
    {.name = "B_OK", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&OK"},
    {.name = "B_Cancela", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Cancela"},
    {.name = "B_Tabela", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Tabela", .hidden = true},
    {.name = "ToolButton1", .cls = "TToolButton", .parent = "ToolBar1"},
    {.name = "B_Localiza", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Localizar",
     .hint = "Localiza um registro"},
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 60}, .layout = Layout::Grid},
    {.name = "ComboBox1", .cls = "TComboBox", .parent = "Panel1", .cell = {0, 0}},
    {.name = "ComboBox2",
     .cls = "TComboBox",
     .parent = "Panel1",
     .cell = {0, 1},
     .items = {{"Iniciado"}, {"Finalizado"}, {"Contendo"}, {"="}, {"<"}, {"<="}, {">"}, {">="}, {"<>"}}},
    {.name = "Word_Search", .cls = "TEdit", .parent = "Panel1", .cell = {0, 2}, .stretch = 1, .popup = "PopupMenu2"},
    {.name = "RadioMaiuscula", .cls = "TRadioButton", .parent = "Panel1", .caption = "&Maiúsculas", .cell = {0, 4},
     .checked = true},
    {.name = "RadioMinuscula", .cls = "TRadioButton", .parent = "Panel1", .caption = "Mi&núsculas", .cell = {0, 5}},
    {.name = "RadioIdentico", .cls = "TRadioButton", .parent = "Panel1", .caption = "&Idêntico", .cell = {0, 6}},
    {.name = "pnlAtivo", .cls = "TPanel", .parent = "Panel1", .cell = {0, 3}, .layout = Layout::Row},
    {.name = "chkAtivos", .cls = "TCheckBox", .parent = "pnlAtivo", .caption = "Ativos", .checked = true},
    {.name = "chkInativos", .cls = "TCheckBox", .parent = "pnlAtivo", .caption = "Inativos"},
    {.name = "pnlMultiplasSelecao", .cls = "TPanel", .dock = Align::Bottom, .at = {.height = 30},
     .layout = Layout::Row},
    {.name = "btnSelecionarTodos", .cls = "TSpeedButton", .parent = "pnlMultiplasSelecao", .caption = "Todos",
     .hint = "Selecionar Todos"},
    {.name = "btnDesmarcarTodos", .cls = "TSpeedButton", .parent = "pnlMultiplasSelecao", .caption = "Nenhum",
     .hint = "Desmarcar Todos"},
    {.name = "btnInverterSelecao", .cls = "TSpeedButton", .parent = "pnlMultiplasSelecao", .caption = "Inverter",
     .hint = "Inverter Seleção"},
    {.parent = "pnlMultiplasSelecao"},
    {.name = "cxGrid1", .cls = "TcxGrid", .dock = Align::Client},
    {.name = "cxGrid1DBTableView1", .cls = "TcxGridDBTableView", .parent = "cxGrid1", .gridColumns = kColunas},
    {.name = "PopupMenu1", .cls = "TPopupMenu"},
    {.name = "Pesquisar1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Localizar", .shortcut = "F3"},
    {.name = "N1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "-"},
    {.name = "OK1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "OK", .shortcut = "Enter"},
    {.name = "Cancela1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "Cancela", .shortcut = "Escape"},
    {.name = "PopupMenu2", .cls = "TPopupMenu"},
    {.name = "Localizar1", .cls = "TMenuItem", .parent = "PopupMenu2", .caption = "Localizar", .shortcut = "Enter"},
};

using F = TF_PesquisaGlobal5Report;
const Handler<F> kEventos[] = {
    {nullptr, Event::Create, &F::FormCreate},
    {nullptr, Event::Show, &F::FormShow},
    {nullptr, Event::CloseQuery, &F::FormCloseQuery},
    {"B_Localiza", Event::Click, &F::B_LocalizaClick},
    {"B_OK", Event::Click, &F::B_OKClick},
    {"B_Cancela", Event::Click, &F::B_CancelaClick},
    {"chkAtivos", Event::Click, &F::chkAtivosClick},
    {"chkInativos", Event::Click, &F::chkAtivosClick},
    {"btnSelecionarTodos", Event::Click, &F::SelecionarTodosClick},
    {"btnDesmarcarTodos", Event::Click, &F::DesmarcarTodosClick},
    {"btnInverterSelecao", Event::Click, &F::InverterSelecaoClick},
};

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* AOwner) : Form(AOwner)
{
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    // Marks live only in the dialog: the update object has no statements.
    Query->setCachedUpdates(true);
    Query->setUpdateObject(&UPD_Query);
    Query->afterOpen = [this](db::DataSet&) { leAtivos(); };
    DataSource1 = new DataSource(QStringLiteral("DataSource1"), this, Query);
    const ScreenControls c = buildScreen(this, kPesquisaGlobal5Report, DataSource1);
    setUpWindow(this, {.name = "F_PesquisaGlobal5Report", .cls = "TF_PesquisaGlobal5Report",
                       .caption = "Pesquisa ", .width = 720, .height = 460, .popup = "PopupMenu1"});
    c.into(B_OK, "B_OK");
    c.into(B_Cancela, "B_Cancela");
    c.into(B_Tabela, "B_Tabela");
    c.into(B_Localiza, "B_Localiza");
    c.into(Panel1, "Panel1");
    c.into(ComboBox1, "ComboBox1");
    c.into(ComboBox2, "ComboBox2");
    c.into(Word_Search, "Word_Search");
    c.into(RadioMaiuscula, "RadioMaiuscula");
    c.into(RadioMinuscula, "RadioMinuscula");
    c.into(RadioIdentico, "RadioIdentico");
    c.into(pnlAtivo, "pnlAtivo");
    c.into(chkAtivos, "chkAtivos");
    c.into(chkInativos, "chkInativos");
    c.into(pnlMultiplasSelecao, "pnlMultiplasSelecao");
    c.into(btnSelecionarTodos, "btnSelecionarTodos");
    c.into(btnDesmarcarTodos, "btnDesmarcarTodos");
    c.into(btnInverterSelecao, "btnInverterSelecao");
    c.into(cxGrid1, "cxGrid1");
    c.into(cxGrid1DBTableView1, "cxGrid1DBTableView1");
    c.into(PopupMenu1, "PopupMenu1");
    c.into(Pesquisar1, "Pesquisar1");
    c.into(N1, "N1");
    c.into(OK1, "OK1");
    c.into(Cancela1, "Cancela1");
    c.into(PopupMenu2, "PopupMenu2");
    c.into(Localizar1, "Localizar1");
    grdColunSelecionado = cxGrid1DBTableView1->columnByName(QStringLiteral("grdColunSelecionado"));
    grdAtivo = cxGrid1DBTableView1->columnByName(QStringLiteral("grdAtivo"));
    // setItemDelegate does not take ownership; the delegate is freed with the form, its parent.
    cxGrid1->table()->setItemDelegate(new DesenhoPesquisa(this));
    QPalette cores = cxGrid1->table()->palette();
    cores.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    cores.setColor(QPalette::HighlightedText, Qt::white);
    cxGrid1->table()->setPalette(cores);
    bindHandlers(this, kEventos);
    Pesquisar1->OnClick = [this](QObject*) { B_Localiza->Click(); };
    OK1->OnClick = [this](QObject*) { B_OK->Click(); };
    Cancela1->OnClick = [this](QObject*) { B_Cancela->Click(); };
    Localizar1->OnClick = [this](QObject*) {
        B_Localiza->Click();
        cxGrid1->setFocus();
    };
    // This signal bypasses kEventos, so the handler is wrapped in guard here: Qt does not support
    // an exception leaving a slot.
    connect(cxGrid1->table(), &QAbstractItemView::doubleClicked, this,
            [this] { guard([this] { cxGrid1DBTableView1DblClick(cxGrid1); }); });
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report()
{
    if (F_PesquisaGlobal5Report == this)
        F_PesquisaGlobal5Report = nullptr;
}

void TF_PesquisaGlobal5Report::restauraParametros()
{
    parametrosPesquisa = TParametrosPesquisa();
}

void TF_PesquisaGlobal5Report::FormCreate(QObject*)
{
    restauraParametros();
}

// Starts over from the caller's text, so nothing of the last search's condition or active filter
// stays in it. The alias T makes the caller's SELECT a subquery whose columns the conditions can
// name.
void TF_PesquisaGlobal5Report::montaSql()
{
    Query->setSql(forms::envolveSqlPesquisa(parametrosPesquisa.Sql, QStringLiteral("SELECT T.*  FROM ("),
                                            QStringLiteral(") T ")));
}

// Returns null when the user cancels or an error occurs, and a list, perhaps empty, after OK: with
// multiple selection and no row marked among several, the list is empty.
std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Open()
{
    std::unique_ptr<QStringList> resultado;
    try {
        const auto fecha = qScopeGuard([this] { Query->close(); });
        TParametrosPesquisa& p = parametrosPesquisa;
        const bool multipla = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(multipla);
        grdColunSelecionado->Visible = multipla;
        // Without a name from the caller, the text itself decides: ATIVO anywhere in it, in any
        // letter case, turns on the filter over a column of that name. This comes before open
        // because leAtivos needs the name when the query opens.
        if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QStringLiteral("ATIVO")))
            p.nomeCampoAtivo = QStringLiteral("ATIVO");
        pnlAtivo->setVisible(!p.nomeCampoAtivo.isEmpty());
        grdAtivo->FieldName = p.nomeCampoAtivo;

        Query->close();
        montaSql();
        Query->open();

        ComboBox1->clear();
        ComboBox1->addItems(Query->fieldNames());
        const QList<ViewColumn*> colunas = cxGrid1DBTableView1->columns();
        for (int k = 0; k <= ColunasDeDados; ++k) {
            ViewColumn* c = colunas[k];
            // With multiple selection column k shows field k, so field 0 falls under the check
            // box; otherwise column 0 has no field and column k shows field k - 1. A query of 4
            // fields fills columns 0 to 3 in the first case and 1 to 4 in the second; the rest up
            // to 9 are hidden.
            const int campo = multipla ? k : k - 1;
            if (campo >= 0 && campo < Query->fieldCount()) {
                c->FieldName = Query->field(campo).fieldName();
                c->Visible = true;
            } else {
                c->FieldName.clear();
                c->Visible = false;
            }
        }
        grdColunSelecionado->Title = multipla ? QStringLiteral(" ") : QString();
        // Neither the active flag nor the mark is offered as a search column. The list is
        // shortened before DefaultField is applied, unlike in TF_PesquisaGlobal5: for SEL, CODE,
        // NAME with multiple selection, DefaultField 1 means CODE.
        for (int i = ComboBox1->count() - 1; i >= 0; --i) {
            const QString nome = ComboBox1->itemText(i);
            if (nome.compare(p.nomeCampoAtivo, Qt::CaseInsensitive) == 0 ||
                (multipla && nome.compare(CampoSel, Qt::CaseInsensitive) == 0))
                ComboBox1->removeItem(i);
        }
        // The loop changed the columns in place; handing the model its own list again and laying
        // out the view brings the new fields to the table.
        cxGrid1->dataModel()->setColumns(cxGrid1->dataModel()->columns());
        cxGrid1->layoutView();
        cxGrid1->table()->horizontalHeader()->setSectionResizeMode(
            ComboBox1->count() > 3 ? QHeaderView::ResizeToContents : QHeaderView::Stretch);

        ComboBox1->setCurrentIndex(p.DefaultField.toInt() - 1);
        ComboBox2->setCurrentIndex(p.DefaultOperator.toInt() - 1);
        // FormShow replaces the rows opened above by its first search, so those served for the
        // field names and the layout.
        if (ShowModal() == mrOk && Query->active()) {
            resultado = std::make_unique<QStringList>();
            const int coluna = p.ResultField.toInt();
            if (multipla) {
                // A single row is the answer even when unmarked; otherwise the rows with SEL 1
                // are. ResultField is not reduced by 1 here because SEL takes field 0: ResultField
                // 1 means field 1 under multiple selection and field 0 without it.
                if (Query->recordCount() == 1) {
                    *resultado << Query->field(coluna).asString();
                } else {
                    forEachRecord(Query, [&] {
                        if (Query->fieldByName(CampoSel).asInteger() == 1)
                            *resultado << Query->field(coluna).asString();
                    });
                }
            } else if (!Query->isEmpty()) {
                *resultado << Query->field(coluna - 1).asString();
            }
        }
    } catch (const EAbort&) {
        resultado.reset();
    } catch (const std::exception& e) {
        // The caller gets no answer; the user is told why.
        resultado.reset();
        handleError(e);
    }
    // Reached on success and after both catches, so the next caller starts from default settings.
    restauraParametros();
    return resultado;
}

QString TF_PesquisaGlobal5Report::Predicado(const QString& operador, const QString& valor)
{
    return forms::predicadoPesquisa(operador, valor, valorPredicado_);
}

void TF_PesquisaGlobal5Report::FormShow(QObject*)
{
    Word_Search->setFocus();
    // The boxes are set before the click because the search reads them: where an active column is
    // known, the dialog starts with active rows only.
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    B_Localiza->Click();
}

void TF_PesquisaGlobal5Report::FormCloseQuery(QObject*, bool& CanClose)
{
    CanClose = true;
    // After OK the settings are kept, since Open still has to read ResultField from them.
    if (ModalResult() != mrOk)
        restauraParametros();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(QObject*)
{
    const TParametrosPesquisa& p = parametrosPesquisa;
    const bool comAtivo = !p.nomeCampoAtivo.isEmpty();
    // Without this stop, two clear boxes would compare equal below and bring rows of both states.
    // Abort leaves before the query is touched, so the present rows stay.
    if (comAtivo && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        MessageDlg(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), MsgDlgType::Information,
                   mbOK);
        Abort();
    }
    {
        WaitCursor espera;
        const QString condicao = forms::condicaoPesquisa(
            *Query, ComboBox1->currentText(), ComboBox2->currentText(), Word_Search->text(),
            forms::caixaEscolhida(RadioMinuscula, RadioIdentico), valorPredicado_);
        Query->close();
        montaSql();
        forms::trocaClausulaWhere(*Query, condicao);
        // Exactly one box ticked adds the filter: with ATIVO and just "Inativos" ticked the text
        // gains AND ATIVO = 0. Both ticked means no filter. The AND continues the WHERE put in
        // just above, so the order of the two steps matters.
        if (comAtivo && chkAtivos->isChecked() != chkInativos->isChecked())
            Query->addSql(QStringLiteral(" AND ") + p.nomeCampoAtivo +
                          (chkAtivos->isChecked() ? QStringLiteral(" = 1 ") : QStringLiteral(" = 0 ")));
        Query->paramByName(forms::ParametroPesquisa).setAsString(valorPredicado_);
        Query->open();
    }
    forms::concluiLocalizacao(*Query, B_OK);
}

void TF_PesquisaGlobal5Report::B_OKClick(QObject*)
{
    setModalResult(mrOk);
}

void TF_PesquisaGlobal5Report::B_CancelaClick(QObject*)
{
    setModalResult(mrCancel);
}

void TF_PesquisaGlobal5Report::chkAtivosClick(QObject*)
{
    B_Localiza->Click();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(QObject*)
{
    // Marks the row before accepting, so Open finds it among the rows with SEL 1; rows marked
    // earlier are returned too.
    if (parametrosPesquisa.utilizaMultiplasSelecao && Query->active() && !Query->isEmpty()) {
        Query->edit();
        Query->fieldByName(CampoSel).setAsInteger(1);
        Query->post();
    }
    B_OK->Click();
}

// Writes SEL in every row: modo 0 marks, 1 clears and 2 inverts, where a value other than 1 counts
// as unmarked. Inverting 1, 0, 1 gives 0, 1, 0.
void TF_PesquisaGlobal5Report::marca(int modo)
{
    if (!Query->active() || Query->isEmpty())
        return;
    const db::Bookmark atual = Query->bookmark();
    Query->disableControls();
    // Turns the controls on again even if a post throws. It is destroyed after gotoBookmark, so
    // the grid comes back on the row the user was on.
    struct Libera {
        db::Query* q;
        ~Libera() { q->enableControls(); }
    } libera{Query};
    Query->first();
    while (!Query->eof()) {
        db::Field& sel = Query->fieldByName(CampoSel);
        const qint64 valor = modo == 0 ? 1 : modo == 1 ? 0 : (sel.asInteger() == 1 ? 0 : 1);
        Query->edit();
        sel.setAsInteger(valor);
        Query->post();
        Query->next();
    }
    Query->gotoBookmark(atual);
}

void TF_PesquisaGlobal5Report::SelecionarTodosClick(QObject*)
{
    marca(0);
}

void TF_PesquisaGlobal5Report::DesmarcarTodosClick(QObject*)
{
    marca(1);
}

void TF_PesquisaGlobal5Report::InverterSelecaoClick(QObject*)
{
    marca(2);
}

void TF_PesquisaGlobal5Report::leAtivos()
{
    // Cleared first so that without an active column the list is empty and no row counts as
    // inactive. Flags are kept in record order, and linhaInativa takes the grid row as the
    // position: values 1, 0, 1 give false, true, false.
    inativas_.clear();
    const QString campo = parametrosPesquisa.nomeCampoAtivo;
    db::Field* ativo = campo.isEmpty() ? nullptr : Query->findField(campo);
    if (!ativo)
        return;
    forEachRecord(Query, [&] { inativas_ << (ativo->asInteger() != 1); });
}

bool TF_PesquisaGlobal5Report::linhaInativa(int row) const
{
    // Rows beyond the list, as when there is no active column, count as active.
    return row >= 0 && row < inativas_.size() && inativas_[row];
}
