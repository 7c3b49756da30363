/*
 * Turns rows of criteria typed by the user into the WHERE part of a list query and reopens that
 * query with it. Filtro drives the work: it shows the dialog, reads Q_Criterio row by row, writes
 * one SQL line per row with a named marker for each value, tries the result on QryTeste and only
 * then changes the caller's query. The click and change handlers keep the two value boxes in step
 * with the chosen operator while the dialog is open. ParametersValues and CampoDefault are taken
 * from the caller's query at the start of Filtro, so they must be set before the dialog is shown.
 */
#include "forms/C_FiltroGlobal2.h"

#include "forms/C_EntryGrid5.h"
#include "forms/C_Global_Form.h"
#include "forms/C_PesquisaGlobalBusca.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/db/sqltext.h"
#include "platform/ui/application.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"
#include "platform/ui/messages.h"

#include <QEvent>

using namespace skorv;
using namespace skorv::ui;

namespace skorv::forms {
namespace {

// The dialog as TF_EntryGrid5 drives it: created for one filter, owned by
// the browse form, released afterwards.
class FiltroGlobal2DoFormulario : public FiltroGlobal2Dialog {
public:
    explicit FiltroGlobal2DoFormulario(QWidget* owner) : dialogo_(Form::create<TF_FiltroGlobal2>(owner)) {}
    // Safe against the owner going first: the QPointer is then null and the delete does nothing.
    // Otherwise the form is destroyed together with this adapter.
    ~FiltroGlobal2DoFormulario() override { delete dialogo_.data(); }
    db::DataSet& criterios() override { return *dialogo_->Q_Criterio; }
    bool Filtro(db::Query& MTable) override
    {
        dialogo_->Filtro(MTable);
        // False covers both a cancelled dialog and a selection that failed its trial.
        return dialogo_->OK;
    }

private:
    QPointer<TF_FiltroGlobal2> dialogo_;
};

// Gives the SQL operator for the word stored in OPERADOR. The three pattern words share LIKE,
// since they differ only in where Filtro puts the percent signs. A word that is not in the table
// gives an empty string.
QString operadorSql(const QString& operador)
{
    static const QHash<QString, QString> mapa{
        {QStringLiteral("ENTRE"), QStringLiteral("BETWEEN")}, {QStringLiteral("INICIADO"), QStringLiteral("LIKE")},
        {QStringLiteral("FINALIZADO"), QStringLiteral("LIKE")}, {QStringLiteral("CONTENDO"), QStringLiteral("LIKE")},
        {QStringLiteral("IGUAL"), QStringLiteral("=")},         {QStringLiteral("MAIOR"), QStringLiteral(">")},
        {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},  {QStringLiteral("MENOR"), QStringLiteral("<")},
        {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")},  {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},
        {QStringLiteral("NULO"), QStringLiteral("IS NULL")},    {QStringLiteral("DENTRO"), QStringLiteral("IN")},
    };
    return mapa.value(operador.trimmed());
}

// Decides how a criterion's value is read and bound: these two types go through leData and are
// bound as dates, while other types are bound as text.
bool ehData(const db::Field& campo)
{
    return campo.dataType() == db::FieldType::Date || campo.dataType() == db::FieldType::DateTime;
}

// Parses a date typed by the user. On bad input it shows the expected format and leaves through
// Abort, so Filtro stops before it has touched the caller's statement, with OK still false.
QDate leData(const QString& texto)
{
    try {
        return fmt::strToDate(texto);
    } catch (const Exception&) {
        MessageDlg(QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"), MsgDlgType::Error, mbOK);
        Abort();
    }
}

} // namespace

void RegistraFiltroGlobal2()
{
    // Each call of the factory builds a new adapter with its own form, so no criteria are carried
    // over through this function.
    registerFiltroGlobal2([](QWidget* owner) { return std::make_unique<FiltroGlobal2DoFormulario>(owner); });
}

} // namespace skorv::forms

namespace {

// The field names here are the columns Filtro reads from Q_Criterio, and the operator words must
// match the keys in operadorSql and the comparisons in Filtro. DBComboBox1 has no items because
// Filtro fills it from the query's fields.
constexpr Control kFiltroGlobal2[] = {
    {.name = "B_OK", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&OK"},
    {.name = "B_Cancela", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Cancela"},
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 48}, .layout = Layout::Grid},
    {.name = "DBNavigator1", .cls = "TDBNavigator", .parent = "Panel1", .cell = {0, 5}, .layout = Layout::Row,
     .margin = 0},
    {.name = "nbInsert", .cls = "TSpeedButton", .parent = "DBNavigator1", .caption = "+", .hint = "Inserir"},
    {.name = "nbDelete", .cls = "TSpeedButton", .parent = "DBNavigator1", .caption = "-", .hint = "Excluir"},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Critério de Seleção", .cell = {0, 0}},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Campo", .cell = {0, 1}},
    {.name = "Label3", .cls = "TLabel", .parent = "Panel1", .caption = "Operador", .cell = {0, 2}},
    {.name = "Label4", .cls = "TLabel", .parent = "Panel1", .caption = "Valor", .cell = {0, 3}},
    {.parent = "Panel1", .cell = {0, 4}, .stretch = 1},
    {.name = "DBCtrlGrid1", .cls = "TDBCtrlGrid", .dock = Align::Client, .layout = Layout::Row, .margin = 2,
     .rows = 8},
    {.name = "DBComboBox3", .cls = "TDBComboBox", .parent = "DBCtrlGrid1", .field = "CONECTOR",
     .items = {{"E"}, {"OU"}}},
    {.name = "DBComboBox1", .cls = "TDBComboBox", .parent = "DBCtrlGrid1", .field = "CAMPO", .stretch = 2},
    {.name = "DBComboBox2",
     .cls = "TDBComboBox",
     .parent = "DBCtrlGrid1",
     .field = "OPERADOR",
     .stretch = 1,
     .items = {{"CONTENDO"}, {"DENTRO"}, {"DIFERENTE"}, {"ENTRE"}, {"FINALIZADO"}, {"IGUAL"}, {"INICIADO"},
               {"MAIOR"}, {"MAIOR IGUAL"}, {"MENOR"}, {"MENOR IGUAL"}, {"NULO"}}},
    {.name = "DBEdit1", .cls = "TDBEdit", .parent = "DBCtrlGrid1", .field = "VALOR1", .stretch = 2},
    {.name = "DBEdit2", .cls = "TDBEdit", .parent = "DBCtrlGrid1", .field = "VALOR2", .stretch = 2},
};

using F = TF_FiltroGlobal2;
// DBEdit2 runs the same check on entry as on a mouse click, so reaching it by keyboard also sets
// its read-only state.
const Handler<F> kEventos[] = {
    {"B_OK", Event::Click, &F::B_OK1Click},
    {"B_Cancela", Event::Click, &F::B_Cancela1Click},
    {"DBComboBox2", Event::Change, &F::DBComboBox2Change},
    {"DBEdit2", Event::Enter, &F::DBEdit2Click},
};

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* AOwner) : Form(AOwner)
{
    // The frame comes first because B_OK and B_Cancela name its ToolBar1 as their parent.
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    Q_Criterio = new db::MemDataSet(this);
    Q_Criterio->setObjectName(QStringLiteral("Q_Criterio"));
    forms::CriaTabelaCriterios(*Q_Criterio, Upd_Criterio);
    Q_Criterio->afterInsert = [this](db::DataSet& ds) { Q_CriterioAfterInsert(ds); };
    DS_Criterio = new DataSource(QStringLiteral("DS_Criterio"), this, Q_Criterio);
    QryTeste = new db::Query(this);
    QryTeste->setObjectName(QStringLiteral("QryTeste"));
    // Needs DS_Criterio to exist already, since the data controls in the table are tied to their
    // fields through it.
    const ScreenControls c = buildScreen(this, kFiltroGlobal2, DS_Criterio);
    setUpWindow(this, {.name = "F_FiltroGlobal2", .cls = "TF_FiltroGlobal2", .caption = "Filtro", .width = 640,
                       .height = 360});
    c.into(B_OK, "B_OK");
    c.into(B_Cancela, "B_Cancela");
    c.into(Panel1, "Panel1");
    DBNavigator1 = c.get<QWidget>(QStringLiteral("DBNavigator1"));
    c.into(nbInsert, "nbInsert");
    c.into(nbDelete, "nbDelete");
    c.into(DBComboBox3, "DBComboBox3");
    c.into(DBComboBox1, "DBComboBox1");
    c.into(DBComboBox2, "DBComboBox2");
    c.into(DBEdit1, "DBEdit1");
    c.into(DBEdit2, "DBEdit2");
    c.into(DBCtrlGrid1, "DBCtrlGrid1");

    bindHandlers(this, kEventos);
    // The focus is dropped before the insert, so whatever the current control does on losing it
    // happens while the old row is still current.
    nbInsert->OnClick = [this](QObject*) {
        setActiveControl(nullptr);
        Q_Criterio->insert();
    };
    // Deletes without asking, as the navigator was set up to.
    nbDelete->OnClick = [this](QObject*) {
        setActiveControl(nullptr);
        if (!Q_Criterio->isEmpty())
            Q_Criterio->deleteRecord();
    };
    // The table of events has no mouse entry for the two edits, so their clicks are caught by
    // eventFilter instead.
    DBEdit1->installEventFilter(this);
    DBEdit2->installEventFilter(this);
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() = default;

// Sees a mouse press before the edit does, so the read-only state and cursor are right by the time
// the edit handles it. The event is then passed on and is not swallowed here. Qt sends a
// double-click event in place of the second press, hence the two types.
bool TF_FiltroGlobal2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        if (watched == DBEdit1)
            guard([&] { DBEdit1Click(DBEdit1); });
        else if (watched == DBEdit2)
            guard([&] { DBEdit2Click(DBEdit2); });
    }
    return Form::eventFilter(watched, event);
}

// Gives a new row a connector, an operator and a field, so the user only has to type a value.
// CAMPO is filled only when it is null; the default is the first field of the query passed to
// Filtro.
void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::DataSet& DataSet)
{
    DataSet.fieldByName(QStringLiteral("CONECTOR")).setAsString(QStringLiteral("E"));
    DataSet.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("IGUAL"));
    db::Field& campo = DataSet.fieldByName(QStringLiteral("CAMPO"));
    if (campo.isNull())
        campo.setAsString(CampoDefault);
}

// IS NULL takes no operand, so the first value is locked while the operator is NULO.
void TF_FiltroGlobal2::DBEdit1Click(QObject*)
{
    const bool nulo = DBComboBox2->currentText() == u"NULO";
    DBEdit1->setReadOnly(nulo);
    DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

// Only ENTRE uses a second value, so the box is locked under the other operators.
void TF_FiltroGlobal2::DBEdit2Click(QObject*)
{
    const bool entre = DBComboBox2->currentText() == u"ENTRE";
    DBEdit2->setReadOnly(!entre);
    DBEdit2->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

// Drops values that the new operator does not use. ENTRE keeps both; NULO clears both; the rest
// clear only VALOR2. Going from ENTRE with 10 and 20 to IGUAL keeps 10 and clears 20.
void TF_FiltroGlobal2::DBComboBox2Change(QObject*)
{
    const QString operador = DBComboBox2->currentText();
    if (operador == u"ENTRE" || !Q_Criterio->active() || Q_Criterio->isEmpty())
        return;
    // A row being inserted or edited already accepts changes; only a browsed one has to be put
    // into edit state first.
    if (Q_Criterio->state() == db::DataSet::State::Browse)
        Q_Criterio->edit();
    if (operador == u"NULO")
        Q_Criterio->fieldByName(QStringLiteral("VALOR1")).clear();
    Q_Criterio->fieldByName(QStringLiteral("VALOR2")).clear();
}

void TF_FiltroGlobal2::B_OK1Click(QObject*)
{
    // Dropping the focus must come before the state is read, so that a change made as the control
    // is left is posted too. If the post throws, the modal result is not set.
    setActiveControl(nullptr);
    if (Q_Criterio->state() != db::DataSet::State::Browse)
        Q_Criterio->post();
    setModalResult(mrOk);
}

void TF_FiltroGlobal2::B_Cancela1Click(QObject*)
{
    setModalResult(mrCancel);
}

// Restores the caller's own parameter values first, then binds the criteria by name. Call it after
// the statement has been set, because the PCRITERIO parameters exist only in the rewritten text.
void TF_FiltroGlobal2::ligaParametros(db::Query& consulta, const QList<Valor>& valores) const
{
    consulta.params().assignValues(ParametersValues);
    for (const Valor& v : valores) {
        db::Param& p = consulta.paramByName(v.nome);
        if (v.data)
            p.setAsDate(v.valor.toDate());
        else
            p.setAsString(v.valor.toString());
    }
}

// Tries a statement on QryTeste, so a bad one never reaches the caller's query. Setting the text
// and binding the values are inside the try as well, and a failure there also gives false. The
// query is closed again in both cases, which is why its state is saved first.
bool TF_FiltroGlobal2::TestaCriterio(const QStringList& sql, const QList<Valor>& valores)
{
    bool aberta = false;
    try {
        QryTeste->close();
        QryTeste->setSql(sql);
        ligaParametros(*QryTeste, valores);
        QryTeste->open();
        aberta = QryTeste->active();
    } catch (const std::exception&) {
        // Any failure only means that the criterion is not valid.
    }
    QryTeste->close();
    return aberta;
}

void TF_FiltroGlobal2::Filtro(db::Query& MTable)
{
    DBComboBox1->clear();
    DBComboBox1->addItems(MTable.fieldNames());
    CampoDefault = MTable.fieldCount() > 0 ? MTable.field(0).fieldName() : QString();
    // Copied before the statement is replaced; both the trial and the final query get these values
    // back through ligaParametros.
    ParametersValues = MTable.params();
    // Clears the saved values on every way out, including the early returns and the exception
    // raised for an invalid date.
    struct Limpa {
        db::Params& p;
        ~Limpa() { p.clear(); }
    } limpa{ParametersValues};

    QStringList trabalho = MTable.sql();
    QStringList ordem;
    if (Q_Criterio->active())
        Q_Criterio->first();
    OK = false;
    if (ShowModal() != mrOk)
        return;

    // The markers are lines of the statement itself. Because they are written back with it, a
    // later call finds the earlier criterion and replaces it instead of adding to it.
    const int onde = db::sqltext::lastMarkerLine(trabalho, db::sqltext::whereMarker());
    const int ordenacao = db::sqltext::lastMarkerLine(trabalho, db::sqltext::orderByMarker());
    if (ordenacao > 0) {
        ordem = trabalho.mid(ordenacao);
        trabalho.erase(trabalho.begin() + ordenacao, trabalho.end());
    }
    // The size check covers a where marker that stood after the order marker and has just been
    // removed with the tail.
    if (onde > 0 && onde < trabalho.size())
        trabalho.erase(trabalho.begin() + onde, trabalho.end());

    QList<Valor> valores;
    // Records a value and returns its marker. The number comes from the values collected so far,
    // so names stay unique over all rows: the first is PCRITERIO_1, the next PCRITERIO_2.
    auto marcador = [&valores](const QVariant& valor, bool data) {
        const QString nome = QStringLiteral("PCRITERIO_%1").arg(valores.size() + 1);
        valores << Valor{nome, valor, data};
        return u':' + nome;
    };
    int linhas = 0;
    if (Q_Criterio->active()) {
        Q_Criterio->first();
        while (!Q_Criterio->eof()) {
            const QString conector = Q_Criterio->fieldByName(QStringLiteral("CONECTOR")).asString().trimmed();
            const QString campo = Q_Criterio->fieldByName(QStringLiteral("CAMPO")).asString().trimmed();
            const QString operador = Q_Criterio->fieldByName(QStringLiteral("OPERADOR")).asString().trimmed();
            const QString valor1 = Q_Criterio->fieldByName(QStringLiteral("VALOR1")).asString().trimmed();
            const QString valor2 = Q_Criterio->fieldByName(QStringLiteral("VALOR2")).asString().trimmed();
            // The column type is read from the query as it stands, which is why the caller's
            // statement is left unchanged until the loop is over.
            const db::Field& coluna = MTable.fieldByName(campo);
            const bool data = forms::ehData(coluna);
            auto valor = [&](const QString& texto) -> QVariant {
                return data ? QVariant(forms::leData(texto)) : QVariant(texto);
            };

            // Written only for the first row. Without rows the old criterion stays removed and
            // nothing takes its place.
            if (linhas == 0)
                trabalho << db::sqltext::whereMarker() << QStringLiteral("WHERE ");
            // The first row's connector is ignored, as nothing stands before it. No brackets are
            // added, so SQL's own precedence applies: A OR B AND C means A OR (B AND C).
            const QString ligacao =
                linhas == 0 ? QString() : conector == u"E" ? QStringLiteral("AND") : conector == u"OU" ? QStringLiteral("OR") : QString();
            QString expressao = u'"' + campo + u'"';
            QString parteValor;
            if (operador == u"NULO") {
            } else if (operador == u"DENTRO") {
                // Each item gets its own marker. As the first criterion, a text value of 1, 2
                // gives (:PCRITERIO_1,:PCRITERIO_2); an empty value still gives one item.
                QStringList itens;
                for (const QString& item : valor1.split(u','))
                    itens << marcador(valor(item.trimmed()), data);
                parteValor = u'(' + itens.join(u',') + u')';
            } else if (operador == u"ENTRE") {
                // Numbered left to right: the order of the operands of + is not fixed.
                const QString de = marcador(valor(valor1), data);
                const QString ate = marcador(valor(valor2), data);
                parteValor = de + QStringLiteral(" AND ") + ate;
            } else if (operador == u"INICIADO" || operador == u"CONTENDO" || operador == u"FINALIZADO") {
                // A pattern is text: a date is matched as the user writes it.
                const QString texto = data ? fmt::dateToStr(forms::leData(valor1)) : valor1;
                const QString padrao = operador == u"INICIADO"   ? texto + u'%'
                                       : operador == u"CONTENDO" ? u'%' + texto + u'%'
                                                                 : u'%' + texto;
                // The column is compared as text to match the pattern, and the pattern is bound as
                // text even when the column is a date.
                expressao = forms::colunaComoTexto(expressao, &coluna);
                parteValor = marcador(padrao, false);
            } else {
                parteValor = marcador(valor(valor1), data);
            }
            // For example, NOME IGUAL followed by E, IDADE ENTRE gives "NOME" = :PCRITERIO_1 and
            // then AND "IDADE" BETWEEN :PCRITERIO_2 AND :PCRITERIO_3.
            trabalho << ligacao + QStringLiteral("  ") + expressao + u' ' + forms::operadorSql(operador) + u' ' + parteValor;
            ++linhas;
            Q_Criterio->next();
        }
    }

    // The trial works on a copy without the ordering. Its extra condition continues the WHERE of
    // the criteria with AND, or opens a WHERE when no row has written one.
    QStringList teste = trabalho;
    teste << (linhas > 0 ? QStringLiteral("AND 1 = 0") : QStringLiteral("WHERE 1 = 0"));
    // A rejected selection returns here with the caller's statement and parameters unchanged and
    // OK still false.
    if (!TestaCriterio(teste, valores)) {
        MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), MsgDlgType::Error, mbOK);
        return;
    }
    MTable.setSql(trabalho + ordem);
    ligaParametros(MTable, valores);
    MTable.open();
    // Set last, so an exception while reopening leaves it false.
    OK = true;
}
