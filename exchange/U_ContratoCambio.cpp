/*
 * Shows a searchable list of exchange contracts with their computed balances and hands creating,
 * changing and deleting them to a separate editor form that works on the same query. A search
 * copies the company, the date range and the kind of date into the parameters of one large SELECT
 * and reopens it; opening the result then sets the display formats. Inserts and updates go through
 * statements built from one shared column list. New rows receive their key and company from an
 * event on the query, and a second event checks each row before it is posted. That check reads
 * controls and account rules from the editor, so the editor must exist before a row can be posted.
 */
#include "exchange/U_ContratoCambio.h"

#include "exchange/FiltroEmpresa.h"
#include "exchange/U_ContratoCambioDetalhe.h"
#include "frame/U_SKORV.h"
#include "frame/U_SKORV_Controles.h"
#include "platform/core/errors.h"
#include "platform/ui/handlers.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

// As a QPointer it becomes null by itself when the form is destroyed, so it can be tested before
// use.
QPointer<TF_ContratoCambio> F_ContratoCambio;

namespace {

// The balances of each contract come from three sums per contract, joined
// once instead of asked row by row, so that a long list opens quickly.
const char* const kSqlContratos[] = {
    "SELECT /*PRG# 7488*/ C.ID_CONTRATO_CAMBIO, C.CODIGO_EMPRESA, C.NUMERO_CONTRATO, C.CODIGO_BANCO,",
    "       C.SEQUENCIAL_CONTA_CORRENTE, C.MOEDA,",
    "       CASE C.OPERACAO WHEN 'F' THEN 'P' ELSE C.OPERACAO END OPERACAO,",
    "       CASE C.OPERACAO WHEN 'P' THEN 'Pronto' WHEN 'F' THEN 'Pronto' WHEN 'C' THEN 'ACC'",
    "                       WHEN 'E' THEN 'ACE' END DESCRICAO_OPERACAO,",
    "       C.DATA_CONTRATO, C.VALOR_TOTAL, C.VALOR_CAMBIO, C.DATA_ENTREGA_DOCUMENTOS, C.DATA_VALIDADE,",
    "       C.DATA_ENCERRAMENTO, C.CODIGO_CONTA_CONTABIL, C.CODIGO_HISTORICO, C.DATA_CREDITO,",
    "       C.CODIGO_OBJETO_CUSTO, C.ID_PRODUTO_FINANCEIRO, C.OBSERVACAO, C.SEQUENCIAL_TITULO_PAGAR,",
    "       C.SEQUENCIAL_MOVIMENTO_BANCARIO,",
    "       NVL(C.VALOR_TOTAL, 0) * NVL(C.VALOR_CAMBIO, 1) VALOR_TOTAL_CONVERSAO,",
    "       NVL(C.VALOR_TOTAL, 0) * NVL(C.VALOR_CAMBIO, 1) VALOR_CONTRATO_CC,",
    "       NVL(C.VALOR_DESAGIO, 0) VALOR_DESAGIO,",
    "       NVL(C.VALOR_TOTAL, 0) * NVL(C.VALOR_CAMBIO, 1) - NVL(C.VALOR_DESAGIO, 0) VALOR_LIQUIDO_CONTRATO_CC,",
    "       NVL(AP.VALOR, 0) VALOR_APLICADO,",
    // A rate not informed (null or 0) divides by 1, as the converted value
    // above counts it, instead of failing the whole list.
    "       NVL(DP.VALOR / NVL(NULLIF(C.VALOR_CAMBIO, 0), 1), 0) VALOR_DESPESA,",
    "       NVL(VL.VALOR_VINCULADO, 0) VALOR_VINCULADO,",
    "       NVL(VL.VALOR_LIQUIDACAO, 0) VALOR_LIQUIDACAO,",
    "       C.VALOR_TOTAL - NVL(AP.VALOR, 0) - NVL(DP.VALOR / NVL(NULLIF(C.VALOR_CAMBIO, 0), 1), 0) SALDO,",
    "       GREATEST(C.VALOR_TOTAL - NVL(VL.VALOR_VINCULADO, 0), 0) SALDO_VINCULAR,",
    "       GREATEST(NVL(VL.VALOR_A_LIQUIDAR, 0), 0) SALDO_LIQUIDAR,",
    "       B.NOME BANCO, I.DESCRICAO INDICE, I.CIFRA,",
    "       CC.NUMERO_CONTA CONTA_CORRENTE, CC.NOME DESC_CONTA_CORRENTE,",
    "       CC.CODIGO_INDICE CODIGO_INDICE_CC, ICC.CIFRA CIFRA_CC,",
    "       CT.CONTA, CT.DESCRICAO DESC_CONTA_CONTABIL, H.DESCRICAO DESC_HISTORICO,",
    "       OC.DESCRICAO DESC_OBJETO_CUSTO, PF.DESCRICAO PRODUTO_FINANCEIRO",
    "  FROM SKORV_FIN.CONTRATO_CAMBIO C",
    " INNER JOIN SKORV_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO",
    " INNER JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = C.MOEDA",
    "  LEFT JOIN SKORV_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE",
    "  LEFT JOIN SKORV_FIN.INDICE ICC ON ICC.CODIGO_INDICE = CC.CODIGO_INDICE",
    "  LEFT JOIN SKORV_FIS.CONTA_CONTABIL CT ON CT.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL",
    "  LEFT JOIN SKORV_FIN.HISTORICO_BANCARIO H ON H.CODIGO_HISTORICO_BANCARIO = C.CODIGO_HISTORICO",
    "  LEFT JOIN SKORV_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO",
    "  LEFT JOIN SKORV_FIN.PRODUTO_FINANCEIRO PF ON PF.ID_PRODUTO_FINANCEIRO = C.ID_PRODUTO_FINANCEIRO",
    "  LEFT JOIN (SELECT ID_CONTRATO_CAMBIO, SUM(VALOR) VALOR",
    "               FROM SKORV_FIN.MOVIMENTO_CONTRATO_CAMBIO GROUP BY ID_CONTRATO_CAMBIO) AP",
    "         ON AP.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO",
    "  LEFT JOIN (SELECT ID_CONTRATO_CAMBIO, SUM(VALOR) VALOR",
    "               FROM SKORV_FIN.CONTRATO_CAMBIO_MOVIMENTO WHERE TIPO = 'D' GROUP BY ID_CONTRATO_CAMBIO) DP",
    "         ON DP.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO",
    // A link counts once in the linked value however many receipts (and
    // their title relations) it reaches, while the settled value still counts
    // it once per receipt row. The balance to settle is the links without a
    // receipt: linked minus settled gave exactly that when both counted alike.
    // The receipt rows are counted per link before the join, so that the
    // outer grouping stays on a stored column the planner can estimate.
    "  LEFT JOIN (SELECT M.ID_CONTRATO_CAMBIO, SUM(M.VALOR) VALOR_VINCULADO,",
    "                    SUM(M.VALOR * NVL(R.RECEBIMENTOS, 0)) VALOR_LIQUIDACAO,",
    "                    SUM(CASE WHEN R.RECEBIMENTOS IS NULL THEN M.VALOR ELSE 0 END) VALOR_A_LIQUIDAR",
    "               FROM SKORV_FIN.MOVIMENTO_CONTRATO_CAMBIO M",
    "              INNER JOIN SKORV_VEN.INVOICE INV ON INV.ID_INVOICE = M.ID_INVOICE",
    "              INNER JOIN SKORV_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = INV.ID_ORDEM_VENDA",
    "               LEFT JOIN (SELECT RF.ID_MOVIMENTO_CONTRATO_CAMBIO, COUNT(*) RECEBIMENTOS",
    "                            FROM SKORV_FIN.RECEBIMENTO_FATURA RF",
    "                            LEFT JOIN SKORV_FIN.RELACIONAMENTO_TITULO_RECEBER RT",
    "                                   ON RT.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER",
    "                           GROUP BY RF.ID_MOVIMENTO_CONTRATO_CAMBIO) R",
    "                      ON R.ID_MOVIMENTO_CONTRATO_CAMBIO = M.ID_MOVIMENTO_CONTRATO_CAMBIO",
    "              GROUP BY M.ID_CONTRATO_CAMBIO) VL",
    "         ON VL.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO",
    " WHERE SKORV.PERMISSAO_EMPRESA(C.CODIGO_EMPRESA) = 1",
    "   AND (NVL(:CODIGO_EMPRESA, 0) = 0 OR C.CODIGO_EMPRESA = :CODIGO_EMPRESA)",
    "   AND ((:TIPO = 'V' AND TRUNC(C.DATA_VALIDADE) BETWEEN :DATA_INICIAL AND :DATA_FINAL)",
    "     OR (:TIPO <> 'V' AND TRUNC(C.DATA_CONTRATO) BETWEEN :DATA_INICIAL AND :DATA_FINAL))",
    "/* Clausula WHERE */",
    "/* Clausula ORDER BY */",
    " ORDER BY C.DATA_CONTRATO, C.ID_CONTRATO_CAMBIO",
};

// The one list behind both the INSERT and the UPDATE, split at its commas. The key is left out
// because each statement handles it separately. Each name here is also selected by kSqlContratos
// under the same name, and a column added here needs the same. SEQUENCIAL_TITULO_PAGAR and
// SEQUENCIAL_MOVIMENTO_BANCARIO are selected but absent here, so posting a contract does not write
// them.
const char* const kColunasGravadas =
    "CODIGO_BANCO, MOEDA, OPERACAO, DATA_CONTRATO, VALOR_TOTAL, VALOR_CAMBIO, DATA_ENTREGA_DOCUMENTOS, "
    "DATA_VALIDADE, DATA_ENCERRAMENTO, CODIGO_EMPRESA, NUMERO_CONTRATO, SEQUENCIAL_CONTA_CORRENTE, "
    "CODIGO_CONTA_CONTABIL, CODIGO_HISTORICO, OBSERVACAO, DATA_CREDITO, CODIGO_OBJETO_CUSTO, "
    "ID_PRODUTO_FINANCEIRO, VALOR_DESAGIO";

// Amounts shown with two decimals. MainTableAfterOpen looks each one up by name on every open, so
// a column renamed or dropped in the query has to change here too. VALOR_CAMBIO stays out because
// it gets four decimals.
const QStringList kFormatoValor = {
    QStringLiteral("VALOR_TOTAL"),       QStringLiteral("VALOR_APLICADO"),        QStringLiteral("VALOR_DESPESA"),
    QStringLiteral("SALDO"),             QStringLiteral("VALOR_TOTAL_CONVERSAO"), QStringLiteral("SALDO_VINCULAR"),
    QStringLiteral("SALDO_LIQUIDAR"),    QStringLiteral("VALOR_LIQUIDACAO"),      QStringLiteral("VALOR_DESAGIO"),
    QStringLiteral("VALOR_CONTRATO_CC"), QStringLiteral("VALOR_LIQUIDO_CONTRATO_CC"),
};

// VALOR_APLICADO and SALDO_VINCULAR come from different sums: the first takes every movement of
// the contract, the second subtracts only movements that reach an invoice with a sales order. For
// a contract of 1000 with movements of 600, 100 of them without an invoice, the grid shows 600
// applied and 1000 - 500 = 500 still to link, so the two need not add up to the contract value.
constexpr Column kColunas[] = {
    {.field = "CODIGO_EMPRESA", .caption = "Empresa", .width = 55, .alignment = Qt::AlignRight},
    {.field = "NUMERO_CONTRATO", .caption = "Nro. Contrato", .width = 110},
    {.field = "DATA_CONTRATO", .caption = "Emissão", .width = 78},
    {.field = "DATA_ENTREGA_DOCUMENTOS", .caption = "Entrega Docs", .width = 88},
    {.field = "DATA_VALIDADE", .caption = "Vencimento", .width = 78},
    {.field = "BANCO", .caption = "Banco", .width = 150},
    {.field = "DESCRICAO_OPERACAO", .caption = "Operação", .width = 60},
    {.field = "VALOR_TOTAL", .caption = "Valor Contrato", .width = 100, .alignment = Qt::AlignRight},
    {.field = "VALOR_APLICADO", .caption = "Invoices Vinculadas", .width = 125, .alignment = Qt::AlignRight},
    {.field = "SALDO_VINCULAR", .caption = "Saldo a Vincular", .width = 100, .alignment = Qt::AlignRight},
    {.field = "VALOR_LIQUIDACAO", .caption = "Valor Liquidado", .width = 100, .alignment = Qt::AlignRight},
    {.field = "SALDO_LIQUIDAR", .caption = "Saldo a Liquidar", .width = 100, .alignment = Qt::AlignRight},
    {.field = "VALOR_DESPESA", .caption = "Despesas", .width = 90, .alignment = Qt::AlignRight},
    {.field = "INDICE", .caption = "Moeda", .width = 110},
    {.field = "CODIGO_BANCO", .caption = "Código Banco", .width = 75, .alignment = Qt::AlignRight},
    {.field = "CONTA_CORRENTE", .caption = "Conta Corrente", .width = 90},
    {.field = "ID_CONTRATO_CAMBIO", .caption = "Cód. Contrato", .width = 75, .alignment = Qt::AlignRight},
    {.field = "PRODUTO_FINANCEIRO", .caption = "Produto Financeiro", .width = 160},
};

// The order of the rgPeriodo items matters: Pesquisa reads index 1 as the due date and the
// constructor selects index 0, the issue date. Panel_Filtro, its parent, is not created by this
// table and has to exist before the table is built.
constexpr Control kTela[] = {
    {.name = "rgPeriodo", .cls = "TcxRadioGroup", .parent = "Panel_Filtro", .caption = "Período por",
     .at = {.left = 576, .top = 2, .width = 220, .height = 50}, .items = {{"Emissão"}, {"Vencimento"}},
     .columns = 2},
    {.name = "cxGrid1", .cls = "TcxGrid", .dock = Align::Client},
    {.name = "cxGrid1DBTableView1", .cls = "TcxGridDBTableView", .parent = "cxGrid1", .source = "DS_MainTable",
     .gridColumns = kColunas},
};

using F = TF_ContratoCambio;
// B_NovoClick is bound here and has no base class step. The handlers for B_Localiza, B_Altera and
// B_Exclui are not in this table and do call their base versions.
const Handler<F> kEventos[] = {
    {"B_Novo", Event::Click, &F::B_NovoClick},
    {"lcbEmpresa", Event::Change, &F::lcbEmpresaChange},
    {"cxGrid1DBTableView1", Event::DblClick, &F::cxGrid1DBTableView1DblClick},
};

// Puts a prefix before each name of a comma-separated list: "CODIGO_BANCO, MOEDA" with ":" gives
// ":CODIGO_BANCO, :MOEDA". Without the trim, the blank after each comma would end up between the
// colon and the name and break the parameter.
QString lista(const QString& colunas, const QString& prefixo)
{
    QStringList out;
    for (const QString& c : colunas.split(u','))
        out << prefixo + c.trimmed();
    return out.join(QStringLiteral(", "));
}

} // namespace

// Builds in dependency order: queries and their SQL first, then the controls that show them, then
// the member pointers to those controls, and the event bindings last. No query is opened here;
// that waits for FormShow.
TF_ContratoCambio::TF_ContratoCambio(QWidget* AOwner) : TF_EntryGrid5(AOwner)
{
    Q_Empresa = new db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->setSqlText(FiltroEmpresa::Sql());
    DS_Empresa = new DataSource(QStringLiteral("DS_Empresa"), this, Q_Empresa);

    QStringList sql;
    // Each array element becomes a line of its own, which keeps the WHERE and ORDER BY marker
    // comments on separate lines of the statement.
    for (const char* linha : kSqlContratos)
        sql << QString::fromUtf8(linha);
    MainTable->setSql(sql);
    // Parameters exist only once the SQL is set, so the types follow it. A company of 0 or null
    // turns the company filter off through the NVL test in the query.
    MainTable->paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(db::FieldType::Integer);
    MainTable->paramByName(QStringLiteral("TIPO")).setDataType(db::FieldType::String);
    MainTable->paramByName(QStringLiteral("DATA_INICIAL")).setDataType(db::FieldType::Date);
    MainTable->paramByName(QStringLiteral("DATA_FINAL")).setDataType(db::FieldType::Date);

    const QString colunas = QString::fromLatin1(kColunasGravadas);
    QStringList atribuicoes;
    // arg() replaces both %1 marks with the same name, so MOEDA becomes "MOEDA = :MOEDA".
    for (const QString& c : colunas.split(u','))
        atribuicoes << QStringLiteral("%1 = :%1").arg(c.trimmed());
    // Columns and values come from the same list in the same order, so they stay paired when the
    // list changes. The key goes first in both; MainTableNewRecord has filled it by then.
    UPD_MainTable.insertSql = {QStringLiteral("INSERT /*PRG# 7488*/ INTO SKORV_FIN.CONTRATO_CAMBIO"),
                               QStringLiteral("  (ID_CONTRATO_CAMBIO, %1)").arg(colunas),
                               QStringLiteral("VALUES (:ID_CONTRATO_CAMBIO, %1)").arg(lista(colunas, QStringLiteral(":")))};
    // The row is found by the key value it had when it was read, and the key is not among the
    // assigned columns.
    UPD_MainTable.modifySql = {QStringLiteral("UPDATE /*PRG# 7488*/ SKORV_FIN.CONTRATO_CAMBIO SET"),
                               QStringLiteral("  ") + atribuicoes.join(QStringLiteral(", ")),
                               QStringLiteral(" WHERE ID_CONTRATO_CAMBIO = :OLD_ID_CONTRATO_CAMBIO")};
    UPD_MainTable.deleteSql = {QStringLiteral("DELETE /*PRG# 7488*/ FROM SKORV_FIN.CONTRATO_CAMBIO"),
                               QStringLiteral(" WHERE ID_CONTRATO_CAMBIO = :OLD_ID_CONTRATO_CAMBIO")};
    // Both handlers capture this, so the destructor has to detach them.
    MainTable->onNewRecord = [this](db::DataSet& d) { MainTableNewRecord(d); };
    MainTable->beforePost = [this](db::DataSet& d) { MainTableBeforePost(d); };

    buildScreen(this, FiltroEmpresa::Controles(), DS_MainTable);
    // Built after the company filter controls. The lookups below also fetch lcbEmpresa and the two
    // date boxes through this result, although kTela does not define them.
    const ScreenControls c = buildScreen(this, kTela, DS_MainTable);
    setUpWindow(this, {.name = "F_ContratoCambio", .cls = "TF_ContratoCambio", .caption = "Contratos de Câmbio",
                       .width = 1100, .height = 600});
    c.into(Panel_Filtro, "Panel_Filtro");
    c.into(lcbEmpresa, "lcbEmpresa");
    c.into(edtDataInicial, "edtDataInicial");
    c.into(edtDataFinal, "edtDataFinal");
    c.into(rgPeriodo, "rgPeriodo");
    c.into(cxGrid1, "cxGrid1");
    c.into(cxGrid1DBTableView1, "cxGrid1DBTableView1");
    cxGridTV = cxGrid1DBTableView1;
    rgPeriodo->setItemIndex(0);
    // Bound after the controls are in place and the period has its starting value, so no handler
    // of this table runs during the set-up. The one for lcbEmpresa would start a search.
    bindHandlers(this, kEventos);
}

TF_ContratoCambio::~TF_ContratoCambio()
{
    // MainTable was not created by this class's constructor and can still raise events while the
    // rest of the form is torn down. Clearing the handlers keeps such an event from calling into a
    // half-destroyed object.
    MainTable->onNewRecord = nullptr;
    MainTable->beforePost = nullptr;
    // The editor works on this list's query: it goes first.
    delete F_ContratoCambioDetalhe;
}

// Creates the editor that the new, change and delete handlers and the check before posting use
// without a null test, so this has to run before any of them.
void TF_ContratoCambio::FormCreate(QObject* Sender)
{
    TF_EntryGrid5::FormCreate(Sender);
    F_ContratoCambioDetalhe = Form::create<TF_ContratoCambioDetalhe>(this);
}

// Every showing starts afresh: the company list is reloaded before a company is selected in it,
// and the dates are set before Pesquisa reads them. The range includes both ends, so on 31 March
// it runs from 1 to 31 March.
void TF_ContratoCambio::FormShow(QObject* Sender)
{
    TF_EntryGrid5::FormShow(Sender);
    Q_Empresa->close();
    Q_Empresa->open();
    SelecionaEmpresa(int(EmpresaAtual().toInt()));
    const QDate hoje = DataServidor().date();
    edtDataInicial->setDate(hoje.addDays(-30));
    edtDataFinal->setDate(hoje);
    Pesquisa();
}

// A result of 0 stands for all companies: the search then drops its company filter, and
// MainTableNewRecord refuses to start a contract.
int TF_ContratoCambio::EmpresaSelecionada() const
{
    return FiltroEmpresa::Selecionada(*lcbEmpresa);
}

void TF_ContratoCambio::SelecionaEmpresa(int codigo)
{
    FiltroEmpresa::Seleciona(*lcbEmpresa, *Q_Empresa, codigo);
}

// Closes the query before changing its parameters, then reopens it, which leads to
// MainTableAfterOpen.
void TF_ContratoCambio::Pesquisa()
{
    MainTable->close();
    MainTable->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaSelecionada());
    // Any index other than 1, including -1 for no choice, searches by issue date. The value must
    // not be null: the query tests both = 'V' and <> 'V', and with a null neither holds, so the
    // list would be empty.
    MainTable->paramByName(QStringLiteral("TIPO"))
        .setValue(rgPeriodo->itemIndex() == 1 ? QStringLiteral("V") : QStringLiteral("E"));
    MainTable->paramByName(QStringLiteral("DATA_INICIAL")).setValue(edtDataInicial->date());
    MainTable->paramByName(QStringLiteral("DATA_FINAL")).setValue(edtDataFinal->date());
    MainTable->open();
}

void TF_ContratoCambio::B_LocalizaClick(QObject* Sender)
{
    TF_EntryGrid5::B_LocalizaClick(Sender);
    Pesquisa();
}

// The chosen code goes back through SelecionaEmpresa before the search, so Pesquisa reads the
// selection after FiltroEmpresa has applied it.
void TF_ContratoCambio::lcbEmpresaChange(QObject*)
{
    SelecionaEmpresa(EmpresaSelecionada());
    Pesquisa();
}

// A row inserted into MainTable passes through MainTableNewRecord, which stops it while no single
// company is selected.
void TF_ContratoCambio::B_NovoClick(QObject*)
{
    F_ContratoCambioDetalhe->NovoRegistro(MainTable);
}

// The base step comes first, so if it leaves by an exception the editor is not opened.
void TF_ContratoCambio::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid5::B_AlteraClick(Sender);
    F_ContratoCambioDetalhe->AlteraRegistro(MainTable);
}

void TF_ContratoCambio::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid5::B_ExcluiClick(Sender);
    F_ContratoCambioDetalhe->ExcluiRegistro(MainTable, true, mrNone);
}

// Goes through the button instead of calling the editor, so a double click is ignored whenever
// changing is disabled and otherwise takes the same path as the button.
void TF_ContratoCambio::cxGrid1DBTableView1DblClick(QObject*)
{
    if (B_Altera->isEnabled())
        B_Altera->Click();
}

// Runs on each opening, because the formats belong to the fields of the opened result. The
// contract number's mask is looked up by the company of the current row and set on the field, so
// it serves the whole list; a null or blank mask leaves the field as it is.
void TF_ContratoCambio::MainTableAfterOpen(db::DataSet& DataSet)
{
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    if (!MainTable->isEmpty()) {
        const QVariant mascara =
            BuscaValor(QStringLiteral("SKORV_VEN.PARAMETRO_EXPORTACAO"), QStringLiteral("MASCARA_CONTRATO_CAMBIO"),
                       QStringLiteral("CODIGO_EMPRESA"), QString(),
                       MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString());
        if (!mascara.isNull() && !mascara.toString().trimmed().isEmpty())
            MainTable->fieldByName(QStringLiteral("NUMERO_CONTRATO")).setEditMask(mascara.toString() + QStringLiteral(";0"));
    }
    // Outside the test for an empty result, so that a first contract entered into an empty list is
    // formatted as well.
    for (const QString& campo : kFormatoValor)
        MainTable->fieldByName(campo).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    MainTable->fieldByName(QStringLiteral("VALOR_CAMBIO")).setDisplayFormat(QStringLiteral("##,###,##0.0000"));
}

// Gives a new row its key, the default operation "P" and the selected company. The key is
// requested before the company is checked, so a refused row can leave a gap in the numbering, and
// nothing should count on consecutive keys.
void TF_ContratoCambio::MainTableNewRecord(db::DataSet&)
{
    MainTable->fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("SKORV_FIN.SQ_CONTRATO_CAMBIO")));
    MainTable->fieldByName(QStringLiteral("OPERACAO")).setAsString(QStringLiteral("P"));
    if (EmpresaSelecionada() <= 0) {
        MessageDlg(QStringLiteral("A Empresa precisa ser informada! Por favor escolha uma empresa diferente de (00) "
                                  "Todas."),
                   MsgDlgType::Information, mbOK);
        // Relies on Abort() not returning; otherwise the line below would store 0 as the company.
        Abort();
    }
    MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(EmpresaSelecionada());
}

// Checks the row and stops at the first failure. The current account, ledger account, history and
// date are checked for every contract, the cost object only under the unified chart of accounts.
void TF_ContratoCambio::MainTableBeforePost(db::DataSet&)
{
    db::Field& operacao = MainTable->fieldByName(QStringLiteral("OPERACAO"));
    const QString op = operacao.asString();
    // This text is computed by the query and is not a stored column, so it is set here to make the
    // list match the operation without a new search. It follows the CASE in the query: C gives
    // ACC, E gives ACE, and P or F gives Pronto.
    MainTable->fieldByName(QStringLiteral("DESCRICAO_OPERACAO"))
        .setAsString(op == u"C" ? QStringLiteral("ACC") : op == u"E" ? QStringLiteral("ACE") : QStringLiteral("Pronto"));
    TF_ContratoCambioDetalhe* d = F_ContratoCambioDetalhe;
    // Shows the page before moving the focus, since a control on a hidden page cannot take it.
    // Abort() then cancels the post, so the checks after a refusal do not run.
    auto recusa = [&](const QString& mensagem, QWidget* controle, MsgDlgType tipo = MsgDlgType::Information) {
        MessageDlg(mensagem, tipo, mbOK);
        d->PageControl1->setActivePage(d->tsLiberacaoCredito);
        FocaControle(controle);
        Abort();
    };
    // Required only while the editor keeps the box enabled. The test looks at the account number
    // brought in by the join, not at the stored SEQUENCIAL_CONTA_CORRENTE.
    if (MainTable->fieldByName(QStringLiteral("CONTA_CORRENTE")).asString().isEmpty() && d->edtContaCorrente->isEnabled())
        recusa(QStringLiteral("A conta corrente precisa ser informada!"), d->edtContaCorrente);
    if (MainTable->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).asString().isEmpty())
        recusa(QStringLiteral("A conta contábil precisa ser informada!"), d->edtContaContabil);
    if (MainTable->fieldByName(QStringLiteral("CODIGO_HISTORICO")).asString().isEmpty())
        recusa(QStringLiteral("O histórico precisa ser informado!"), d->edtHistorico);
    if (MainTable->fieldByName(QStringLiteral("DATA_CREDITO")).isNull())
        recusa(QStringLiteral("A data do movimento bancário precisa ser informada!"), d->edtDataLiberacao);
    // With any other value the row is accepted at this point and its cost object is posted as
    // entered.
    if (d->plano_contas_unificado != 1)
        return;
    // Takes the account's CONTA text, not its code. It runs before the cost object is tested, so
    // the checks below see the value the account rules leave behind.
    d->verifica_conta_contabil(MainTable->fieldByName(QStringLiteral("CONTA")).asString());
    db::Field& objeto = MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    // An account with a single cost object has it set by the account rules.
    if (d->PossuiObjetoCusto() > 1 && !d->ObjetoCustoPermitido(objeto.asString()))
        recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
               d->edtObjetoCusto, MsgDlgType::Error);
    // An account without a cost centre is posted with a null cost object. This comes after the
    // permission check, so with several cost objects a forbidden one is refused and not silently
    // cleared.
    if (d->PossuiCentroCusto() == 0 && !objeto.isNull())
        objeto.clear();
}
