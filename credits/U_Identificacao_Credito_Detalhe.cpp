/*
 * Edits one credit of the register and, on three tabs, the titles, cheques and returns it is
 * identified with. The head controls are bound to the register's own data source, while frame_
 * supplies the totals, the limit check and the identification date shared by the tabs. Showing the
 * form opens the titles and computes the totals; the other two tabs load when they are entered.
 * Before a return is added, pending edits of the credit are saved, and after a return is added or
 * deleted the totals are computed again. Saving and closing both pass through the limit rules of
 * frame_ first.
 */
#include "credits/U_Identificacao_Credito_Detalhe.h"

#include "credits/AbaCheques.h"
#include "credits/AbaTitulos.h"
#include "credits/DadosDevolucao.h"
#include "credits/DadosIdentificacao.h"
#include "credits/HistoricoBancario.h"
#include "credits/U_Identificacao_Credito.h"
#include "credits/U_Identificacao_Credito_Detalhe_Devolucao.h"
#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/db/params.h"
#include "platform/db/query.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/editors.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

constexpr Column kDevolucoes[] = {
    {.field = "DATA", .caption = "Data", .width = 80},
    {.field = "NUMERO_CONTA", .caption = "Conta", .width = 80},
    {.field = "CODIGO_ESPECIE_MOVIMENTO", .caption = "Espécie", .width = 60},
    {.field = "DOCUMENTO", .caption = "Documento", .width = 110},
    {.field = "DESCRICAO_HISTORICO", .caption = "Histórico", .width = 200},
    {.field = "VALOR", .caption = "Valor", .width = 100, .alignment = Qt::AlignRight},
};

// The whole screen as data, with each parent listed ahead of its children. The names are keys: the
// constructor's into calls, kEventos, kBotoesDeBusca and the findChild calls all look controls up
// by them, so a rename has to be made in each place. Rows with no source belong to the credit,
// whose data source is handed to buildScreen; the totals and the returns grid name one of the
// form's own sources. Positions are left, top, width, height: DBEdit1 starts at 238 and is 50
// wide, so its button at 290 leaves a gap of 2.
constexpr Control kDetalhe[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 196}},
    {.name = "DBRadioGroup1", .cls = "TDBRadioGroup", .parent = "Panel1", .caption = "Tipo", .field = "TIPO",
     .at = {8, 4, 220, 42}, .items = {{"Indefinido", "I"}, {"Adiantamento", "A"}}, .columns = 2, .tabOrder = 0},
    {.name = "PnlDataAlteracao", .cls = "TPanel", .parent = "Panel1", .at = {236, 4, 200, 44}},
    {.name = "Label10", .cls = "TLabel", .parent = "PnlDataAlteracao", .caption = "Data Alteração Tipo",
     .at = {4, 2, 190, 16}},
    {.name = "cxDBDateEdit2", .cls = "TcxDBDateEdit", .parent = "PnlDataAlteracao", .field = "DATA_ALTERACAO_TIPO",
     .at = {4, 18, 140, 22}},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Data", .at = {8, 54, 60, 16}},
    {.name = "cxDBDateEdit1", .cls = "TcxDBDateEdit", .parent = "Panel1", .field = "DATA", .at = {8, 70, 95, 22},
     .tabOrder = 1},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Documento", .at = {110, 54, 100, 16}},
    {.name = "DBEdit2", .cls = "TDBEdit", .parent = "Panel1", .field = "DOCUMENTO", .at = {110, 70, 120, 22},
     .tabOrder = 2},
    {.name = "Label3", .cls = "TLabel", .parent = "Panel1", .caption = "Espécie", .at = {238, 54, 60, 16}},
    {.name = "DBEdit1", .cls = "TDBEdit", .parent = "Panel1", .field = "CODIGO_ESPECIE_MOVIMENTO",
     .at = {238, 70, 50, 22}, .upperCase = true, .tabOrder = 3},
    {.name = "b_Especie", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {290, 70, 22, 22},
     .hint = "Localiza a espécie"},
    {.name = "Label4", .cls = "TLabel", .parent = "Panel1", .caption = "Valor", .at = {320, 54, 60, 16}},
    {.name = "DBEdit8", .cls = "TDBEdit", .parent = "Panel1", .field = "VALOR", .at = {320, 70, 110, 22}, .tabOrder = 4},
    {.name = "Label5", .cls = "TLabel", .parent = "Panel1", .caption = "Histórico", .at = {8, 98, 100, 16}},
    {.name = "DBEdit4", .cls = "TDBEdit", .parent = "Panel1", .field = "CODIGO_HISTORICO", .at = {8, 114, 60, 22},
     .tabOrder = 5},
    {.name = "b_Historico", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {70, 114, 22, 22},
     .hint = "Localiza o histórico bancário"},
    {.name = "DBText1", .cls = "TDBText", .parent = "Panel1", .field = "DESCRICAO_HISTORICO", .at = {98, 117, 330, 16}},
    {.name = "Label6", .cls = "TLabel", .parent = "Panel1", .caption = "Tipo Baixa", .at = {8, 142, 100, 16}},
    {.name = "DBEdit3", .cls = "TDBEdit", .parent = "Panel1", .field = "CODIGO_TIPO_BAIXA", .at = {8, 158, 60, 22},
     .tabOrder = 6},
    {.name = "b_tipo_baixa", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {70, 158, 22, 22},
     .hint = "Localiza o tipo de baixa"},
    {.name = "DBText2", .cls = "TDBText", .parent = "Panel1", .field = "DESCRICAO_TIPO_BAIXA", .at = {98, 161, 330, 16}},
    {.name = "Label11", .cls = "TLabel", .parent = "Panel1", .caption = "Conta:", .at = {450, 6, 60, 16}},
    {.name = "DBText3", .cls = "TDBText", .parent = "Panel1", .field = "NUMERO_CONTA", .at = {512, 6, 70, 16}},
    {.name = "DBText4", .cls = "TDBText", .parent = "Panel1", .field = "NOME_CONTA", .at = {584, 6, 200, 16}},
    {.name = "Label12", .cls = "TLabel", .parent = "Panel1", .caption = "Banco:", .at = {450, 24, 60, 16}},
    {.name = "DBText5", .cls = "TDBText", .parent = "Panel1", .field = "CODIGO_BANCO", .at = {512, 24, 70, 16}},
    {.name = "DBText6", .cls = "TDBText", .parent = "Panel1", .field = "NOME_BANCO", .at = {584, 24, 200, 16}},
    {.name = "Label13", .cls = "TLabel", .parent = "Panel1", .caption = "Agência:", .at = {450, 42, 60, 16}},
    {.name = "DBText7", .cls = "TDBText", .parent = "Panel1", .field = "CODIGO_AGENCIA", .at = {512, 42, 70, 16}},
    {.name = "DBText8", .cls = "TDBText", .parent = "Panel1", .field = "NOME_AGENCIA", .at = {584, 42, 200, 16}},
    {.name = "Label14", .cls = "TLabel", .parent = "Panel1", .caption = "Moeda:", .at = {450, 60, 60, 16}},
    {.name = "DBText9", .cls = "TDBText", .parent = "Panel1", .field = "DESCRICAO_INDICE", .at = {512, 60, 200, 16}},
    {.name = "pnlCliente", .cls = "TPanel", .parent = "Panel1", .at = {446, 92, 340, 48}},
    {.name = "Label7", .cls = "TLabel", .parent = "pnlCliente", .caption = "Cliente", .at = {4, 2, 60, 16}},
    {.name = "DbCliente", .cls = "TDBEdit", .parent = "pnlCliente", .field = "CODIGO_CLIENTE", .at = {4, 20, 70, 22},
     .tabOrder = 0},
    {.name = "b_PesquisaCliente", .cls = "TSpeedButton", .parent = "pnlCliente", .caption = "...", .at = {76, 20, 22, 22},
     .hint = "Localiza o cliente"},
    {.name = "DBText10", .cls = "TDBText", .parent = "pnlCliente", .field = "RAZAO_SOCIAL_CLIENTE",
     .at = {104, 23, 232, 16}},
    {.name = "Label8", .cls = "TLabel", .parent = "Panel1", .caption = "Valor Pendente", .at = {450, 150, 110, 16}},
    {.name = "lValorPendente", .cls = "TLabel", .parent = "Panel1", .at = {450, 166, 150, 18}},

    {.name = "PageControl1", .cls = "TPageControl", .dock = Align::Client},
    {.name = "TabSheet1", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Títulos"},
    {.name = "Panel_Titulos", .cls = "TPanel", .parent = "TabSheet1", .dock = Align::Top, .at = {.height = 48}},
    {.name = "Label15", .cls = "TLabel", .parent = "Panel_Titulos", .caption = "Data Identificação", .at = {8, 4, 140, 16}},
    {.name = "cxDateEdit1", .cls = "TcxDateEdit", .parent = "Panel_Titulos", .at = {8, 20, 95, 22}},
    {.name = "Panel_TotalTitulos", .cls = "TPanel", .parent = "TabSheet1", .dock = Align::Bottom, .at = {.height = 26}},
    {.name = "Label16", .cls = "TLabel", .parent = "Panel_TotalTitulos", .caption = "Total", .at = {8, 5, 60, 16}},
    {.name = "DBText11", .cls = "TDBText", .parent = "Panel_TotalTitulos", .source = "DS_Total", .field = "VALOR_TOTAL",
     .at = {70, 5, 120, 16}},
    {.name = "TabSheet2", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Cheques"},
    {.name = "Panel_Cheques", .cls = "TPanel", .parent = "TabSheet2", .dock = Align::Top, .at = {.height = 48}},
    {.name = "Label17", .cls = "TLabel", .parent = "Panel_Cheques", .caption = "Data Identificação", .at = {8, 4, 140, 16}},
    {.name = "cxDateEdit2", .cls = "TcxDateEdit", .parent = "Panel_Cheques", .at = {8, 20, 95, 22}},
    {.name = "Panel_TotalCheques", .cls = "TPanel", .parent = "TabSheet2", .dock = Align::Bottom, .at = {.height = 26}},
    {.name = "Label18", .cls = "TLabel", .parent = "Panel_TotalCheques", .caption = "Total", .at = {8, 5, 60, 16}},
    {.name = "DBText12", .cls = "TDBText", .parent = "Panel_TotalCheques", .source = "DS_Total_Cheque",
     .field = "VALOR_TOTAL", .at = {70, 5, 120, 16}},
    {.name = "TabSheet3", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Devoluções Créditos"},
    {.name = "Panel_BotoesDevolucao", .cls = "TPanel", .parent = "TabSheet3", .dock = Align::Right, .at = {.width = 96}},
    {.name = "b_addDevolucao", .cls = "TButton", .parent = "Panel_BotoesDevolucao", .caption = "Adiciona",
     .at = {8, 8, 80, 25}},
    {.name = "b_delDevolucao", .cls = "TButton", .parent = "Panel_BotoesDevolucao", .caption = "Exclui",
     .at = {8, 38, 80, 25}},
    {.name = "Panel_TotalDevolucoes", .cls = "TPanel", .parent = "TabSheet3", .dock = Align::Bottom, .at = {.height = 26}},
    {.name = "Label19", .cls = "TLabel", .parent = "Panel_TotalDevolucoes", .caption = "Total", .at = {8, 5, 60, 16}},
    {.name = "DBText13", .cls = "TDBText", .parent = "Panel_TotalDevolucoes", .source = "DS_Total_Devolucao",
     .field = "VALOR_TOTAL", .at = {70, 5, 120, 16}},
    {.name = "DBGrid2", .cls = "TDBGrid", .parent = "TabSheet3", .source = "DS_DevolucaoCredito", .dock = Align::Client,
     .gridColumns = kDevolucoes, .readOnly = true, .popup = "PopupMenu3"},
    {.name = "PopupMenu3", .cls = "TPopupMenu"},
    {.name = "Adiciona2", .cls = "TMenuItem", .parent = "PopupMenu3", .caption = "Adiciona", .shortcut = "Insert"},
    {.name = "Exclui2", .cls = "TMenuItem", .parent = "PopupMenu3", .caption = "Exclui", .shortcut = "Ctrl+Delete"},
};

using F = TF_Identificacao_Credito_Detalhe;
// Ties control names to methods. The four edits with a lookup button share EditKeyDown, and three
// of them also have an Exit entry that fills in a description; DBEdit1 has none, as no description
// is shown beside the species code. The controls of the titles and cheques tabs are not bound here
// but left to Titulos and Cheques.
const Handler<F> kEventos[] = {
    {"DBRadioGroup1", Event::Click, &F::DBRadioGroup1Click},
    {"b_Historico", Event::Click, &F::b_HistoricoClick},
    {"DBEdit4", Event::Exit, &F::DBEdit4Exit},
    {"DBEdit4", Event::KeyDown, &F::EditKeyDown},
    {"b_Especie", Event::Click, &F::b_EspecieClick},
    {"DBEdit1", Event::KeyDown, &F::EditKeyDown},
    {"b_tipo_baixa", Event::Click, &F::b_tipo_baixaClick},
    {"DBEdit3", Event::Exit, &F::DBEdit3Exit},
    {"DBEdit3", Event::KeyDown, &F::EditKeyDown},
    {"b_PesquisaCliente", Event::Click, &F::b_PesquisaClienteClick},
    {"DbCliente", Event::Exit, &F::DbClienteExit},
    {"DbCliente", Event::KeyDown, &F::EditKeyDown},
    {"PageControl1", Event::Change, &F::PageControl1Change},
    {"b_addDevolucao", Event::Click, &F::b_addDevolucaoClick},
    {"b_delDevolucao", Event::Click, &F::b_delDevolucaoClick},
    {"Adiciona2", Event::Click, &F::Adiciona2Click},
    {"Exclui2", Event::Click, &F::Exclui2Click},
};

// The edit whose F3 presses the lookup button beside it.
const struct {
    // Compared with the sender's object name, so an edit answers F3 only if it has a row here and
    // a KeyDown entry in kEventos.
    const char* edit;
    const char* botao;
} kBotoesDeBusca[] = {
    {"DBEdit4", "b_Historico"}, {"DBEdit1", "b_Especie"}, {"DBEdit3", "b_tipo_baixa"}, {"DbCliente", "b_PesquisaCliente"},
};

// Called from afterOpen of each total query, so the display format is set again every time the
// query is opened.
void formataTotal(db::DataSet& ds, const QString& picture)
{
    ds.fieldByName(QStringLiteral("VALOR_TOTAL")).setDisplayFormat(picture);
}

} // namespace

// The order matters: the data helpers come first, then the data sources that the layout names,
// then the controls, their handlers and the tabs. AOwner is captured by the helpers' callbacks and
// must outlive this editor.
TF_Identificacao_Credito_Detalhe::TF_Identificacao_Credito_Detalhe(TF_Identificacao_Credito* AOwner)
    : TF_DetailGrid2(AOwner), Registro(AOwner)
{
    // The company is passed as a callback, so it is read from the register's combo at the time of
    // use and follows a later choice there.
    frame_ = std::make_unique<DadosIdentificacao>(this, AOwner->Q_Identificao_Credito, [AOwner] { return AOwner->Empresa(); });
    // Made after frame_, because it receives the raw pointer; frame_ must not be replaced while
    // devolucoes_ is in use.
    devolucoes_ = std::make_unique<DadosDevolucao>(this, AOwner->Q_Identificao_Credito, frame_.get(),
                                                   [AOwner] { return AOwner->Empresa(); },
                                                   [AOwner] { return AOwner->plano_contas_unificado == 1; });
    // From here on these members are shortcuts to queries made by the two helpers, so both names
    // reach the same data set and a handler set through one is seen through the other.
    Q_Total = frame_->Q_Total;
    Q_Total_Cheque = frame_->Q_Total_Cheque;
    Q_Total_Devolucao = frame_->Q_Total_Devolucao;
    Q_ValidaConta = frame_->Q_ValidaConta;
    Q_DevolucaoCredito = devolucoes_->Q_DevolucaoCredito;
    Upd_DevolucaoCredito = devolucoes_->Upd_DevolucaoCredito;
    DS_Total = new DataSource(QStringLiteral("DS_Total"), this, Q_Total);
    DS_Total_Cheque = new DataSource(QStringLiteral("DS_Total_Cheque"), this, Q_Total_Cheque);
    DS_Total_Devolucao = new DataSource(QStringLiteral("DS_Total_Devolucao"), this, Q_Total_Devolucao);
    DS_DevolucaoCredito = new DataSource(QStringLiteral("DS_DevolucaoCredito"), this, Q_DevolucaoCredito);
    Q_Total->afterOpen = [](db::DataSet& ds) { formataTotal(ds, QStringLiteral("##,###,##0.00")); };
    Q_Total_Cheque->afterOpen = [](db::DataSet& ds) { formataTotal(ds, QStringLiteral("##,###,##0.00")); };
    Q_Total_Devolucao->afterOpen = [](db::DataSet& ds) { formataTotal(ds, QStringLiteral(",0.00")); };
    // The label is looked up when the callback runs, and it is filled in only further down by
    // into. No totals may be computed before that point.
    frame_->AoCalcularTotais = [this](double pendente) {
        lValorPendente->setText(fmt::formatFloat(QStringLiteral("###,###,###,##0.00"), pendente));
    };
    // Once a return is saved, the credit's fields are locked or opened again according to the
    // state MainTable has by then.
    devolucoes_->AoGravar = [this] { HabilitaCamposCredito(); };

    // The DS_ sources already exist at this point, so the rows that name one can be connected to
    // it.
    const ScreenControls c = buildScreen(this, kDetalhe, AOwner->DataSource1);
    setUpWindow(this, {.name = "F_Identificacao_Credito_Detalhe", .cls = "TF_Identificacao_Credito_Detalhe",
                       .caption = "Identificação de Créditos", .width = 800, .height = 560});
    c.into(DBRadioGroup1, "DBRadioGroup1");
    c.into(DBEdit1, "DBEdit1");
    c.into(DBEdit2, "DBEdit2");
    c.into(DBEdit3, "DBEdit3");
    c.into(DBEdit4, "DBEdit4");
    c.into(DBEdit8, "DBEdit8");
    c.into(cxDBDateEdit1, "cxDBDateEdit1");
    c.into(DbCliente, "DbCliente");
    c.into(b_Historico, "b_Historico");
    c.into(b_Especie, "b_Especie");
    c.into(b_tipo_baixa, "b_tipo_baixa");
    c.into(b_PesquisaCliente, "b_PesquisaCliente");
    c.into(pnlCliente, "pnlCliente");
    c.into(PnlDataAlteracao, "PnlDataAlteracao");
    c.into(lValorPendente, "lValorPendente");
    c.into(PageControl1, "PageControl1");
    c.into(TabSheet1, "TabSheet1");
    c.into(TabSheet2, "TabSheet2");
    c.into(TabSheet3, "TabSheet3");
    c.into(cxDateEdit1, "cxDateEdit1");
    c.into(cxDateEdit2, "cxDateEdit2");
    c.into(DBGrid2, "DBGrid2");
    bindHandlers(this, kEventos);
    // The tabs receive this form with its pages and panels already built; the rest of their setup
    // waits for Cria in FormCreate.
    Titulos = new AbaTitulos(this);
    Cheques = new AbaCheques(this);
    // A new credit is entered in the register; this editor adds none of its own.
    B_Novo->setVisible(false);
    B_Novo->setEnabled(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);
}

// The body runs before the members are destroyed, so the return editor is gone while frame_ and
// devolucoes_, whose query it works on, still exist.
TF_Identificacao_Credito_Detalhe::~TF_Identificacao_Credito_Detalhe()
{
    delete F_Identificacao_Credito_Detalhe_Devolucao;
}

// Nothing is computed here; this is the figure frame_ holds at the moment of the call.
double TF_Identificacao_Credito_Detalhe::ValorTotal() const
{
    return frame_->ValorTotal;
}

// False with no table, and also while the credit is only being browsed. Both the field writes and
// the save before an item depend on this answer.
bool TF_Identificacao_Credito_Detalhe::editandoCredito() const
{
    return MainTable && (MainTable->state() == db::DataSet::State::Edit || MainTable->state() == db::DataSet::State::Insert);
}

// Outside Edit and Insert the value is dropped without an error, so lookups and click handlers can
// call this in whatever state the credit is. Writing to the field directly would lose that
// protection.
void TF_Identificacao_Credito_Detalhe::escreve(const QString& campo, const QVariant& valor)
{
    if (editandoCredito())
        MainTable->fieldByName(campo).setValue(valor);
}

void TF_Identificacao_Credito_Detalhe::FormCreate(QObject* Sender)
{
    TF_DetailGrid2::FormCreate(Sender);
    Titulos->Cria();
    Cheques->Cria();
    // One return editor is made here and reused by the add and delete buttons; the destructor
    // frees it.
    F_Identificacao_Credito_Detalhe_Devolucao = Form::create<TF_Identificacao_Credito_Detalhe_Devolucao>(this);
}

// Brings the screen in line with the credit being shown. The base handler runs first, the titles
// are opened before the totals are computed, and the type handler is called by hand because
// showing a credit is not a click on the radio group.
void TF_Identificacao_Credito_Detalhe::FormShow(QObject* Sender)
{
    FirstTabField = DBRadioGroup1;
    TF_DetailGrid2::FormShow(Sender);
    baixa_detalhes = 0;
    Titulos->Abre();
    CalculaTotais(0);
    DBRadioGroup1Click(DBRadioGroup1);
    const QVariant empresa = Registro->Empresa();
    vMostraOrdemVenda = DadosIdentificacao::ControleFinanceiroExportacao(
        MainTable->fieldByName(QStringLiteral("ID_ORDEM_PAGAMENTO_ITEM")).value(), empresa);
    if (editandoCredito())
        HabilitaCamposCredito();
    // With origin E the identification takes the credit's own date and the user cannot change it;
    // otherwise it starts at the server's date and stays editable. For a credit of 03/03 shown on
    // 10/03, both editors hold 03/03 and are disabled in the first case, and hold 10/03 and are
    // enabled in the second.
    const bool dataDoCredito = DadosIdentificacao::OrigemDataIdentificacao(empresa) == QLatin1String("E");
    const QDate data = dataDoCredito ? MainTable->fieldByName(QStringLiteral("DATA")).asDate() : DataServidor().date();
    for (DateEdit* e : {cxDateEdit1, cxDateEdit2}) {
        e->setEnabled(!dataDoCredito);
        e->setDate(data);
    }
    // The titles were opened above, so the first page needs no loading of its own;
    // PageControl1Change has no branch for it.
    PageControl1->setActivePage(TabSheet1);
}

// The events of this form pass 0, which refreshes the figures without bringing in a further
// amount.
double TF_Identificacao_Credito_Detalhe::CalculaTotais(double valor)
{
    return frame_->CalculaTotais(valor);
}

bool TF_Identificacao_Credito_Detalhe::ExcedeValorCredito(double valor)
{
    return frame_->ExcedeValorCredito(valor);
}

void TF_Identificacao_Credito_Detalhe::AtualizaDataIdentificacao()
{
    frame_->AtualizaDataIdentificacao();
}

// Only a credit being inserted can have these fields changed; in Edit, in Browse and with no table
// they are read-only and take the menu colour. The type and the client are not in the list, so an
// existing credit can still be turned from undefined into an advance and given its client.
void TF_Identificacao_Credito_Detalhe::HabilitaCamposCredito()
{
    const bool inserindo = MainTable && MainTable->state() == db::DataSet::State::Insert;
    for (DBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit8, cxDBDateEdit1}) {
        e->setReadOnly(!inserindo);
        setControlColor(e, inserindo ? colorWindow() : colorMenu());
    }
    for (SpeedButton* b : {b_Historico, b_Especie, b_tipo_baixa})
        b->setEnabled(inserindo);
}

// Stores the credit before an item is attached to it, then carries on editing. A new credit goes
// from Insert through the save to Browse, and from there to Edit, so the user can go on but the
// fields reserved for Insert no longer apply. When nothing is being edited there is nothing to
// store. If the save throws, the steps after it are skipped and the caller adds no item.
void TF_Identificacao_Credito_Detalhe::GravaCreditoAntesDoItem()
{
    if (!editandoCredito())
        return;
    Grava();
    frame_->AtualizaMovimentoCredito();
    // Edit is entered only from Browse, so a table left in another state by the save is not
    // touched.
    if (MainTable->state() == db::DataSet::State::Browse)
        MainTable->edit();
}

void TF_Identificacao_Credito_Detalhe::Grava()
{
    try {
        TF_DetailGrid2::Grava();
    } catch (...) {
        // The rollback took the return movement away: a retry makes it again.
        if (MainTable)
            Registro->Dados().EsqueceMovimentoDevolucao(*MainTable);
        // The same exception goes on to the caller, which keeps GravaCreditoAntesDoItem from going
        // on as if the credit were stored.
        throw;
    }
}

void TF_Identificacao_Credito_Detalhe::B_NovoClick(QObject* Sender)
{
    // The result is not looked at, so this check stops the action only by throwing.
    frame_->VerificaLimite(0);
    TF_DetailGrid2::B_NovoClick(Sender);
}

// The clients of the titles are checked first, then the limit, and only then does the base save.
// An exception from either check leaves the credit unsaved and the editor open to correction.
void TF_Identificacao_Credito_Detalhe::B_GravaClick(QObject* Sender)
{
    Titulos->VerificaClientes();
    frame_->VerificaLimite(0);
    TF_DetailGrid2::B_GravaClick(Sender);
}

// Leaving checks the clients but not the limit; that is tested in FormClose, which also covers
// closing the window by other means.
void TF_Identificacao_Credito_Detalhe::B_SairClick(QObject* Sender)
{
    Titulos->VerificaClientes();
    TF_DetailGrid2::B_SairClick(Sender);
}

// While the credit's value is exceeded the form refuses to close: the totals are shown afresh, the
// action becomes None and the base handler is not called, so none of its closing work is done.
void TF_Identificacao_Credito_Detalhe::FormClose(QObject* Sender, CloseAction& Action)
{
    if (frame_->ExcedeValorCredito(0)) {
        CalculaTotais(0);
        Action = CloseAction::None;
        return;
    }
    TF_DetailGrid2::FormClose(Sender, Action);
}

// Applies the credit's type to the screen and the row. FormShow calls it too, often with the
// credit only browsed; the panels are then still shown or hidden, but escreve changes no data.
void TF_Identificacao_Credito_Detalhe::DBRadioGroup1Click(QObject*)
{
    if (!MainTable || !MainTable->active())
        return;
    const QString tipo = MainTable->fieldByName(QStringLiteral("TIPO")).asString();
    pnlCliente->setVisible(tipo != QLatin1String("I"));
    // An undefined credit has no client, so the code and the name are cleared together; going back
    // to an advance does not bring them back.
    if (tipo == QLatin1String("I")) {
        escreve(QStringLiteral("CODIGO_CLIENTE"), QVariant());
        escreve(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QVariant());
    }
    const QString criacao = MainTable->fieldByName(QStringLiteral("TIPO_CRIACAO")).asString();
    const bool alterado = !criacao.isEmpty() && tipo != criacao;
    PnlDataAlteracao->setVisible(alterado);
    if (alterado) {
        if (MainTable->fieldByName(QStringLiteral("DATA_ALTERACAO_TIPO")).isNull())
            escreve(QStringLiteral("DATA_ALTERACAO_TIPO"), DataServidor());
    } else if (!MainTable->fieldByName(QStringLiteral("DATA_ALTERACAO_TIPO")).isNull()) {
        escreve(QStringLiteral("DATA_ALTERACAO_TIPO"), QVariant());
    }
}

// A null result means nothing was chosen and the row stays as it is. Otherwise the exit handler is
// called by hand, since writing the code does not by itself look up the description and the
// species.
void TF_Identificacao_Credito_Detalhe::b_HistoricoClick(QObject*)
{
    const QVariant codigo = PesquisaGlobal(HistoricoBancario::SqlPesquisa(QLatin1Char('C')), 2, true);
    if (codigo.isNull())
        return;
    escreve(QStringLiteral("CODIGO_HISTORICO"), codigo);
    DBEdit4Exit(DBEdit4);
}

// Looks up the code as it stands in the edit and fills both the description and the movement
// species from it, replacing a species chosen earlier. Histories marked as transfers are excluded
// by the condition, so such a code is treated like an unknown one: both fields are emptied while
// the code stays.
void TF_Identificacao_Credito_Detalhe::DBEdit4Exit(QObject*)
{
    if (!editandoCredito() || MainTable->fieldByName(QStringLiteral("CODIGO_HISTORICO")).isNull())
        return;
    const auto historico = BuscaRegistro(QStringLiteral("SKORV_FIN.Historico_Bancario"),
                                         QStringLiteral("DESCRICAO, CODIGO_ESPECIE_MOVIMENTO"),
                                         QStringLiteral("Codigo_Historico_Bancario"), QStringLiteral("(transferencia = 0)"),
                                         DBEdit4->text());
    escreve(QStringLiteral("DESCRICAO_HISTORICO"), historico ? historico->at(0).asString() : QString());
    escreve(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), historico ? historico->at(1).asString() : QString());
}

void TF_Identificacao_Credito_Detalhe::b_EspecieClick(QObject*)
{
    // Only species of type C are offered. The 1 matches the position of the code in the select
    // list, and false goes with a statement that has no :WordSearch parameter.
    const QVariant especie = PesquisaGlobal(
        QStringLiteral("SELECT /*PRG # 6359*/ CODIGO_ESPECIE_MOVIMENTO \"Espécie\", TIPO \"Tipo\""
                       " FROM SKORV_FIN.ESPECIE_MOVIMENTO WHERE TIPO = 'C' ORDER BY CODIGO_ESPECIE_MOVIMENTO"),
        1, false);
    if (!especie.isNull())
        escreve(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), especie);
}

void TF_Identificacao_Credito_Detalhe::b_tipo_baixaClick(QObject*)
{
    // Here the code is the second column, hence the 2, and true goes with the :WordSearch
    // parameter in the statement. A change to the column order has to be followed in that number.
    const QVariant tipo = PesquisaGlobal(
        QStringLiteral("SELECT /*PRG # 6359*/ DESCRICAO \"Descrição\", CODIGO_TIPO_BAIXA \"Código\""
                       " FROM SKORV_FIN.TIPO_BAIXA WHERE TIPO = 'B' AND RECEBER = 1"
                       " AND UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO"),
        2, true);
    if (tipo.isNull())
        return;
    escreve(QStringLiteral("CODIGO_TIPO_BAIXA"), tipo);
    DBEdit3Exit(DBEdit3);
}

// The condition is the same as in the lookup, so a typed code and a picked one are judged by the
// same rule: type B and allowed for receivables.
void TF_Identificacao_Credito_Detalhe::DBEdit3Exit(QObject*)
{
    if (!editandoCredito())
        return;
    escreve(QStringLiteral("DESCRICAO_TIPO_BAIXA"),
            BuscaValor(QStringLiteral("skorv_fin.tipo_baixa"), QStringLiteral("descricao"),
                       QStringLiteral("codigo_tipo_baixa"), QStringLiteral("(tipo = 'B' and receber = 1)"),
                       DBEdit3->text()));
}

void TF_Identificacao_Credito_Detalhe::b_PesquisaClienteClick(QObject*)
{
    const QVariant cliente = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_CLIENTE \"Código\" FROM SKORV_FIN.CLIENTE"), 2, 1, 1,
        pgWordSearch);
    if (cliente.isNull())
        return;
    escreve(QStringLiteral("CODIGO_CLIENTE"), cliente);
    DbClienteExit(DbCliente);
}

// The empty condition means no filter beyond the code itself, in line with the client lookup,
// which also lists clients without one.
void TF_Identificacao_Credito_Detalhe::DbClienteExit(QObject*)
{
    if (!editandoCredito())
        return;
    escreve(QStringLiteral("RAZAO_SOCIAL_CLIENTE"),
            BuscaValor(QStringLiteral("skorv_fin.cliente"), QStringLiteral("razao_social"), QStringLiteral("codigo_cliente"),
                       QString(), DbCliente->text()));
}

// F3 acts only through the button, so it follows the button's state. With an existing credit the
// buttons for history, species and settlement type are disabled and F3 does nothing there, while
// the client lookup still answers.
void TF_Identificacao_Credito_Detalhe::EditKeyDown(QObject* Sender, int& Key, ShiftState)
{
    if (Key != VK_F3 || !Sender)
        return;
    for (const auto& b : kBotoesDeBusca)
        if (Sender->objectName() == QLatin1String(b.edit))
            if (auto* botao = findChild<SpeedButton*>(QLatin1String(b.botao)); botao && botao->isEnabled())
                botao->Click();
}

// Returns and cheques are loaded on entry and the totals computed afterwards, so the figures
// include what was just read.
void TF_Identificacao_Credito_Detalhe::PageControl1Change(QObject*)
{
    if (PageControl1->activePage() == TabSheet3) {
        devolucoes_->Abre();
        CalculaTotais(0);
    } else if (PageControl1->activePage() == TabSheet2) {
        Cheques->Entra();
        CalculaTotais(0);
    }
}

// The credit is saved first so that the return is added to a stored credit; an exception there
// leaves the return editor unopened. The totals are computed last, once the return editor has
// finished.
void TF_Identificacao_Credito_Detalhe::b_addDevolucaoClick(QObject*)
{
    GravaCreditoAntesDoItem();
    F_Identificacao_Credito_Detalhe_Devolucao->NovoRegistro(Q_DevolucaoCredito);
    CalculaTotais(0);
}

// With the query closed or empty there is no current return, so the click is ignored. Unlike
// adding, deleting does not save the credit beforehand.
void TF_Identificacao_Credito_Detalhe::b_delDevolucaoClick(QObject*)
{
    if (!Q_DevolucaoCredito->active() || Q_DevolucaoCredito->isEmpty())
        return;
    F_Identificacao_Credito_Detalhe_Devolucao->ExcluiRegistro(Q_DevolucaoCredito);
    CalculaTotais(0);
}

// The menu item and its Insert shortcut go through the button, so disabling the button disables
// all three ways in. The button is searched by name because the form keeps no member for it.
void TF_Identificacao_Credito_Detalhe::Adiciona2Click(QObject*)
{
    if (auto* b = findChild<Button*>(QStringLiteral("b_addDevolucao")); b && b->isEnabled())
        b->Click();
}

// Follows the delete button in the same way, so Ctrl+Delete has no effect while that button is
// disabled.
void TF_Identificacao_Credito_Detalhe::Exclui2Click(QObject*)
{
    if (auto* b = findChild<Button*>(QStringLiteral("b_delDevolucao")); b && b->isEnabled())
        b->Click();
}
