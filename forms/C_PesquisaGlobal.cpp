#include "forms/C_PesquisaGlobal.h"

#include "forms/C_Global_Form.h"
#include "forms/C_PesquisaGlobalBusca.h"
#include "platform/core/errors.h"
#include "platform/db/sqltext.h"
#include "platform/ui/application.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QScopeGuard>

using namespace skorv;
using namespace skorv::ui;

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* AOwner) : Form(AOwner)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    setControlClass(this, QStringLiteral("TF_PesquisaGlobal"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(560, 400);
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    B_OK = ToolBar1->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = ToolBar1->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Tabela = ToolBar1->addButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    B_Tabela->setVisible(false);

    Panel1 = new Panel(QStringLiteral("Panel1"), this);
    Panel1->resize(Panel1->width(), 56);
    setAlign(Panel1, Align::Top);
    B_Pesquisa = new SpeedButton(QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), Panel1);
    Label1 = new Label(QStringLiteral("Label1"), QStringLiteral("Modo de Pesquisa:"), Panel1);
    Word_Search = new Edit(QStringLiteral("Word_Search"), Panel1);
    Word_Search->setText(QStringLiteral("%"));
    RadioButton1 = forms::radioPesquisa(QStringLiteral("RadioButton1"), QStringLiteral("Conteúdo"), Panel1,
                         QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton1->setChecked(true);
    RadioButton2 = forms::radioPesquisa(QStringLiteral("RadioButton2"), QStringLiteral("Iniciado por"), Panel1,
                         QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RadioButton3 = forms::radioPesquisa(QStringLiteral("RadioButton3"), QStringLiteral("Finalizado por"), Panel1,
                         QStringLiteral("Considera o final do campo para executar a pesquisa"));
    auto* linha = new QHBoxLayout(Panel1);
    linha->addWidget(B_Pesquisa);
    linha->addWidget(Word_Search, 1);
    linha->addWidget(Label1);
    linha->addWidget(RadioButton1);
    linha->addWidget(RadioButton2);
    linha->addWidget(RadioButton3);

    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    DataSource1 = new DataSource(QStringLiteral("DataSource1"), this, Query);
    DBGrid1 = new DBGrid(QStringLiteral("DBGrid1"), this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(DataSource1);
    setAlign(DBGrid1, Align::Client);

    PopupMenu1 = new PopupMenu(QStringLiteral("PopupMenu1"), this);
    Pesquisar1 = PopupMenu1->add(QStringLiteral("Pesquisar1"), QStringLiteral("&Pesquisar"), QKeySequence(Qt::Key_F3));
    N1 = PopupMenu1->addDivider(QStringLiteral("N1"));
    OK1 = PopupMenu1->add(QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->add(QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QKeySequence(Qt::Key_Escape));
    ui::setPopupMenu(DBGrid1, PopupMenu1);
    // The menu also serves the keys of the form as a whole, so Escape
    // cancels from the search box too.
    setPopupMenu(PopupMenu1);
    PopupMenu2 = new PopupMenu(QStringLiteral("PopupMenu2"), this);
    Pesquisar2 = PopupMenu2->add(QStringLiteral("Pesquisar2"), QStringLiteral("&Localizar"), QKeySequence(Qt::Key_Return));
    ui::setPopupMenu(Panel1, PopupMenu2);

    OnShow = [this](QObject* s) { FormShow(s); };
    B_Pesquisa->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    DBGrid1->OnDblClick = [this](QObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnTitleClick = [this](GridColumn* c) { DBGrid1TitleClick(c); };
    Pesquisar1->OnClick = [this](QObject* s) { Pesquisar1Click(s); };
    OK1->OnClick = [this](QObject* s) { OK1Click(s); };
    Cancela1->OnClick = [this](QObject* s) { Cancela1Click(s); };
    Pesquisar2->OnClick = [this](QObject* s) { Pesquisar2Click(s); };
}

TF_PesquisaGlobal::~TF_PesquisaGlobal()
{
    if (F_PesquisaGlobal == this)
        F_PesquisaGlobal = nullptr;
}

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

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    return index >= 1 && index <= Results.size() ? Results[index - 1] : QVariant();
}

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
    DBGrid1->setFocus();
}

void AlternaOrdemGrid(DBGrid* Grid, GridColumn* Column)
{
    WaitCursor espera;
    DataSource* fonte = Grid ? Grid->dataSource() : nullptr;
    auto* q = qobject_cast<db::Query*>(fonte ? fonte->dataSet() : nullptr);
    if (!q || !Column)
        return;
    const db::Params parametros = q->params();
    const QString anterior = q->sqlText();

    // The statement's own WHERE and ORDER BY: not those of a subquery, a
    // literal or a comment.
    const db::sqltext::Clauses partes = db::sqltext::splitClauses(anterior);
    const QString& antes = partes.head;
    const QString& condicao = partes.where;
    const QString ordemAtual = partes.orderBy.trimmed();

    const QString campo = u'"' + Column->FieldName + u'"';
    const QString direcao =
        anterior.contains(QStringLiteral(" order by ") + campo + QStringLiteral(" ASC /* ORDER ASC */"), Qt::CaseInsensitive)
            ? QStringLiteral(" DESC /* ORDER DESC */")
            : QStringLiteral(" ASC /* ORDER ASC */");
    QString novo = antes;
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
        q->setSqlText(anterior);
        q->params().assignValues(parametros);
        q->open();
        Abort();
    }
}
