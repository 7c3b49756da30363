#include "forms/C_EntryGrid5.h"

#include "forms/C_DetailGrid5.h"
#include "forms/C_Global_Form.h"
#include "forms/dialogs.h"
#include "forms/recordeditor.h"
#include "frame/U_SKORV.h"
#include "platform/ui/application.h"
#include "platform/ui/controlclass.h"

using namespace skorv;
using namespace skorv::ui;

namespace skorv::forms {

void CriaTabelaCriterios(db::MemDataSet& tabela, db::UpdateSql& atualizacao)
{
    if (tabela.active())
        return;
    tabela.clearFieldDefs();
    tabela.addFieldDef(QStringLiteral("CONECTOR"), db::FieldType::String, 2);
    tabela.addFieldDef(QStringLiteral("CAMPO"), db::FieldType::String, 30);
    tabela.addFieldDef(QStringLiteral("OPERADOR"), db::FieldType::String, 15);
    tabela.addFieldDef(QStringLiteral("VALOR1"), db::FieldType::String, 40);
    tabela.addFieldDef(QStringLiteral("VALOR2"), db::FieldType::String, 40);
    atualizacao.modifySql = {QStringLiteral("/* inserido para permitir alterar */")};
    atualizacao.insertSql = {QStringLiteral("/* inserido para permitir inserir */")};
    atualizacao.deleteSql = {QStringLiteral("/* inserido para permitir excluir */")};
    tabela.setCachedUpdates(true);
    tabela.setUpdateObject(&atualizacao);
    tabela.createDataSet();
}

void CopiaCriterios(db::DataSet& origem, db::DataSet& destino)
{
    while (!destino.isEmpty())
        destino.deleteRecord();
    if (!origem.active())
        return;
    forEachRecord(&origem, [&] {
        destino.append();
        for (int i = 0; i < origem.fieldCount() && i < destino.fieldCount(); ++i)
            destino.field(i).setValue(origem.field(i).value());
        destino.post();
    });
}

} // namespace skorv::forms

TF_EntryGrid5::TF_EntryGrid5(QWidget* AOwner) : Form(AOwner)
{
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setControlClass(this, QStringLiteral("TF_EntryGrid5"));
    setWindowTitle(QStringLiteral("EntryGrid5"));
    resize(760, 480);
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    B_Novo = ToolBar1->addButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"));
    B_Altera = ToolBar1->addButton(QStringLiteral("B_Altera"), QStringLiteral("&Altera"));
    B_Exclui = ToolBar1->addButton(QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"));
    ToolBar1->addDivider(QStringLiteral("ToolButton1"));
    B_Localiza = ToolBar1->addButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"),
                                     QStringLiteral("Localiza um registro"));
    B_Pesquisa_Principal = ToolBar1->addButton(QStringLiteral("B_Pesquisa_Principal"), QStringLiteral("&Pesquisa"),
                                               QStringLiteral("Localiza um registro"));
    B_Pesquisa_Principal->hide();
    B_Filtro = ToolBar1->addButton(QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"));
    B_Print = ToolBar1->addButton(QStringLiteral("B_Print"), QStringLiteral("&Imprime"));
    ToolBar1->addDivider(QStringLiteral("ToolButton2"));
    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    for (SpeedButton* b : {B_Novo, B_Altera, B_Exclui, B_Localiza, B_Pesquisa_Principal, B_Filtro, B_Print, B_Sair})
        b->setGlyphAbove(true);

    PopupMenu1 = new PopupMenu(QStringLiteral("PopupMenu1"), this);
    Novo1 = PopupMenu1->add(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = PopupMenu1->add(QStringLiteral("Altera1"), QStringLiteral("&Altera"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = PopupMenu1->add(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    N1 = PopupMenu1->addDivider(QStringLiteral("N1"));
    Filtro1 = PopupMenu1->add(QStringLiteral("Filtro1"), QStringLiteral("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = PopupMenu1->add(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    N2 = PopupMenu1->addDivider(QStringLiteral("N2"));
    Sair1 = PopupMenu1->add(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4));
    setPopupMenu(PopupMenu1);

    MainTable = new db::Query(this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    MainTable->setCachedUpdates(true);
    MainTable->setUpdateObject(&UPD_MainTable);
    MainTable->afterOpen = [this](db::DataSet& d) { MainTableAfterOpen(d); };
    MainTable->afterPost = [this](db::DataSet& d) { MainTableAfterPost(d); };
    MainTable->afterDelete = [this](db::DataSet& d) { MainTableAfterDelete(d); };
    DS_MainTable = new DataSource(QStringLiteral("DS_MainTable"), this, MainTable);
    Q_Criterio_Filtro2 = new db::MemDataSet(this);
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));

    siLang_F_EntryGrid5 = new i18n::SiLang(QStringLiteral("siLang_F_EntryGrid5"), QStringLiteral("TF_EntryGrid5"), this);
    siLang_F_EntryGrid5->apply();

    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    OnShow = [this](QObject* s) { FormShow(s); };
    B_Altera->OnClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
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

TF_EntryGrid5::~TF_EntryGrid5()
{
    FormDestroy(this);
    MainTable->afterOpen = nullptr;
    MainTable->afterPost = nullptr;
    MainTable->afterDelete = nullptr;
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    auto ajusta = [](SpeedButton* b, bool on) {
        if (!b->isHidden())
            b->setEnabled(on);
    };
    ajusta(B_Novo, !NO_Insert);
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
    if (Grid)
        pedido.grid = Grid;
    else if (cxGridTV || cxGridBandTV)
        pedido.view = cxGridTV ? cxGridTV : cxGridBandTV;
    else
        return;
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
    forms::CriaTabelaCriterios(*Q_Criterio_Filtro2, Upd_Criterio);
    forms::CopiaCriterios(*Q_Criterio_Filtro2, F_FiltroGlobal2->criterios());
    if (F_FiltroGlobal2->Filtro(*MainTable))
        forms::CopiaCriterios(F_FiltroGlobal2->criterios(), *Q_Criterio_Filtro2);
}

void TF_EntryGrid5::FormShow(QObject*)
{
    EstadoFormulariosBiblioteca().formularioAtual = objectName();
    forms::CriaTabelaCriterios(*Q_Criterio_Filtro2, Upd_Criterio);
    ProcessMessages();
    const forms::Permissoes p = forms::LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    MainTable->open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormDestroy(QObject*)
{
    MainTable->close();
}

void TF_EntryGrid5::B_AlteraClick(QObject*) {}

void TF_EntryGrid5::B_ExcluiClick(QObject*) {}

void TF_EntryGrid5::CliqueTitulo(GridColumn* Column)
{
    WaitCursor espera;
    db::Field* f = Column ? Column->Field() : nullptr;
    auto* consulta = f ? qobject_cast<db::Query*>(f->dataSet()) : nullptr;
    if (consulta)
        forms::OrdenaConsultaPorCampo(*consulta, f->fieldName());
}

void TF_EntryGrid5::CliqueTituloCxGrid(CxGridTableView* pGrid, ViewColumn*)
{
    WaitCursor espera;
    if (!pGrid)
        return;
    ViewColumn* coluna = pGrid->focusedColumn();
    if (!coluna)
        return;
    // The view of the same name on this form gives the query.
    auto* view = findChild<CxGridTableView*>(pGrid->objectName());
    auto* consulta = view ? qobject_cast<db::Query*>(view->dataSet()) : nullptr;
    if (!consulta)
        return;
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
    Q_Criterio_Filtro2->close();
}

void TF_EntryGrid5::FormKeyPress(QObject*, QChar& Key)
{
    applyEnterRule(EnterRule::A, Key);
}

void TF_EntryGrid5::B_LocalizaClick(QObject*)
{
    setActiveControl(nullptr);
}
