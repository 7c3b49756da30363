#include "forms/C_PesquisaGlobal5Report.h"

#include "forms/C_Global_Form.h"
#include "platform/core/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QScopeGuard>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

using namespace skorv;
using namespace skorv::ui;

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

constexpr int ColunasDeDados = 9;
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
            option->features |= QStyleOptionViewItem::HasCheckIndicator;
            option->checkState = option->text.trimmed() == u"1" ? Qt::Checked : Qt::Unchecked;
            option->text.clear();
        }
    }

private:
    TF_PesquisaGlobal5Report* form_;
};

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* AOwner) : Form(AOwner)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    setControlClass(this, QStringLiteral("TF_PesquisaGlobal5Report"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(720, 460);
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    B_OK = ToolBar1->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = ToolBar1->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Tabela = ToolBar1->addButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    B_Tabela->setVisible(false);
    ToolBar1->addDivider(QStringLiteral("ToolButton1"));
    B_Localiza = ToolBar1->addButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                     QStringLiteral("Localiza um registro"));

    Panel1 = new Panel(QStringLiteral("Panel1"), this);
    Panel1->resize(Panel1->width(), 60);
    setAlign(Panel1, Align::Top);
    ComboBox1 = new ComboBox(QStringLiteral("ComboBox1"), Panel1);
    ComboBox2 = new ComboBox(QStringLiteral("ComboBox2"), Panel1);
    ComboBox2->addItems({QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                         QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                         QStringLiteral(">="), QStringLiteral("<>")});
    Word_Search = new Edit(QStringLiteral("Word_Search"), Panel1);
    RadioMaiuscula = forms::radioPesquisa(QStringLiteral("RadioMaiuscula"), QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = forms::radioPesquisa(QStringLiteral("RadioMinuscula"), QStringLiteral("Mi&núsculas"), Panel1);
    RadioIdentico = forms::radioPesquisa(QStringLiteral("RadioIdentico"), QStringLiteral("&Idêntico"), Panel1);
    pnlAtivo = new Panel(QStringLiteral("pnlAtivo"), Panel1);
    chkAtivos = new CheckBox(QStringLiteral("chkAtivos"), QStringLiteral("Ativos"), pnlAtivo);
    chkAtivos->setChecked(true);
    chkInativos = new CheckBox(QStringLiteral("chkInativos"), QStringLiteral("Inativos"), pnlAtivo);
    auto* ativos = new QHBoxLayout(pnlAtivo);
    ativos->addWidget(chkAtivos);
    ativos->addWidget(chkInativos);
    auto* linha = new QHBoxLayout(Panel1);
    linha->addWidget(ComboBox1);
    linha->addWidget(ComboBox2);
    linha->addWidget(Word_Search, 1);
    linha->addWidget(pnlAtivo);
    linha->addWidget(RadioMaiuscula);
    linha->addWidget(RadioMinuscula);
    linha->addWidget(RadioIdentico);

    pnlMultiplasSelecao = new Panel(QStringLiteral("pnlMultiplasSelecao"), this);
    pnlMultiplasSelecao->resize(pnlMultiplasSelecao->width(), 30);
    setAlign(pnlMultiplasSelecao, Align::Bottom);
    btnSelecionarTodos = new SpeedButton(QStringLiteral("btnSelecionarTodos"), QStringLiteral("Todos"),
                                         pnlMultiplasSelecao, QStringLiteral("Selecionar Todos"));
    btnDesmarcarTodos = new SpeedButton(QStringLiteral("btnDesmarcarTodos"), QStringLiteral("Nenhum"),
                                        pnlMultiplasSelecao, QStringLiteral("Desmarcar Todos"));
    btnInverterSelecao = new SpeedButton(QStringLiteral("btnInverterSelecao"), QStringLiteral("Inverter"),
                                         pnlMultiplasSelecao, QStringLiteral("Inverter Seleção"));
    auto* botoes = new QHBoxLayout(pnlMultiplasSelecao);
    botoes->addWidget(btnSelecionarTodos);
    botoes->addWidget(btnDesmarcarTodos);
    botoes->addWidget(btnInverterSelecao);
    botoes->addStretch();

    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    // Marks live only in the dialog: the update object has no statements.
    Query->setCachedUpdates(true);
    Query->setUpdateObject(&UPD_Query);
    Query->afterOpen = [this](db::DataSet&) { leAtivos(); };
    DataSource1 = new DataSource(QStringLiteral("DataSource1"), this, Query);

    cxGrid1 = new CxGrid(QStringLiteral("cxGrid1"), this, QStringLiteral("cxGrid1DBTableView1"));
    setAlign(cxGrid1, Align::Client);
    cxGrid1DBTableView1 = cxGrid1->view();
    grdColunSelecionado = cxGrid1DBTableView1->addColumn(QStringLiteral("grdColunSelecionado"), CampoSel, QString());
    for (int i = 1; i <= ColunasDeDados; ++i)
        cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1Column%1").arg(i), QString(), QString());
    grdAtivo = cxGrid1DBTableView1->addColumn(QStringLiteral("grdAtivo"), QString(), QString());
    grdAtivo->Visible = false;
    cxGrid1DBTableView1->setDataSource(DataSource1);
    cxGrid1->table()->setItemDelegate(new DesenhoPesquisa(this));
    QPalette cores = cxGrid1->table()->palette();
    cores.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    cores.setColor(QPalette::HighlightedText, Qt::white);
    cxGrid1->table()->setPalette(cores);

    PopupMenu1 = new PopupMenu(QStringLiteral("PopupMenu1"), this);
    Pesquisar1 = PopupMenu1->add(QStringLiteral("Pesquisar1"), QStringLiteral("&Localizar"), QKeySequence(Qt::Key_F3));
    N1 = PopupMenu1->addDivider(QStringLiteral("N1"));
    OK1 = PopupMenu1->add(QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->add(QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QKeySequence(Qt::Key_Escape));
    setPopupMenu(PopupMenu1);
    PopupMenu2 = new PopupMenu(QStringLiteral("PopupMenu2"), this);
    Localizar1 = PopupMenu2->add(QStringLiteral("Localizar1"), QStringLiteral("Localizar"), QKeySequence(Qt::Key_Return));
    ui::setPopupMenu(Word_Search, PopupMenu2);

    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnCloseQuery = [this](QObject* s, bool& c) { FormCloseQuery(s, c); };
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    chkAtivos->OnClick = [this](QObject* s) { chkAtivosClick(s); };
    chkInativos->OnClick = [this](QObject* s) { chkAtivosClick(s); };
    btnSelecionarTodos->OnClick = [this](QObject* s) { SelecionarTodosClick(s); };
    btnDesmarcarTodos->OnClick = [this](QObject* s) { DesmarcarTodosClick(s); };
    btnInverterSelecao->OnClick = [this](QObject* s) { InverterSelecaoClick(s); };
    Pesquisar1->OnClick = [this](QObject*) { B_Localiza->Click(); };
    OK1->OnClick = [this](QObject*) { B_OK->Click(); };
    Cancela1->OnClick = [this](QObject*) { B_Cancela->Click(); };
    Localizar1->OnClick = [this](QObject*) {
        B_Localiza->Click();
        cxGrid1->setFocus();
    };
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

void TF_PesquisaGlobal5Report::montaSql()
{
    Query->setSql(forms::envolveSqlPesquisa(parametrosPesquisa.Sql, QStringLiteral("SELECT T.*  FROM ("),
                                            QStringLiteral(") T ")));
}

std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Open()
{
    std::unique_ptr<QStringList> resultado;
    try {
        const auto fecha = qScopeGuard([this] { Query->close(); });
        TParametrosPesquisa& p = parametrosPesquisa;
        const bool multipla = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(multipla);
        grdColunSelecionado->Visible = multipla;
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
        for (int i = ComboBox1->count() - 1; i >= 0; --i) {
            const QString nome = ComboBox1->itemText(i);
            if (nome.compare(p.nomeCampoAtivo, Qt::CaseInsensitive) == 0 ||
                (multipla && nome.compare(CampoSel, Qt::CaseInsensitive) == 0))
                ComboBox1->removeItem(i);
        }
        cxGrid1->dataModel()->setColumns(cxGrid1->dataModel()->columns());
        cxGrid1->layoutView();
        cxGrid1->table()->horizontalHeader()->setSectionResizeMode(
            ComboBox1->count() > 3 ? QHeaderView::ResizeToContents : QHeaderView::Stretch);

        ComboBox1->setCurrentIndex(p.DefaultField.toInt() - 1);
        ComboBox2->setCurrentIndex(p.DefaultOperator.toInt() - 1);
        if (ShowModal() == mrOk && Query->active()) {
            resultado = std::make_unique<QStringList>();
            const int coluna = p.ResultField.toInt();
            if (multipla) {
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
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    B_Localiza->Click();
}

void TF_PesquisaGlobal5Report::FormCloseQuery(QObject*, bool& CanClose)
{
    CanClose = true;
    if (ModalResult() != mrOk)
        restauraParametros();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(QObject*)
{
    const TParametrosPesquisa& p = parametrosPesquisa;
    const bool comAtivo = !p.nomeCampoAtivo.isEmpty();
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
    if (parametrosPesquisa.utilizaMultiplasSelecao && Query->active() && !Query->isEmpty()) {
        Query->edit();
        Query->fieldByName(CampoSel).setAsInteger(1);
        Query->post();
    }
    B_OK->Click();
}

void TF_PesquisaGlobal5Report::marca(int modo)
{
    if (!Query->active() || Query->isEmpty())
        return;
    const db::Bookmark atual = Query->bookmark();
    Query->disableControls();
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
    inativas_.clear();
    const QString campo = parametrosPesquisa.nomeCampoAtivo;
    db::Field* ativo = campo.isEmpty() ? nullptr : Query->findField(campo);
    if (!ativo)
        return;
    forEachRecord(Query, [&] { inativas_ << (ativo->asInteger() != 1); });
}

bool TF_PesquisaGlobal5Report::linhaInativa(int row) const
{
    return row >= 0 && row < inativas_.size() && inativas_[row];
}
