/*
 * Edits one foreign-exchange contract directly in the list's MainTable, so what is typed here
 * lands in the row that the list screen holds. Most lookup buttons write the chosen code into the
 * contract and then run the exit rule of its edit, which fetches the description and dependent
 * values. Operation, bank, account and contract date decide the default financial product; the
 * accounting account decides whether the cost object is filled in, left to choice or cleared.
 * FormShow reads the configuration before the account rules need it and sets the locks last,
 * because earlier steps may start an edit. Five helper objects serve the remaining tabs.
 */
#include "exchange/U_ContratoCambioDetalhe.h"

#include "exchange/DesagioContrato.h"
#include "exchange/DespesasContrato.h"
#include "exchange/InvoicesContrato.h"
#include "exchange/OrdensPagamentoContrato.h"
#include "exchange/TitulosPagarContrato.h"
#include "exchange/U_ContratoCambio.h"
#include "exchange/U_ContratoCambioDetalheMovimento.h"
#include "exchange/U_ContratoCambioDetalheOrdemPagamento.h"
#include "exchange/PesquisaComParametros.h"
#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_SKORV.h"
#include "frame/U_SKORV_Controles.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/ui/handlers.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

using Parametros = QList<std::pair<QString, QVariant>>;

// The screen as data. The names are keys: kEventos and the c.into calls in the constructor refer
// to the same strings, so a control must be renamed in all of these places together. Each parent
// is listed before its children. Nothing is placed here on the five tabs after Liberação Crédito,
// which belong to the helper objects. VALOR_CONTRATO_CC and VALOR_LIQUIDO_CONTRATO_CC are
// read-only because atualizaValoresMovimentoBancario computes them.
constexpr Control kTela[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 104}},
    {.name = "lblCodigo", .cls = "TLabel", .parent = "Panel1", .caption = "Código", .at = {8, 6}},
    {.name = "txtCodigo", .cls = "TcxDBLabel", .parent = "Panel1", .field = "ID_CONTRATO_CAMBIO",
     .at = {8, 24, 80, 20}},
    {.name = "lblEmpresa", .cls = "TLabel", .parent = "Panel1", .caption = "Empresa", .at = {96, 6}},
    {.name = "txtEmpresa", .cls = "TcxDBLabel", .parent = "Panel1", .source = "DS_Empresa",
     .field = "RAZAO_SOCIAL", .at = {96, 24, 300, 20}},
    {.name = "lblNumeroContrato", .cls = "TLabel", .parent = "Panel1", .caption = "Número Contrato",
     .at = {404, 6}},
    {.name = "edtNumeroContrato", .cls = "TcxDBMaskEdit", .parent = "Panel1", .field = "NUMERO_CONTRATO",
     .at = {404, 22, 160, 22}, .tabOrder = 0},
    {.name = "rgOperacao", .cls = "TcxDBRadioGroup", .parent = "Panel1", .caption = "Operação",
     .field = "OPERACAO", .at = {576, 2, 228, 46}, .items = {{"Pronto", "P"}, {"ACC", "C"}, {"ACE", "E"}},
     .columns = 3, .tabOrder = 1},
    {.name = "lblBanco", .cls = "TLabel", .parent = "Panel1", .caption = "Banco", .at = {8, 52}},
    {.name = "edtBanco", .cls = "TcxDBTextEdit", .parent = "Panel1", .field = "CODIGO_BANCO",
     .at = {8, 68, 60, 22}, .tabOrder = 2, .lookup = "btnBanco"},
    {.name = "btnBanco", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {70, 68, 22, 22},
     .hint = "Pesquisa Banco"},
    {.name = "txtBanco", .cls = "TcxDBLabel", .parent = "Panel1", .field = "BANCO", .at = {96, 70, 300, 20}},
    {.name = "lblContaCorrente", .cls = "TLabel", .parent = "Panel1", .caption = "Conta Corrente",
     .at = {404, 52}},
    {.name = "edtContaCorrente", .cls = "TcxDBTextEdit", .parent = "Panel1", .field = "CONTA_CORRENTE",
     .at = {404, 68, 100, 22}, .tabOrder = 3, .lookup = "btnContaCorrente"},
    {.name = "btnContaCorrente", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...",
     .at = {506, 68, 22, 22}, .hint = "Pesquisa Conta Corrente"},
    {.name = "txtContaCorrente", .cls = "TcxDBLabel", .parent = "Panel1", .field = "DESC_CONTA_CORRENTE",
     .at = {532, 70, 272, 20}},

    {.name = "PageControl1", .cls = "TPageControl", .dock = Align::Client},
    {.name = "tsGeral", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Geral"},
    {.name = "tsLiberacaoCredito", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Liberação Crédito"},
    {.name = "tsDespesasFinanceiras", .cls = "TTabSheet", .parent = "PageControl1",
     .caption = "Despesas Financeiras"},
    {.name = "tsInvoicesVinculadas", .cls = "TTabSheet", .parent = "PageControl1",
     .caption = "Invoices Vinculadas"},
    {.name = "tsDesagio", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Deságio"},
    {.name = "tsOrdensPagamento", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Ordens Pagamento"},
    {.name = "tsTitulosPagar", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Títulos a Pagar"},

    {.name = "lblDataContrato", .cls = "TLabel", .parent = "tsGeral", .caption = "Data Contrato", .at = {8, 8}},
    {.name = "edtDataContrato", .cls = "TcxDBDateEdit", .parent = "tsGeral", .field = "DATA_CONTRATO",
     .at = {8, 24, 100, 22}, .tabOrder = 0},
    {.name = "lblValorContrato", .cls = "TLabel", .parent = "tsGeral", .caption = "Valor Contrato",
     .at = {120, 8}},
    {.name = "edtValorContrato", .cls = "TcxDBCalcEdit", .parent = "tsGeral", .field = "VALOR_TOTAL",
     .at = {120, 24, 130, 22}, .tabOrder = 1},
    {.name = "lblCotacao", .cls = "TLabel", .parent = "tsGeral", .caption = "Cotação", .at = {262, 8}},
    {.name = "edtCotacao", .cls = "TcxDBCalcEdit", .parent = "tsGeral", .field = "VALOR_CAMBIO",
     .at = {262, 24, 110, 22}, .tabOrder = 2},
    {.name = "lblValorReais", .cls = "TLabel", .parent = "tsGeral", .caption = "Valor R$", .at = {384, 8}},
    {.name = "edtValorReais", .cls = "TcxDBCalcEdit", .parent = "tsGeral", .field = "VALOR_TOTAL_CONVERSAO",
     .at = {384, 24, 140, 22}, .tabStop = false},
    {.name = "lblVencimento", .cls = "TLabel", .parent = "tsGeral", .caption = "Vencimento", .at = {8, 56}},
    {.name = "edtVencimento", .cls = "TcxDBDateEdit", .parent = "tsGeral", .field = "DATA_VALIDADE",
     .at = {8, 72, 100, 22}, .tabOrder = 3},
    {.name = "lblEncerramento", .cls = "TLabel", .parent = "tsGeral", .caption = "Encerramento", .at = {120, 56}},
    {.name = "edtEncerramento", .cls = "TcxDBDateEdit", .parent = "tsGeral", .field = "DATA_ENCERRAMENTO",
     .at = {120, 72, 100, 22}, .tabOrder = 4},
    {.name = "lblEntregaDocs", .cls = "TLabel", .parent = "tsGeral", .caption = "Data Entrega Docs",
     .at = {232, 56}},
    {.name = "edtEntregaDocs", .cls = "TcxDBDateEdit", .parent = "tsGeral", .field = "DATA_ENTREGA_DOCUMENTOS",
     .at = {232, 72, 100, 22}, .tabOrder = 5},
    {.name = "lblMoeda", .cls = "TLabel", .parent = "tsGeral", .caption = "Moeda", .at = {8, 104}},
    {.name = "edtMoeda", .cls = "TcxDBTextEdit", .parent = "tsGeral", .field = "MOEDA", .at = {8, 120, 60, 22},
     .tabOrder = 6, .lookup = "btnMoeda"},
    {.name = "btnMoeda", .cls = "TSpeedButton", .parent = "tsGeral", .caption = "...", .at = {70, 120, 22, 22},
     .hint = "Pesquisa Moeda"},
    {.name = "txtMoeda", .cls = "TcxDBLabel", .parent = "tsGeral", .field = "INDICE", .at = {96, 122, 260, 20}},
    {.name = "lblProdutoFinanceiro", .cls = "TLabel", .parent = "tsGeral", .caption = "Produto Financeiro",
     .at = {8, 152}},
    {.name = "edtProdutoFinanceiro", .cls = "TcxDBTextEdit", .parent = "tsGeral", .field = "ID_PRODUTO_FINANCEIRO",
     .at = {8, 168, 60, 22}, .tabOrder = 7, .lookup = "btnProdutoFinanceiro"},
    {.name = "btnProdutoFinanceiro", .cls = "TSpeedButton", .parent = "tsGeral", .caption = "...",
     .at = {70, 168, 22, 22}, .hint = "Pesquisa Produto Financeiro"},
    {.name = "txtProdutoFinanceiro", .cls = "TcxDBLabel", .parent = "tsGeral", .field = "PRODUTO_FINANCEIRO",
     .at = {96, 170, 360, 20}},
    {.name = "lblObservacao", .cls = "TLabel", .parent = "tsGeral", .caption = "Observação", .at = {8, 200}},
    {.name = "memObservacao", .cls = "TcxDBMemo", .parent = "tsGeral", .field = "OBSERVACAO",
     .at = {8, 216, 620, 90}, .tabOrder = 8},

    {.name = "lblContaContabil", .cls = "TLabel", .parent = "tsLiberacaoCredito", .caption = "Conta Contábil",
     .at = {8, 8, 200, 16}},
    {.name = "edtContaContabil", .cls = "TcxDBTextEdit", .parent = "tsLiberacaoCredito", .field = "CONTA",
     .at = {8, 24, 120, 22}, .tabOrder = 0, .lookup = "btnContaContabil"},
    {.name = "btnContaContabil", .cls = "TSpeedButton", .parent = "tsLiberacaoCredito", .caption = "...",
     .at = {130, 24, 22, 22}, .hint = "Pesquisa Conta Contábil"},
    {.name = "txtContaContabil", .cls = "TcxDBLabel", .parent = "tsLiberacaoCredito",
     .field = "DESC_CONTA_CONTABIL", .at = {156, 26, 300, 20}},
    {.name = "lblHistorico", .cls = "TLabel", .parent = "tsLiberacaoCredito", .caption = "Histórico",
     .at = {8, 56}},
    {.name = "edtHistorico", .cls = "TcxDBTextEdit", .parent = "tsLiberacaoCredito", .field = "CODIGO_HISTORICO",
     .at = {8, 72, 80, 22}, .tabOrder = 1, .lookup = "btnHistorico"},
    {.name = "btnHistorico", .cls = "TSpeedButton", .parent = "tsLiberacaoCredito", .caption = "...",
     .at = {90, 72, 22, 22}, .hint = "Pesquisa Histórico"},
    {.name = "txtHistorico", .cls = "TcxDBLabel", .parent = "tsLiberacaoCredito", .field = "DESC_HISTORICO",
     .at = {116, 74, 340, 20}},
    {.name = "lblDataLiberacao", .cls = "TLabel", .parent = "tsLiberacaoCredito", .caption = "Data Liberação",
     .at = {8, 104}},
    {.name = "edtDataLiberacao", .cls = "TcxDBDateEdit", .parent = "tsLiberacaoCredito", .field = "DATA_CREDITO",
     .at = {8, 120, 100, 22}, .tabOrder = 2},
    {.name = "lblObjetoCusto", .cls = "TLabel", .parent = "tsLiberacaoCredito", .caption = "Objeto Custo",
     .at = {8, 152}},
    {.name = "edtObjetoCusto", .cls = "TcxDBTextEdit", .parent = "tsLiberacaoCredito",
     .field = "CODIGO_OBJETO_CUSTO", .at = {8, 168, 120, 22}, .tabOrder = 3, .lookup = "btnObjetoCusto",
     .lookupWhileEnabled = true},
    {.name = "btnObjetoCusto", .cls = "TSpeedButton", .parent = "tsLiberacaoCredito", .caption = "...",
     .at = {130, 168, 22, 22}, .hint = "Pesquisa Objeto de Custo"},
    {.name = "txtObjetoCusto", .cls = "TcxDBLabel", .parent = "tsLiberacaoCredito", .field = "DESC_OBJETO_CUSTO",
     .at = {156, 170, 300, 20}},
    {.name = "gbMovimentoBancario", .cls = "TcxGroupBox", .parent = "tsLiberacaoCredito",
     .caption = "Movimento Bancário", .at = {470, 8, 300, 176}},
    {.name = "lblValorContratoCC", .cls = "TLabel", .parent = "gbMovimentoBancario", .caption = "Valor Contrato",
     .at = {12, 22, 270, 16}},
    {.name = "edtValorContratoCC", .cls = "TcxDBCalcEdit", .parent = "gbMovimentoBancario",
     .field = "VALOR_CONTRATO_CC", .at = {12, 38, 170, 22}, .readOnly = true, .tabStop = false,
     .color = 0xF0F0F0},
    {.name = "lblValorDesagio", .cls = "TLabel", .parent = "gbMovimentoBancario",
     .caption = "Valor Deságio na Operação", .at = {12, 70, 270, 16}},
    {.name = "edtValorDesagio", .cls = "TcxDBCalcEdit", .parent = "gbMovimentoBancario", .field = "VALOR_DESAGIO",
     .at = {12, 86, 170, 22}, .tabOrder = 4},
    {.name = "lblValorLiquido", .cls = "TLabel", .parent = "gbMovimentoBancario", .caption = "Valor Líquido",
     .at = {12, 118, 270, 16}},
    {.name = "edtValorLiquido", .cls = "TcxDBCalcEdit", .parent = "gbMovimentoBancario",
     .field = "VALOR_LIQUIDO_CONTRATO_CC", .at = {12, 134, 170, 22}, .readOnly = true, .tabStop = false,
     .color = 0xF0F0F0},
};

using F = TF_ContratoCambioDetalhe;
// Ties control names from kTela to methods. The exit rules run when the user leaves an edit; a
// value that comes from a search button does not pass through that event, which is why the button
// handlers call the exit rule themselves.
const Handler<F> kEventos[] = {
    {"PageControl1", Event::Change, &F::PageControl1Change},
    {"rgOperacao", Event::Click, &F::rgOperacaoClick},
    {"btnBanco", Event::Click, &F::btnBancoClick},
    {"btnMoeda", Event::Click, &F::btnMoedaClick},
    {"btnContaCorrente", Event::Click, &F::btnContaCorrenteClick},
    {"btnContaContabil", Event::Click, &F::btnContaContabilClick},
    {"btnHistorico", Event::Click, &F::btnHistoricoClick},
    {"btnObjetoCusto", Event::Click, &F::btnObjetoCustoClick},
    {"btnProdutoFinanceiro", Event::Click, &F::btnProdutoFinanceiroClick},
    {"edtBanco", Event::Exit, &F::edtBancoExit},
    {"edtMoeda", Event::Exit, &F::edtMoedaExit},
    {"edtValorContrato", Event::Exit, &F::edtValorContratoExit},
    {"edtCotacao", Event::Exit, &F::edtCotacaoExit},
    {"edtDataContrato", Event::Exit, &F::edtDataContratoExit},
    {"edtContaCorrente", Event::Exit, &F::edtContaCorrenteExit},
    {"edtContaContabil", Event::Exit, &F::edtContaContabilExit},
    {"edtHistorico", Event::Exit, &F::edtHistoricoExit},
    {"edtObjetoCusto", Event::Exit, &F::edtObjetoCustoExit},
    {"edtProdutoFinanceiro", Event::Exit, &F::edtProdutoFinanceiroExit},
    {"edtValorDesagio", Event::Exit, &F::edtValorDesagioExit},
};

// Accounts of the contract's company or of a company whose branch list holds it.
const char* const kEmpresaOuMatriz =
    "(CT.CODIGO_EMPRESA = :EMPRESA OR CT.CODIGO_EMPRESA IN "
    "(SELECT F.CODIGO_EMPRESA FROM SKORV_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

// Translates the contract's one-letter operation into the code stored with the financial products:
// 'P' becomes 'CP', 'C' becomes 'ACC', 'E' becomes 'ACE', and another value passes through
// unchanged. It is shared by the default product query and the product search, so both match the
// same operations. The statement that embeds it must supply the OPERACAO parameter.
const char* const kOperacaoProduto =
    "CASE :OPERACAO WHEN 'P' THEN 'CP' WHEN 'C' THEN 'ACC' WHEN 'E' THEN 'ACE' ELSE :OPERACAO END";

// Treats a numeric code of zero like a missing one, so both null and 0 count as "not informed" for
// the bank, the account and the product.
bool vazio(const db::Field& f)
{
    // The null test comes first, so the number is read just when there is one.
    return f.isNull() || f.asFloat() == 0;
}

} // namespace

// Builds the window in a fixed order: data sources and queries, then the controls, then the
// events, then the tab helpers. Lista must be set first, as the company source, the screen's data
// source and the contract itself all come from it.
TF_ContratoCambioDetalhe::TF_ContratoCambioDetalhe(TF_ContratoCambio* AOwner) : TF_DetailGrid5(AOwner), Lista(AOwner)
{
    // Follows the list's Q_Empresa, so the company name shown is that of the current row there,
    // not one looked up from the contract. It is created before buildScreen because txtEmpresa
    // names it as its source.
    DS_Empresa = new DataSource(QStringLiteral("DS_Empresa"), this, Lista->Q_Empresa);
    Q_ContaContabil = new db::Query(this);
    Q_ContaContabil->setObjectName(QStringLiteral("Q_ContaContabil"));
    // Returns the cost rules of one account: whether it uses a cost centre, how many cost objects
    // are linked to it and, when there is exactly one, that object's code and description. MAX is
    // harmless with a count of 1, since it then picks the sole value. With three links the count
    // is 3 and the code and description are null; with none, the left join keeps the account and
    // NVL makes the count 0.
    Q_ContaContabil->setSqlText(
        QStringLiteral("SELECT CT.POSSUI_CENTRO_CUSTO, NVL(O.QUANTIDADE, 0) POSSUI_OBJETO_CUSTO,\n"
                       "       CASE WHEN O.QUANTIDADE = 1 THEN O.CODIGO_OBJETO_CUSTO END CODIGO_OBJETO_CUSTO,\n"
                       "       OC.DESCRICAO, CT.CODIGO_CONTA_CONTABIL\n"
                       "  FROM SKORV_GER.EMPENHO E\n"
                       " INNER JOIN SKORV_FIS.CONTA_CONTABIL CT ON CT.CONTA = E.CODIGO_EMPENHO\n"
                       "  LEFT JOIN (SELECT CODIGO_CONTA_CONTABIL, COUNT(*) QUANTIDADE,\n"
                       "                    MAX(CODIGO_OBJETO_CUSTO) CODIGO_OBJETO_CUSTO\n"
                       "               FROM SKORV_FIS.CONTA_CONTABIL_OBJETO_CUSTO GROUP BY CODIGO_CONTA_CONTABIL) O\n"
                       "         ON O.CODIGO_CONTA_CONTABIL = CT.CODIGO_CONTA_CONTABIL\n"
                       "  LEFT JOIN SKORV_GER.OBJETO_CUSTO OC\n"
                       "         ON OC.CODIGO_OBJETO_CUSTO = CASE WHEN O.QUANTIDADE = 1 THEN O.CODIGO_OBJETO_CUSTO END\n"
                       " WHERE E.CODIGO_EMPENHO = :codigo_empenho\n"
                       "   AND (CT.CODIGO_EMPRESA = :codigo_empresa OR CT.CODIGO_EMPRESA IN\n"
                       "        (SELECT F.CODIGO_EMPRESA FROM SKORV_FIS.FILIAL F\n"
                       "          WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))\n"));
    // Finds the products that fit the operation, bank, account and contract date. A product id of
    // 0 or null means any product, which gives the default; another id tests that one product.
    Q_ProdutoFinanceiro = new db::Query(this);
    Q_ProdutoFinanceiro->setObjectName(QStringLiteral("Q_ProdutoFinanceiro"));
    // Validity is compared by day and includes the contract date itself, and the newest start
    // comes first, with the higher id breaking a tie. For a contract of 10 February, products
    // starting on 1 January and 1 February both qualify and the February one is the first row,
    // while one starting on 1 March is left out. The index value is divided by 100, turning a
    // percentage such as 12 into 0.12.
    Q_ProdutoFinanceiro->setSqlText(
        QStringLiteral("SELECT PF.ID_PRODUTO_FINANCEIRO, PF.DESCRICAO, PF.TAXA OUTRAS_TAXAS, PF.TAC,\n"
                       "       PF.TARIFA TARIFA_TITULO,\n"
                       "       SKORV_FIN.VALOR_INDICE(PR.PRODUTO_FINANCEIRO_COD_INDICE, :DATA_CONTRATO) / 100 VALOR_INDICE,\n"
                       "       R.FORMULA_VALIDA, R.NOME_ROTINA\n"
                       "  FROM SKORV_FIN.PRODUTO_FINANCEIRO PF\n"
                       "  LEFT JOIN SKORV_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = PF.SEQUENCIAL_CONTA_CORRENTE\n"
                       "  LEFT JOIN SKORV_FIN.PARAMETROS PR ON PR.CODIGO_EMPRESA = CC.CODIGO_EMPRESA\n"
                       "  LEFT JOIN SKORV_FIN.ROTINA_CALCULO R ON R.ID_ROTINA_CALCULO = PF.ID_ROTINA_CALCULO\n"
                       " WHERE PF.OPERACAO = ")
        + QString::fromLatin1(kOperacaoProduto)
        + QStringLiteral("\n   AND PF.CODIGO_BANCO = :CODIGO_BANCO\n"
                         "   AND PF.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE\n"
                         "   AND (NVL(:ID_PRODUTO_FINANCEIRO, 0) = 0 OR PF.ID_PRODUTO_FINANCEIRO = :ID_PRODUTO_FINANCEIRO)\n"
                         "   AND TRUNC(PF.INICIO_VIGENCIA) <= TRUNC(:DATA_CONTRATO)\n"
                         " ORDER BY PF.INICIO_VIGENCIA DESC, PF.ID_PRODUTO_FINANCEIRO DESC\n"));
    // These three parameters are used inside TRUNC, CASE and NVL expressions, and the contract
    // date can still be null when the query opens, so their types are stated here rather than left
    // to the values.
    Q_ProdutoFinanceiro->paramByName(QStringLiteral("DATA_CONTRATO")).setDataType(db::FieldType::DateTime);
    Q_ProdutoFinanceiro->paramByName(QStringLiteral("OPERACAO")).setDataType(db::FieldType::String);
    Q_ProdutoFinanceiro->paramByName(QStringLiteral("ID_PRODUTO_FINANCEIRO")).setDataType(db::FieldType::Float);

    // The list's DS_MainTable is handed over as the data source of the screen, which makes the
    // bound controls read and write the contract row of the list. No second copy has to be merged
    // back on saving.
    const ScreenControls c = buildScreen(this, kTela, Lista->DS_MainTable);
    setUpWindow(this, {.name = "F_ContratoCambioDetalhe", .cls = "TF_ContratoCambioDetalhe",
                       .caption = "Detalhes do Contrato de Câmbio", .width = 840, .height = 520});
    // Members are filled for the controls that code has to reach, to lock, focus, recolour or
    // relabel them. Controls that merely show a field, such as txtBanco, need no member. This has
    // to follow buildScreen, which creates them.
    c.into(Panel1, "Panel1");
    c.into(edtNumeroContrato, "edtNumeroContrato");
    c.into(edtBanco, "edtBanco");
    c.into(btnBanco, "btnBanco");
    c.into(edtContaCorrente, "edtContaCorrente");
    c.into(btnContaCorrente, "btnContaCorrente");
    c.into(rgOperacao, "rgOperacao");
    c.into(PageControl1, "PageControl1");
    c.into(tsGeral, "tsGeral");
    c.into(tsLiberacaoCredito, "tsLiberacaoCredito");
    c.into(tsDespesasFinanceiras, "tsDespesasFinanceiras");
    c.into(tsInvoicesVinculadas, "tsInvoicesVinculadas");
    c.into(tsDesagio, "tsDesagio");
    c.into(tsOrdensPagamento, "tsOrdensPagamento");
    c.into(tsTitulosPagar, "tsTitulosPagar");
    c.into(edtDataContrato, "edtDataContrato");
    c.into(edtValorContrato, "edtValorContrato");
    c.into(edtCotacao, "edtCotacao");
    c.into(edtValorReais, "edtValorReais");
    c.into(edtMoeda, "edtMoeda");
    c.into(btnMoeda, "btnMoeda");
    c.into(edtProdutoFinanceiro, "edtProdutoFinanceiro");
    c.into(btnProdutoFinanceiro, "btnProdutoFinanceiro");
    c.into(lblContaContabil, "lblContaContabil");
    c.into(edtContaContabil, "edtContaContabil");
    c.into(btnContaContabil, "btnContaContabil");
    c.into(edtHistorico, "edtHistorico");
    c.into(btnHistorico, "btnHistorico");
    c.into(edtDataLiberacao, "edtDataLiberacao");
    c.into(edtObjetoCusto, "edtObjetoCusto");
    c.into(btnObjetoCusto, "btnObjetoCusto");
    c.into(lblValorContratoCC, "lblValorContratoCC");
    c.into(lblValorDesagio, "lblValorDesagio");
    c.into(lblValorLiquido, "lblValorLiquido");
    c.into(edtValorDesagio, "edtValorDesagio");
    FirstTabField = edtNumeroContrato;
    // The handlers are attached by control name, so the controls must exist by now.
    bindHandlers(this, kEventos);

    // The helpers receive this form and are made last, when its tabs, controls and queries are in
    // place. FormShow and PageControl1Change call them without a null check, so all five must
    // exist before the window is shown.
    Despesas = new DespesasContrato(this);
    Invoices = new InvoicesContrato(this);
    Desagio = new DesagioContrato(this);
    OrdensPagamento = new OrdensPagamentoContrato(this);
    TitulosPagar = new TitulosPagarContrato(this);
}

TF_ContratoCambioDetalhe::~TF_ContratoCambioDetalhe() = default;

// The base class runs first, then the two secondary windows are created once with this form as
// owner and kept for its lifetime instead of being built at each use.
void TF_ContratoCambioDetalhe::FormCreate(QObject* Sender)
{
    TF_DetailGrid5::FormCreate(Sender);
    F_ContratoCambioDetalheMovimento = Form::create<TF_ContratoCambioDetalheMovimento>(this);
    F_ContratoCambioDetalheOrdemPagamento = Form::create<TF_ContratoCambioDetalheOrdemPagamento>(this);
}

// The contract is whatever row is current in the list's query. Moving that query to another row
// while this window is open would make every field access here read and write a different
// contract.
db::DataSet& TF_ContratoCambioDetalhe::Contrato() const
{
    return *Lista->MainTable;
}

// Looks the field up by name at each call, so no field pointer is kept that could outlive a
// reopening of the list query. Names are plain column names or aliases of the list query.
db::Field& TF_ContratoCambioDetalhe::campo(const char* nome) const
{
    return Contrato().fieldByName(QString::fromLatin1(nome));
}

// True while field values may be written. Rules that can also run in browse state test this first,
// then either leave quietly or start an edit, depending on the rule.
bool TF_ContratoCambioDetalhe::Editando() const
{
    const auto s = Contrato().state();
    return s == db::DataSet::State::Edit || s == db::DataSet::State::Insert;
}

// Saves the contract when its present state is one the caller asked for, and can put it back into
// edit afterwards. GravaContrato(true, false, true) posts a new contract and reopens it for
// editing, but leaves one that is already in edit unsaved.
void TF_ContratoCambioDetalhe::GravaContrato(bool emInsercao, bool emEdicao, bool reabre)
{
    // The state is read before saving, because a successful post changes it.
    const auto s = Contrato().state();
    if ((s == db::DataSet::State::Insert && emInsercao) || (s == db::DataSet::State::Edit && emEdicao))
        Grava();
    // Checked again after saving: if the contract is still in insert or edit, calling edit() is
    // not needed. A contract in browse state is put into edit here too, though nothing was saved.
    if (reabre && !Editando())
        Contrato().edit();
}

// Prepares the window for the contract that is now current in the list; as the form is kept
// between uses, all that depends on the contract or the configuration is set again at each
// showing.
void TF_ContratoCambioDetalhe::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    Desagio->DefineArquivo();
    Invoices->Abre();
    atribuirCifraMoeda();
    atribuirCifraMovimentoBancario();
    Desagio->Abre();
    // Each contract opens on the general tab, whichever tab was left open for the previous one.
    PageControl1->setActivePage(tsGeral);
    // Read at each showing and kept for the account rules. It must be set before
    // verifica_conta_contabil and the account and cost object searches are used, since they branch
    // on it: 1 labels and treats the field as an accounting account, and other values label it
    // Empenho.
    plano_contas_unificado = int(ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt());
    lblContaContabil->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // An existing contract already has an account, so the cost object's edit and button are set to
    // suit it before the user touches anything. The call can also rewrite or clear the cost object
    // fields.
    if (Contrato().state() == db::DataSet::State::Edit && plano_contas_unificado == 1)
        verifica_conta_contabil(campo("CONTA").asString());
    // Run by hand to propose a product when the contract has none. This may move the contract from
    // browse to edit, so the state has to be tested after it.
    rgOperacaoClick(rgOperacao);
    if (Editando())
        ajustaEstadoControles();
}

// Disables or enables a control and, for line edits, gives it the matching background. Buttons and
// the radio group are not line edits, so the cast yields null and their colour is left alone.
void TF_ContratoCambioDetalhe::travaControle(QWidget* controle, bool travado)
{
    controle->setEnabled(!travado);
    if (qobject_cast<QLineEdit*>(controle))
        setControlColor(controle, travado ? colorMenu() : colorWindow());
}

// Operation, bank, account, currency, rate, product and release date can be entered just while the
// contract is being inserted; on a saved contract they are locked together with their search
// buttons. A new field of that kind has to be added here along with its button.
void TF_ContratoCambioDetalhe::ajustaEstadoControles()
{
    const bool novo = Contrato().state() == db::DataSet::State::Insert;
    for (QWidget* c : std::initializer_list<QWidget*>{rgOperacao, edtBanco, btnBanco, edtProdutoFinanceiro,
                                                      btnProdutoFinanceiro, edtMoeda, btnMoeda, edtCotacao,
                                                      edtContaCorrente, btnContaCorrente, edtDataLiberacao})
        travaControle(c, !novo);
    // The amount in R$ is the product of value and rate, computed by atualizaValorCambio, so it
    // stays locked even on a new contract.
    travaControle(edtValorReais, true);
}

// Brings a tab up to date when it is entered, so changes made on another tab are taken in. The
// general tab needs nothing, as its fields are bound directly to the contract.
void TF_ContratoCambioDetalhe::PageControl1Change(QObject*)
{
    TabSheet* aba = PageControl1->activePage();
    // Leaving the contract value or the rate refreshes the R$ amount alone; the bank movement
    // amounts built from the same two fields catch up here.
    if (aba == tsLiberacaoCredito)
        atualizaValoresMovimentoBancario();
    else if (aba == tsDespesasFinanceiras)
        Despesas->AbaAtivada();
    else if (aba == tsInvoicesVinculadas)
        Invoices->Abre();
    else if (aba == tsDesagio)
        Desagio->Calcula();
    else if (aba == tsOrdensPagamento)
        OrdensPagamento->Abre();
    else if (aba == tsTitulosPagar)
        TitulosPagar->Abre();
}

// The operation is one of the keys of the product query, so a change may offer a default product.
// One that is already filled in is kept.
void TF_ContratoCambioDetalhe::rgOperacaoClick(QObject*)
{
    alimentaInformacoesProduto();
}

// ---------------------------------------------------------------- lookups

bool TF_ContratoCambioDetalhe::guardaPesquisa(const QVariant& valor, const char* nome)
{
    // A null result means nothing was chosen: the contract is left as it is and the caller, seeing
    // false, skips the exit rule.
    if (valor.isNull())
        return false;
    // A search can be opened while the contract is merely being browsed, so the edit is started
    // before the field is written.
    if (!Editando())
        Contrato().edit();
    campo(nome).setValue(valor);
    return true;
}

// Writes the chosen bank and then runs the exit rule by hand, because storing a value from a
// search does not leave the edit. Without that call the bank's name and the default product would
// not be filled. The currency, account, history and cost object buttons follow the same pattern.
void TF_ContratoCambioDetalhe::btnBancoClick(QObject*)
{
    if (guardaPesquisa(F_PesquisaGlobal5->Open(QStringLiteral("SELECT B.CODIGO_BANCO \"Código\", B.NOME \"Nome\" "
                                                              "FROM SKORV_FIN.BANCO B"),
                                               1, 2, 3, pgWordSearch),
                       "CODIGO_BANCO"))
        edtBancoExit(edtBanco);
}

// The exit rule called here also loads the currency's symbol and, when the rate is still null,
// proposes one.
void TF_ContratoCambioDetalhe::btnMoedaClick(QObject*)
{
    if (guardaPesquisa(F_PesquisaGlobal5->Open(QStringLiteral("SELECT I.CODIGO_INDICE \"Código\", I.DESCRICAO "
                                                              "\"Descrição\" FROM SKORV_FIN.INDICE I"),
                                               1, 2, 3, pgWordSearch),
                       "MOEDA"))
        edtMoedaExit(edtMoeda);
}

// Offers the active bank accounts of the contract's company and stores the account number, not its
// key. The exit rule then finds the key from that number together with the bank, so the bank has
// to be filled in for the choice to be accepted.
void TF_ContratoCambioDetalhe::btnContaCorrenteClick(QObject*)
{
    const QVariant conta = PesquisaComParametros(
        QStringLiteral("SELECT CC.NUMERO_CONTA \"Número Conta\", CC.NOME \"Nome\", A.NOME \"Agência\" "
                       "FROM SKORV_FIN.CONTA_CORRENTE CC "
                       "INNER JOIN SKORV_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA "
                       "WHERE CC.ATIVA = 'S' AND CC.CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA").value()}}, 1, 1, 1, pgWordSearch);
    // Closing the search without choosing is treated as removing the account, unlike the other
    // searches, which then leave the contract untouched.
    if (!guardaPesquisa(conta, "CONTA_CORRENTE")) {
        // Fields can be cleared just in insert or edit state. The product goes too, as it was
        // picked for the account being removed.
        if (Editando()) {
            campo("SEQUENCIAL_CONTA_CORRENTE").clear();
            campo("DESC_CONTA_CORRENTE").clear();
            campo("CONTA_CORRENTE").clear();
            LimpaCamposProdutoFinanceiro();
        }
        alimentaInformacoesProduto();
        return;
    }
    edtContaCorrenteExit(edtContaCorrente);
}

// Lists active accounts of the contract's company or of a company that has it as a branch. The
// shared condition kEmpresaOuMatriz expects the account table to be called CT and a parameter
// named EMPRESA. The join with EMPENHO keeps the list to accounts that Q_ContaContabil can find as
// well, as it uses the same link.
void TF_ContratoCambioDetalhe::btnContaContabilClick(QObject*)
{
    QString sql = QStringLiteral("SELECT NVL(CT.DESCRICAO, '-') \"Descrição\", CT.CONTA \"Conta\" "
                                 "FROM SKORV_FIS.CONTA_CONTABIL CT "
                                 "INNER JOIN SKORV_GER.EMPENHO E ON E.CODIGO_EMPENHO = CT.CONTA "
                                 "WHERE CT.ATIVA = 1 AND ")
                  + QString::fromLatin1(kEmpresaOuMatriz);
    // With the unified plan the search is narrowed to accounts that have no child accounts, so a
    // grouping account cannot be picked from the list.
    if (plano_contas_unificado == 1)
        sql += QStringLiteral(" AND SKORV_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CT.CODIGO_CONTA_CONTABIL) = 0");
    if (guardaPesquisa(PesquisaComParametros(sql, {{QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA").value()}},
                                               2, 1, 1, pgWordSearch),
                       "CONTA"))
        edtContaContabilExit(edtContaContabil);
}

void TF_ContratoCambioDetalhe::btnHistoricoClick(QObject*)
{
    if (guardaPesquisa(F_PesquisaGlobal5->Open(QStringLiteral("SELECT DESCRICAO \"Descrição\", "
                                                              "CODIGO_HISTORICO_BANCARIO \"Código\" "
                                                              "FROM SKORV_FIN.HISTORICO_BANCARIO"),
                                               2, 1, 1, pgWordSearch),
                       "CODIGO_HISTORICO"))
        edtHistoricoExit(edtHistorico);
}

// Chooses which active cost objects to offer. With the configuration at 0 they are those tied to
// the empenho and company; at 1, an account with several linked objects offers just those;
// otherwise the list is not narrowed.
void TF_ContratoCambioDetalhe::btnObjetoCustoClick(QObject*)
{
    QString sql = QStringLiteral("SELECT OC.DESCRICAO \"Descrição\", OC.CODIGO_OBJETO_CUSTO \"Código\" "
                                 "FROM SKORV_GER.OBJETO_CUSTO OC WHERE OC.ATIVO = 1");
    Parametros parametros;
    const QString conta = campo("CONTA").asString();
    if (plano_contas_unificado != 0) {
        // Reopens Q_ContaContabil for the account now in the contract. Otherwise the count and
        // account key used below could belong to an account entered earlier.
        verifica_conta_contabil(conta);
        // With three linked objects the search is limited to those three, as far as they are
        // active. With none linked the count is 0 and every active object is offered.
        if (plano_contas_unificado == 1 && PossuiObjetoCusto() > 1) {
            sql += QStringLiteral(" AND OC.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO "
                                  "FROM SKORV_FIS.CONTA_CONTABIL_OBJETO_CUSTO X "
                                  "WHERE X.CODIGO_CONTA_CONTABIL = :CONTA_CONTABIL)");
            parametros << std::pair{QStringLiteral("CONTA_CONTABIL"),
                                    Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value()};
        }
    } else {
        // Here the account field holds an empenho code, and the permitted objects come from
        // EMPENHO_CONTA for this company.
        sql += QStringLiteral(" AND OC.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO "
                              "FROM SKORV_GER.EMPENHO_CONTA EC "
                              "WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA)");
        parametros << std::pair{QStringLiteral("EMPENHO"), QVariant(conta)}
                   << std::pair{QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA").value()};
    }
    if (guardaPesquisa(PesquisaComParametros(sql, parametros, 2, 1, 3, pgWordSearch), "CODIGO_OBJETO_CUSTO"))
        edtObjetoCustoExit(edtObjetoCusto);
}

void TF_ContratoCambioDetalhe::btnProdutoFinanceiroClick(QObject*)
{
    // The search compares bank, account and date with the contract's fields, and SQL comparisons
    // with null match no row. Asking for the missing field first spares the user an empty list
    // without an explanation.
    if (!ValidaPrenchimentoCamposProdutoFinanceiro())
        return;
    const QVariant id = PesquisaComParametros(
        QStringLiteral("SELECT PF.ID_PRODUTO_FINANCEIRO \"Código\", PF.DESCRICAO \"Descrição\" "
                       "FROM SKORV_FIN.PRODUTO_FINANCEIRO PF "
                       "WHERE NVL(PF.ATIVO, 1) = 1 AND PF.OPERACAO = ")
            + QString::fromLatin1(kOperacaoProduto)
            + QStringLiteral(" AND PF.CODIGO_BANCO = :CODIGO_BANCO"
                             " AND PF.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"
                             " AND PF.INICIO_VIGENCIA < TRUNC(:DATA_CONTRATO)"),
        {{QStringLiteral("OPERACAO"), campo("OPERACAO").asString()},
         {QStringLiteral("CODIGO_BANCO"), campo("CODIGO_BANCO").value()},
         {QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), campo("SEQUENCIAL_CONTA_CORRENTE").value()},
         {QStringLiteral("DATA_CONTRATO"), campo("DATA_CONTRATO").value()}},
        1, 2, 3, pgWordSearch);
    // Unlike guardaPesquisa, this does not start an edit: outside insert and edit the choice is
    // dropped.
    if (id.isNull() || !Editando())
        return;
    // The search already applied the product conditions, so the description is fetched here
    // directly and the exit rule, which would test them again, is not called.
    campo("ID_PRODUTO_FINANCEIRO").setValue(id);
    campo("PRODUTO_FINANCEIRO")
        .setValue(BuscaValor(QStringLiteral("SKORV_FIN.PRODUTO_FINANCEIRO"), QStringLiteral("Descricao"),
                             QStringLiteral("ID_PRODUTO_FINANCEIRO"), QString(), id));
}

// ---------------------------------------------------------------- exit rules

void TF_ContratoCambioDetalhe::edtBancoExit(QObject*)
{
    // The contract's own BANCO field shows the name, so it has to follow the code whenever a bank
    // is entered.
    if (!campo("CODIGO_BANCO").isNull())
        campo("BANCO").setValue(BuscaValor(QStringLiteral("SKORV_FIN.BANCO"), QStringLiteral("NOME"),
                                           QStringLiteral("CODIGO_BANCO"), QString(), campo("CODIGO_BANCO").value()));
    // The bank is one of the product query's conditions, so a default product may be available
    // now.
    alimentaInformacoesProduto();
}

// Fetches the currency's description and symbol and proposes a rate. An unknown code gives no
// message; its description and symbol are simply emptied.
void TF_ContratoCambioDetalhe::edtMoedaExit(QObject*)
{
    std::unique_ptr<db::Query> q;
    AbreConsulta(q,
                 QStringLiteral("SELECT DESCRICAO, CIFRA, SKORV_FIN.VALOR_INDICE(CODIGO_INDICE, SYSDATE()) VALOR "
                                "FROM SKORV_FIN.INDICE WHERE CODIGO_INDICE = :MOEDA"),
                 {{QStringLiteral("MOEDA"), campo("MOEDA").value()}});
    const bool achou = !q->isEmpty();
    campo("INDICE").setValue(achou ? q->fieldByName(QStringLiteral("DESCRICAO")).value() : QVariant());
    campo("CIFRA").setValue(achou ? q->fieldByName(QStringLiteral("CIFRA")).value() : QVariant());
    // Today's index value is used just when the rate is null, so a rate that was agreed and typed
    // is kept. With an index of 5.40, a null rate becomes 5.40, while a typed 5.25 stays 5.25.
    if (campo("VALOR_CAMBIO").isNull() && achou)
        campo("VALOR_CAMBIO").setValue(q->fieldByName(QStringLiteral("VALOR")).value());
    // Called after CIFRA is written, so the invoices tab takes the new symbol rather than the
    // previous one.
    atribuirCifraMoeda();
}

// A new contract value concerns the linked invoices as well as the amount in R$, so the invoices
// are opened again here just as they are on entering their tab.
void TF_ContratoCambioDetalhe::edtValorContratoExit(QObject*)
{
    Invoices->Abre();
    atualizaValorCambio();
}

void TF_ContratoCambioDetalhe::edtCotacaoExit(QObject*)
{
    atualizaValorCambio();
}

// The contract date decides which products are already valid, so a product may be proposed once it
// is entered.
void TF_ContratoCambioDetalhe::edtDataContratoExit(QObject*)
{
    alimentaInformacoesProduto();
}

// Turns the typed account number into the account's key, name and currency, then looks for a
// product again. The number is matched within the contract's company and bank.
void TF_ContratoCambioDetalhe::edtContaCorrenteExit(QObject*)
{
    // Clears what was derived from the number but not the number itself, so after a failed lookup
    // the user still sees what was typed. The product is cleared with the account because it
    // depends on it.
    const auto limpaConta = [this] {
        campo("SEQUENCIAL_CONTA_CORRENTE").clear();
        campo("DESC_CONTA_CORRENTE").clear();
        LimpaCamposProdutoFinanceiro();
    };
    // A blank number is a valid way to leave the account out: the derived fields are cleared
    // without a message.
    const QString numero = campo("CONTA_CORRENTE").asString().trimmed();
    if (numero.isEmpty()) {
        limpaConta();
        alimentaInformacoesProduto();
        return;
    }
    // The lookup filters by bank, so without one a valid number would be reported as not existing.
    // Focus goes to the bank, and Abort ends the handler before the query runs.
    if (vazio(campo("CODIGO_BANCO"))) {
        MessageDlg(QStringLiteral("É Necessário Informar o Banco!"), MsgDlgType::Warning, mbOK);
        FocaControle(edtBanco);
        Abort();
    }
    std::unique_ptr<db::Query> q;
    // Numbers are compared as numerics, so a stored "00123" matches a typed 123. The CASE casts
    // just stored numbers made of digits; one such as "12-3" yields null and does not match,
    // instead of failing the whole query. The currency is left-joined to keep accounts that have
    // none. If several accounts match, the one with the lowest key is the first row and is used.
    AbreConsulta(q,
                 QStringLiteral("SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.NOME, I.CIFRA, CC.CODIGO_INDICE "
                                "FROM SKORV_FIN.CONTA_CORRENTE CC "
                                "INNER JOIN SKORV_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA "
                                "LEFT JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = CC.CODIGO_INDICE "
                                "WHERE CC.ATIVA = 'S' AND CC.CODIGO_EMPRESA = :EMPRESA "
                                "AND A.CODIGO_BANCO = :BANCO "
                                "AND CASE WHEN TRIM(CC.NUMERO_CONTA) ~ '^[0-9]+$' "
                                "THEN CAST(TRIM(CC.NUMERO_CONTA) AS NUMERIC) END = :NUMERO "
                                "ORDER BY CC.SEQUENCIAL_CONTA_CORRENTE"),
                 {{QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA").value()},
                  {QStringLiteral("BANCO"), campo("CODIGO_BANCO").value()},
                  {QStringLiteral("NUMERO"), fmt::strToFloat(numero)}});
    if (q->isEmpty()) {
        MessageDlg(QStringLiteral("Conta Corrente inexistente ou não está ativa!"), MsgDlgType::Information, mbOK);
        limpaConta();
        alimentaInformacoesProduto();
        // The lines below read the found row, so the handler must not go on when there is none.
        Abort();
    }
    // The key is what the product query filters by, so it has to be stored before
    // alimentaInformacoesProduto runs below.
    campo("SEQUENCIAL_CONTA_CORRENTE").setValue(q->fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value());
    campo("DESC_CONTA_CORRENTE").setValue(q->fieldByName(QStringLiteral("NOME")).value());
    // This is the symbol of the account's own currency, kept apart from the contract's CIFRA. The
    // bank movement captions use it and are refreshed once it is stored.
    campo("CIFRA_CC").setValue(q->fieldByName(QStringLiteral("CIFRA")).value());
    campo("CODIGO_INDICE_CC").setValue(q->fieldByName(QStringLiteral("CODIGO_INDICE")).value());
    atribuirCifraMovimentoBancario();
    alimentaInformacoesProduto();
}

// Resolves the typed account to its key and description. The account must be active and belong to
// the contract's company or to one that has it as a branch.
void TF_ContratoCambioDetalhe::edtContaContabilExit(QObject*)
{
    const QString conta = campo("CONTA").asString();
    // An empty account is accepted; its key and description are removed so that they cannot remain
    // from an earlier account.
    if (conta.isEmpty()) {
        campo("CODIGO_CONTA_CONTABIL").clear();
        campo("DESC_CONTA_CONTABIL").clear();
        return;
    }
    std::unique_ptr<db::Query> q;
    AbreConsulta(q,
                 QStringLiteral("SELECT CT.CODIGO_CONTA_CONTABIL, CT.DESCRICAO FROM SKORV_FIS.CONTA_CONTABIL CT "
                                "WHERE CT.CONTA = :CONTA AND CT.ATIVA = 1 AND ")
                     + QString::fromLatin1(kEmpresaOuMatriz)
                     + QStringLiteral(" ORDER BY CT.CODIGO_CONTA_CONTABIL"),
                 {{QStringLiteral("CONTA"), conta}, {QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA").value()}});
    // Key and description are cleared before Abort, so the contract does not keep the link to the
    // previous account beside a code that was not found. The typed code itself stays for
    // correction.
    if (q->isEmpty()) {
        MessageDlg(QStringLiteral("Conta Contábil inexistente ou não está ativa!"), MsgDlgType::Information, mbOK);
        campo("CODIGO_CONTA_CONTABIL").clear();
        campo("DESC_CONTA_CONTABIL").clear();
        Abort();
    }
    campo("CODIGO_CONTA_CONTABIL").setValue(q->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
    campo("DESC_CONTA_CONTABIL").setValue(q->fieldByName(QStringLiteral("DESCRICAO")).value());
    // With the unified plan the account decides the cost object, so its rules are applied again
    // for the new account, after the account has been accepted.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(conta);
}

// An empty code is allowed and just clears the description. A code whose description comes back
// null is reported as not existing, and Abort stops before the null is stored as a result.
void TF_ContratoCambioDetalhe::edtHistoricoExit(QObject*)
{
    if (campo("CODIGO_HISTORICO").isNull()) {
        campo("DESC_HISTORICO").clear();
        return;
    }
    const QVariant descricao =
        BuscaValor(QStringLiteral("SKORV_FIN.HISTORICO_BANCARIO"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("CODIGO_HISTORICO_BANCARIO"), QString(), campo("CODIGO_HISTORICO").value());
    if (descricao.isNull()) {
        MessageDlg(QStringLiteral("Histórico Bancário inexistente!"), MsgDlgType::Information, mbOK);
        campo("DESC_HISTORICO").clear();
        Abort();
    }
    campo("DESC_HISTORICO").setValue(descricao);
}

// Refreshes the description alone. Whether the object may be used with the current account is a
// separate question, answered by ObjetoCustoPermitido.
void TF_ContratoCambioDetalhe::edtObjetoCustoExit(QObject*)
{
    campo("DESC_OBJETO_CUSTO")
        .setValue(BuscaValor(QStringLiteral("SKORV_GER.OBJETO_CUSTO"), QStringLiteral("descricao"),
                             QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), campo("CODIGO_OBJETO_CUSTO").value()));
}

void TF_ContratoCambioDetalhe::edtProdutoFinanceiroExit(QObject*)
{
    // Emptying the code removes the description as well, and no default is put back, so the user
    // can leave the product out.
    if (vazio(campo("ID_PRODUTO_FINANCEIRO"))) {
        LimpaCamposProdutoFinanceiro();
        return;
    }
    // Without bank, account and date the product cannot be tested. The user is told which one is
    // missing and the typed code stays.
    if (!ValidaPrenchimentoCamposProdutoFinanceiro())
        return;
    // Opens the product query for this one id with all the other conditions, so an existing
    // product of another bank, account or operation, or one that starts after the contract date,
    // counts as not found.
    if (abreProduto(campo("ID_PRODUTO_FINANCEIRO").asFloat())) {
        if (Editando())
            campo("PRODUTO_FINANCEIRO").setValue(Q_ProdutoFinanceiro->fieldByName(QStringLiteral("DESCRICAO")).value());
        return;
    }
    MessageDlg(QStringLiteral("Produto Financeiro não encontrado para esse Banco, Conta Corrente e Data Validade. "
                              "Por favor Verifique!"),
               MsgDlgType::Warning, mbOK);
    // The code is cleared before focus returns to the edit. Leaving it again then takes the
    // empty-code path above, so the user is not held there by repeated warnings.
    LimpaCamposProdutoFinanceiro();
    FocaControle(edtProdutoFinanceiro);
}

void TF_ContratoCambioDetalhe::edtValorDesagioExit(QObject*)
{
    // In edit state the amounts are recomputed just when the discount differs from its stored
    // value, so passing through the field does not change the contract. A new contract has no
    // stored value to compare with and is computed each time.
    db::Field& desagio = campo("VALOR_DESAGIO");
    if (Contrato().state() == db::DataSet::State::Insert || desagio.value() != desagio.oldValue())
        atualizaValoresMovimentoBancario();
}

// ---------------------------------------------------------------- rules

bool TF_ContratoCambioDetalhe::ValidaPrenchimentoCamposProdutoFinanceiro()
{
    // Shows the warning, moves to the control and returns false, so each check below can return
    // its result directly.
    auto falta = [](const QString& mensagem, QWidget* controle) {
        MessageDlg(mensagem, MsgDlgType::Warning, mbOK);
        // The bank and account edits are disabled on a saved contract, and the date edit is hidden
        // while another tab is in front; focus is given just to a control that can take it.
        if (controle->isEnabled() && controle->isVisible())
            FocaControle(controle);
        return false;
    };
    // The checks follow the order in which the fields depend on each other and stop at the first
    // one missing, so a single warning is shown at a time.
    if (vazio(campo("CODIGO_BANCO")))
        return falta(QStringLiteral("O Banco não foi informado. Por favor Verifique!"), edtBanco);
    if (vazio(campo("SEQUENCIAL_CONTA_CORRENTE")))
        return falta(QStringLiteral("A Conta Corrente não foi informada. Por favor Verifique!"), edtContaCorrente);
    if (campo("DATA_CONTRATO").isNull())
        return falta(QStringLiteral("A Data do Contrato não foi informada. Por favor Verifique!"), edtDataContrato);
    return true;
}

// Clears the id and description together, so that one cannot remain without the other. In browse
// state it does nothing and does not start an edit.
void TF_ContratoCambioDetalhe::LimpaCamposProdutoFinanceiro()
{
    if (!Editando())
        return;
    campo("ID_PRODUTO_FINANCEIRO").clear();
    campo("PRODUTO_FINANCEIRO").clear();
}

// Opens the product query with the contract's current values and tells whether a row was found.
// With id 0 the first row is the default product; with an id such as 42 just that product can come
// back. The query stays open, so callers read the id or description from its current row. A null
// bank, account or date matches nothing and gives false.
bool TF_ContratoCambioDetalhe::abreProduto(double id)
{
    // The query is closed before its parameters change, so that open() runs it again with the new
    // values.
    Q_ProdutoFinanceiro->close();
    Q_ProdutoFinanceiro->paramByName(QStringLiteral("OPERACAO")).setValue(campo("OPERACAO").asString());
    Q_ProdutoFinanceiro->paramByName(QStringLiteral("CODIGO_BANCO")).setValue(campo("CODIGO_BANCO").value());
    Q_ProdutoFinanceiro->paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .setValue(campo("SEQUENCIAL_CONTA_CORRENTE").value());
    Q_ProdutoFinanceiro->paramByName(QStringLiteral("DATA_CONTRATO")).setValue(campo("DATA_CONTRATO").value());
    Q_ProdutoFinanceiro->paramByName(QStringLiteral("ID_PRODUTO_FINANCEIRO")).setValue(id);
    Q_ProdutoFinanceiro->open();
    return !Q_ProdutoFinanceiro->isEmpty();
}

// Proposes the newest product that fits the contract, and is called after each change of
// operation, bank, account or contract date.
void TF_ContratoCambioDetalhe::alimentaInformacoesProduto()
{
    // A product already filled in, by the user or by an earlier proposal, is not replaced. It has
    // to be cleared before another can be proposed.
    if (!vazio(campo("ID_PRODUTO_FINANCEIRO")))
        return;
    const bool achou = abreProduto(0);
    // The edit starts whether or not a product was found, since both outcomes are written. A
    // browsed contract without a product is therefore in edit state after this call.
    if (!Editando())
        Contrato().edit();
    // When nothing fits, null is stored rather than leaving the field alone, which also turns a
    // stored 0 into null.
    campo("ID_PRODUTO_FINANCEIRO")
        .setValue(achou ? Q_ProdutoFinanceiro->fieldByName(QStringLiteral("ID_PRODUTO_FINANCEIRO")).value() : QVariant());
    campo("PRODUTO_FINANCEIRO")
        .setValue(achou ? Q_ProdutoFinanceiro->fieldByName(QStringLiteral("DESCRICAO")).value() : QVariant());
}

// Loads the rules of an account and applies them to the cost object of the contract. Despite its
// name it does more than check: it starts an edit if needed, can fill or clear the cost object and
// sets whether it may be changed. Q_ContaContabil stays open for PossuiCentroCusto,
// PossuiObjetoCusto and ObjetoCustoPermitido.
void TF_ContratoCambioDetalhe::verifica_conta_contabil(const QString& codigo_empenho)
{
    Q_ContaContabil->close();
    Q_ContaContabil->paramByName(QStringLiteral("codigo_empenho")).setValue(codigo_empenho);
    Q_ContaContabil->paramByName(QStringLiteral("codigo_empresa")).setValue(campo("CODIGO_EMPRESA").value());
    Q_ContaContabil->open();
    if (!Editando())
        Contrato().edit();
    // An account with a cost centre and exactly one linked object leaves no choice: the object is
    // filled in and both edit and button are closed to changes.
    if (PossuiCentroCusto() == 1 && PossuiObjetoCusto() == 1) {
        campo("CODIGO_OBJETO_CUSTO").setValue(Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
        campo("DESC_OBJETO_CUSTO").setValue(Q_ContaContabil->fieldByName(QStringLiteral("DESCRICAO")).value());
        btnObjetoCusto->setEnabled(false);
        setReadOnly(edtObjetoCusto, true);
    } else if (PossuiCentroCusto() != 0) {
        // The account uses a cost centre but has no link or several, for example 0 or 3, so the
        // user chooses. A cost object already in the contract is kept, even if it was entered for
        // another account.
        btnObjetoCusto->setEnabled(true);
        setReadOnly(edtObjetoCusto, false);
    } else {
        // The account uses no cost centre, or no row was found for it, so the cost object is
        // removed and cannot be entered.
        campo("CODIGO_OBJETO_CUSTO").clear();
        campo("DESC_OBJETO_CUSTO").clear();
        btnObjetoCusto->setEnabled(false);
        setReadOnly(edtObjetoCusto, true);
    }
}

// Answers for the account last loaded by verifica_conta_contabil, not necessarily the one now
// typed. With no query open or no row found it gives 0, which is treated as an account without a
// cost centre.
int TF_ContratoCambioDetalhe::PossuiCentroCusto() const
{
    if (!Q_ContaContabil->active() || Q_ContaContabil->isEmpty())
        return 0;
    return int(Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInteger());
}

// This is a count of linked cost objects, not a yes or no: 0 for none, 1 for a fixed object, more
// for a choice among them. Callers compare it with 1 for that reason.
int TF_ContratoCambioDetalhe::PossuiObjetoCusto() const
{
    if (!Q_ContaContabil->active() || Q_ContaContabil->isEmpty())
        return 0;
    return int(Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger());
}

// Tells whether an active cost object is linked to the account held in Q_ContaContabil.
// verifica_conta_contabil must have been run for the current account first. An empty code or no
// loaded account gives false, and so does an account without any links.
bool TF_ContratoCambioDetalhe::ObjetoCustoPermitido(const QString& codigo_objeto_custo) const
{
    if (codigo_objeto_custo.isEmpty() || !Q_ContaContabil->active() || Q_ContaContabil->isEmpty())
        return false;
    std::unique_ptr<db::Query> q;
    AbreConsulta(q,
                 QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM SKORV_FIS.CONTA_CONTABIL_OBJETO_CUSTO X "
                                "INNER JOIN SKORV_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO "
                                "WHERE X.CODIGO_CONTA_CONTABIL = :CONTA AND X.CODIGO_OBJETO_CUSTO = :OBJETO "
                                "AND OC.ATIVO = 1"),
                 {{QStringLiteral("CONTA"), Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value()},
                  {QStringLiteral("OBJETO"), codigo_objeto_custo}});
    // COUNT without grouping returns one row even when nothing matches, so the field can be read
    // without testing for an empty result.
    return q->field(0).asInteger() > 0;
}

// Computes the R$ amount of the general tab: a value of 100,000 at a rate of 5.25 gives 525,000.
// In browse state it leaves the stored amount alone.
void TF_ContratoCambioDetalhe::atualizaValorCambio()
{
    if (!Editando())
        return;
    const double valor = campo("VALOR_TOTAL").asFloat() * campo("VALOR_CAMBIO").asFloat();
    // A result that overflows or is not a number is stored as 0, so that infinity or NaN does not
    // reach the database field.
    campo("VALOR_TOTAL_CONVERSAO").setAsFloat(std::isfinite(valor) ? valor : 0);
}

// Computes the bank movement: contract value times rate, then less the discount. With 100,000 at
// 5.25 and a discount of 5,000, the contract amount is 525,000 and the net amount 520,000. As the
// discount is subtracted after conversion, it is taken in the same currency as the converted
// amount.
void TF_ContratoCambioDetalhe::atualizaValoresMovimentoBancario()
{
    if (!Editando())
        return;
    db::Field& cambio = campo("VALOR_CAMBIO");
    // A null rate counts as 1, so a contract without a rate shows its own value of 100,000. A rate
    // of 0 is not null and gives 0.
    const double contrato = (cambio.isNull() ? 1 : cambio.asFloat()) * campo("VALOR_TOTAL").asFloat();
    campo("VALOR_CONTRATO_CC").setAsFloat(contrato);
    campo("VALOR_LIQUIDO_CONTRATO_CC").setAsFloat(contrato - campo("VALOR_DESAGIO").asFloat());
}

// Puts the symbol of the bank account's currency after the three captions, as in "Valor Contrato
// (US$)". Without a symbol the plain caption is set again, so one from a previously shown contract
// does not remain.
void TF_ContratoCambioDetalhe::atribuirCifraMovimentoBancario()
{
    const QString cifra = campo("CIFRA_CC").asString();
    const auto legenda = [&](const QString& texto) {
        return cifra.isEmpty() ? texto : texto + QStringLiteral(" (") + cifra + u')';
    };
    lblValorContratoCC->setText(legenda(QStringLiteral("Valor Contrato")));
    lblValorDesagio->setText(legenda(QStringLiteral("Valor Deságio na Operação")));
    lblValorLiquido->setText(legenda(QStringLiteral("Valor Líquido")));
}

// Passes the request on to the expenses helper, which keeps the totals; the form holds none of its
// own.
void TF_ContratoCambioDetalhe::AtualizaTotalMovimento()
{
    Despesas->AtualizaTotais();
}

// The contract currency's symbol is shown by the invoices helper, so it must be called again
// whenever CIFRA changes, as edtMoedaExit does.
void TF_ContratoCambioDetalhe::atribuirCifraMoeda()
{
    Invoices->AtribuiCifra();
}
