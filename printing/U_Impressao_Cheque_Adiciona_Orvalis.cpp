/*
 * Lets the user search cheques of one account and put them on the print list one at a time. A
 * search chooses one of two queries, binds its parameters, opens it and shows it in the single
 * grid; OK then writes the current cheque to work_cheque and reopens the queries, which leave out
 * listed cheques. The data source of the grid, not the radio group, tells which query OK works on.
 * Both queries read work_cheque, so that table must exist before a search.
 */
#include "printing/U_Impressao_Cheque_Adiciona_Orvalis.h"

#include "platform/core/errors.h"
#include "platform/db/query.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/editors.h"
#include "platform/ui/handlers.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenbuilder.h"
#include "printing/RecusaNoCampo.h"
#include "printing/U_Impressao_Cheque_Orvalis.h"

using namespace skorv;
using namespace skorv::ui;

// Becomes null by itself when the dialog is destroyed.
QPointer<TF_Impressao_Cheque_Adiciona_Orvalis> F_Impressao_Cheque_Adiciona_Orvalis;

namespace {

// The key Sequencial_Movimento_Bancario is selected too but has no column here; OK reads it from
// the query.
constexpr Column kColunas[] = {
    {.field = "DOCUMENTO", .caption = "Nº", .width = 90},
    {.field = "NOMINAL", .caption = "Nominal", .width = 300},
    {.field = "VALOR", .caption = "Valor", .width = 110, .alignment = Qt::AlignRight},
};

// The names tie this table to the handler table and to the lookups in the constructor, so a
// renamed control must be changed in all of them.
constexpr Control kAdiciona[] = {
    {.name = "B_Cancela", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Cancela"},
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 70}, .layout = Layout::Grid},
    {.name = "RadioGroup1", .cls = "TRadioGroup", .parent = "Panel1", .cell = {0, 0, 2, 1},
     .items = {{"Não Impressos"}, {"Impressos"}}},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Período inicial", .cell = {0, 1}},
    {.name = "DateEdit1", .cls = "TDateEdit", .parent = "Panel1", .cell = {1, 1}},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Período final", .cell = {0, 2}},
    {.name = "DateEdit2", .cls = "TDateEdit", .parent = "Panel1", .cell = {1, 2}},
    {.name = "b_executa", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .cell = {1, 3},
     .hint = "Executa a consulta"},
    {.parent = "Panel1", .cell = {0, 4}, .stretch = 1},
    {.name = "DBGrid1", .cls = "TDBGrid", .dock = Align::Client, .gridColumns = kColunas, .readOnly = true},
};

using F = TF_Impressao_Cheque_Adiciona_Orvalis;
// The OK button and Escape are absent because their methods override virtual ones of the base
// form.
const Handler<F> kEventos[] = {
    {"RadioGroup1", Event::Click, &F::RadioGroup1Click},
    {"b_executa", Event::Click, &F::b_executaClick},
    {"B_Cancela", Event::Click, &F::B_CancelaClick},
    {"DBGrid1", Event::DblClick, &F::DBGrid1DblClick},
};

// The common start of both queries. The last field is not shown but must stay, since B_SairClick
// identifies the cheque by it.
const QStringList colunasMovimento = {
    QStringLiteral("SELECT Documento,"), QStringLiteral("Nominal,"), QStringLiteral("Valor,"),
    QStringLiteral("Sequencial_Movimento_Bancario"), QStringLiteral("FROM SKORV_FIN.Movimento_Bancario")};
// Only rows with imprime = 1 hide a cheque. One whose work row has another value is still offered,
// and OK then sets its flag again.
const QStringList foraDaLista = {
    QStringLiteral("AND NOT EXISTS( SELECT * FROM work_cheque"),
    QStringLiteral("WHERE work_cheque.sequencial_movimento_bancario = movimento_bancario.sequencial_movimento_bancario"),
    QStringLiteral("AND work_cheque.imprime = 1)")};

} // namespace

TF_Impressao_Cheque_Adiciona_Orvalis::TF_Impressao_Cheque_Adiciona_Orvalis(QWidget* AOwner) : TF_Single_Form(AOwner)
{
    // Owned by the form, as are the other query and the data sources, so they are freed with it.
    Q_Nao_Impresso = new db::Query(this);
    Q_Nao_Impresso->setObjectName(QStringLiteral("Q_Nao_Impresso"));
    Q_Nao_Impresso->setSql(colunasMovimento + QStringList{QStringLiteral("WHERE (Codigo_Especie_Movimento = 'CHE' AND Documento = '-')"),
                                                          QStringLiteral("AND"), QStringLiteral("(Sequencial_Conta_Corrente = :conta)")}
                           + foraDaLista + QStringList{QStringLiteral("ORDER BY documento ")});
    Q_Impresso = new db::Query(this);
    Q_Impresso->setObjectName(QStringLiteral("Q_Impresso"));
    // Printed cheques are those whose document is no longer '-'. BETWEEN includes both end dates.
    Q_Impresso->setSql(colunasMovimento
                       + QStringList{QStringLiteral("WHERE (Codigo_Especie_Movimento = 'CHE' AND Documento <> '-')"),
                                     QStringLiteral("AND"), QStringLiteral("((data BETWEEN :inicial AND :final)"),
                                     QStringLiteral("AND (Sequencial_Conta_Corrente = :conta)"), QStringLiteral(")")}
                       + foraDaLista + QStringList{QStringLiteral("ORDER BY documento")});
    // The type is declared here, before any date has been assigned.
    Q_Impresso->paramByName(QStringLiteral("inicial")).setDataType(db::FieldType::Date);
    Q_Impresso->paramByName(QStringLiteral("final")).setDataType(db::FieldType::Date);
    // The format is applied after every opening because the queries are closed and reopened for
    // each search and each addition.
    for (db::Query* q : {Q_Nao_Impresso, Q_Impresso})
        q->afterOpen = [](db::DataSet& d) {
            d.fieldByName(QStringLiteral("Valor")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
        };
    DS_Nao_Impresso = new DataSource(QStringLiteral("DS_Nao_Impresso"), this, Q_Nao_Impresso);
    DS_Impresso = new DataSource(QStringLiteral("DS_Impresso"), this, Q_Impresso);

    // The controls must exist before the lookups below fill the member pointers and before the
    // handlers are bound to them.
    const ScreenControls c = buildScreen(this, kAdiciona, DS_Nao_Impresso);
    setUpWindow(this, {.name = "F_Impressao_Cheque_Adiciona_Orvalis", .cls = "TF_Impressao_Cheque_Adiciona_Orvalis",
                       .caption = "Adicionar Cheques", .width = 600, .height = 420});
    c.into(RadioGroup1, "RadioGroup1");
    c.into(Label1, "Label1");
    c.into(Label2, "Label2");
    c.into(DateEdit1, "DateEdit1");
    c.into(DateEdit2, "DateEdit2");
    c.into(b_executa, "b_executa");
    c.into(B_Cancela, "B_Cancela");
    c.into(DBGrid1, "DBGrid1");
    // The inherited exit button serves as OK: it adds a cheque and leaves the dialog open, while
    // B_Cancela closes it.
    B_Sair->setText(QStringLiteral("&OK"));
    bindHandlers(this, kEventos);
}

// Starts on the unprinted cheques, where no period applies, with OK disabled until a search finds
// something.
void TF_Impressao_Cheque_Adiciona_Orvalis::FormCreate(QObject* Sender)
{
    TF_Single_Form::FormCreate(Sender);
    RadioGroup1->setItemIndex(0);
    DateEdit1->setEnabled(false);
    DateEdit2->setEnabled(false);
    B_Sair->setEnabled(false);
}

// Leaving the printed cheques also clears the period. The grid keeps its last result until the
// next search.
void TF_Impressao_Cheque_Adiciona_Orvalis::RadioGroup1Click(QObject*)
{
    const bool impressos = RadioGroup1->itemIndex() == 1;
    if (!impressos) {
        DateEdit1->clear();
        DateEdit2->clear();
    }
    DateEdit1->setEnabled(impressos);
    DateEdit2->setEnabled(impressos);
}

// Asks the grid rather than the radio group, because the user may switch the option without
// searching again, and OK must act on the rows actually shown.
db::Query* TF_Impressao_Cheque_Adiciona_Orvalis::consultaEmVista() const
{
    return DBGrid1->dataSource() == DS_Impresso ? Q_Impresso : Q_Nao_Impresso;
}

// Activity is tested first, so a closed query is not asked whether it is empty.
void TF_Impressao_Cheque_Adiciona_Orvalis::mostra(db::Query* consulta)
{
    DBGrid1->setDataSource(consulta == Q_Impresso ? DS_Impresso : DS_Nao_Impresso);
    B_Sair->setEnabled(consulta->active() && !consulta->isEmpty());
}

void TF_Impressao_Cheque_Adiciona_Orvalis::b_executaClick(QObject*)
{
    // The focus leaves the date fields before their values are read.
    DBGrid1->setFocus(Qt::OtherFocusReason);
    // The account is taken from the cheque screen at each search; 0 is used when that screen is
    // gone.
    const qint64 conta = F_Impressao_Cheque_Orvalis ? F_Impressao_Cheque_Orvalis->seq_conta : 0;
    db::Query* consulta = Q_Nao_Impresso;
    if (RadioGroup1->itemIndex() == 1) {
        const QDate inicial = DateEdit1->date();
        const QDate final = DateEdit2->date();
        // RecusaNoCampo does not return, so past these checks both dates are valid and in order.
        // Equal dates are accepted and cover a single day.
        if (!inicial.isValid() || !final.isValid())
            RecusaNoCampo(DateEdit1, QStringLiteral("Período inicial e/ou final não pode ficar em branco !"));
        if (final < inicial)
            RecusaNoCampo(DateEdit1, QStringLiteral("Período inicial não pode ser maior que o final !"));
        consulta = Q_Impresso;
        consulta->close();
        consulta->paramByName(QStringLiteral("inicial")).setAsDate(inicial);
        consulta->paramByName(QStringLiteral("final")).setAsDate(final);
    }
    // Closed before the new account is bound, so that open runs the statement again instead of
    // keeping the old rows.
    consulta->close();
    consulta->paramByName(QStringLiteral("conta")).setAsInteger(conta);
    consulta->open();
    mostra(consulta);
}

void TF_Impressao_Cheque_Adiciona_Orvalis::B_SairClick(QObject*)
{
    db::Query* consulta = consultaEmVista();
    // Repeats the test behind the enabled button, as this method can also be called directly.
    if (!consulta->active() || consulta->isEmpty())
        return;
    const qint64 movimento = consulta->fieldByName(QStringLiteral("Sequencial_Movimento_Bancario")).asInteger();
    db::Query q;
    q.setSql({QStringLiteral("SELECT imprime FROM Work_Cheque"),
              QStringLiteral("WHERE (sequencial_movimento_bancario = :sequencial)")});
    q.paramByName(QStringLiteral("sequencial")).setAsInteger(movimento);
    q.open();
    // Asks the table itself, since the rows in view may be older than the list. A row with imprime
    // 1 is refused, a row with any other value is updated, and no row at all leads to an insert.
    if (!q.isEmpty() && q.fieldByName(QStringLiteral("imprime")).asInteger() == 1)
        RecusaNoCampo(DBGrid1, QStringLiteral("Este registro já existe !"));
    db::Query grava;
    if (!q.isEmpty()) {
        grava.setSql({QStringLiteral("UPDATE Work_Cheque"), QStringLiteral("SET imprime = 1"),
                      QStringLiteral("WHERE sequencial_movimento_bancario = :sequencial")});
    } else {
        // The values are copied from movimento_bancario by key, not from the grid, and the
        // constant 1 puts the cheque on the list.
        grava.setSql({QStringLiteral("INSERT INTO work_cheque (SEQUENCIAL_MOVIMENTO_BANCARIO,SEQUENCIAL_CONTA_CORRENTE,"
                                     "DOCUMENTO,NOMINAL,VALOR,IMPRIME,RECIBO,DATA)"),
                      QStringLiteral("SELECT sequencial_movimento_bancario,sequencial_conta_corrente,documento,nominal,"
                                     "valor,1, imprime_recibo,data"),
                      QStringLiteral("FROM skorv_fin.movimento_bancario"),
                      QStringLiteral("WHERE (sequencial_movimento_bancario = :sequencial)")});
    }
    grava.paramByName(QStringLiteral("sequencial")).setAsInteger(movimento);
    grava.execSql();
    // The cheque screen may be gone or its table closed; otherwise it is refreshed to show the
    // addition.
    if (F_Impressao_Cheque_Orvalis && F_Impressao_Cheque_Orvalis->TB_Work_Cheque->active())
        F_Impressao_Cheque_Orvalis->TB_Work_Cheque->refresh();
    // Each open query runs again with the parameters it already has, so the cheque just added
    // drops out of it.
    for (db::Query* aberta : {Q_Nao_Impresso, Q_Impresso})
        if (aberta->active()) {
            aberta->close();
            aberta->open();
        }
    // Sets the OK button again: after the last cheque in view has been added, the query is empty
    // and the button is disabled.
    mostra(consulta);
}

void TF_Impressao_Cheque_Adiciona_Orvalis::Sair1Click(QObject* Sender)
{
    B_CancelaClick(Sender);
}

void TF_Impressao_Cheque_Adiciona_Orvalis::B_CancelaClick(QObject*)
{
    Close();
}

// A double click follows the state of the OK button, so it does nothing while there is no cheque
// to add.
void TF_Impressao_Cheque_Adiciona_Orvalis::DBGrid1DblClick(QObject* Sender)
{
    if (B_Sair->isEnabled())
        B_SairClick(Sender);
}
