#include "forms/C_EntryGrid2.h"

#include "forms/C_Global_Form.h"
#include "forms/dialogs.h"
#include "forms/recordeditor.h"
#include "frame/U_SKORV.h"
#include "platform/db/sqltext.h"
#include "platform/db/updatesql.h"
#include "platform/ui/application.h"
#include "platform/ui/controlclass.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// The browse form whose filtered query is `q`, if any.
TF_EntryGrid2* browseFormOf(db::Query* q)
{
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
    const int at = db::sqltext::lastMarker(texto, marca);
    if (at >= 0)
        texto = texto.left(at);
    else
        texto = db::sqltext::wrapAsSubquery(texto, QStringLiteral("SELECT * FROM ("), QStringLiteral(") X"));
    q->setSqlText(texto);
    q->addSql(marca);
    q->addSql(QStringLiteral("ORDER BY ") + quoted + direcao);
    q->open();
    if (TF_EntryGrid2* form = browseFormOf(q))
        form->ULTIMO_ORDER_BY_Filtro = quoted;
}

} // namespace

void OrdenaPorColuna(QWidget*, GridColumn* Column)
{
    ordena(Column, false);
}

TF_EntryGrid2::TF_EntryGrid2(QWidget* AOwner) : Form(AOwner)
{
    setObjectName(QStringLiteral("F_EntryGrid2"));
    setControlClass(this, QStringLiteral("TF_EntryGrid2"));
    setWindowTitle(QStringLiteral("F_EntryGrid2"));
    resize(760, 480);
    setKeyPreview(true);
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    B_Novo = ToolBar1->addButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"));
    B_Altera = ToolBar1->addButton(QStringLiteral("B_Altera"), QStringLiteral("&Altera"),
                                   QStringLiteral("Altera o registro corrente"));
    B_Exclui = ToolBar1->addButton(QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                                   QStringLiteral("Exclui o registro corrente"));
    ToolBar1->addDivider(QStringLiteral("ToolButton1"));
    B_Filtro = ToolBar1->addButton(QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"));
    B_Print = ToolBar1->addButton(QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                                  QStringLiteral("Imprime relatório de conferência"));
    B_Print->setEnabled(false);
    ToolBar1->addDivider(QStringLiteral("ToolButton2"));
    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"));

    PopupMenu1 = new PopupMenu(QStringLiteral("PopupMenu1"), this);
    Novo1 = PopupMenu1->add(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = PopupMenu1->add(QStringLiteral("Altera1"), QStringLiteral("&Altera"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = PopupMenu1->add(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    N1 = PopupMenu1->addDivider(QStringLiteral("N1"));
    Filtro1 = PopupMenu1->add(QStringLiteral("Filtro1"), QStringLiteral("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = PopupMenu1->add(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    N2 = PopupMenu1->addDivider(QStringLiteral("N2"));
    Sair1 = PopupMenu1->add(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4));
    N3 = PopupMenu1->addDivider(QStringLiteral("N3"));
    Permisses1 = PopupMenu1->add(QStringLiteral("Permisses1"), QStringLiteral("Permissões"));
    setPopupMenu(PopupMenu1);

    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    OnShow = [this](QObject* s) { FormShow(s); };
    B_Altera->OnClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    B_Filtro->OnClick = [this](QObject* s) { B_FiltroClick(s); };
    B_Print->OnClick = [this](QObject* s) { B_PrintClick(s); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](QObject* s) { Novo1Click(s); };
    Altera1->OnClick = [this](QObject* s) { Altera1Click(s); };
    Exclui1->OnClick = [this](QObject* s) { Exclui1Click(s); };
    Filtro1->OnClick = [this](QObject* s) { Filtro1Click(s); };
    Imprime1->OnClick = [this](QObject* s) { Imprime1Click(s); };
    Sair1->OnClick = [this](QObject* s) { Sair1Click(s); };
}

TF_EntryGrid2::~TF_EntryGrid2()
{
    FormDestroy(this);
}

void TF_EntryGrid2::SetMaintableFiltro(db::Query* Query)
{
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
    if (Grid)
        pedido.grid = Grid;
    else if (cxGridTV || cxGridBandTV)
        pedido.view = cxGridTV ? cxGridTV : cxGridBandTV;
    else
        return;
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
    const QString anterior = q->sqlText();
    QString resultado;
    QList<forms::ParametroFiltro> parametros;
    QString criterio, ordem;
    {
        std::unique_ptr<forms::FiltroGlobalDialog> dialogo = forms::criaFiltroGlobal();
        dialogo->SQL_MAINTABLE = SQL_INICIAL_Filtro;
        dialogo->criterio = ULTIMO_CRITERIO_Filtro;
        dialogo->CONDICAO_EXTRA = condicao;
        dialogo->ordem = ULTIMO_ORDER_BY_Filtro;
        resultado = dialogo->Filtro(*q, oculto);
        parametros = dialogo->ParametersValues;
        criterio = dialogo->criterio;
        ordem = dialogo->ordem;
    }
    if (resultado.compare(anterior, Qt::CaseInsensitive) == 0)
        return;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    if (oculto)
        ULTIMA_CONDICAO_EXTRA = condicao;
    WaitCursor espera;
    q->setSqlText(resultado);
    for (const forms::ParametroFiltro& p : parametros)
        if (db::Param* destino = q->params().findParam(p.name)) {
            destino->setDataType(p.type);
            destino->setValue(p.value);
        }
    q->open();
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
    if (MainTableFiltro)
        SQL_INICIAL_Filtro = MainTableFiltro->sqlText();
    EstadoFormulariosBiblioteca().formularioAtual = objectName();
    ProcessMessages();
    const forms::Permissoes p = forms::LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    B_Altera->setText(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    B_Exclui->setEnabled(!NO_Delete);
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
    fresh.setSql({db::sqltext::wrapAsSubquery(SQL_INICIAL_Filtro, QStringLiteral("SELECT * FROM ( "), QStringLiteral(" ) X")),
                  QStringLiteral(" WHERE ") + pChaveUnica + QStringLiteral(" = :pChaveUnica")});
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
    if (fresh.isEmpty())
        return;
    // The refreshed values only have to reach the cache; the server already
    // holds them, so the modify statement writes nothing.
    if (upd)
        upd->modifySql = {QStringLiteral("/* registro atualizado a partir do banco */")};
    MainTable->edit();
    for (int i = 0; i < MainTable->fieldCount() && i < fresh.fieldCount(); ++i)
        MainTable->field(i).setValue(fresh.field(i).value());
    if (MainTable->cachedUpdates) {
        MainTable->applyUpdates();
        MainTable->commitUpdates();
    } else {
        MainTable->post();
    }
}
