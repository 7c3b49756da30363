/*
 * Settles one title or one cheque with several credits. The user picks the item on a tab, its
 * figures are read into shared members and shown, credits are moved from the lower grid of
 * available ones to the upper grid of attached ones, and the save hands the item's key and figures
 * to Dados. Two detail editors can change the item's row and give the amounts back through
 * AoGravar. A chosen key and an open key are kept per kind, so an item is read again only when the
 * choice changes. A failed search ends in Abort, which keeps the following steps from running.
 */
#include "credits/U_Identificacao_Credito_Por_Titulo.h"

#include "credits/AjusteTitulo.h"
#include "credits/ContaCorrente.h"
#include "credits/DadosIdentificacao.h"
#include "credits/HistoricoBancario.h"
#include "credits/ParametrosReceber.h"
#include "credits/U_Identificacao_Credito_Por_Cheque_Detalhe.h"
#include "credits/U_Identificacao_Credito_Por_Titulo_Detalhe.h"
#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/core/money.h"
#include "platform/db/query.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/editors.h"
#include "platform/ui/handlers.h"

#include <QTimer>

using namespace skorv;
using namespace skorv::ui;

namespace {

// VALOR_ABERTO is the one column left editable: it holds how much of the credit is used for the
// item. A change is checked against VALOR by verificaUsado when the row is posted.
constexpr Column kAnexados[] = {
    {.field = "ORIGEM", .caption = "Origem", .width = 50, .readOnly = true},
    {.field = "ID_CREDITO_INDEFINIDO", .caption = "Chave", .width = 70, .alignment = Qt::AlignRight, .readOnly = true},
    {.field = "DOCUMENTO", .caption = "Documento", .width = 120, .readOnly = true},
    {.field = "DATA", .caption = "Data", .width = 80, .readOnly = true},
    {.field = "DESCRICAO", .caption = "Histórico", .width = 260, .readOnly = true},
    {.field = "VALOR_ABERTO", .caption = "Valor", .width = 110, .alignment = Qt::AlignRight, .color = 0xFFFFE1},
};

// No column needs its own readOnly flag here, because kTela makes the whole grid read-only.
constexpr Column kDisponiveis[] = {
    {.field = "ORIGEM", .caption = "Origem", .width = 50},
    {.field = "ID_CREDITO_INDEFINIDO", .caption = "Chave", .width = 70, .alignment = Qt::AlignRight},
    {.field = "DOCUMENTO", .caption = "Documento", .width = 120},
    {.field = "DATA", .caption = "Data", .width = 80},
    {.field = "DESCRICAO_HISTORICO", .caption = "Histórico", .width = 260},
    {.field = "VALOR", .caption = "Valor", .width = 110, .alignment = Qt::AlignRight},
};

// The seven figures of a page: caption, value label, place.
#define FIGURAS(pagina, numero, venc, aberto, acresc, bruto, desc, liquido)                                          \
    {.name = pagina "L1", .cls = "TLabel", .parent = pagina, .caption = "Número", .at = {8, 48, 90, 16}},             \
    {.name = numero, .cls = "TLabel", .parent = pagina, .caption = "-", .at = {100, 48, 160, 16}},                   \
    {.name = pagina "L2", .cls = "TLabel", .parent = pagina, .caption = "Vencimento", .at = {270, 48, 90, 16}},      \
    {.name = venc, .cls = "TLabel", .parent = pagina, .at = {360, 48, 90, 16}},                                      \
    {.name = pagina "L3", .cls = "TLabel", .parent = pagina, .caption = "Valor Aberto", .at = {500, 48, 100, 16}},   \
    {.name = aberto, .cls = "TLabel", .parent = pagina, .at = {610, 48, 100, 16}},                                   \
    {.name = pagina "L4", .cls = "TLabel", .parent = pagina, .caption = "Acréscimo", .at = {8, 72, 90, 16}},         \
    {.name = acresc, .cls = "TLabel", .parent = pagina, .at = {100, 72, 100, 16}},                                   \
    {.name = pagina "L5", .cls = "TLabel", .parent = pagina, .caption = "Valor Bruto", .at = {270, 72, 90, 16}},     \
    {.name = bruto, .cls = "TLabel", .parent = pagina, .at = {360, 72, 100, 16}},                                    \
    {.name = pagina "L6", .cls = "TLabel", .parent = pagina, .caption = "Desconto", .at = {8, 96, 90, 16}},          \
    {.name = desc, .cls = "TLabel", .parent = pagina, .at = {100, 96, 100, 16}},                                     \
    {.name = pagina "L7", .cls = "TLabel", .parent = pagina, .caption = "Valor Líquido", .at = {270, 96, 90, 16}},   \
    {.name = liquido, .cls = "TLabel", .parent = pagina, .at = {360, 96, 100, 16}}

// Several entries are tied to code elsewhere. The source names must match the DataSource objects
// made in the constructor, and the label names given to FIGURAS must match the two lists in
// mostraValores. The order of the combo items matters as well: the index is cast to
// DadosPorTitulo::Criterio, and for titles it also picks the result column of the search.
constexpr Control kTela[] = {
    {.name = "SpeedButton3", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Grava", .hint = "Grava os dados",
     .disabled = true},
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 64}},
    {.name = "LabelEmpresa", .cls = "TLabel", .parent = "Panel1", .caption = "Empresa", .at = {8, 9, 60, 16}},
    {.name = "DBLookupComboBox2", .cls = "TDBLookupComboBox", .parent = "Panel1", .at = {70, 6, 330, 22},
     .list = {"DS_Empresa", "CODIGO_EMPRESA", "DESCRICAO"}},
    {.name = "LabelData", .cls = "TLabel", .parent = "Panel1", .caption = "Data", .at = {420, 9, 40, 16}},
    {.name = "DataInicial", .cls = "TcxDateEdit", .parent = "Panel1", .at = {460, 6, 96, 22}},
    {.name = "LabelA", .cls = "TLabel", .parent = "Panel1", .caption = "à", .at = {562, 9, 12, 16}},
    {.name = "DataFinal", .cls = "TcxDateEdit", .parent = "Panel1", .at = {578, 6, 96, 22}},
    {.name = "b_executa", .cls = "TSpeedButton", .parent = "Panel1", .caption = "E&xecuta", .at = {684, 5, 90, 24},
     .hint = "Executa a consulta"},
    {.name = "LabelConta", .cls = "TLabel", .parent = "Panel1", .caption = "Conta", .at = {8, 38, 60, 16}},
    {.name = "Edit1", .cls = "TEdit", .parent = "Panel1", .at = {70, 35, 90, 22}},
    {.name = "b_conta", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {162, 35, 24, 22},
     .hint = "Pesquisa conta corrente (F3)"},
    {.name = "lblNomeConta", .cls = "TLabel", .parent = "Panel1", .caption = "< Todas >", .at = {194, 38, 200, 16}},
    {.name = "LabelBanco", .cls = "TLabel", .parent = "Panel1", .caption = "Banco", .at = {400, 38, 40, 16}},
    {.name = "lblCodigoBanco", .cls = "TLabel", .parent = "Panel1", .caption = "-", .at = {442, 38, 30, 16}},
    {.name = "lblNomeBanco", .cls = "TLabel", .parent = "Panel1", .caption = "-", .at = {474, 38, 130, 16}},
    {.name = "LabelAgencia", .cls = "TLabel", .parent = "Panel1", .caption = "Agência", .at = {606, 38, 50, 16}},
    {.name = "lblCodigoAgencia", .cls = "TLabel", .parent = "Panel1", .caption = "-", .at = {662, 38, 36, 16}},
    {.name = "lblNomeAgencia", .cls = "TLabel", .parent = "Panel1", .caption = "-", .at = {698, 38, 90, 16}},

    {.name = "PageControl1", .cls = "TPageControl", .at = {6, 104, 788, 150}},
    {.name = "TabSheet1", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Título"},
    {.name = "ComboBox1", .cls = "TComboBox", .parent = "TabSheet1", .at = {8, 10, 130, 22},
     .items = {{"Chave"}, {"Número Título"}, {"Código Barras"}}},
    {.name = "edPesquisa", .cls = "TEdit", .parent = "TabSheet1", .at = {146, 10, 370, 22}},
    {.name = "b_titulos", .cls = "TSpeedButton", .parent = "TabSheet1", .caption = "...", .at = {518, 10, 24, 22},
     .hint = "Pesquisa títulos (F3)"},
    {.name = "b_baixar", .cls = "TButton", .parent = "TabSheet1", .caption = "&Baixar", .at = {552, 8, 90, 26}},
    {.name = "b_baixardetalhe", .cls = "TButton", .parent = "TabSheet1", .caption = "Baixar(&Detalhes)",
     .at = {646, 8, 130, 26}},
    FIGURAS("TabSheet1", "lblTitulo", "lblVencimento", "lblValorAberto", "lblAcrescimo", "lblValorBruto", "lblDesconto",
            "lblValorLiquido"),
    {.name = "TabSheet2", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Cheque"},
    {.name = "ComboBox2", .cls = "TComboBox", .parent = "TabSheet2", .at = {8, 10, 130, 22},
     .items = {{"Chave"}, {"Numero Cheque"}, {"Código Barra"}}},
    {.name = "ePesqCheque", .cls = "TEdit", .parent = "TabSheet2", .at = {146, 10, 370, 22}},
    {.name = "LabelBco", .cls = "TLabel", .parent = "TabSheet2", .caption = "Bco", .at = {242, 13, 24, 16},
     .hidden = true},
    {.name = "edBanco", .cls = "TEdit", .parent = "TabSheet2", .at = {268, 10, 40, 22}, .hidden = true},
    {.name = "LabelAg", .cls = "TLabel", .parent = "TabSheet2", .caption = "Ag.", .at = {314, 13, 22, 16},
     .hidden = true},
    {.name = "edAgencia", .cls = "TEdit", .parent = "TabSheet2", .at = {338, 10, 60, 22}, .hidden = true},
    {.name = "LabelContaCh", .cls = "TLabel", .parent = "TabSheet2", .caption = "Conta", .at = {404, 13, 36, 16},
     .hidden = true},
    {.name = "edConta", .cls = "TEdit", .parent = "TabSheet2", .at = {440, 10, 76, 22}, .hidden = true},
    {.name = "b_Cheque", .cls = "TSpeedButton", .parent = "TabSheet2", .caption = "...", .at = {518, 10, 24, 22},
     .hint = "Pesquisa cheques (F3)"},
    {.name = "b_baixarCh", .cls = "TButton", .parent = "TabSheet2", .caption = "&Baixar", .at = {552, 8, 90, 26}},
    {.name = "b_baixardetalheCh", .cls = "TButton", .parent = "TabSheet2", .caption = "Baixar(&Detalhes)",
     .at = {646, 8, 130, 26}},
    FIGURAS("TabSheet2", "lblNumeroCheque", "lblVencimentoCh", "lblVrAbertoCh", "lblVrAcrescimoCh", "lblVrBrutoCh",
            "lblVrDescontoCh", "lblVrLiquidoCh"),

    {.name = "GroupBox1", .cls = "TGroupBox", .caption = " Créditos ", .at = {6, 258, 788, 374}},
    {.name = "LabelTotal", .cls = "TLabel", .parent = "GroupBox1", .caption = "Total Créditos", .at = {560, 22, 100, 16}},
    {.name = "lblTotalCreditos", .cls = "TLabel", .parent = "GroupBox1", .caption = "0,00", .at = {664, 22, 110, 16}},
    {.name = "DBGrid2", .cls = "TDBGrid", .parent = "GroupBox1", .source = "dsCredito", .at = {8, 42, 772, 130},
     .gridColumns = kAnexados, .multiSelect = true},
    {.name = "btnAdiciona", .cls = "TButton", .parent = "GroupBox1", .caption = "&Adicionar", .at = {8, 178, 100, 26}},
    {.name = "btnRemove", .cls = "TButton", .parent = "GroupBox1", .caption = "&Remover", .at = {112, 178, 100, 26}},
    {.name = "DBGrid1", .cls = "TDBGrid", .parent = "GroupBox1", .source = "dsCreditoIndefinido",
     .at = {8, 210, 772, 156}, .gridColumns = kDisponiveis, .multiSelect = true, .readOnly = true},
};

#undef FIGURAS

using F = TF_Identificacao_Credito_Por_Titulo;
// The entry without a control name is for the form itself. A double click on a grid runs the same
// handler as the button that moves its rows, so both ways of attaching or removing a credit follow
// one path.
const Handler<F> kEventos[] = {
    {nullptr, Event::Close, &F::FormClose},
    {"Edit1", Event::Exit, &F::Edit1Exit},
    {"Edit1", Event::KeyDown, &F::Edit1KeyDown},
    {"b_conta", Event::Click, &F::b_contaClick},
    {"b_executa", Event::Click, &F::b_executaClick},
    {"PageControl1", Event::Change, &F::PageControl1Change},
    {"edPesquisa", Event::Change, &F::edPesquisaChange},
    {"edPesquisa", Event::Exit, &F::edPesquisaExit},
    {"edPesquisa", Event::KeyDown, &F::edPesquisaKeyDown},
    {"b_titulos", Event::Click, &F::b_titulosClick},
    {"b_baixar", Event::Click, &F::b_baixarClick},
    {"b_baixardetalhe", Event::Click, &F::b_baixardetalheClick},
    {"ComboBox2", Event::Change, &F::ComboBox2Change},
    {"edConta", Event::Exit, &F::edContaExit},
    {"ePesqCheque", Event::Change, &F::ePesqChequeChange},
    {"ePesqCheque", Event::Exit, &F::ePesqChequeExit},
    {"ePesqCheque", Event::KeyDown, &F::ePesqChequeKeyDown},
    {"b_Cheque", Event::Click, &F::b_ChequeClick},
    {"b_baixarCh", Event::Click, &F::b_baixarChClick},
    {"b_baixardetalheCh", Event::Click, &F::b_baixardetalheChClick},
    {"btnAdiciona", Event::Click, &F::btnAdicionaClick},
    {"DBGrid1", Event::DblClick, &F::btnAdicionaClick},
    {"btnRemove", Event::Click, &F::btnRemoveClick},
    {"DBGrid2", Event::DblClick, &F::btnRemoveClick},
    {"DBGrid2", Event::Exit, &F::DBGrid2Exit},
    {"DBGrid1", Event::TitleClick, &F::DBGrid1TitleClick},
    {"DBGrid2", Event::TitleClick, &F::DBGrid2TitleClick},
    {"SpeedButton3", Event::Click, &F::SpeedButton3Click},
};

// Groups the thousands and shows two decimals, so 1234.5 gets a thousands separator and ends in
// 50, and zero still shows its two decimals.
QString reais(double v)
{
    return fmt::formatFloat(QStringLiteral(",0.00"), v);
}

} // namespace

// Dados receives a function instead of a company code, so it asks the register for the company at
// the time of each call and does not keep the one that was current when the form was built.
TF_Identificacao_Credito_Por_Titulo::TF_Identificacao_Credito_Por_Titulo(QWidget* AOwner, RegistroCreditos registro)
    : TF_Single_Form(AOwner), Dados(this, [this] { return registro_.empresa(); }), registro_(std::move(registro))
{
    // The sources come before buildScreen because kTela refers to them by name. DS_Titulo and
    // DS_Cheque are kept in members since the detail editors are created on them later, in
    // FormCreate.
    new DataSource(QStringLiteral("DS_Empresa"), this, Dados.Q_Empresa);
    new DataSource(QStringLiteral("dsCreditoIndefinido"), this, Dados.qryCreditoIndefinido);
    new DataSource(QStringLiteral("dsCredito"), this, Dados.qryCredito);
    DS_Titulo = new DataSource(QStringLiteral("DS_Titulo"), this, Dados.Q_Titulo);
    DS_Cheque = new DataSource(QStringLiteral("DS_Cheque"), this, Dados.Q_Cheque_Selecionado);
    const ScreenControls c = buildScreen(this, kTela);
    setUpWindow(this, {.name = "F_Identificacao_Credito_Por_Titulo", .cls = "TF_Identificacao_Credito_Por_Titulo",
                       .caption = "Identificação de Crédito por Título / Cheque", .width = 800, .height = 640});
    // "&Grava" comes before the base's "&Sair".
    ToolBar1->layout()->removeWidget(B_Sair);
    ToolBar1->addControl(B_Sair);
    c.into(SpeedButton3, "SpeedButton3");
    c.into(DBLookupComboBox2, "DBLookupComboBox2");
    c.into(Edit1, "Edit1");
    c.into(b_conta, "b_conta");
    c.into(lblNomeConta, "lblNomeConta");
    c.into(lblCodigoBanco, "lblCodigoBanco");
    c.into(lblNomeBanco, "lblNomeBanco");
    c.into(lblCodigoAgencia, "lblCodigoAgencia");
    c.into(lblNomeAgencia, "lblNomeAgencia");
    c.into(DataInicial, "DataInicial");
    c.into(DataFinal, "DataFinal");
    c.into(b_executa, "b_executa");
    c.into(PageControl1, "PageControl1");
    c.into(TabSheet1, "TabSheet1");
    c.into(TabSheet2, "TabSheet2");
    c.into(ComboBox1, "ComboBox1");
    c.into(edPesquisa, "edPesquisa");
    c.into(b_titulos, "b_titulos");
    c.into(b_baixar, "b_baixar");
    c.into(b_baixardetalhe, "b_baixardetalhe");
    c.into(ComboBox2, "ComboBox2");
    c.into(ePesqCheque, "ePesqCheque");
    c.into(b_Cheque, "b_Cheque");
    c.into(edBanco, "edBanco");
    c.into(edAgencia, "edAgencia");
    c.into(edConta, "edConta");
    c.into(b_baixarCh, "b_baixarCh");
    c.into(b_baixardetalheCh, "b_baixardetalheCh");
    c.into(lblTotalCreditos, "lblTotalCreditos");
    c.into(DBGrid1, "DBGrid1");
    c.into(DBGrid2, "DBGrid2");
    c.into(btnAdiciona, "btnAdiciona");
    c.into(btnRemove, "btnRemove");
    bindHandlers(this, kEventos);

    // These hooks keep the attached list consistent however a row gets posted, by leaving the
    // grid, by moving to another row or by the save: the amount is checked before the post and the
    // total shown is renewed after it.
    Dados.qryCredito->beforePost = [this](db::DataSet& ds) { verificaUsado(ds); };
    Dados.qryCredito->afterPost = [this](db::DataSet&) { AtualizaTotalCreditos(); };
    Dados.qryCredito->beforeInsert = [this](db::DataSet&) { descartaLinhaNova(); };
    // The accounts are checked before the sums are made, so a row that fails the check is neither
    // summed nor posted.
    Dados.Q_Titulo->beforePost = [this](db::DataSet& ds) {
        Dados.Identificacao->ValidaContasItem(ds);
        EditorItemCredito::SomaAcrescimosDescontos(ds);
    };
    // No sums are made here, because the cheque editor makes them itself in B_GravaClick before it
    // posts.
    Dados.Q_Cheque_Selecionado->beforePost = [this](db::DataSet& ds) { Dados.Identificacao->ValidaContasItem(ds); };
}

TF_Identificacao_Credito_Por_Titulo::~TF_Identificacao_Credito_Por_Titulo() = default;

// Runs after the constructor has built the controls and sources. The settle buttons start disabled
// and follow the text of their search box from then on; the save button waits for habilitaGrava to
// find an attached credit.
void TF_Identificacao_Credito_Por_Titulo::FormCreate(QObject* Sender)
{
    TF_Single_Form::FormCreate(Sender);
    Dados.Q_Empresa->open();
    b_baixar->setEnabled(false);
    b_baixardetalhe->setEnabled(false);
    b_baixarCh->setEnabled(false);
    b_baixardetalheCh->setEnabled(false);
    F_Identificacao_Credito_Por_Titulo_Detalhe =
        Form::create<TF_Identificacao_Credito_Por_Titulo_Detalhe>(this, ContextoItem{DS_Titulo, registro_.empresa});
    // By the time the editor saves, the title is already the open one, so AtualizaDadosTitulo does
    // not read it again or recalculate it: it only shows the amounts that devolveValores has just
    // copied from the row.
    F_Identificacao_Credito_Por_Titulo_Detalhe->AoGravar = [this] {
        devolveValores(*Dados.Q_Titulo, valor_liquido_titulo);
        AtualizaDadosTitulo();
    };
    F_Identificacao_Credito_Por_Cheque_Detalhe =
        Form::create<TF_Identificacao_Credito_Por_Cheque_Detalhe>(this, ContextoItem{DS_Cheque, registro_.empresa});
    // Same arrangement for the cheque, with its own net amount, so that saving one editor does not
    // overwrite the net amount kept for the other kind of item.
    F_Identificacao_Credito_Por_Cheque_Detalhe->AoGravar = [this] {
        devolveValores(*Dados.Q_Cheque_Selecionado, valor_liquido_cheque);
        AtualizaDadosCheque();
    };
    SpeedButton3->setEnabled(false);
}

void TF_Identificacao_Credito_Por_Titulo::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    ComboBox1->setCurrentIndex(0);
    PageControl1->setActivePage(TabSheet1);
    // Zero stands for no item chosen; SpeedButton3Click refuses to save while the key of the
    // visible tab is zero.
    tituloEscolhido = 0;
    chequeEscolhido = 0;
}

void TF_Identificacao_Credito_Por_Titulo::FormClose(QObject*, CloseAction&)
{
    Dados.qryCredito->close();
}

void TF_Identificacao_Credito_Por_Titulo::SetData_Base(const QDate& data)
{
    // An invalid date falls back to the server's date. The result is the reference date for
    // reading titles and cheques, for the title's additions and discounts, and for the cheque
    // search.
    FData_Base = data.isValid() ? data : DataServidor().date();
}

void TF_Identificacao_Credito_Por_Titulo::EscolheEmpresa(const QVariant& empresa)
{
    // Keys are compared as numbers, so an integer 3 and a text "3" match. A company that is not in
    // the list leaves the current choice as it is.
    for (int i = 0; i < DBLookupComboBox2->count(); ++i)
        if (DBLookupComboBox2->itemData(i).toDouble() == empresa.toDouble())
            DBLookupComboBox2->setCurrentIndex(i);
}

// ---------------------------------------------------------------- account and period

void TF_Identificacao_Credito_Por_Titulo::Edit1Exit(QObject*)
{
    // Turns the typed account number into sequencial_conta_corrente, which the credit query takes
    // as its filter: 0 stands for all accounts, -1 for a number that was not found, and another
    // value is the key of the account read. The labels beside the box follow the same three cases.
    const QString numero = Edit1->text().trimmed();
    Label* rotulos[] = {lblCodigoBanco, lblNomeBanco, lblCodigoAgencia, lblNomeAgencia};
    if (numero.isEmpty()) {
        sequencial_conta_corrente = 0;
        lblNomeConta->setText(QStringLiteral("< Todas >"));
        for (Label* l : rotulos)
            l->setText(QStringLiteral("-"));
        return;
    }
    // The account is looked up within the company chosen in the combo box, so the same number may
    // be accepted for one company and refused for another.
    const std::optional<ContaCorrente> conta =
        ContaCorrente::Le(numero, DBLookupComboBox2->keyValue(), QVariant(), true);
    // The key is set to -1 before the message, so the account found earlier does not stay in
    // force. Abort then leaves the handler and its caller: with a wrong number b_executaClick goes
    // no further, and conta is not read while it is empty.
    if (!conta) {
        sequencial_conta_corrente = -1;
        lblNomeConta->setText(QStringLiteral("-"));
        for (Label* l : rotulos)
            l->setText(QStringLiteral("-"));
        MessageDlg(QStringLiteral("Número de Conta Corrente Inválido !"), MsgDlgType::Error, mbOK);
        Edit1->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    sequencial_conta_corrente = conta->sequencial;
    lblNomeConta->setText(conta->nome);
    lblCodigoBanco->setText(conta->codigoBanco);
    lblNomeBanco->setText(conta->nomeBanco);
    lblCodigoAgencia->setText(conta->codigoAgencia);
    lblNomeAgencia->setText(conta->nomeAgencia);
}

void TF_Identificacao_Credito_Por_Titulo::Edit1KeyDown(QObject*, int& Key, ShiftState)
{
    if (Key == VK_F3)
        b_conta->Click();
}

void TF_Identificacao_Credito_Por_Titulo::b_contaClick(QObject*)
{
    // Moving the focus to the account box first means the user is back in it when the search
    // closes, whether or not something was chosen.
    Edit1->setFocus(Qt::OtherFocusReason);
    // The search form is shared, so its query is closed and given a new text before use. The
    // company parameter comes from that text and can be set only after it.
    F_PesquisaGlobal->Query->close();
    F_PesquisaGlobal->Query->setSqlText(ContaCorrente::SqlPesquisa(false));
    F_PesquisaGlobal->Query->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setAsFloat(DBLookupComboBox2->keyValue().toDouble());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant conta = F_PesquisaGlobal->Open();
    if (conta.isNull())
        return;
    Edit1->setText(conta.toString());
    // Setting the text by code does not leave the box, so the exit handler is called to read the
    // account and fill the labels.
    Edit1Exit(Edit1);
}

void TF_Identificacao_Credito_Por_Titulo::b_executaClick(QObject*)
{
    // The account is read again because the button can be pressed while the number is still being
    // typed, and because the company may have changed since the last reading. A wrong number
    // aborts here and the list stays as it was.
    Edit1Exit(Edit1);
    // True only when the attached list is open and has rows. After a save the list is closed,
    // which gives false.
    const bool semAnexados = Dados.qryCredito->active() && !Dados.qryCredito->isEmpty();
    Dados.AbreDisponiveis(sequencial_conta_corrente, DataInicial->date(), DataFinal->date(), semAnexados);
}

// ---------------------------------------------------------------- the title

void TF_Identificacao_Credito_Por_Titulo::edPesquisaChange(QObject*)
{
    // Both buttons depend on the search text alone, since PesquisaTitulo has nothing to look for
    // when it is empty.
    const bool texto = !edPesquisa->text().isEmpty();
    b_baixar->setEnabled(texto);
    b_baixardetalhe->setEnabled(texto);
}

// An empty box is left without a message, so the user can pass through it. With text, the title is
// searched and shown at once, as b_baixar does; when none is found PesquisaTitulo aborts and the
// figures on screen are not touched.
void TF_Identificacao_Credito_Por_Titulo::edPesquisaExit(QObject*)
{
    if (edPesquisa->text().isEmpty())
        return;
    PesquisaTitulo();
    AtualizaDadosTitulo();
    DBLookupComboBox2->setFocus(Qt::OtherFocusReason);
}

void TF_Identificacao_Credito_Por_Titulo::edPesquisaKeyDown(QObject*, int& Key, ShiftState)
{
    if (Key == VK_F3)
        b_titulos->Click();
}

void TF_Identificacao_Credito_Por_Titulo::b_titulosClick(QObject*)
{
    edPesquisa->setFocus(Qt::OtherFocusReason);
    // The result column follows the combo box: index 0 returns column 1, index 1 column 2, index 2
    // column 3. The text put in the box is thus of the kind that PesquisaTitulo will look for
    // under the same criterion.
    const QVariant v = F_PesquisaGlobal2->Open(DadosPorTitulo::SqlPesquisaTitulos(), ComboBox1->currentIndex() + 1, 2,
                                               1, pgWordSearch);
    if (!v.isNull())
        edPesquisa->setText(v.toString());
}

void TF_Identificacao_Credito_Por_Titulo::PesquisaTitulo()
{
    // Only the key is stored here; the row itself is read by AtualizaDadosTitulo, which compares
    // this key with the open one. The callers rely on that order.
    const auto chave =
        DadosPorTitulo::PesquisaTitulo(DadosPorTitulo::Criterio(ComboBox1->currentIndex()), edPesquisa->text());
    if (chave) {
        tituloEscolhido = *chave;
        return;
    }
    MessageDlg(QStringLiteral("Título não encontrado."), MsgDlgType::Error, mbOK);
    // The focus goes back to the box only when searching by key; with the other two criteria the
    // message alone is shown. The handler is aborted in each case.
    if (ComboBox1->currentIndex() == 0)
        edPesquisa->setFocus(Qt::OtherFocusReason);
    Abort();
}

void TF_Identificacao_Credito_Por_Titulo::b_baixarClick(QObject*)
{
    PesquisaTitulo();
    AtualizaDadosTitulo();
    DBLookupComboBox2->setFocus(Qt::OtherFocusReason);
}

void TF_Identificacao_Credito_Por_Titulo::b_baixardetalheClick(QObject*)
{
    PesquisaTitulo();
    AtualizaDadosTitulo();
    // The key may be found and the query opened for the reference date still be empty; the editor
    // is opened only when there is a row to change.
    if (!Dados.Q_Titulo->isEmpty())
        F_Identificacao_Credito_Por_Titulo_Detalhe->AlteraRegistro(Dados.Q_Titulo);
}

// Reads the title and works out its settlement only when the chosen key differs from the open one.
// Choosing the same title again just shows the current members, which keeps amounts changed in the
// detail editor instead of calculating them anew.
void TF_Identificacao_Credito_Por_Titulo::AtualizaDadosTitulo()
{
    if (tituloEscolhido != tituloAberto_) {
        Dados.AbreTitulo(tituloEscolhido, FData_Base);
        tituloAberto_ = tituloEscolhido;
        const ParametrosReceber p = ParametrosReceber::Le(registro_.empresa(), QStringLiteral("/*PRG # 6747*/"));
        if (!p.existe)
            RecusaCredito(QStringLiteral("Parâmetros Financeiros inexistente nesta empresa!"));
        db::Query& t = *Dados.Q_Titulo;
        auto v = [&](const char* n) { return t.fieldByName(QLatin1String(n)).asFloat(); };
        // The values are given by position, so their order must follow the fields of
        // FigurasTitulo. They are the raw figures of the row; AjusteTitulo combines them with the
        // company's parameters and the reference date into two additions, two discounts and the
        // net amount.
        FigurasTitulo figuras{v("VALOR_ABERTO"), v("VALOR_MULTA"),    v("VALOR_MORA"),
                              v("VALOR_ATUALIZADO"), v("DESCONTO"), t.fieldByName(QStringLiteral("DATA_DESCONTO")).asDate(),
                              v("ABATIMENTO"),   int(t.fieldByName(QStringLiteral("DIAS_ATRASO")).asInteger())};
        const AjusteTitulo a = AjusteTitulo::Calcula(figuras, p, FData_Base);
        numero_titulo = t.fieldByName(QStringLiteral("NUMERO_TITULO")).asString();
        vencimento = t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDate();
        valor = v("VALOR");
        valor_aberto = v("VALOR_ABERTO");
        datadia = t.fieldByName(QStringLiteral("DATA_DIA")).asDate();
        valorabertodia = v("VALOR_ABERTO_DIA");
        // The gross amount starts as the open amount. Once the detail editor has saved,
        // devolveValores replaces it with the row's VALOR_BRUTO.
        valor_bruto = v("VALOR_ABERTO");
        valor_liquido = valor_liquido_titulo = a.liquido;
        // The accounts are left empty at this point; the four codes are filled only when the
        // detail editor hands its row back.
        liquidacao = LiquidacaoItem{a.liquido, a.acrescimo1, a.acrescimo2, a.desconto1, a.desconto2, {}};
        codigo_especie = t.fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString();
    }
    mostraValores(false);
}

// ---------------------------------------------------------------- the cheque

void TF_Identificacao_Credito_Por_Titulo::PageControl1Change(QObject*)
{
    // Only entering the cheque tab needs preparing; going back to the title tab keeps what is
    // there.
    if (PageControl1->activePage() != TabSheet2)
        return;
    ComboBox2->setCurrentIndex(0);
    // Called by hand because setting index 0 is no change when it is already 0, and the boxes must
    // be cleared and laid out in that case too.
    ComboBox2Change(ComboBox2);
    ComboBox2->setFocus(Qt::OtherFocusReason);
}

// Searching by cheque number also needs bank, branch and account, so their boxes appear only for
// index 1. They are emptied at each change of criterion, so that details typed for one search are
// not left over in a later one.
void TF_Identificacao_Credito_Por_Titulo::ComboBox2Change(QObject*)
{
    ePesqCheque->clear();
    const bool numero = ComboBox2->currentIndex() == 1;
    for (const char* n : {"LabelBco", "edBanco", "LabelAg", "edAgencia", "LabelContaCh", "edConta"}) {
        auto* w = findChild<QWidget*>(QLatin1String(n));
        w->setVisible(numero);
        // The list mixes labels and boxes; the cast picks out the boxes, and the labels keep their
        // text.
        if (auto* e = qobject_cast<Edit*>(w))
            e->clear();
    }
    // The box starts at 146. With a width of 90 it ends at 236, just before the bank label at 242;
    // with 370 it ends at 516, just before the search button at 518 and over the place of the
    // hidden boxes.
    ePesqCheque->resize(numero ? 90 : 370, ePesqCheque->height());
}

void TF_Identificacao_Credito_Por_Titulo::edContaExit(QObject*)
{
    // The account is the last of the three extra details, so the focus goes on to the cheque
    // number, whose exit starts the search. Bank, branch and account are then already filled in.
    ePesqCheque->setFocus(Qt::OtherFocusReason);
}

void TF_Identificacao_Credito_Por_Titulo::ePesqChequeChange(QObject*)
{
    const bool texto = !ePesqCheque->text().isEmpty();
    b_baixarCh->setEnabled(texto);
    b_baixardetalheCh->setEnabled(texto);
}

// Works like the exit of the title box: an empty box is ignored, and a cheque that is not found
// aborts before any figure changes.
void TF_Identificacao_Credito_Por_Titulo::ePesqChequeExit(QObject*)
{
    if (ePesqCheque->text().isEmpty())
        return;
    PesquisaCheque();
    AtualizaDadosCheque();
    DBLookupComboBox2->setFocus(Qt::OtherFocusReason);
}

void TF_Identificacao_Credito_Por_Titulo::ePesqChequeKeyDown(QObject*, int& Key, ShiftState)
{
    if (Key == VK_F3)
        b_Cheque->Click();
}

void TF_Identificacao_Credito_Por_Titulo::b_ChequeClick(QObject*)
{
    ePesqCheque->setFocus(Qt::OtherFocusReason);
    // This search returns the cheque's key from column 1 whatever the criterion, unlike the title
    // search. The company comes from the register, not from the combo box above, and the reference
    // date is passed along.
    const QVariant chave = F_PesquisaGlobal2->Open(
        DadosPorTitulo::SqlPesquisaCheques(), 1, 2, 1, pgWordSearch,
        {{QStringLiteral("CODIGO_EMPRESA"), registro_.empresa()}, {QStringLiteral("DATA_BASE"), FData_Base}});
    if (chave.isNull())
        return;
    // Reads one column of the chosen cheque by its key, since the search gives back nothing but
    // that key.
    auto busca = [&](const char* coluna) {
        return BuscaValor(QStringLiteral("SKORV_FIN.CHEQUE_PRE"), QLatin1String(coluna),
                          QStringLiteral("SEQUENCIAL_CHEQUE_PRE"), QString(), chave)
            .toString();
    };
    // The key is translated into what the current criterion searches for. By number, the bank,
    // branch and account are filled in as well, because PesquisaCheque receives them together with
    // the number; by default the key itself goes into the box.
    switch (ComboBox2->currentIndex()) {
    case 1:
        ePesqCheque->setText(busca("NUMERO_CHEQUE"));
        edBanco->setText(busca("CODIGO_BANCO"));
        edAgencia->setText(busca("CODIGO_AGENCIA"));
        edConta->setText(busca("NUMERO_CONTA"));
        break;
    case 2: ePesqCheque->setText(busca("CODIGO_BARRA")); break;
    default: ePesqCheque->setText(chave.toString()); break;
    }
}

void TF_Identificacao_Credito_Por_Titulo::PesquisaCheque()
{
    // Bank, branch and account are passed under each criterion. For key and bar code they are
    // empty, as ComboBox2Change clears them and b_ChequeClick fills them only for the number.
    const auto chave = Dados.PesquisaCheque(DadosPorTitulo::Criterio(ComboBox2->currentIndex()), ePesqCheque->text(),
                                            edBanco->text(), edAgencia->text(), edConta->text());
    if (chave) {
        chequeEscolhido = *chave;
        return;
    }
    // Unlike the title search, a failure here empties the box and returns the focus to it under
    // all criteria, ready for another attempt.
    MessageDlg(QStringLiteral("Cheque Inexistente nesta empresa!"), MsgDlgType::Error, mbOK);
    ePesqCheque->setFocus(Qt::OtherFocusReason);
    ePesqCheque->clear();
    Abort();
}

void TF_Identificacao_Credito_Por_Titulo::b_baixarChClick(QObject*)
{
    PesquisaCheque();
    AtualizaDadosCheque();
    DBLookupComboBox2->setFocus(Qt::OtherFocusReason);
}

void TF_Identificacao_Credito_Por_Titulo::b_baixardetalheChClick(QObject*)
{
    PesquisaCheque();
    AtualizaDadosCheque();
    if (!Dados.Q_Cheque_Selecionado->isEmpty())
        F_Identificacao_Credito_Por_Cheque_Detalhe->AlteraRegistro(Dados.Q_Cheque_Selecionado);
}

// Follows AtualizaDadosTitulo in reading only a newly chosen item, but calculates nothing: gross
// and net amounts are taken ready from the cheque's row. The parameters are read just to refuse a
// company that has none.
void TF_Identificacao_Credito_Por_Titulo::AtualizaDadosCheque()
{
    if (chequeEscolhido != chequeAberto_) {
        Dados.AbreCheque(chequeEscolhido, FData_Base);
        chequeAberto_ = chequeEscolhido;
        if (!ParametrosReceber::Le(registro_.empresa(), QStringLiteral("/*PRG # 6765*/")).existe)
            RecusaCredito(QStringLiteral("Parâmetros Financeiros inexistente nesta empresa!"));
        db::Query& c = *Dados.Q_Cheque_Selecionado;
        auto v = [&](const char* n) { return c.fieldByName(QLatin1String(n)).asFloat(); };
        numero_titulo = c.fieldByName(QStringLiteral("NUMERO_CHEQUE")).asString();
        vencimento = c.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDate();
        valor = v("VALOR");
        valor_aberto = v("VALOR_ABERTO");
        datadia = c.fieldByName(QStringLiteral("DATA_DIA")).asDate();
        valorabertodia = v("VALOR_ABERTO_DIA");
        valor_bruto = v("VALOR_BRUTO");
        valor_liquido = valor_liquido_cheque = v("VALOR_LIQUIDO");
        // A cheque starts without additions, discounts or accounts, so at first the whole
        // settlement is its net amount. The detail editor can fill in the rest through
        // devolveValores.
        liquidacao = LiquidacaoItem{valor_liquido, 0, 0, 0, 0, {}};
        codigo_especie = c.fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString();
    }
    mostraValores(true);
}

// ---------------------------------------------------------------- figures and editors

void TF_Identificacao_Credito_Por_Titulo::mostraValores(bool cheque, bool limpa)
{
    // The two name lists and textos go together by position: entry i of the list for the item's
    // kind receives text i. A figure added or moved must change in all three, and the loop limit
    // of 7 with them.
    static const char* const kTitulo[] = {"lblTitulo", "lblVencimento", "lblValorAberto", "lblAcrescimo",
                                          "lblValorBruto", "lblDesconto", "lblValorLiquido"};
    static const char* const kCheque[] = {"lblNumeroCheque", "lblVencimentoCh", "lblVrAbertoCh", "lblVrAcrescimoCh",
                                          "lblVrBrutoCh", "lblVrDescontoCh", "lblVrLiquidoCh"};
    // Additions and discounts are shown as the sum of their two parts, so parts of 10.00 and 2.50
    // appear as 12.50. The open amount shown is valorabertodia, not valor_aberto.
    const QStringList textos{numero_titulo,
                             fmt::dateToStr(vencimento),
                             reais(valorabertodia),
                             reais(liquidacao.acrescimo1 + liquidacao.acrescimo2),
                             reais(valor_bruto),
                             reais(liquidacao.desconto1 + liquidacao.desconto2),
                             reais(valor_liquido)};
    // The labels are found by name at each call, and the result is used without a test, so these
    // names must exist in kTela. With limpa the same seven labels are emptied and the members stay
    // unchanged.
    for (int i = 0; i < 7; ++i)
        findChild<Label*>(QLatin1String(cheque ? kCheque[i] : kTitulo[i]))->setText(limpa ? QString() : textos[i]);
}

void TF_Identificacao_Credito_Por_Titulo::devolveValores(db::DataSet& linha, double& liquidoItem)
{
    // Copies the amounts the detail editor left in the row into the members that are shown and
    // saved. The reference liquidoItem is the net amount of the title or of the cheque, according
    // to the caller, and SpeedButton3Click later reads the one for its tab.
    auto v = [&](const char* n) { return linha.fieldByName(QLatin1String(n)).asFloat(); };
    valor_bruto = v("VALOR_BRUTO");
    valor_liquido = liquidoItem = v("VALOR_LIQUIDO");
    liquidacao.liquido = valor_liquido;
    liquidacao.acrescimo1 = v("ACRESCIMO1");
    liquidacao.acrescimo2 = v("ACRESCIMO2");
    liquidacao.desconto1 = v("DESCONTO1");
    liquidacao.desconto2 = v("DESCONTO2");
    // Four account codes are copied in the order of colunas_item::codigos, which must be the order
    // that contas expects.
    for (int i = 0; i < 4; ++i)
        liquidacao.contas[i] = linha.fieldByName(colunas_item::codigos[i]).value();
}

// ---------------------------------------------------------------- credits

QList<QVariant> TF_Identificacao_Credito_Por_Titulo::selecionados(DBGrid* grade, db::DataSet& dados)
{
    // Answers the keys of the selected rows. The keys are collected before anything is changed
    // because the callers reopen the lists afterwards, when record numbers may point to other
    // rows.
    QList<QVariant> chaves;
    if (!dados.active() || dados.isEmpty())
        return chaves;
    const QList<int> linhas = grade->selectedRecords();
    if (linhas.isEmpty()) {
        // With no row marked, the current one counts as the choice; this is what lets a plain
        // double click move a single credit.
        chaves << dados.fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).value();
    } else {
        // Reading the other rows moves the data set, so the current record is remembered and
        // restored when all the keys have been read.
        const int atual = dados.recNo();
        for (int r : linhas) {
            dados.setRecNo(r);
            chaves << dados.fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).value();
        }
        dados.setRecNo(atual);
    }
    // The marks refer to record numbers, which would not fit the reopened list.
    grade->clearSelection();
    return chaves;
}

void TF_Identificacao_Credito_Por_Titulo::btnAdicionaClick(QObject*)
{
    const QList<QVariant> chaves = selecionados(DBGrid1, *Dados.qryCreditoIndefinido);
    if (chaves.isEmpty())
        return;
    // The attached list is reopened first, because the save button and the total are worked out
    // from it. The available list is then read again with true, as at least one credit has just
    // been attached.
    Dados.Anexa(chaves);
    Dados.AbreAnexados();
    habilitaGrava();
    Dados.AbreDisponiveis(sequencial_conta_corrente, DataInicial->date(), DataFinal->date(), true);
    AtualizaTotalCreditos();
}

void TF_Identificacao_Credito_Por_Titulo::btnRemoveClick(QObject*)
{
    const QList<QVariant> chaves = selecionados(DBGrid2, *Dados.qryCredito);
    if (chaves.isEmpty())
        return;
    Dados.Remove(chaves);
    Dados.AbreAnexados();
    // After a removal the attached list may be empty, so the flag is taken from the reopened list
    // and not fixed at true as when adding.
    Dados.AbreDisponiveis(sequencial_conta_corrente, DataInicial->date(), DataFinal->date(),
                          !Dados.qryCredito->isEmpty());
    habilitaGrava();
    AtualizaTotalCreditos();
}

void TF_Identificacao_Credito_Por_Titulo::habilitaGrava()
{
    // Saving needs at least one attached credit; an empty or closed list disables the button.
    SpeedButton3->setEnabled(Dados.qryCredito->active() && !Dados.qryCredito->isEmpty());
}

void TF_Identificacao_Credito_Por_Titulo::verificaUsado(db::DataSet& credito)
{
    // Amounts are compared in whole cents, so rounding noise in the floating-point values does not
    // cause a refusal. With 100.10 available, typing 100.10 compares 10010 with 10010 and passes,
    // while 100.11 gives 10011 and is refused.
    if (money::toCents(credito.fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat())
        > money::toCents(credito.fieldByName(QStringLiteral("VALOR")).asFloat()))
        RecusaCredito(QStringLiteral("O valor digitado é maior que o valor em aberto do crédito, favor corrigir."));
}

// A blank row is no credit: the list comes back from key list 1 as it stands.
void TF_Identificacao_Credito_Por_Titulo::descartaLinhaNova()
{
    // The list cannot be reopened inside its own insert event, so the work is queued for the next
    // turn of the event loop, when the cancelled insert has unwound. It must be queued before
    // Abort, which ends the handler.
    QTimer::singleShot(0, this, [this] {
        Dados.AbreAnexados();
        habilitaGrava();
        AtualizaTotalCreditos();
    });
    Abort();
}

void TF_Identificacao_Credito_Por_Titulo::DBGrid2Exit(QObject*)
{
    // A typed amount is posted as soon as the grid is left, which checks it and renews the total
    // through the hooks set in the constructor. Outside edit there is nothing to post.
    if (Dados.qryCredito->state() == db::DataSet::State::Edit)
        Dados.qryCredito->post();
}

void TF_Identificacao_Credito_Por_Titulo::AtualizaTotalCreditos()
{
    // The total is asked of Dados only when there are attached rows; otherwise a fixed zero is
    // shown, for instance after a save has closed the list.
    lblTotalCreditos->setText(Dados.qryCredito->active() && !Dados.qryCredito->isEmpty()
                                  ? reais(Dados.TotalAnexado())
                                  : QStringLiteral("0,00"));
}

void TF_Identificacao_Credito_Por_Titulo::DBGrid1TitleClick(GridColumn* Column)
{
    AlternaOrdemGrid(DBGrid1, Column);
}

void TF_Identificacao_Credito_Por_Titulo::DBGrid2TitleClick(GridColumn* Column)
{
    AlternaOrdemGrid(DBGrid2, Column);
}

// ---------------------------------------------------------------- save

void TF_Identificacao_Credito_Por_Titulo::SpeedButton3Click(QObject*)
{
    // A speed button does not take the focus, so the grid may still be in edit when it is pressed.
    // Posting here brings the last typed amount into the save; if the amount is refused, nothing
    // is saved.
    if (Dados.qryCredito->state() == db::DataSet::State::Edit)
        Dados.qryCredito->post();
    // The visible tab decides whether the title or the cheque is settled.
    const bool cheque = PageControl1->activePage() == TabSheet2;
    const double chave = cheque ? chequeEscolhido : tituloEscolhido;
    if (chave == 0)
        RecusaCredito(cheque ? QStringLiteral("Cheque Inexistente nesta empresa!")
                             : QStringLiteral("Título não encontrado."));
    LiquidacaoItem item = liquidacao;
    item.liquido = cheque ? valor_liquido_cheque : valor_liquido_titulo;
    Dados.Grava(cheque, chave, item);
    // The register may have given no function to call back, hence the test. It is called after
    // Grava, so a register that reads its list again finds the credits as just saved, and before
    // the fields are cleared.
    if (registro_.executa)
        registro_.executa();
    LimpaCampos();
    AtualizaTotalCreditos();
}

void TF_Identificacao_Credito_Por_Titulo::LimpaCampos()
{
    // The tab is read again here because it selects which search box and labels are emptied and
    // where the focus returns for the next item. The other tab keeps its text.
    const bool cheque = PageControl1->activePage() == TabSheet2;
    (cheque ? ePesqCheque : edPesquisa)->clear();
    mostraValores(cheque, true);
    if (cheque)
        ComboBox2->setFocus(Qt::OtherFocusReason);
    else
        edPesquisa->setFocus(Qt::OtherFocusReason);
    // Closing both lists drops the credits of the item just saved from the screen; the attached
    // list being closed also makes habilitaGrava disable the save button below.
    Dados.qryCredito->close();
    Dados.qryCreditoIndefinido->close();
    // Both items are opened again with the keys that were open, so this has to happen before those
    // keys are set to zero.
    Dados.AbreTitulo(tituloAberto_, FData_Base);
    Dados.AbreCheque(chequeAberto_, FData_Base);
    // The items are read anew at their next choice, even the same one.
    tituloEscolhido = chequeEscolhido = tituloAberto_ = chequeAberto_ = 0;
    habilitaGrava();
    // Comes last because it looks at the attached list: that list is closed by now, so the
    // available credits are read with the flag false, under the account and period still on
    // screen.
    b_executa->Click();
}
