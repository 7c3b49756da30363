/*
 * Runs a browse list by rewriting the SQL text of its query. FormShow keeps the text the list
 * starts with, and filtra hands that base to the filter dialog together with the last criterion
 * and order, then reopens the query with the result. A title click replaces whatever follows the
 * last order marker. AtualizaValueFields wraps the same base text to read one row again.
 * Permissions read on show decide which buttons, and with them which menu items, are enabled.
 */
#include "forms/C_EntryGrid2.h"

#include "forms/C_Global_Form.h"
#include "forms/dialogs.h"
#include "forms/recordeditor.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/db/sqltext.h"
#include "platform/db/updatesql.h"
#include "platform/ui/application.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// The browse form whose filtered query is `q`, if any.
TF_EntryGrid2* browseFormOf(db::Query* q)
{
    // Climbs the parents to the nearest browse form and accepts it only when `q` is its filtered
    // query. Another query on the same form, such as one behind a second grid, gives null, so
    // sorting it does not touch the form's remembered order.
    for (QObject* o = q ? q->parent() : nullptr; o; o = o->parent())
        if (auto* f = qobject_cast<TF_EntryGrid2*>(o))
            return f->MainTableFiltro == q ? f : nullptr;
    return nullptr;
}

// Cuts the ordering off (or wraps a text without the marker) and orders by
// the field; returns the query.
void ordena(GridColumn* Column, bool alterna)
{
    WaitCursor espera;
    // A null column, a column without a field, or a data set that is not a Query ends the call
    // with nothing changed.
    db::Field* f = Column ? Column->Field() : nullptr;
    auto* q = f ? qobject_cast<db::Query*>(f->dataSet()) : nullptr;
    if (!q)
        return;
    const QString campo = f->fieldName();
    const QString quoted = u'"' + campo + u'"';
    QString texto = q->sqlText();
    QString direcao;
    if (alterna)
        direcao = texto.contains(QStringLiteral("ORDER BY ") + quoted + QStringLiteral(" ASC /* ORDER ASC */"))
                      ? QStringLiteral(" DESC /* ORDER DESC */")
                      : QStringLiteral(" ASC /* ORDER ASC */");
    const QString& marca = db::sqltext::orderByMarker();
    // Cutting at the last marker leaves earlier ones, for instance inside a subquery, in place. A
    // text without the marker may already end in clauses of its own, so it becomes a derived table
    // X and the new ordering applies to the outer SELECT.
    const int at = db::sqltext::lastMarker(texto, marca);
    if (at >= 0)
        texto = texto.left(at);
    else
        texto = db::sqltext::wrapAsSubquery(texto, QStringLiteral("SELECT * FROM ("), QStringLiteral(") X"));
    q->setSqlText(texto);
    q->addSql(marca);
    q->addSql(QStringLiteral("ORDER BY ") + quoted + direcao);
    q->open();
    // Only the quoted field is remembered, without its direction. This comes after the open, so an
    // exception there keeps the previous order on record.
    if (TF_EntryGrid2* form = browseFormOf(q))
        form->ULTIMO_ORDER_BY_Filtro = quoted;
}

} // namespace

void OrdenaPorColuna(QWidget*, GridColumn* Column)
{
    // With no alternation the direction stays empty, and SQL then sorts ascending.
    ordena(Column, false);
}

namespace {

// Rows refer to their parent by name, and the constructor fetches the controls by these same
// names. A renamed row must be renamed there and in kEventos as well.
constexpr Control kEntryGrid2[] = {
    {.name = "B_Novo", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Novo",
     .hint = "Cria um novo registro"},
    {.name = "B_Altera", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Altera",
     .hint = "Altera o registro corrente"},
    {.name = "B_Exclui", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Exclui",
     .hint = "Exclui o registro corrente"},
    {.name = "ToolButton1", .cls = "TToolButton", .parent = "ToolBar1"},
    {.name = "B_Filtro", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Filtro", .hint = "Filtra os dados"},
    {.name = "B_Print", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Imprime",
     .hint = "Imprime relatório de conferência", .disabled = true},
    {.name = "ToolButton2", .cls = "TToolButton", .parent = "ToolBar1"},
    {.name = "B_Sair", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Sair", .hint = "Fechar a tela"},
    {.name = "PopupMenu1", .cls = "TPopupMenu"},
    {.name = "Novo1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Novo", .shortcut = "Insert"},
    {.name = "Altera1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Altera", .shortcut = "Alt+Enter"},
    {.name = "Exclui1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Exclui", .shortcut = "Ctrl+Delete"},
    {.name = "N1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "-"},
    {.name = "Filtro1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Filtro", .shortcut = "Ctrl+F"},
    {.name = "Imprime1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Imprime", .shortcut = "Ctrl+P"},
    {.name = "N2", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "-"},
    {.name = "Sair1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Sair", .shortcut = "Alt+F4"},
    {.name = "N3", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "-"},
    {.name = "Permisses1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "Permissões"},
};

using F = TF_EntryGrid2;
// The pointers name virtual methods, so an override in a descendant is reached through the same
// entry. B_Novo and Permisses1 get no handler from this table, and FormDestroy is run by the
// destructor instead.
const Handler<F> kEventos[] = {
    {nullptr, Event::Create, &F::FormCreate},
    {nullptr, Event::KeyPress, &F::FormKeyPress},
    {nullptr, Event::Show, &F::FormShow},
    {"B_Altera", Event::Click, &F::B_AlteraClick},
    {"B_Exclui", Event::Click, &F::B_ExcluiClick},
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

TF_EntryGrid2::TF_EntryGrid2(QWidget* AOwner) : Form(AOwner)
{
    // The frame comes first because the rows of kEntryGrid2 name ToolBar1 as their parent.
    // Handlers are bound last, when the controls they refer to exist.
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    const ScreenControls c = buildScreen(this, kEntryGrid2);
    setUpWindow(this, {.name = "F_EntryGrid2", .cls = "TF_EntryGrid2", .caption = "F_EntryGrid2", .width = 760,
                       .height = 480, .keyPreview = true, .popup = "PopupMenu1"});
    c.into(B_Novo, "B_Novo");
    c.into(B_Altera, "B_Altera");
    c.into(B_Exclui, "B_Exclui");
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
    c.into(N3, "N3");
    c.into(Permisses1, "Permisses1");
    bindHandlers(this, kEventos);
}

TF_EntryGrid2::~TF_EntryGrid2()
{
    // By now the descendant's own destructor has finished, so this step may use only members of
    // this class and its bases. MainTable is a QPointer and reads as null if the query was
    // destroyed earlier.
    FormDestroy(this);
}

void TF_EntryGrid2::SetMaintableFiltro(db::Query* Query)
{
    // Call this before the form is shown: FormShow falls back to MainTable when nothing is set,
    // and takes the base SQL from whichever query is in place.
    MainTableFiltro = Query;
}

QString TF_EntryGrid2::GetCriterioFiltro() const
{
    return ULTIMO_CRITERIO_Filtro;
}

QString TF_EntryGrid2::GetSQLPrincipal() const
{
    return SQL_INICIAL_Filtro;
}

void TF_EntryGrid2::B_SairClick(QObject*)
{
    Close();
}

void TF_EntryGrid2::B_PrintClick(QObject*)
{
    forms::PedidoListagem pedido;
    // The plain grid wins over the views, and cxGridTV over cxGridBandTV. With none of the three
    // set there is nothing to list and the click does nothing.
    if (Grid)
        pedido.grid = Grid;
    else if (cxGridTV || cxGridBandTV)
        pedido.view = cxGridTV ? cxGridTV : cxGridBandTV;
    else
        return;
    // True only when a view, not a plain grid, is listed.
    pedido.listagem5 = !pedido.grid;
    pedido.titulo = QStringLiteral("Listagem ") + windowTitle();
    forms::executaListagem(pedido);
}

void TF_EntryGrid2::FormCreate(QObject*)
{
    EstadoFormulariosBiblioteca().formularioCriado1 = true;
    EstadoFormulariosBiblioteca().formularioCriado2 = true;
}

void TF_EntryGrid2::Novo1Click(QObject*)
{
    // The menu items click the matching button, so both ways run the same handler.
    B_Novo->Click();
}

void TF_EntryGrid2::Altera1Click(QObject*)
{
    B_Altera->Click();
}

void TF_EntryGrid2::Exclui1Click(QObject*)
{
    B_Exclui->Click();
}

void TF_EntryGrid2::Filtro1Click(QObject*)
{
    B_Filtro->Click();
}

void TF_EntryGrid2::Imprime1Click(QObject*)
{
    B_Print->Click();
}

void TF_EntryGrid2::Sair1Click(QObject*)
{
    B_Sair->Click();
}

void TF_EntryGrid2::filtra(const QString& condicao, bool oculto)
{
    db::Query* q = MainTableFiltro;
    if (!q)
        return;
    // Kept for two uses: to see whether the dialog changed anything, and to put the list back if
    // the new text fails to open.
    const QString anterior = q->sqlText();
    QString resultado;
    QList<forms::ParametroFiltro> parametros;
    QString criterio, ordem;
    {
        std::unique_ptr<forms::FiltroGlobalDialog> dialogo = forms::criaFiltroGlobal();
        // The dialog starts from the base text, not from the filtered one, so a new criterion
        // replaces the last instead of piling up on it.
        dialogo->SQL_MAINTABLE = SQL_INICIAL_Filtro;
        dialogo->criterio = ULTIMO_CRITERIO_Filtro;
        dialogo->CONDICAO_EXTRA = condicao;
        dialogo->ordem = ULTIMO_ORDER_BY_Filtro;
        resultado = dialogo->Filtro(*q, oculto);
        // The results are copied out because the dialog is destroyed at the end of this block,
        // before the query is reopened.
        parametros = dialogo->ParametersValues;
        criterio = dialogo->criterio;
        ordem = dialogo->ordem;
    }
    // The same text, ignoring case, counts as no change: the query is not reopened and the
    // remembered criterion, order and extra condition stay.
    if (resultado.compare(anterior, Qt::CaseInsensitive) == 0)
        return;
    WaitCursor espera;
    // A WHERE from the dialog is text the list keeps (the user's criterion,
    // the screen's extra condition): every read of the list runs rolled back
    // while it carries one, whatever reopens it.
    const bool comCriterio = !criterio.trimmed().isEmpty() || !condicao.trimmed().isEmpty();
    const bool anteriorComCriterio = q->readsRolledBack();
    // The text goes in first because the parameters are looked up in the query that carries it,
    // and a name it does not have is skipped. The rollback setting must be in place before open()
    // reads.
    const auto abre = [q, &parametros](const QString& sql, bool rolledBack) {
        q->setSqlText(sql);
        q->setReadsRolledBack(rolledBack);
        for (const forms::ParametroFiltro& p : parametros)
            if (db::Param* destino = q->params().findParam(p.name)) {
                destino->setDataType(p.type);
                destino->setValue(p.value);
            }
        q->open();
    };
    try {
        // This handler stands ahead of the general one so that an abort passes on as it is, with
        // no restore and no message.
        abre(resultado, comCriterio);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // The dialog tried the criterion without rows; one that fails on the
        // rows leaves the list as it was.
        const QString erro = e.message();
        // The first message is already saved, so a second failure while restoring is swallowed and
        // the user hears of the original error.
        try {
            abre(anterior, anteriorComCriterio);
        } catch (const Exception&) {
        }
        forms::recusaFiltro(erro);
    }
    // Stored after the reopen, so an exception that leaves this method keeps the old values.
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    // Only AplicaFiltro changes the extra condition. B_FiltroClick passes the stored one back in,
    // so it stays in force while the user edits the criterion.
    if (oculto)
        ULTIMA_CONDICAO_EXTRA = condicao;
}

void TF_EntryGrid2::B_FiltroClick(QObject*)
{
    filtra(ULTIMA_CONDICAO_EXTRA, false);
}

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao)
{
    filtra(Condicao, true);
}

void TF_EntryGrid2::FormShow(QObject*)
{
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    // Whatever text the query has at this moment becomes the base for later filters and for
    // AtualizaValueFields. A descendant that builds its SQL in code must do so before this runs.
    if (MainTableFiltro)
        SQL_INICIAL_Filtro = MainTableFiltro->sqlText();
    EstadoFormulariosBiblioteca().formularioAtual = objectName();
    ProcessMessages();
    const forms::Permissoes p = forms::LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    // Without the right to update, the button stays enabled and only its caption changes to
    // viewing.
    B_Altera->setText(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    B_Exclui->setEnabled(!NO_Delete);
    // The menu items copy the state of their buttons, so these lines must follow the ones that set
    // it.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    if (MainTable)
        MainTable->open();
}

void TF_EntryGrid2::FormDestroy(QObject*)
{
    if (MainTable)
        MainTable->close();
    EstadoFormulariosBiblioteca().formularioAtual.clear();
}

// Empty on purpose of inheritance: the table above already binds the button, and a descendant
// supplies the action by overriding.
void TF_EntryGrid2::B_AlteraClick(QObject*) {}

void TF_EntryGrid2::B_ExcluiClick(QObject*) {}

void TF_EntryGrid2::OnCliqueTitulo(GridColumn* Column)
{
    ordena(Column, true);
}

void TF_EntryGrid2::FormKeyPress(QObject*, QChar& Key)
{
    applyEnterRule(EnterRule::C, Key);
}

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica)
{
    if (!MainTable)
        return;
    // The modify statement is swapped further down. Restore puts the saved one back on every way
    // out, exceptions included; otherwise later edits of the list would run the empty statement.
    db::UpdateSql* upd = MainTable->updateObject();
    const QStringList modify = upd ? upd->modifySql : QStringList();
    struct Restore {
        db::UpdateSql* upd;
        QStringList modify;
        ~Restore()
        {
            if (upd)
                upd->modifySql = modify;
        }
    } restore{upd, modify};
    db::Query fresh;
    // For the key CODIGO this reads SELECT * FROM ( base text ) X WHERE CODIGO = :pChaveUnica. The
    // name goes into the text unquoted, so it must be a column the base query returns.
    fresh.setSql({db::sqltext::wrapAsSubquery(SQL_INICIAL_Filtro, QStringLiteral("SELECT * FROM ( "), QStringLiteral(" ) X")),
                  QStringLiteral(" WHERE ") + pChaveUnica + QStringLiteral(" = :pChaveUnica")});
    // The base text comes first, so its parameters have the same positions as in MainTable and the
    // key comes last. With two list parameters, positions 0 and 1 copy theirs and position 2 takes
    // the key value of the current row.
    for (int i = 0; i < fresh.paramCount(); ++i) {
        db::Param& p = fresh.params()[i];
        if (p.name().compare(QStringLiteral("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            db::Field& chave = MainTable->fieldByName(pChaveUnica);
            p.setDataType(chave.dataType());
            p.setValue(chave.value());
        } else if (i < MainTable->paramCount()) {
            const db::Param& origem = MainTable->params()[i];
            p.setDataType(origem.dataType());
            p.setValue(origem.value());
        }
    }
    fresh.open();
    // The row is gone or no longer meets the base query; the list keeps its old values.
    if (fresh.isEmpty())
        return;
    // The refreshed values only have to reach the cache; the server already
    // holds them, so the modify statement writes nothing.
    if (upd)
        upd->modifySql = {QStringLiteral("/* registro atualizado a partir do banco */")};
    MainTable->edit();
    // Fields are matched by position, which holds while both queries return the same columns in
    // the same order. The shorter field count ends the loop.
    for (int i = 0; i < MainTable->fieldCount() && i < fresh.fieldCount(); ++i)
        MainTable->field(i).setValue(fresh.field(i).value());
    if (MainTable->cachedUpdates) {
        MainTable->applyUpdates();
        MainTable->commitUpdates();
    } else {
        MainTable->post();
    }
}
