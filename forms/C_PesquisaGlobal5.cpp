#include "forms/C_PesquisaGlobal5.h"

#include "forms/C_Global_Form.h"
#include "platform/ui/application.h"
#include "platform/ui/controlclass.h"

#include <QHBoxLayout>
#include <QScopeGuard>

using namespace skorv;
using namespace skorv::ui;

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

bool ehRowid(const QString& nome)
{
    return nome.compare(QStringLiteral("ROWID"), Qt::CaseInsensitive) == 0;
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* AOwner) : Form(AOwner)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    setControlClass(this, QStringLiteral("TF_PesquisaGlobal5"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(640, 420);
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    B_OK = ToolBar1->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = ToolBar1->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Tabela = ToolBar1->addButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    B_Tabela->setVisible(false);
    ToolBar1->addDivider(QStringLiteral("ToolButton1"));
    B_Localiza = ToolBar1->addButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                     QStringLiteral("Localiza um registro"));
    B_Localiza->setEnabled(false);

    Panel1 = new Panel(QStringLiteral("Panel1"), this);
    Panel1->resize(Panel1->width(), 60);
    setAlign(Panel1, Align::Top);
    Word_Search = new Edit(QStringLiteral("Word_Search"), Panel1);
    ComboBox1 = new ComboBox(QStringLiteral("ComboBox1"), Panel1);
    ComboBox2 = new ComboBox(QStringLiteral("ComboBox2"), Panel1);
    ComboBox2->addItems({QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                         QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                         QStringLiteral(">="), QStringLiteral("<>")});
    RadioMaiuscula = forms::radioPesquisa(QStringLiteral("RadioMaiuscula"), QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = forms::radioPesquisa(QStringLiteral("RadioMinuscula"), QStringLiteral("Mi&núsculas"), Panel1);
    RadioIdentico = forms::radioPesquisa(QStringLiteral("RadioIdentico"), QStringLiteral("&Idêntico"), Panel1);
    auto* linha = new QHBoxLayout(Panel1);
    linha->addWidget(ComboBox1);
    linha->addWidget(ComboBox2);
    linha->addWidget(Word_Search, 1);
    linha->addWidget(RadioMaiuscula);
    linha->addWidget(RadioMinuscula);
    linha->addWidget(RadioIdentico);

    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->afterOpen = [this](db::DataSet& ds) { QueryAfterOpen(ds); };
    DataSource1 = new DataSource(QStringLiteral("DataSource1"), this, Query);
    DBGrid1 = new DBGrid(QStringLiteral("DBGrid1"), this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(DataSource1);
    setAlign(DBGrid1, Align::Client);

    PopupMenu1 = new PopupMenu(QStringLiteral("PopupMenu1"), this);
    Pesquisar1 = PopupMenu1->add(QStringLiteral("Pesquisar1"), QStringLiteral("&Localizar"), QKeySequence(Qt::Key_F3));
    N1 = PopupMenu1->addDivider(QStringLiteral("N1"));
    OK1 = PopupMenu1->add(QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->add(QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QKeySequence(Qt::Key_Escape));
    setPopupMenu(PopupMenu1);
    PopupMenu2 = new PopupMenu(QStringLiteral("PopupMenu2"), this);
    Localizar1 = PopupMenu2->add(QStringLiteral("Localizar1"), QStringLiteral("Localizar"), QKeySequence(Qt::Key_Return));
    ui::setPopupMenu(Word_Search, PopupMenu2);

    OnShow = [this](QObject* s) { FormShow(s); };
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    DBGrid1->OnDblClick = [this](QObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnTitleClick = [this](GridColumn* c) { DBGrid1TitleClick(c); };
    Word_Search->OnChange = [this](QObject* s) { Word_SearchChange(s); };
    Pesquisar1->OnClick = [this](QObject* s) { Pesquisar1Click(s); };
    OK1->OnClick = [this](QObject* s) { OK1Click(s); };
    Cancela1->OnClick = [this](QObject* s) { Cancela1Click(s); };
    Localizar1->OnClick = [this](QObject* s) { Localizar1Click(s); };
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5()
{
    if (F_PesquisaGlobal5 == this)
        F_PesquisaGlobal5 = nullptr;
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField)
{
    const auto fecha = qScopeGuard([this] {
        Query->close();
        Parametros.clear();
    });
    Query->close();
    QStringList linhas = forms::envolveSqlPesquisa(SQL, QStringLiteral("SELECT * FROM ("), QStringLiteral(") X"));
    if (!OrderField.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY \"") + OrderField.trimmed() + u'"';
    Query->setSql(linhas);
    Query->params().assignValues(Parametros);
    Query->open();
    estilo_ = Style;
    const bool busca = Style == pgWordSearch;
    B_Localiza->setVisible(busca);
    Panel1->setVisible(busca);
    Pesquisar1->setEnabled(busca);
    if (busca) {
        ComboBox1->clear();
        ComboBox1->addItems(Query->fieldNames());
        ComboBox1->setCurrentIndex(DefaultField - 1);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (ehRowid(ComboBox1->itemText(i)))
                ComboBox1->removeItem(i);
    }
    if (ShowModal() != mrOk || !Query->active() || Query->isEmpty())
        return {};
    return Query->field(ResultField - 1).value();
}

QString TF_PesquisaGlobal5::Predicado(const QString& operador, const QString& valor)
{
    return forms::predicadoPesquisa(operador, valor, valorPredicado_);
}

void TF_PesquisaGlobal5::B_LocalizaClick(QObject*)
{
    {
        WaitCursor espera;
        const QString condicao = forms::condicaoPesquisa(
            *Query, ComboBox1->currentText(), ComboBox2->currentText(), Word_Search->text(),
            forms::caixaEscolhida(RadioMinuscula, RadioIdentico), valorPredicado_);
        forms::trocaClausulaWhere(*Query, condicao);
        Query->paramByName(forms::ParametroPesquisa).setAsString(valorPredicado_);
        Query->open();
    }
    forms::concluiLocalizacao(*Query, B_OK);
}

void TF_PesquisaGlobal5::B_OKClick(QObject*)
{
    setModalResult(mrOk);
}

void TF_PesquisaGlobal5::B_CancelaClick(QObject*)
{
    setModalResult(mrCancel);
}

void TF_PesquisaGlobal5::FormShow(QObject*)
{
    if (estilo_ == pgWordSearch) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::QueryAfterOpen(db::DataSet& DataSet)
{
    for (int i = 0; i < DataSet.fieldCount(); ++i)
        if (ehRowid(DataSet.field(i).fieldName()))
            DataSet.field(i).setVisible(false);
}

void TF_PesquisaGlobal5::DBGrid1DblClick(QObject*)
{
    B_OK->Click();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(GridColumn* Column)
{
    if (!Column)
        return;
    forms::trocaClausulaOrderBy(*Query, Column->FieldName);
    Query->open();
}

void TF_PesquisaGlobal5::Word_SearchChange(QObject*)
{
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

void TF_PesquisaGlobal5::Pesquisar1Click(QObject*)
{
    B_Localiza->Click();
}

void TF_PesquisaGlobal5::OK1Click(QObject*)
{
    B_OK->Click();
}

void TF_PesquisaGlobal5::Cancela1Click(QObject*)
{
    B_Cancela->Click();
}

void TF_PesquisaGlobal5::Localizar1Click(QObject*)
{
    B_Localiza->Click();
    DBGrid1->setFocus();
}
