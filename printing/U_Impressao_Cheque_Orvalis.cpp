/*
 * Lets the user resolve bank, agency and account in that order, each step feeding the next, until
 * seq_conta holds the account key. The list filter, the total and the choice of cheques to print
 * all depend on that key. A print run writes numbers into the work rows, offers back sides, copies
 * and the issued list, and then clears IMPRIME so the rows leave the list. FormCreate reserves and
 * builds the work table before anything opens it, and liberaTabela gives it back on close or
 * destruction.
 */
#include "printing/U_Impressao_Cheque_Orvalis.h"

#include "forms/C_PesquisaGlobal.h"
#include "frame/Extenso.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/db/query.h"
#include "platform/db/tabledataset.h"
#include "platform/textprint/textprinter.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/handlers.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenbuilder.h"
#include "platform/ui/spinedit.h"
#include "printing/RecusaNoCampo.h"
#include "printing/TabelaWorkCheque.h"
#include "printing/TextoImpressao.h"
#include "printing/U_Impressao_Cheque_Adiciona_Orvalis.h"
#include "printing/U_Impressao_Cheque_Modifica_Orvalis.h"
#include "printing/U_Impressao_Cheque_Orvalis_Numero.h"
#include "printing/U_Rel_Cheque_Emitido.h"
#include "printing/U_Relatorio_Recibo.h"

#include <QItemSelectionModel>
#include <memory>

using namespace skorv;
using namespace skorv::ui;

// A QPointer turns null by itself when the screen is destroyed, so it does not dangle after a
// close.
QPointer<TF_Impressao_Cheque_Orvalis> F_Impressao_Cheque_Orvalis;

namespace {

// The screen of this library that holds the user's work table, if any.
QPointer<TF_Impressao_Cheque_Orvalis> telaComTabela;

// The fields are columns of WORK_CHEQUE. The format of the amount is not set here but in the
// afterOpen hook of TB_Work_Cheque.
constexpr Column kColunas[] = {
    {.field = "DOCUMENTO", .caption = "Documento", .width = 100},
    {.field = "NOMINAL", .caption = "Nominal", .width = 340},
    {.field = "VALOR", .caption = "Valor", .width = 120, .alignment = Qt::AlignRight},
};

// Control names tie three places together: this table, the into calls of the constructor and
// kEventos; a rename must reach all of them. Cells are row, column and then spans: DBGrid1 at {0,
// 0, 4, 1} covers rows 0 to 3 beside the three buttons and the stretching filler, and Panel3 with
// the total sits below in row 4. DBEdit1 names DS_Total as its source, while DBGrid1 names none
// and gets the source handed to buildScreen.
constexpr Control kTela[] = {
    {.name = "B_Print", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Cheque", .hint = "Imprime cheques"},
    {.name = "b_verso", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Verso"},
    {.name = "SpeedButton1", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "Cóp&ia ",
     .hint = "Imprime cópia de cheque"},
    {.name = "b_relacao", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Relação"},
    {.name = "SpeedButton2", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "Reci&bo",
     .hint = "Imprime recibo"},
    {.name = "B_selecionar", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "Selecio&nar Todos"},

    {.name = "Panel2", .cls = "TPanel", .dock = Align::Top, .at = {.height = 112}, .layout = Layout::Grid},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel2", .caption = "Banco", .cell = {0, 0}},
    {.name = "SpinEdit1", .cls = "TSpinEdit", .parent = "Panel2", .cell = {0, 1}},
    {.name = "b_conta", .cls = "TSpeedButton", .parent = "Panel2", .caption = "...", .cell = {0, 2}, .tabStop = false},
    {.name = "Edit2", .cls = "TEdit", .parent = "Panel2", .cell = {0, 3}, .stretch = 1, .readOnly = true,
     .tabStop = false},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel2", .caption = "Agência", .cell = {1, 0}},
    {.name = "Edit1", .cls = "TEdit", .parent = "Panel2", .cell = {1, 1}, .length = 10},
    {.name = "SpeedButton3", .cls = "TSpeedButton", .parent = "Panel2", .caption = "...", .cell = {1, 2},
     .tabStop = false},
    {.name = "Edit3", .cls = "TEdit", .parent = "Panel2", .cell = {1, 3}, .readOnly = true, .tabStop = false},
    {.name = "Label3", .cls = "TLabel", .parent = "Panel2", .caption = "Conta", .cell = {2, 0}},
    {.name = "SpinEdit2", .cls = "TSpinEdit", .parent = "Panel2", .cell = {2, 1}},
    {.name = "SpeedButton4", .cls = "TSpeedButton", .parent = "Panel2", .caption = "...", .cell = {2, 2},
     .tabStop = false},
    {.name = "Edit4", .cls = "TEdit", .parent = "Panel2", .cell = {2, 3}, .readOnly = true, .tabStop = false},
    {.name = "b_executa", .cls = "TSpeedButton", .parent = "Panel2", .caption = "Consulta", .cell = {2, 4},
     .hint = "Executa a consulta"},
    {.name = "GroupBox1", .cls = "TGroupBox", .parent = "Panel2", .caption = "Numeração de Cheques",
     .cell = {0, 5, 3, 1}, .layout = Layout::Grid},
    {.name = "Label4", .cls = "TLabel", .parent = "GroupBox1", .caption = "Inicial", .cell = {0, 0}},
    {.name = "SpinEdit3", .cls = "TSpinEdit", .parent = "GroupBox1", .cell = {0, 1}},
    {.name = "Label5", .cls = "TLabel", .parent = "GroupBox1", .caption = "Final", .cell = {1, 0}},
    {.name = "SpinEdit4", .cls = "TSpinEdit", .parent = "GroupBox1", .cell = {1, 1}},

    {.name = "Panel1", .cls = "TPanel", .dock = Align::Client, .layout = Layout::Grid},
    {.name = "DBGrid1", .cls = "TDBGrid", .parent = "Panel1", .cell = {0, 0, 4, 1}, .stretch = 1,
     .gridColumns = kColunas, .readOnly = true},
    {.name = "b_adiciona", .cls = "TSpeedButton", .parent = "Panel1", .caption = "&Adiciona", .cell = {0, 1},
     .hint = "Adiciona registros"},
    {.name = "b_modifica", .cls = "TSpeedButton", .parent = "Panel1", .caption = "&Modifica", .cell = {1, 1},
     .hint = "Modifica o registro corrente"},
    {.name = "b_exclui", .cls = "TSpeedButton", .parent = "Panel1", .caption = "&Exclui", .cell = {2, 1},
     .hint = "Exclui o registro corrente"},
    {.parent = "Panel1", .cell = {3, 1}, .rowStretch = 1},
    {.name = "Panel3", .cls = "TPanel", .parent = "Panel1", .cell = {4, 0}, .layout = Layout::Row},
    {.parent = "Panel3", .stretch = 1},
    {.name = "Label6", .cls = "TLabel", .parent = "Panel3", .caption = "Valor Total"},
    {.name = "DBEdit1", .cls = "TDBEdit", .parent = "Panel3", .source = "DS_Total", .field = "VALOR",
     .readOnly = true, .tabStop = false},
};

using F = TF_Impressao_Cheque_Orvalis;
// An entry without a control name is an event of the screen itself. Several handlers are also
// called directly from other methods, for example SpinEdit2Exit from b_executaClick, so they must
// not count on having been started by an event.
const Handler<F> kEventos[] = {
    {nullptr, Event::Close, &F::FormClose},
    {"SpinEdit1", Event::Exit, &F::SpinEdit1Exit},
    {"Edit1", Event::Exit, &F::Edit1Exit},
    {"SpinEdit2", Event::Exit, &F::SpinEdit2Exit},
    {"b_conta", Event::Click, &F::b_contaClick},
    {"SpeedButton3", Event::Click, &F::SpeedButton3Click},
    {"SpeedButton4", Event::Click, &F::SpeedButton4Click},
    {"b_executa", Event::Click, &F::b_executaClick},
    {"b_adiciona", Event::Click, &F::b_adicionaClick},
    {"b_modifica", Event::Click, &F::b_modificaClick},
    {"b_exclui", Event::Click, &F::b_excluiClick},
    {"DBGrid1", Event::DblClick, &F::DBGrid1DblClick},
    {"DBGrid1", Event::TitleClick, &F::DBGrid1TitleClick},
    {"B_selecionar", Event::Click, &F::B_selecionarClick},
    {"B_Print", Event::Click, &F::B_PrintClick},
    {"b_verso", Event::Click, &F::b_versoClick},
    {"SpeedButton1", Event::Click, &F::SpeedButton1Click},
    {"b_relacao", Event::Click, &F::b_relacaoClick},
    {"SpeedButton2", Event::Click, &F::SpeedButton2Click},
};

// The caller owns the query through the unique_ptr, so it is freed on every way out of the calling
// method, also when an exception leaves it.
std::unique_ptr<db::Query> consulta(const QStringList& linhas)
{
    auto q = std::make_unique<db::Query>();
    q->setSql(linhas);
    return q;
}

// Joins the keys without blanks: 5, 7 and 9 give "5,7,9". An empty list gives an empty text.
QString listaDeChaves(const QVector<qint64>& chaves)
{
    QStringList t;
    for (qint64 c : chaves)
        t << QString::number(c);
    return t.join(u',');
}

} // namespace

// impressao_ and copias_ are built from Extenso1 and RDprint1. Members are initialised in the
// order of their declaration, so those two must stay declared ahead of them in the class.
TF_Impressao_Cheque_Orvalis::TF_Impressao_Cheque_Orvalis(QWidget* AOwner)
    : TF_Single_Form(AOwner),
      Extenso1(new TExtenso(this)),
      RDprint1(new textprint::TextPrinter(this)),
      impressao_(*RDprint1, *Extenso1),
      copias_(*Extenso1)
{
    Extenso1->setObjectName(QStringLiteral("Extenso1"));
    RDprint1->setObjectName(QStringLiteral("RDprint1"));
    TB_Work_Cheque = new db::TableDataSet(this);
    TB_Work_Cheque->setObjectName(QStringLiteral("TB_Work_Cheque"));
    TB_Work_Cheque->setTableName(QStringLiteral("WORK_CHEQUE"));
    TB_Work_Cheque->setKeyFields(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"));
    // The order of the list comes from DOCUMENTO while rows are identified by the movement key.
    // Numbering a cheque can therefore move its row without changing its identity.
    TB_Work_Cheque->setIndexFieldNames(QStringLiteral("DOCUMENTO"));
    // Runs after each open, so the labels, widths and amount format are set again whenever
    // reabreLista closes and reopens the table.
    TB_Work_Cheque->afterOpen = [](db::DataSet& t) {
        db::Field& documento = t.fieldByName(QStringLiteral("DOCUMENTO"));
        documento.setDisplayLabel(QStringLiteral("Nº"));
        documento.setDisplayWidth(10);
        db::Field& nominal = t.fieldByName(QStringLiteral("NOMINAL"));
        nominal.setDisplayLabel(QStringLiteral("Nominal"));
        nominal.setDisplayWidth(40);
        db::Field& valor = t.fieldByName(QStringLiteral("VALOR"));
        valor.setDisplayLabel(QStringLiteral("Valor"));
        valor.setDisplayFormat(QStringLiteral("###,###,##0.00"));
    };
    DS_Work_Cheque = new DataSource(QStringLiteral("DS_Work_Cheque"), this, TB_Work_Cheque);
    // Rows are changed through explicit steps instead: edit and post in B_PrintClick, or
    // AlteraRegistro of the change dialog.
    DS_Work_Cheque->autoEdit = false;
    TB_Banco = new db::TableDataSet(this);
    TB_Banco->setObjectName(QStringLiteral("TB_Banco"));
    TB_Banco->setTableName(QStringLiteral("SKORV_FIN.BANCO"));
    TB_Banco->setKeyFields(QStringLiteral("CODIGO_BANCO"));
    Q_Total = new db::Query(this);
    Q_Total->setObjectName(QStringLiteral("Q_Total"));
    // Sums the rows that aplicaFiltro lets through: same flag, same account. The two conditions
    // must be changed together, or "Valor Total" no longer matches the list shown. The sum is made
    // by the database, so it stays as it was until abreTotal runs the query again.
    Q_Total->setSql({QStringLiteral("SELECT SUM(Valor) VALOR"), QStringLiteral("FROM work_cheque"),
                     QStringLiteral("WHERE (imprime = 1)"), QStringLiteral("AND"),
                     QStringLiteral("(sequencial_conta_corrente = :conta) ")});
    Q_Total->afterOpen = [](db::DataSet& t) {
        t.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
    };
    DS_Total = new DataSource(QStringLiteral("DS_Total"), this, Q_Total);

    // The data sources are created above because the controls are bound to them here. The member
    // pointers below have no value until their into call.
    const ScreenControls c = buildScreen(this, kTela, DS_Work_Cheque);
    setUpWindow(this, {.name = "F_Impressao_Cheque_Orvalis", .cls = "TF_Impressao_Cheque_Orvalis",
                       .caption = "Impressão dos Cheques", .width = 800, .height = 540});
    c.into(Panel1, "Panel1");
    c.into(Panel2, "Panel2");
    c.into(Panel3, "Panel3");
    c.into(Label1, "Label1");
    c.into(Label2, "Label2");
    c.into(Label3, "Label3");
    c.into(Label4, "Label4");
    c.into(Label5, "Label5");
    c.into(Label6, "Label6");
    c.into(SpinEdit1, "SpinEdit1");
    c.into(b_conta, "b_conta");
    c.into(Edit2, "Edit2");
    c.into(Edit1, "Edit1");
    c.into(SpeedButton3, "SpeedButton3");
    c.into(Edit3, "Edit3");
    c.into(SpinEdit2, "SpinEdit2");
    c.into(SpeedButton4, "SpeedButton4");
    c.into(Edit4, "Edit4");
    c.into(b_executa, "b_executa");
    c.into(GroupBox1, "GroupBox1");
    c.into(SpinEdit3, "SpinEdit3");
    c.into(SpinEdit4, "SpinEdit4");
    c.into(B_Print, "B_Print");
    c.into(b_verso, "b_verso");
    c.into(SpeedButton1, "SpeedButton1");
    c.into(b_relacao, "b_relacao");
    c.into(SpeedButton2, "SpeedButton2");
    c.into(B_selecionar, "B_selecionar");
    c.into(DBGrid1, "DBGrid1");
    c.into(b_adiciona, "b_adiciona");
    c.into(b_modifica, "b_modifica");
    c.into(b_exclui, "b_exclui");
    c.into(DBEdit1, "DBEdit1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be marked at once, which B_selecionarClick and ChequesSelecionados rely on.
    DBGrid1->setMultiSelect(true);
    // An upper end that leaves the range practically open until the user narrows it; SpinEdit1Exit
    // puts the same value back when the bank field is left.
    SpinEdit4->setValue(999999);
    bindHandlers(this, kEventos);
}

// Covers a screen that is destroyed without having been closed. After a normal close the call
// finds reservada_ false and does nothing.
TF_Impressao_Cheque_Orvalis::~TF_Impressao_Cheque_Orvalis()
{
    liberaTabela();
}

// Takes the work table for this screen and fills it. The order matters: reserve, record the
// reservation, build the table, and then let the dialog use its data source.
void TF_Impressao_Cheque_Orvalis::FormCreate(QObject* Sender)
{
    TF_Single_Form::FormCreate(Sender);
    // The work table is still closed here, so this disables the buttons that need rows.
    ajustaBotoes();
    TB_Banco->open();
    // The work table has a fixed name in the user's schema: a second screen
    // of this library, or of another session of the same user, would
    // rebuild it under the first one.
    if (telaComTabela || !ReservaWorkCheque())
        throw Exception(QStringLiteral("A impressão de cheques já está aberta para este usuário."));
    // Set after the reservation succeeded and before the table is built. A refused screen keeps
    // false, so its destructor does not drop the table of the screen that holds it; a failure in
    // CriaWorkCheque still leads to the release.
    reservada_ = true;
    telaComTabela = this;
    CriaWorkCheque();
    // No account is chosen yet, so there is nothing to filter by. aplicaFiltro switches the filter
    // on later.
    TB_Work_Cheque->setFiltered(false);
    // This dialog is made once and lives as long as the screen, unlike the add, number and receipt
    // dialogs, which are made for each click.
    F_Impressao_Cheque_Modifica_Orvalis = new TF_Impressao_Cheque_Modifica_Orvalis(this, DS_Work_Cheque);
}

// Gives the work table back: closes what reads it, drops it, then ends the reservation. It may be
// called more than once, since both FormClose and the destructor use it.
void TF_Impressao_Cheque_Orvalis::liberaTabela()
{
    if (!reservada_)
        return;
    // Cleared first, so a second call returns at once even if the steps below fail.
    reservada_ = false;
    // Both datasets read WORK_CHEQUE and are closed before the table is dropped.
    TB_Work_Cheque->close();
    Q_Total->close();
    // The connection may already be gone when the library unloads.
    try {
        // The destructor comes through here as well, and an exception leaving a destructor would
        // end the program, so failures stop at the catch.
        DescartaWorkCheque();
        LiberaWorkCheque();
    } catch (const std::exception&) {
    }
    if (telaComTabela == this)
        telaComTabela = nullptr;
}

void TF_Impressao_Cheque_Orvalis::FormClose(QObject*, CloseAction&)
{
    // A closed screen is never shown again (each call of the export makes a
    // new one): its table goes now, so the next screen of the user can open.
    liberaTabela();
}

// Enables the actions that need at least one row in the open work table. Call it after each step
// that can fill or empty the list. b_adiciona and b_executa are not in the set: they must work on
// an empty list, because they are the ways to fill it.
void TF_Impressao_Cheque_Orvalis::ajustaBotoes()
{
    const bool temLinhas = TB_Work_Cheque->active() && !TB_Work_Cheque->isEmpty();
    for (SpeedButton* b : {B_Print, SpeedButton1, b_modifica, b_exclui, SpeedButton2, b_verso, b_relacao, B_selecionar})
        b->setEnabled(temLinhas);
}

// A new account key takes effect on the total only by closing the query, setting the parameter and
// opening it again. Call it after changes of account, amount or rows.
void TF_Impressao_Cheque_Orvalis::abreTotal()
{
    Q_Total->close();
    Q_Total->paramByName(QStringLiteral("conta")).setAsInteger(seq_conta);
    Q_Total->open();
}

// Limits the list to rows still marked for printing that belong to the chosen account.
void TF_Impressao_Cheque_Orvalis::aplicaFiltro()
{
    // The filter keeps its own copy of the key. A later change of seq_conta does not reach it, so
    // this method has to run again after the account changes.
    const qint64 conta = seq_conta;
    TB_Work_Cheque->setFilter([conta](db::DataSet& t) {
        return t.fieldByName(QStringLiteral("IMPRIME")).asInteger() == 1
               && t.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asInteger() == conta;
    });
    TB_Work_Cheque->setFiltered(true);
}

// Closing and opening makes the table read rows changed by SQL outside the dataset, such as the
// IMPRIME update at the end of B_PrintClick. The cursor ends on the first row.
void TF_Impressao_Cheque_Orvalis::reabreLista()
{
    TB_Work_Cheque->close();
    TB_Work_Cheque->open();
    aplicaFiltro();
    TB_Work_Cheque->first();
}

// Resolves the bank, then proposes its default account: the bank row holds an account key, from
// which the agency code and account number are read and passed through the same steps as typed
// values.
void TF_Impressao_Cheque_Orvalis::SpinEdit1Exit(QObject*)
{
    // The zero tells SpinEdit2Exit to work out a new starting number, since one proposed for
    // another bank's account is of no use here.
    SpinEdit3->setValue(0);
    SpinEdit4->setValue(999999);
    if (SpinEdit1->value() == 0)
        return;
    auto banco = consulta({QStringLiteral("SELECT nome, codigo_banco, sequencial_conta_corrente FROM Skorv_Fin.Banco"),
                           QStringLiteral("WHERE  codigo_banco = :banco")});
    banco->paramByName(QStringLiteral("banco")).setAsInteger(SpinEdit1->value());
    banco->open();
    // The fields read below need a row, so an unknown bank has to stop here.
    if (banco->isEmpty())
        RecusaNoCampo(SpinEdit1, QStringLiteral("Banco Inexistente !"));
    Edit2->setText(banco->fieldByName(QStringLiteral("nome")).asString());
    // The agency and account of the previous bank are emptied before the default is looked up, so
    // they do not stay beside the new bank if it has none.
    Edit1->clear();
    SpinEdit2->setValue(0);
    auto padrao = consulta(
        {QStringLiteral("SELECT conta_corrente.numero_conta NUMERO_CONTA, Agencia.Codigo_Agencia CODIGO_AGENCIA "
                        "FROM Skorv_Fin.Conta_Corrente, Skorv_Fin.Agencia"),
         QStringLiteral("WHERE (Agencia.Sequencial_Agencia = Conta_Corrente.Sequencial_Agencia)"),
         QStringLiteral("  AND (Conta_Corrente.Sequencial_Conta_Corrente = :sequencial_conta_corrente)")});
    padrao->paramByName(QStringLiteral("sequencial_conta_corrente"))
        .setAsInteger(banco->fieldByName(QStringLiteral("sequencial_conta_corrente")).asInteger());
    padrao->open();
    if (padrao->isEmpty())
        return;
    Edit1->setText(padrao->fieldByName(QStringLiteral("CODIGO_AGENCIA")).asString());
    // Setting the text does not leave the field, so the step is called by hand. It must come
    // before the account step, which searches within sequencialAgencia_.
    Edit1Exit(Edit1);
    SpinEdit2->setValue(int(fmt::strToInt(padrao->fieldByName(QStringLiteral("NUMERO_CONTA")).asString())));
    SpinEdit2Exit(SpinEdit2);
}

// Turns bank code and agency code into the agency key. The code is searched within the bank in
// SpinEdit1, so the same code at another bank is not taken.
void TF_Impressao_Cheque_Orvalis::Edit1Exit(QObject*)
{
    // Cleared before the search, so an empty or refused code does not leave the key of the
    // previous agency in use.
    sequencialAgencia_ = 0;
    if (Edit1->text().isEmpty())
        return;
    auto agencia = consulta({QStringLiteral("SELECT Nome, sequencial_agencia FROM SKORV_Fin.Agencia "),
                             QStringLiteral("WHERE Agencia.Codigo_Banco = :bank  AND "),
                             QStringLiteral("Agencia.Codigo_Agencia = :ag ")});
    agencia->paramByName(QStringLiteral("bank")).setAsInteger(SpinEdit1->value());
    agencia->paramByName(QStringLiteral("ag")).setAsString(Edit1->text());
    agencia->open();
    if (agencia->isEmpty())
        RecusaNoCampo(Edit1, QStringLiteral("Agência Inexistente !"));
    sequencialAgencia_ = agencia->fieldByName(QStringLiteral("sequencial_agencia")).asInteger();
    Edit3->setText(agencia->fieldByName(QStringLiteral("Nome")).asString());
}

// Turns the account number into seq_conta and, if no starting number is set, proposes one. It
// needs sequencialAgencia_ from Edit1Exit, because the number is searched within that agency.
void TF_Impressao_Cheque_Orvalis::SpinEdit2Exit(QObject*)
{
    // Zero until the search succeeds, so a refused number leaves no account chosen.
    seq_conta = 0;
    if (SpinEdit2->value() == 0)
        return;
    // Only the current company's accounts, as its lookup offers them.
    auto conta = consulta({QStringLiteral("SELECT nome, sequencial_conta_corrente FROM Skorv_Fin.Conta_Corrente"),
                           QStringLiteral("WHERE  sequencial_agencia = :agencia"),
                           QStringLiteral("AND    numero_conta = :conta"),
                           QStringLiteral("AND    codigo_empresa = :empresa")});
    conta->paramByName(QStringLiteral("agencia")).setAsInteger(sequencialAgencia_);
    // The account number is compared as text, so the value 12345 is passed as "12345".
    conta->paramByName(QStringLiteral("conta")).setAsString(QString::number(SpinEdit2->value()));
    conta->paramByName(QStringLiteral("empresa")).setValue(EmpresaAtual());
    conta->open();
    if (conta->isEmpty())
        RecusaNoCampo(SpinEdit2, QStringLiteral("Conta Inexistente !"));
    Edit4->setText(conta->fieldByName(QStringLiteral("nome")).asString());
    seq_conta = conta->fieldByName(QStringLiteral("sequencial_conta_corrente")).asInteger();
    // A starting number already present is kept. b_executaClick calls this method on each query
    // and would otherwise overwrite what the user typed.
    if (SpinEdit3->value() != 0)
        return;
    // The next number follows the highest whole-number document of the account.
    auto proximo = consulta({QStringLiteral("select max(CAST(trim(documento) AS numeric)) documento "
                                            "from skorv_fin.movimento_bancario "),
                             QStringLiteral("where sequencial_conta_corrente = :sequencial "),
                             QStringLiteral("  and codigo_especie_movimento = 'CHE' "),
                             QStringLiteral("  and documento <> '-' "),
                             QStringLiteral("  and trim(documento) ~ '^[0-9]{1,9}$' ")});
    // The pattern admits one to nine digits after trimming, so documents with letters or signs
    // never reach the cast and the result plus one fits an int: at most 999999999 + 1.
    proximo->paramByName(QStringLiteral("sequencial")).setAsInteger(seq_conta);
    proximo->open();
    // With documents "98", "000120" and "A7" the highest whole number is 120, and 121 is proposed.
    // The cast drops leading zeros and compares by value, not as text.
    SpinEdit3->setValue(int(proximo->fieldByName(QStringLiteral("documento")).asInteger()) + 1);
}

// The chosen value is used as the bank code, the first column of the query. A null value means
// nothing was chosen, and the fields stay as they were.
void TF_Impressao_Cheque_Orvalis::b_contaClick(QObject*)
{
    SpinEdit1->setFocus(Qt::OtherFocusReason);
    F_PesquisaGlobal->Query->setSql({QStringLiteral("SELECT CODIGO_BANCO \"Código\",NOME \"Nome do Banco\" "
                                                    "FROM SKORV_FIN.BANCO"),
                                     QStringLiteral(" WHERE NOME like :wordsearch ")});
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolha = F_PesquisaGlobal->Open();
    if (escolha.isNull())
        return;
    SpinEdit1->setValue(escolha.toInt());
    // Setting the value from code does not raise the Exit event, so the bank step is run here to
    // fill in the name and the default account.
    SpinEdit1Exit(SpinEdit1);
}

// Offers the agencies of the bank in SpinEdit1 and runs the chosen code through Edit1Exit, just as
// if it had been typed.
void TF_Impressao_Cheque_Orvalis::SpeedButton3Click(QObject*)
{
    Edit1->setFocus(Qt::OtherFocusReason);
    F_PesquisaGlobal->Query->setSql({QStringLiteral("SELECT Codigo_Agencia \"Código\", Nome \"Nome\" "
                                                    "FROM Skorv_Fin.Agencia"),
                                     QStringLiteral(" WHERE Codigo_Banco = :banco"),
                                     QStringLiteral("   AND Nome like :wordsearch"),
                                     QStringLiteral(" ORDER BY Codigo_Agencia")});
    F_PesquisaGlobal->Query->paramByName(QStringLiteral("banco")).setAsInteger(SpinEdit1->value());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolha = F_PesquisaGlobal->Open();
    if (escolha.isNull())
        return;
    Edit1->setText(escolha.toString());
    Edit1Exit(Edit1);
}

// Offers the accounts of the resolved agency and the current company. SpinEdit2Exit applies the
// same two conditions, so the choice and the check agree on which accounts count.
void TF_Impressao_Cheque_Orvalis::SpeedButton4Click(QObject*)
{
    SpinEdit2->setFocus(Qt::OtherFocusReason);
    F_PesquisaGlobal->Query->setSql({QStringLiteral("SELECT Numero_Conta \"Nro. da Conta\", Nome \"Nome\" "
                                                    "FROM Skorv_Fin.Conta_Corrente"),
                                     QStringLiteral(" WHERE Sequencial_Agencia = :agencia"),
                                     QStringLiteral("   AND Codigo_Empresa = :empresa"),
                                     QStringLiteral("   AND Nome like :wordsearch"),
                                     QStringLiteral(" ORDER BY Numero_Conta")});
    // This is the key set by Edit1Exit, not the code shown in Edit1, so the agency step must have
    // run before.
    F_PesquisaGlobal->Query->paramByName(QStringLiteral("agencia")).setAsInteger(sequencialAgencia_);
    F_PesquisaGlobal->Query->paramByName(QStringLiteral("empresa")).setValue(EmpresaAtual());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolha = F_PesquisaGlobal->Open();
    if (escolha.isNull())
        return;
    SpinEdit2->setValue(int(fmt::strToInt(escolha.toString())));
    SpinEdit2Exit(SpinEdit2);
}

// Shows the list of the chosen account. Filter, buttons and total follow the opening, because they
// depend on the open table and on seq_conta.
void TF_Impressao_Cheque_Orvalis::b_executaClick(QObject*)
{
    // Resolves the account again from the fields as they stand now, so filter and total do not use
    // an older key. A refused number is meant to end the query here.
    SpinEdit2Exit(SpinEdit2);
    TB_Work_Cheque->open();
    aplicaFiltro();
    ajustaBotoes();
    abreTotal();
}

// Opens the work table first, so that adding is possible before any query was run. Afterwards the
// filter, the total and the buttons are brought in line with the new rows.
void TF_Impressao_Cheque_Orvalis::b_adicionaClick(QObject*)
{
    DBGrid1->setFocus(Qt::OtherFocusReason);
    TB_Work_Cheque->open();
    F_Impressao_Cheque_Adiciona_Orvalis = Form::create<TF_Impressao_Cheque_Adiciona_Orvalis>(this);
    // The screen is given as owner, but the unique_ptr deletes the dialog at once after use.
    // Deleting a QObject removes it from its parent, so it is not deleted a second time.
    std::unique_ptr<TF_Impressao_Cheque_Adiciona_Orvalis> dialogo(F_Impressao_Cheque_Adiciona_Orvalis.data());
    dialogo->ShowModal();
    dialogo.reset();
    aplicaFiltro();
    abreTotal();
    ajustaBotoes();
}

// Edits the row where the grid stands; the dialog shares DS_Work_Cheque, so it shows that row
// without being handed any values.
void TF_Impressao_Cheque_Orvalis::b_modificaClick(QObject*)
{
    DBGrid1->setFocus(Qt::OtherFocusReason);
    if (TB_Work_Cheque->active() && !TB_Work_Cheque->isEmpty())
        F_Impressao_Cheque_Modifica_Orvalis->AlteraRegistro(TB_Work_Cheque);
    abreTotal();
}

// Removes the current row from the work table after a confirmation. The statement works on
// WORK_CHEQUE, the list of this screen.
void TF_Impressao_Cheque_Orvalis::b_excluiClick(QObject*)
{
    DBGrid1->setFocus(Qt::OtherFocusReason);
    if (MessageDlg(QStringLiteral("Deseja excluir o registro ?"), MsgDlgType::Confirmation, mbYesNo) == mrYes
        && TB_Work_Cheque->active() && !TB_Work_Cheque->isEmpty())
        TB_Work_Cheque->deleteRecord();
    // The deleted row may have been the last one, in which case the buttons that need rows go off.
    ajustaBotoes();
    abreTotal();
}

// A double click does not pass through the button, so its enabled state is checked here to keep
// both ways under the same condition.
void TF_Impressao_Cheque_Orvalis::DBGrid1DblClick(QObject* Sender)
{
    if (b_modifica->isEnabled())
        b_modificaClick(Sender);
}

// A click on a title does not sort. Back sides and copies are printed in the order of the table,
// which stays by DOCUMENTO.
void TF_Impressao_Cheque_Orvalis::DBGrid1TitleClick(GridColumn*) {}

// Marks every row of the filtered list by walking the table and selecting the matching grid row.
// Without a Clear flag, each call adds to the rows already marked.
void TF_Impressao_Cheque_Orvalis::B_selecionarClick(QObject*)
{
    if (!TB_Work_Cheque->active())
        return;
    QItemSelectionModel* selecao = DBGrid1->selectionModel();
    for (TB_Work_Cheque->first(); !TB_Work_Cheque->eof(); TB_Work_Cheque->next()) {
        // Record numbers start at 1 and model rows at 0: record 1 is row 0, record 5 is row 4.
        const QModelIndex linha = DBGrid1->model()->index(TB_Work_Cheque->recNo() - 1, 0);
        selecao->select(linha, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    TB_Work_Cheque->last();
}

// Collects key and amount of the rows that pass the filter. The walk moves the cursor to the end,
// so a caller that needs the current row must find it again. A closed table gives an empty list.
QVector<ChequeDaLista> TF_Impressao_Cheque_Orvalis::ListaDeCheques()
{
    QVector<ChequeDaLista> lista;
    if (!TB_Work_Cheque->active())
        return lista;
    for (TB_Work_Cheque->first(); !TB_Work_Cheque->eof(); TB_Work_Cheque->next())
        lista.append({TB_Work_Cheque->fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).asInteger(),
                      TB_Work_Cheque->fieldByName(QStringLiteral("VALOR")).asFloat()});
    return lista;
}

// Walks the table and keeps the rows whose record number is selected. With keys 50, 60 and 70 and
// records 1 and 3 selected, the result is 50 and 70, whatever the order of the clicks.
QVector<qint64> TF_Impressao_Cheque_Orvalis::ChequesSelecionados()
{
    QVector<qint64> chaves;
    if (!TB_Work_Cheque->active())
        return chaves;
    // Taken once before the cursor moves, so the whole walk compares against the same selection.
    const QList<int> selecionados = DBGrid1->selectedRecords();
    for (TB_Work_Cheque->first(); !TB_Work_Cheque->eof(); TB_Work_Cheque->next())
        if (selecionados.contains(TB_Work_Cheque->recNo()))
            chaves << TB_Work_Cheque->fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).asInteger();
    return chaves;
}

// Places TB_Banco on the row of the chosen bank. LeiauteCheque::Le is handed the table right
// after, so this has to come first; a bank that is not found ends the printing with an exception.
void TF_Impressao_Cheque_Orvalis::procuraBanco()
{
    TB_Banco->open();
    if (!TB_Banco->findKey({SpinEdit1->value()}))
        throw Exception(QStringLiteral("Layout de impressão de cheque do banco inválido."));
}

// Numbering starts from SpinEdit3, the same start that B_PrintClick uses when it writes the
// numbers into the work rows.
void TF_Impressao_Cheque_Orvalis::Imprime_Cheque(const QVector<ChequeEscolhido>& cheques)
{
    procuraBanco();
    impressao_.Imprime_Cheque(LeiauteCheque::Le(*TB_Banco), cheques, SpinEdit3->value());
}

// Reloads the list before reading it, so the back sides follow the rows as stored now, including
// numbers just written by a print run.
void TF_Impressao_Cheque_Orvalis::Impressao_Verso()
{
    procuraBanco();
    reabreLista();
    QVector<qint64> movimentos;
    for (const ChequeDaLista& c : ListaDeCheques())
        movimentos << c.movimento;
    impressao_.Impressao_Verso(LeiauteCheque::Le(*TB_Banco), movimentos);
}

// Carries one choice of cheques through the whole run: faces, numbers, optional prints and finally
// removal from the list. Each later step works with that choice or with the list still holding it,
// so the order of the steps matters.
void TF_Impressao_Cheque_Orvalis::B_PrintClick(QObject*)
{
    // Read once, so the range check, the count and the numbers written below rest on the same
    // values.
    const int inicial = SpinEdit3->value();
    const int final = SpinEdit4->value();
    if (inicial == 0 || final == 0)
        RecusaNoCampo(SpinEdit3, QStringLiteral("Número inicial e/ou final não pode ser ZERO !"));
    // The count taken next is final - inicial + 1, with both ends included: 100 to 104 asks for up
    // to five cheques, and equal ends ask for one.
    if (final < inicial)
        RecusaNoCampo(SpinEdit3, QStringLiteral("Número inicial não pode ser maior que o final !"));

    // The run takes its cheques once: the faces, the numbers and the list
    // of issued cheques are those of this choice.
    const QVector<ChequeEscolhido> cheques = impressao_.EscolheCheques(seq_conta, final - inicial + 1);
    if (MessageDlg(QStringLiteral("Deseja imprimir o(s) cheque(s) ?"), MsgDlgType::Confirmation, mbYesNo) == mrYes)
        Imprime_Cheque(cheques);

    // Emptied first, so a failure during the numbering does not leave the keys of an earlier run
    // behind.
    clausula_in_movimento.clear();
    QVector<qint64> numerados;
    qint64 numero = inicial;
    // Keeps the grid from following each locate and post of the loop.
    TB_Work_Cheque->disableControls();
    // Goes through the chosen cheques and locates each row, instead of walking the table: the
    // table is ordered by DOCUMENTO, the very field written here, so a walk could skip or repeat
    // rows as they move.
    for (const ChequeEscolhido& c : cheques) {
        if (TB_Work_Cheque->locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), c.movimento)) {
            TB_Work_Cheque->edit();
            TB_Work_Cheque->fieldByName(QStringLiteral("DOCUMENTO")).setAsString(QString::number(numero));
            TB_Work_Cheque->post();
        }
        // Advances for a cheque without a work row too, which keeps the numbers in step with the
        // position in the choice. Starting at 100, the third cheque gets 102 even if the second
        // was not found.
        ++numero;
        numerados << c.movimento;
    }
    TB_Work_Cheque->enableControls();
    TB_Work_Cheque->refresh();
    clausula_in_movimento = listaDeChaves(numerados);

    // Taken before the optional prints. They must run while IMPRIME is still 1, since both read
    // the list through the filter and would not find these cheques after the update below.
    const bool temLinhas = !TB_Work_Cheque->isEmpty();
    if (MessageDlg(QStringLiteral("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?"), MsgDlgType::Confirmation, mbYesNo)
            == mrYes
        && temLinhas)
        Impressao_Verso();
    if (MessageDlg(QStringLiteral("Deseja imprimir a(s) cópia(s) de cheque(s) ?"), MsgDlgType::Confirmation, mbYesNo)
            == mrYes
        && temLinhas)
        SpeedButton1Click(SpeedButton1);
    if (MessageDlg(QStringLiteral("Deseja imprimir a relação de cheques emitidos ?"), MsgDlgType::Confirmation,
                   mbYesNo)
        == mrYes)
        relacao(numerados);

    // All keys travel in one array parameter, so the statement stays the same for any number of
    // cheques, and an empty array matches no row.
    auto retira = consulta({QStringLiteral("UPDATE WORK_CHEQUE"), QStringLiteral("   SET IMPRIME = 0 "),
                            QStringLiteral("WHERE  sequencial_movimento_bancario = ANY(CAST(:chaves AS numeric[]))")});
    retira->paramByName(QStringLiteral("chaves")).setAsString(ListaParaArray(numerados));
    retira->execSql();

    // The update went past the dataset, so the list is reloaded before the buttons and the total
    // are set from it.
    reabreLista();
    ajustaBotoes();
    abreTotal();
}

void TF_Impressao_Cheque_Orvalis::b_versoClick(QObject*)
{
    if (TB_Work_Cheque->active() && !TB_Work_Cheque->isEmpty())
        Impressao_Verso();
}

// Asks for the first copy number and prints copies of the whole list. Within a print run,
// cancelling the dialog skips the copies and the run goes on.
void TF_Impressao_Cheque_Orvalis::SpeedButton1Click(QObject*)
{
    F_Impressao_Cheque_Orvalis_Numero = Form::create<TF_Impressao_Cheque_Orvalis_Numero>(this);
    std::unique_ptr<TF_Impressao_Cheque_Orvalis_Numero> dialogo(F_Impressao_Cheque_Orvalis_Numero.data());
    if (dialogo->ShowModal() != mrOk)
        return;
    // SpinEdit1 of the dialog is the first number; the screen's own SpinEdit1, used below, is the
    // bank code.
    const int primeira = dialogo->SpinEdit1->value();
    reabreLista();
    copias_.Imprime(primeira, ListaDeCheques(), SpinEdit1->value(), Edit1->text());
}

// Shared by the print run, which hands over the keys it has just numbered, and by the button,
// which makes its own choice. Both leave the listed keys in clausula_in_movimento.
void TF_Impressao_Cheque_Orvalis::relacao(const QVector<qint64>& movimentos)
{
    clausula_in_movimento = listaDeChaves(movimentos);
    ImprimeRelacaoChequesEmitidos(movimentos, Edit2->text());
}

void TF_Impressao_Cheque_Orvalis::b_relacaoClick(QObject*)
{
    QVector<qint64> movimentos;
    // The same count as in the print run, with both ends included: 10 to 14 gives five.
    for (const ChequeEscolhido& c : impressao_.EscolheCheques(seq_conta, SpinEdit4->value() - SpinEdit3->value() + 1))
        movimentos << c.movimento;
    relacao(movimentos);
}

void TF_Impressao_Cheque_Orvalis::SpeedButton2Click(QObject*)
{
    // A receipt needs at least one marked row, whether marked by hand or through
    // B_selecionarClick.
    if (!DBGrid1->selectionModel() || DBGrid1->selectedRecords().isEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !"),
                   MsgDlgType::Information, mbOK);
        Abort();
    }
    F_Relatorio_Recibo = Form::create<TF_Relatorio_Recibo>(this);
    std::unique_ptr<TF_Relatorio_Recibo> dialogo(F_Relatorio_Recibo.data());
    dialogo->ShowModal();
}
