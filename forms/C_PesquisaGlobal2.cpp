#include "forms/C_PesquisaGlobal2.h"

#include "forms/C_Global_Form.h"
#include "platform/ui/application.h"
#include "platform/ui/controlclass.h"

#include <QHBoxLayout>
#include <QScopeGuard>

using namespace skorv;
using namespace skorv::ui;

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* AOwner) : Form(AOwner)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    setControlClass(this, QStringLiteral("TF_PesquisaGlobal2"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(620, 420);
    setKeyPreview(true);
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    B_OK = ToolBar1->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = ToolBar1->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Tabela = ToolBar1->addButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    B_Tabela->setVisible(false);

    Panel1 = new Panel(QStringLiteral("Panel1"), this);
    Panel1->resize(Panel1->width(), 60);
    setAlign(Panel1, Align::Top);
    B_Pesquisa = new SpeedButton(QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), Panel1);
    ComboBox1 = new ComboBox(QStringLiteral("ComboBox1"), Panel1);
    ComboBox2 = new ComboBox(QStringLiteral("ComboBox2"), Panel1);
    ComboBox2->addItems({QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                         QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                         QStringLiteral(">="), QStringLiteral("<>")});
    Word_Search = new Edit(QStringLiteral("Word_Search"), Panel1);
    RadioMinuscula = forms::radioPesquisa(QStringLiteral("RadioMinuscula"), QStringLiteral("Mi&núsculas"), Panel1);
    RadioMaiuscula = forms::radioPesquisa(QStringLiteral("RadioMaiuscula"), QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setChecked(true);
    RadioIdentico = forms::radioPesquisa(QStringLiteral("RadioIdentico"), QStringLiteral("&Idêntico"), Panel1);
    auto* linha = new QHBoxLayout(Panel1);
    linha->addWidget(B_Pesquisa);
    linha->addWidget(ComboBox1);
    linha->addWidget(ComboBox2);
    linha->addWidget(Word_Search, 1);
    linha->addWidget(RadioMinuscula);
    linha->addWidget(RadioMaiuscula);
    linha->addWidget(RadioIdentico);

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
    setPopupMenu(PopupMenu1);
    PopupMenu2 = new PopupMenu(QStringLiteral("PopupMenu2"), this);
    Localizar1 = PopupMenu2->add(QStringLiteral("Localizar1"), QStringLiteral("&Localizar"), QKeySequence(Qt::Key_Return));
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
    Localizar1->OnClick = [this](QObject* s) { Localizar1Click(s); };
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2()
{
    if (F_PesquisaGlobal2 == this)
        F_PesquisaGlobal2 = nullptr;
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    const auto fecha = qScopeGuard([this] { Query->close(); });
    Query->close();
    Query->setSql(forms::envolveSqlPesquisa(SQL, QStringLiteral("SELECT * FROM ("), QStringLiteral(") X")));
    Query->open();
    const bool busca = Style == pgWordSearch;
    B_Pesquisa->setVisible(busca);
    Panel1->setVisible(busca);
    Pesquisar1->setEnabled(busca);
    if (busca) {
        ComboBox1->clear();
        ComboBox1->addItems(Query->fieldNames());
        ComboBox1->setCurrentIndex(DefaultField - 1);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    if (ShowModal() != mrOk || !Query->active() || Query->isEmpty())
        return {};
    return Query->field(ResultField - 1).value();
}

QString TF_PesquisaGlobal2::Predicado(const QString& operador, const QString& valor)
{
    return forms::predicadoPesquisa(operador, valor, valorPredicado_);
}

void TF_PesquisaGlobal2::B_PesquisaClick(QObject*)
{
    WaitCursor espera;
    forms::trocaClausulaWhere(*Query, forms::condicaoPesquisa(*Query, ComboBox1->currentText(), ComboBox2->currentText(),
                                                              Word_Search->text(),
                                                              forms::caixaEscolhida(RadioMinuscula, RadioIdentico),
                                                              valorPredicado_));
    Query->paramByName(forms::ParametroPesquisa).setAsString(valorPredicado_);
    Query->open();
}

void TF_PesquisaGlobal2::B_OKClick(QObject*)
{
    setModalResult(mrOk);
}

void TF_PesquisaGlobal2::B_CancelaClick(QObject*)
{
    setModalResult(mrCancel);
}

void TF_PesquisaGlobal2::FormShow(QObject*)
{
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
        Word_Search->setFocus();
    else
        DBGrid1->setFocus();
}

void TF_PesquisaGlobal2::DBGrid1DblClick(QObject*)
{
    B_OK->Click();
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(GridColumn* Column)
{
    if (!Column)
        return;
    forms::trocaClausulaOrderBy(*Query, Column->FieldName);
    Query->open();
}

void TF_PesquisaGlobal2::Pesquisar1Click(QObject*)
{
    B_Pesquisa->Click();
}

void TF_PesquisaGlobal2::OK1Click(QObject*)
{
    B_OK->Click();
}

void TF_PesquisaGlobal2::Cancela1Click(QObject*)
{
    B_Cancela->Click();
}

void TF_PesquisaGlobal2::Localizar1Click(QObject*)
{
    B_Pesquisa->Click();
    DBGrid1->setFocus();
}
