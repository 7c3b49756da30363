/*
 * Runs the screen that lists bank credits by company, account, period and status and starts their
 * insertion, change, deletion, reversal and printing. Each refresh closes and reopens
 * Q_Identificao_Credito: the beforeOpen hook checks the account and sets up the SQL, afterOpen
 * formats the fields, and afterScroll adapts the buttons to the current row. DadosCredito holds
 * the queries and the rules, while the detail form edits rows through the same data set. Much
 * hangs on sequencial_conta_corrente, which Edit2Exit sets: above 0 for one account, 0 for all, -1
 * for none valid.
 */
#include "credits/U_Identificacao_Credito.h"

#include "credits/U_Identificacao_Credito_Detalhe.h"
#include "credits/U_Identificacao_Credito_Por_Titulo.h"
#include "credits/U_Rel_Identificacao_credito.h"
#include "forms/C_PesquisaGlobal.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/datasource.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/editors.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

#include <QPainter>

using namespace skorv;
using namespace skorv::ui;

// A QPointer, so it returns to null when the form it points to is destroyed.
QPointer<TF_Identificacao_Credito> F_Identificacao_Credito;

namespace {

// The field names must be fields of Q_Identificao_Credito. The three amounts are aligned here but
// get their number format in Q_Identificao_CreditoAfterOpen.
constexpr Column kColunas[] = {
    {.field = "ORIGEM", .caption = "Origem", .width = 52},
    {.field = "NUMERO_CONTA", .caption = "Conta", .width = 70},
    {.field = "DATA", .caption = "Data", .width = 75},
    {.field = "DESCRICAO_HISTORICO", .caption = "Histórico", .width = 150},
    {.field = "DOCUMENTO", .caption = "Documento", .width = 90},
    {.field = "CODIGO_CLIENTE", .caption = "Cliente", .width = 55, .alignment = Qt::AlignRight},
    {.field = "RAZAO_SOCIAL_CLIENTE", .caption = "Razão Social", .width = 150},
    {.field = "VALOR", .caption = "Valor", .width = 90, .alignment = Qt::AlignRight},
    {.field = "DATA_IDENTIFICACAO", .caption = "Data Identificação", .width = 122},
    {.field = "VL_TOTAL_REC_TITULO", .caption = "Valor Identificado", .width = 115, .alignment = Qt::AlignRight},
    {.field = "VL_PENDENTE", .caption = "Valor Pendente", .width = 100, .alignment = Qt::AlignRight},
};

// The names tie this table to the rest: the constructor fetches controls by them, kEventos binds
// handlers to them and `.source` refers to data sources by theirs. ToolBar1 and PopupMenu1 are not
// declared here and must come from the base form. Pendentes starts ticked, so the first listing
// asks for pending credits.
constexpr Control kRegistro[] = {
    {.name = "btnPorTitulo", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "Por &Título / Cheque",
     .hint = "Identificação de um título ou cheque por vários créditos"},
    {.name = "bEstornar", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "Esto&rnar",
     .hint = "Estornar Lançamento"},
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 104}, .popup = "PopupMenu2"},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Empresa", .at = {8, 6, 60, 16}},
    {.name = "DBLookupComboBox1", .cls = "TDBLookupComboBox", .parent = "Panel1", .at = {8, 22, 330, 22},
     .list = {.source = "DS_Empresa", .key = "CODIGO_EMPRESA", .field = "DESCRICAO"}, .tabOrder = 0},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Conta", .at = {8, 50, 60, 16}},
    {.name = "Edit2", .cls = "TEdit", .parent = "Panel1", .at = {8, 66, 90, 22}, .length = 20, .tabOrder = 1},
    {.name = "b_Conta", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {100, 66, 22, 22},
     .hint = "Localiza a conta corrente"},
    {.name = "Label14", .cls = "TLabel", .parent = "Panel1", .caption = "-", .at = {128, 69, 210, 16}},
    {.name = "Label5", .cls = "TLabel", .parent = "Panel1", .caption = "Banco:", .at = {350, 50, 60, 16}},
    {.name = "Label3", .cls = "TLabel", .parent = "Panel1", .caption = "-", .at = {410, 50, 40, 16}},
    {.name = "Label11", .cls = "TLabel", .parent = "Panel1", .caption = "-", .at = {452, 50, 230, 16}},
    {.name = "Label6", .cls = "TLabel", .parent = "Panel1", .caption = "Agência:", .at = {350, 72, 60, 16}},
    {.name = "Label4", .cls = "TLabel", .parent = "Panel1", .caption = "-", .at = {410, 72, 40, 16}},
    {.name = "Label12", .cls = "TLabel", .parent = "Panel1", .caption = "-", .at = {452, 72, 230, 16}},
    {.name = "Label7", .cls = "TLabel", .parent = "Panel1", .caption = "Período", .at = {350, 6, 60, 16}},
    {.name = "cxDateEdit1", .cls = "TcxDateEdit", .parent = "Panel1", .at = {350, 22, 95, 22}, .tabOrder = 2},
    {.name = "Label8", .cls = "TLabel", .parent = "Panel1", .caption = "à", .at = {450, 25, 12, 16}},
    {.name = "cxDateEdit2", .cls = "TcxDateEdit", .parent = "Panel1", .at = {466, 22, 95, 22}, .tabOrder = 3},
    {.name = "GroupBox1", .cls = "TGroupBox", .parent = "Panel1", .caption = "Situação", .at = {700, 2, 130, 92}},
    {.name = "CheckBox1", .cls = "TCheckBox", .parent = "GroupBox1", .caption = "Pendentes", .at = {10, 18, 110, 20},
     .checked = true},
    {.name = "CheckBox2", .cls = "TCheckBox", .parent = "GroupBox1", .caption = "Identificados", .at = {10, 42, 110, 20}},
    {.name = "CheckBox3", .cls = "TCheckBox", .parent = "GroupBox1", .caption = "Estornados", .at = {10, 66, 110, 20}},
    {.name = "b_executa", .cls = "TSpeedButton", .parent = "Panel1", .caption = "&Executar", .at = {576, 20, 90, 26},
     .hint = "Executa a consulta"},
    {.name = "DBGrid1", .cls = "TDBGrid", .source = "DataSource1", .dock = Align::Client, .gridColumns = kColunas,
     .readOnly = true, .popup = "PopupMenu1"},
    {.name = "PopupMenu2", .cls = "TPopupMenu"},
    {.name = "Executar1", .cls = "TMenuItem", .parent = "PopupMenu2", .caption = "Executar", .shortcut = "F9"},
};

using F = TF_Identificacao_Credito;
// The button and the menu item Executar1, with its shortcut F9, lead to the same handler, and a
// double click on the grid acts as the change command.
const Handler<F> kEventos[] = {
    {"B_Novo", Event::Click, &F::B_NovoClick},
    {"btnPorTitulo", Event::Click, &F::btnPorTituloClick},
    {"bEstornar", Event::Click, &F::bEstornarClick},
    {"b_executa", Event::Click, &F::b_executaClick},
    {"Executar1", Event::Click, &F::b_executaClick},
    {"b_Conta", Event::Click, &F::b_ContaClick},
    {"Edit2", Event::Exit, &F::Edit2Exit},
    {"Edit2", Event::KeyDown, &F::Edit2KeyDown},
    {"CheckBox1", Event::Click, &F::CheckBox1Click},
    {"CheckBox2", Event::Click, &F::CheckBox2Click},
    {"CheckBox3", Event::Click, &F::CheckBox3Click},
    {"DBLookupComboBox1", Event::Change, &F::DBLookupComboBox1Change},
    {"DBGrid1", Event::DblClick, &F::B_AlteraClick},
    {"DBGrid1", Event::TitleClick, &F::DBGrid1TitleClick},
};

// Works on a copy of the widget's palette and replaces one role, so its other colours stay as they
// were.
void corDoTexto(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    w->setPalette(p);
}

const QString kContaInvalida = QStringLiteral("Número de Conta Corrente Inválido !");

} // namespace

TF_Identificacao_Credito::TF_Identificacao_Credito(QWidget* AOwner)
    : TF_EntryGrid2(AOwner), dados_(std::make_unique<DadosCredito>(this))
{
    // Shortcuts to objects that dados_ created; the form reaches them through these pointers, and
    // dados_ must exist before these lines.
    Q_Empresa = dados_->Q_Empresa;
    Q_Identificao_Credito = dados_->Q_Identificao_Credito;
    UpdateSQL1 = dados_->UpdateSQL1;
    // The data sources are created before buildScreen, because the control table refers to
    // DS_Empresa and DataSource1 by name.
    DS_Empresa = new DataSource(QStringLiteral("DS_Empresa"), this, Q_Empresa);
    DataSource1 = new DataSource(QStringLiteral("DataSource1"), this, Q_Identificao_Credito);
    const ScreenControls c = buildScreen(this, kRegistro);
    setUpWindow(this, {.name = "F_Identificacao_Credito", .cls = "TF_Identificacao_Credito",
                       .caption = "Identificação de Créditos", .width = 1100, .height = 560});
    c.into(DBLookupComboBox1, "DBLookupComboBox1");
    c.into(Edit2, "Edit2");
    c.into(Label14, "Label14");
    c.into(Label3, "Label3");
    c.into(Label11, "Label11");
    c.into(Label4, "Label4");
    c.into(Label12, "Label12");
    c.into(cxDateEdit1, "cxDateEdit1");
    c.into(cxDateEdit2, "cxDateEdit2");
    c.into(CheckBox1, "CheckBox1");
    c.into(CheckBox2, "CheckBox2");
    c.into(CheckBox3, "CheckBox3");
    c.into(b_executa, "b_executa");
    c.into(bEstornar, "bEstornar");
    c.into(DBGrid1, "DBGrid1");
    // The captions of the status boxes take the colours in which the grid writes rows of that
    // status, so the boxes double as a legend.
    corDoTexto(CheckBox1, DadosCredito::CorDaSituacao(QStringLiteral("PENDENTE")));
    corDoTexto(CheckBox2, DadosCredito::CorDaSituacao(QStringLiteral("IDENTIFICADO")));
    corDoTexto(CheckBox3, DadosCredito::CorDaSituacao(QStringLiteral("ESTORNADO")));
    B_Print->setEnabled(true);
    bindHandlers(this, kEventos);

    // Hooked up before anything opens the list, as the first open already depends on beforeOpen
    // for its account, blocks and parameters.
    Q_Identificao_Credito->beforeOpen = [this](db::DataSet& ds) { Q_Identificao_CreditoBeforeOpen(ds); };
    Q_Identificao_Credito->afterOpen = [this](db::DataSet& ds) { Q_Identificao_CreditoAfterOpen(ds); };
    Q_Identificao_Credito->afterInsert = [this](db::DataSet& ds) { Q_Identificao_CreditoAfterInsert(ds); };
    Q_Identificao_Credito->afterScroll = [this](db::DataSet& ds) { Q_Identificao_CreditoAfterScroll(ds); };
    // The callback uses the detail form, which FormCreate makes; a post before that would have no
    // form to call.
    Q_Identificao_Credito->beforePost = [this](db::DataSet& ds) {
        dados_->AntesDeGravar(ds, Empresa(), [this] { F_Identificacao_Credito_Detalhe->AtualizaDataIdentificacao(); });
    };
    Q_Identificao_Credito->afterPost = [this](db::DataSet& ds) { DadosCredito::DepoisDeGravar(ds, Empresa()); };

    // The text of a row takes the colour of its status; a selected cell of
    // the focused grid is white.
    DBGrid1->DefaultDrawing = false;
    DBGrid1->OnDrawColumnCell = [this](QPainter* p, const QRect& r, GridColumn*, const QStyleOptionViewItem& state) {
        // The handler gets a rectangle rather than a row, so the cell is found from the
        // rectangle's centre.
        const QModelIndex i = DBGrid1->indexAt(r.center());
        QString situacao;
        // Reads the status of the row being painted, which is seldom the current one. Outside the
        // loaded rows the status stays empty, and CorDaSituacao gets the empty text.
        if (i.isValid() && i.row() < Q_Identificao_Credito->rowCount())
            Q_Identificao_Credito->readRow(i.row(), [&] {
                situacao = Q_Identificao_Credito->fieldByName(QStringLiteral("SITUACAO")).asString();
            });
        // The highlight is painted for a selected cell in either case, but the white text needs
        // the focus too: once the grid loses it, the text returns to its status colour.
        const bool selecionada = (state.state & QStyle::State_Selected) && DBGrid1->hasFocus();
        p->fillRect(r, (state.state & QStyle::State_Selected) ? state.palette.highlight() : state.palette.base());
        p->setPen(selecionada ? QColor(Qt::white) : DadosCredito::CorDaSituacao(situacao));
        // Leaves 3 pixels free on each side, so a column 90 wide has 84 for its text. Alignment
        // and text come from the grid's model, which keeps the formats set on the fields.
        p->drawText(r.adjusted(3, 0, -3, 0), DBGrid1->model()->data(i, Qt::TextAlignmentRole).toInt(),
                    DBGrid1->model()->data(i, Qt::DisplayRole).toString());
    };
}

// The detail form is deleted explicitly so that it goes while dados_ and the queries still exist;
// members are destroyed after this body, and child widgets later still.
TF_Identificacao_Credito::~TF_Identificacao_Credito()
{
    FormDestroy(this);
    delete F_Identificacao_Credito_Detalhe;
}

QVariant TF_Identificacao_Credito::Empresa() const
{
    const QVariant chave = DBLookupComboBox1->keyValue();
    if (!chave.isNull())
        return chave;
    return Q_Empresa->active() && !Q_Empresa->isEmpty() ? Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()
                                                         : QVariant();
}

void TF_Identificacao_Credito::FormCreate(QObject* Sender)
{
    TF_EntryGrid2::FormCreate(Sender);
    Q_Empresa->open();
    const QVariant atual = EmpresaAtual();
    Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), atual);
    // The combo is set from the row on which Q_Empresa stands after the search, not from the value
    // searched for, so the two agree even if the current company is not in the list.
    DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findData(Q_Empresa->isEmpty()
                                                                      ? QVariant()
                                                                      : Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()));
    MainTable = Q_Identificao_Credito;
    // Created once and reused by insertion, change and deletion, as well as by the beforePost
    // hook.
    F_Identificacao_Credito_Detalhe = Form::create<TF_Identificacao_Credito_Detalhe>(this);
}

void TF_Identificacao_Credito::FormShow(QObject* Sender)
{
    ::AlternaBlocosSQL(*Q_Identificao_Credito, DadosCredito::BlocosSituacao, false);
    TF_EntryGrid2::FormShow(Sender);
    // Starts as "no valid account", but the b_executaClick below passes through Edit2Exit, which
    // turns it into 0 (all accounts) if the account field is empty.
    sequencial_conta_corrente = -1;
    // Both ends of the period start at the database server's date, not the workstation's, so the
    // first listing covers one day.
    const QDate hoje = DataServidor().date();
    cxDateEdit1->setDate(hoje);
    cxDateEdit2->setDate(hoje);
    b_executaClick(nullptr);
    Edit2->setFocus(Qt::OtherFocusReason);
    plano_contas_unificado = ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
}

// Without an account the fields show "-", except that `todas` puts "< Todas >" in place of the
// name. `todas` wins even when an account is passed.
void TF_Identificacao_Credito::MostraConta(const ContaCorrente* conta, bool todas)
{
    Label14->setText(todas ? QStringLiteral("< Todas >") : conta ? conta->nome : QStringLiteral("-"));
    Label3->setText(conta ? conta->codigoBanco : QStringLiteral("-"));
    Label11->setText(conta ? conta->nomeBanco : QStringLiteral("-"));
    Label4->setText(conta ? conta->codigoAgencia : QStringLiteral("-"));
    Label12->setText(conta ? conta->nomeAgencia : QStringLiteral("-"));
}

// Turns the typed account into the state used by the query and by new credits. It runs when the
// field is left, and also directly before each open and after each insert, so that state matches
// the text even if the field never lost the focus.
void TF_Identificacao_Credito::Edit2Exit(QObject*)
{
    // new_value is the last accepted text and v_sequencialConta the key picked in the search. Once
    // the text differs, that key belongs to another account and is dropped; while it is unchanged,
    // the key goes on to ContaCorrente::Le along with the number.
    if (Edit2->text() != new_value)
        v_sequencialConta = QVariant();
    if (Edit2->text().trimmed().isEmpty()) {
        sequencial_conta_corrente = 0;
        sequencial_agencia = 0;
        conta_ = ContaCorrente();
        MostraConta(nullptr, true);
    } else if (const auto conta = ContaCorrente::Le(Edit2->text(), Empresa(), v_sequencialConta)) {
        conta_ = *conta;
        sequencial_conta_corrente = conta->sequencial;
        sequencial_agencia = conta->sequencialAgencia;
        indice_conta = conta->indice;
        indice_descr = conta->descricaoIndice;
        MostraConta(&conta_, false);
    } else {
        // -1 differs from the 0 of an empty field: neither allows a new credit, but 0 lists all
        // accounts, while here the Abort below stops the action under way, such as the opening of
        // the list.
        sequencial_conta_corrente = -1;
        sequencial_agencia = 0;
        conta_ = ContaCorrente();
        MostraConta(nullptr, false);
        MessageDlg(kContaInvalida, MsgDlgType::Error, mbOK);
        Edit2->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    // Reached for an accepted or empty account alone, since Abort leaves earlier; a refused text
    // thus never becomes the reference for the test at the top.
    new_value = Edit2->text();
}

void TF_Identificacao_Credito::Edit2KeyDown(QObject*, int& Key, ShiftState)
{
    if (Key == VK_F3)
        b_ContaClick(nullptr);
}

void TF_Identificacao_Credito::b_ContaClick(QObject*)
{
    Edit2->setFocus(Qt::OtherFocusReason);
    const QVariant chave = PesquisaGlobal(ContaCorrente::SqlPesquisa(true), 4, true, [this](db::Query& q) {
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Empresa().toDouble());
    });
    // A search closed without a choice leaves account, text and key as they were.
    if (chave.isNull())
        return;
    v_sequencialConta = chave;
    Edit2->setText(F_PesquisaGlobal->GetResults(1).toString());
    // Has to be set before Edit2Exit, which would otherwise see a changed text and discard the key
    // just chosen.
    new_value = Edit2->text();
    Edit2Exit(Edit2);
}

// `desmarcada` is the position of the clicked box, 0 to 2, and is passed whether the click ticked
// or cleared it. DadosCredito::CliqueCheck may change any of the three states, so all of them are
// written back.
void TF_Identificacao_Credito::CliqueCheck(int desmarcada)
{
    CaixasSituacao caixas{CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked()};
    DadosCredito::CliqueCheck(caixas, desmarcada);
    CheckBox1->setChecked(caixas.pendentes);
    CheckBox2->setChecked(caixas.identificados);
    CheckBox3->setChecked(caixas.estornados);
}

void TF_Identificacao_Credito::CheckBox1Click(QObject*) { CliqueCheck(0); }
void TF_Identificacao_Credito::CheckBox2Click(QObject*) { CliqueCheck(1); }
void TF_Identificacao_Credito::CheckBox3Click(QObject*) { CliqueCheck(2); }

void TF_Identificacao_Credito::DBLookupComboBox1Change(QObject*)
{
    // Moves Q_Empresa to the chosen company because other code reads its current row: the printed
    // report takes the company name from there. The list itself is not run again.
    Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), DBLookupComboBox1->keyValue());
}

void TF_Identificacao_Credito::Q_Identificao_CreditoBeforeOpen(db::DataSet&)
{
    // Comes first because it settles sequencial_conta_corrente, passed on below; with an invalid
    // account its Abort ends the opening before the SQL is touched.
    Edit2Exit(Edit2);
    // The ticked statuses decide which blocks of the SQL are active; the parameters follow, so
    // that they go into the text that will run.
    dados_->AlternaBlocos({CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked()});
    dados_->Parametros(sequencial_conta_corrente, cxDateEdit1->date(), cxDateEdit2->date(), Empresa());
}

void TF_Identificacao_Credito::Q_Identificao_CreditoAfterOpen(db::DataSet& ds)
{
    ds.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
    ds.fieldByName(QStringLiteral("VL_PENDENTE")).setDisplayFormat(QStringLiteral(",0.00"));
    ds.fieldByName(QStringLiteral("VL_TOTAL_REC_TITULO")).setDisplayFormat(QStringLiteral(",0.00"));
    ds.fieldByName(QStringLiteral("DATA")).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    // Called directly so that the buttons are also right when the list opens empty.
    Q_Identificao_CreditoAfterScroll(ds);
}

// The single way to refresh the list: first showing, F9, reversal and the title/cheque screen all
// come through here, and so through the checks in beforeOpen.
void TF_Identificacao_Credito::b_executaClick(QObject*)
{
    Q_Identificao_Credito->close();
    Q_Identificao_Credito->open();
}

void TF_Identificacao_Credito::Q_Identificao_CreditoAfterInsert(db::DataSet& ds)
{
    // Reads the account again so that conta_ matches the text in Edit2 before the new row is
    // filled from it.
    Edit2Exit(Edit2);
    DadosCredito::NovoCredito(ds, conta_, Edit2->text());
}

void TF_Identificacao_Credito::Q_Identificao_CreditoAfterScroll(db::DataSet& ds)
{
    const bool excluir = DadosCredito::PodeExcluir(ds, NO_Delete);
    B_Exclui->setEnabled(excluir);
    Exclui1->setEnabled(excluir);
    // Caption, width, availability and direction of the reversal button come from one result. The
    // direction is kept in pEstornar, so a later click does what the caption says for the current
    // row.
    const EstadoEstorno e = DadosCredito::EstadoDoEstorno(ds);
    bEstornar->setText(e.legenda);
    bEstornar->setFixedWidth(e.largura);
    bEstornar->setEnabled(e.habilitado);
    pEstornar = e.estornar;
}

void TF_Identificacao_Credito::B_NovoClick(QObject*)
{
    // Refuses -1 and also 0: a new credit belongs to one account, so "all accounts" is not enough.
    if (sequencial_conta_corrente <= 0) {
        MessageDlg(kContaInvalida, MsgDlgType::Error, mbOK);
        Abort();
    }
    F_Identificacao_Credito_Detalhe->NovoRegistro(Q_Identificao_Credito);
    // After a cancelled insertion into an empty list there is no row whose key could be read.
    if (!Q_Identificao_Credito->isEmpty())
        AtualizaValueFields(QStringLiteral("ID_CREDITO_INDEFINIDO"));
}

void TF_Identificacao_Credito::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid2::B_AlteraClick(Sender);
    // The test for an empty list stands before the field access, which needs a row. A filled
    // USUARIO_ESTORNO marks a reversed credit, which cannot be changed; nor can one while all
    // accounts are listed (0).
    if (sequencial_conta_corrente <= 0 || Q_Identificao_Credito->isEmpty()
        || !Q_Identificao_Credito->fieldByName(QStringLiteral("USUARIO_ESTORNO")).isNull()) {
        MessageDlg(QStringLiteral("Número de Conta Corrente Inválido ou Crédito Estornado !"), MsgDlgType::Error, mbOK);
        Abort();
    }
    F_Identificacao_Credito_Detalhe->AlteraRegistro(Q_Identificao_Credito);
    AtualizaValueFields(QStringLiteral("ID_CREDITO_INDEFINIDO"));
}

void TF_Identificacao_Credito::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    // Tests again the rule that enables the buttons in afterScroll, so the deletion does not
    // depend on the buttons' state alone.
    if (!DadosCredito::PodeExcluir(*Q_Identificao_Credito, NO_Delete))
        return;
    F_Identificacao_Credito_Detalhe->ExcluiRegistro(Q_Identificao_Credito);
}

void TF_Identificacao_Credito::B_PrintClick(QObject*)
{
    std::unique_ptr<TF_Rel_Identificacao_credito> relatorio(Form::create<TF_Rel_Identificacao_credito>(this));
    relatorio->ShowModal();
}

void TF_Identificacao_Credito::btnPorTituloClick(QObject*)
{
    // The new screen gets two callbacks, one to ask for the current company and one to refresh
    // this list. They capture this form, which is sound because the screen is modal and destroyed
    // before the function returns.
    std::unique_ptr<TF_Identificacao_Credito_Por_Titulo> tela(Form::create<TF_Identificacao_Credito_Por_Titulo>(
        applicationOwner(), RegistroCreditos{[this] { return Empresa(); }, [this] { b_executa->Click(); }}));
    tela->Edit1->setText(Edit2->text());
    tela->DataInicial->setDate(cxDateEdit1->date());
    tela->DataFinal->setDate(cxDateEdit2->date());
    tela->EscolheEmpresa(Empresa());
    const bool comCredito = Q_Identificao_Credito->active() && !Q_Identificao_Credito->isEmpty();
    // The base date is that of the current credit; with the list closed or empty a null date is
    // passed.
    tela->SetData_Base(comCredito ? Q_Identificao_Credito->fieldByName(QStringLiteral("DATA")).asDate() : QDate());
    // Runs the query last, once account, period, company and base date are in place.
    tela->b_executaClick(tela->b_executa);
    tela->ShowModal();
}

void TF_Identificacao_Credito::bEstornarClick(QObject*)
{
    if (Q_Identificao_Credito->isEmpty())
        return;
    const bool feito = DadosCredito::Estorna(Q_Identificao_Credito->fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).value(),
                                              pEstornar);
    // The list is refreshed before the message, so that on a failure the user already sees the
    // row's present state behind it.
    b_executaClick(nullptr);
    if (!feito)
        MessageDlg(QStringLiteral("Registro alterado ou excluído por outro usuário."), MsgDlgType::Error, mbOK);
}

void TF_Identificacao_Credito::DBGrid1TitleClick(GridColumn* Column)
{
    OnCliqueTitulo(Column);
}
