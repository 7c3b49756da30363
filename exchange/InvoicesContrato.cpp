/*
 * Shows what a contract's invoice links add up to and hands changes to those links over to the
 * invoice-link list. The constructor prepares one query, whose rows carry both the link figures
 * and the contract-wide totals, and builds the tab's controls over it. Abre feeds that query from
 * the editor's current contract record. AbreMovimentosInvoice saves the contract, opens the list
 * restricted to it, starts the wanted action and finally reopens the query, so the tab reflects
 * what was done there.
 */
#include "exchange/InvoicesContrato.h"

#include "exchange/U_ContratoCambio.h"
#include "exchange/U_ContratoCambioDetalhe.h"
#include "exchange/U_MovimentoContratoCambio.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/ui/handlers.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenbuilder.h"

#include <QScopeGuard>

using namespace skorv;
using namespace skorv::ui;

namespace {

// The fields are columns of kSqlValoresAplicados. The caption of VALOR is a starting text, since
// AtribuiCifra replaces it at run time.
constexpr Column kColunas[] = {
    {.field = "DATA_MOVIMENTO", .caption = "Data Vinculação", .width = 100},
    {.field = "ORDEM_VENDA", .caption = "Ordem Venda", .width = 90},
    {.field = "NUMERO_INVOICE", .caption = "Invoice", .width = 90},
    {.field = "VALOR", .caption = "Valor", .width = 100, .alignment = Qt::AlignRight, .footer = Summary::Sum,
     .format = ",0.00"},
    {.field = "ADIANTAMENTO", .caption = "Adiantamento", .width = 90, .alignment = Qt::AlignCenter,
     .checkBox = true},
    {.field = "DATA_LIQUIDACAO", .caption = "Data Liquidação", .width = 100},
    {.field = "VALOR_LIQUIDACAO_MOV", .caption = "Valor Liquidação ", .width = 110, .alignment = Qt::AlignRight},
    {.field = "VALOR_ORIGINAL", .caption = "Valor Original Faturamento (R$)", .width = 190,
     .alignment = Qt::AlignRight},
    {.field = "VALOR_LIQUIDACAO_MOEDA", .caption = "Valor Liquidação (R$)", .width = 135,
     .alignment = Qt::AlignRight},
    {.field = "TAXA_CONVERSAO", .caption = "Cotação Liquidação", .width = 115, .alignment = Qt::AlignRight},
    {.field = "VARIACAO_CAMBIO", .caption = "Variação Cambio", .width = 100, .alignment = Qt::AlignRight},
    {.field = "NOTA_SAIDA", .caption = "Nota Fiscal", .width = 80},
};

// Panels stand before the controls placed on them, and tsInvoicesVinculadas has to exist in the
// editor already. The four total labels are found again by name in AtribuiCifra, so a rename must
// be made in both places. The totals are read from the query's current row, which works because
// the query repeats them on each row.
constexpr Control kTela[] = {
    {.name = "pnlTotaisInvoices", .cls = "TPanel", .parent = "tsInvoicesVinculadas", .dock = Align::Top,
     .at = {.height = 52}},
    {.name = "lblTotalVinculado", .cls = "TLabel", .parent = "pnlTotaisInvoices", .caption = "Total Vinculado",
     .at = {8, 6, 180, 16}},
    {.name = "txtTotalVinculado", .cls = "TcxDBLabel", .parent = "pnlTotaisInvoices", .source = "DS_ValoresAplicados",
     .field = "TOTAL_APLICADO", .at = {8, 24, 170, 20}},
    {.name = "lblDespesasFinanceiras", .cls = "TLabel", .parent = "pnlTotaisInvoices",
     .caption = "Despesas Financeiras", .at = {190, 6, 180, 16}},
    {.name = "txtDespesasFinanceiras", .cls = "TcxDBLabel", .parent = "pnlTotaisInvoices",
     .source = "DS_ValoresAplicados", .field = "VALOR_DESPESAS", .at = {190, 24, 170, 20}},
    {.name = "lblSaldoVincular", .cls = "TLabel", .parent = "pnlTotaisInvoices", .caption = "Saldo a Vincular",
     .at = {372, 6, 180, 16}},
    {.name = "txtSaldoVincular", .cls = "TcxDBLabel", .parent = "pnlTotaisInvoices", .source = "DS_ValoresAplicados",
     .field = "SALDO_APLICAR", .at = {372, 24, 170, 20}},
    {.name = "lblSaldoLiquidar", .cls = "TLabel", .parent = "pnlTotaisInvoices", .caption = "Saldo a Liquidar",
     .at = {554, 6, 180, 16}},
    {.name = "txtSaldoLiquidar", .cls = "TcxDBLabel", .parent = "pnlTotaisInvoices", .source = "DS_ValoresAplicados",
     .field = "SALDO_LIQUIDAR", .at = {554, 24, 170, 20}},
    {.name = "pnlBotoesInvoices", .cls = "TPanel", .parent = "tsInvoicesVinculadas", .dock = Align::Left,
     .at = {.width = 34}},
    {.name = "btnInvoiceIncluir", .cls = "TSpeedButton", .parent = "pnlBotoesInvoices", .caption = "+",
     .at = {4, 6, 26, 26}, .hint = "Inclui Movimento de Contratos de Câmbio"},
    {.name = "btnInvoiceAlterar", .cls = "TSpeedButton", .parent = "pnlBotoesInvoices", .caption = "±",
     .at = {4, 36, 26, 26}, .hint = "Altera Movimento de Contratos de Câmbio"},
    {.name = "btnInvoiceExcluir", .cls = "TSpeedButton", .parent = "pnlBotoesInvoices", .caption = "−",
     .at = {4, 66, 26, 26}, .hint = "Exclui Movimento de Contratos de Câmbio"},
    {.name = "cxGridInvoices", .cls = "TcxGrid", .parent = "tsInvoicesVinculadas", .dock = Align::Client},
    {.name = "cxGridInvoicesDBTableView1", .cls = "TcxGridDBTableView", .parent = "cxGridInvoices",
     .source = "DS_ValoresAplicados", .gridColumns = kColunas},
};

// One row per link and receipt. The original value of an invoice comes from
// its containers: the issued outgoing invoices of each container's order,
// or, for an order without one, the container's products at the link's rate.
const char* const kSqlValoresAplicados[] = {
    "SELECT X.*,",
    "       CASE WHEN X.UTILIZA_LIQ_INVOICE_CONTRATO = 0",
    "            THEN ROUND(X.VALOR_ORIGINAL - X.VALOR_LIQUIDACAO_MOEDA, 2) * CASE WHEN :OPERACAO = 'P' THEN -1 ELSE 1 END",
    "            WHEN X.ACRESCIMOS > 0 THEN X.ACRESCIMOS",
    "            WHEN X.DESCONTOS > 0 THEN -X.DESCONTOS",
    "            ELSE 0 END VARIACAO_CAMBIO,",
    "       SUM(X.VALOR) OVER () TOTAL_APLICADO,",
    "       :VALOR - SUM(X.VALOR) OVER () SALDO_APLICAR,",
    "       SUM(CASE WHEN X.ID_RECEBIMENTO_FATURA IS NOT NULL THEN X.VALOR ELSE 0 END) OVER () VALOR_LIQUIDACAO,",
    "       SUM(CASE WHEN X.DATA_LIQUIDACAO IS NULL THEN X.VALOR ELSE 0 END) OVER () SALDO_LIQUIDAR,",
    "       (SELECT NVL(SUM(D.VALOR), 0) FROM SKORV_FIN.CONTRATO_CAMBIO_MOVIMENTO D",
    "         WHERE D.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO AND D.TIPO = 'D') VALOR_DESPESAS,",
    "       MIN(X.DATA_MOVIMENTO) OVER () MENOR_DATA_MOVIMENTO,",
    "       MAX(X.DATA_MOVIMENTO) OVER () MAIOR_DATA_MOVIMENTO",
    "  FROM (SELECT M.ID_MOVIMENTO_CONTRATO_CAMBIO, M.ID_INVOICE,",
    "               NVL(M.DATA_MOVIMENTO, CAST(TRUNC(M.DATA_CRIACAO) AS TIMESTAMP)) DATA_MOVIMENTO,",
    "               OV.NUMERO_REFERENCIA_FRIGORIFICO ORDEM_VENDA, INV.NUMERO_INVOICE, M.VALOR, M.ADIANTAMENTO,",
    "               M.DATA_LIQUIDACAO, RF.ID_RECEBIMENTO_FATURA,",
    "               (SELECT SUM(CASE WHEN NF.TOTAL IS NOT NULL THEN NF.TOTAL",
    "                                ELSE CASE WHEN :MOEDA = CFG.MOEDA_NACIONAL THEN 1 ELSE M.TAXA_CONVERSAO END",
    "                                     * NVL(CP.TOTAL, 0) END)",
    "                  FROM SKORV_VEN.CONTAINER CT",
    "                  LEFT JOIN (SELECT SEQUENCIAL_PEDIDO, SUM(VALOR_TOTAL) TOTAL FROM SKORV_MAT.NOTA_SAIDA",
    "                              WHERE SITUACAO = 'I' GROUP BY SEQUENCIAL_PEDIDO) NF",
    "                         ON NF.SEQUENCIAL_PEDIDO = CT.SEQUENCIAL_PEDIDO",
    "                  LEFT JOIN (SELECT ID_CONTAINER,",
    "                                    SUM(ROUND(NVL(CASE WHEN TIPO_UNIDADE = 'P' THEN PESO_EXPEDIDO",
    "                                                       ELSE QUANTIDADE_EXPEDIDO END, QUANTIDADE) * VALOR, 2)) TOTAL",
    "                               FROM SKORV_VEN.CONTAINER_PRODUTO GROUP BY ID_CONTAINER) CP",
    "                         ON CP.ID_CONTAINER = CT.ID_CONTAINER",
    "                 WHERE CT.ID_INVOICE = M.ID_INVOICE) VALOR_ORIGINAL,",
    "               CASE WHEN M.DATA_LIQUIDACAO IS NOT NULL THEN M.VALOR ELSE 0 END VALOR_LIQUIDACAO_MOV,",
    "               CASE WHEN :MOEDA <> CFG.MOEDA_NACIONAL THEN M.VALOR * M.TAXA_CONVERSAO",
    "                    ELSE SKORV_FIN.PKG_RECEBIMENTO_FATURA_VALOR_RECEBIMENTO_MOEDA(RF.ID_RECEBIMENTO_FATURA)",
    "                    END VALOR_LIQUIDACAO_MOEDA,",
    "               NVL(M.TAXA_CONVERSAO, 0) TAXA_CONVERSAO,",
    "               NVL(PE.UTILIZA_LIQ_INVOICE_CONTRATO, 0) UTILIZA_LIQ_INVOICE_CONTRATO,",
    "               NVL(RF.ACRESCIMO1, 0) + NVL(RF.ACRESCIMO2, 0) ACRESCIMOS,",
    "               NVL(RF.DESCONTO1, 0) + NVL(RF.DESCONTO2, 0) DESCONTOS,",
    "               NS.NOTA_SAIDA",
    "          FROM SKORV_FIN.MOVIMENTO_CONTRATO_CAMBIO M",
    "         INNER JOIN SKORV_VEN.INVOICE INV ON INV.ID_INVOICE = M.ID_INVOICE",
    "         INNER JOIN SKORV_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = INV.ID_ORDEM_VENDA",
    "         INNER JOIN SKORV_FIN.CONTRATO_CAMBIO C ON C.ID_CONTRATO_CAMBIO = M.ID_CONTRATO_CAMBIO",
    "         CROSS JOIN SKORV.CONFIG_SKORV CFG",
    "         INNER JOIN SKORV_VEN.PARAMETRO_EXPORTACAO PE ON PE.CODIGO_EMPRESA = C.CODIGO_EMPRESA",
    "          LEFT JOIN SKORV_FIN.RECEBIMENTO_FATURA RF",
    "                 ON RF.ID_MOVIMENTO_CONTRATO_CAMBIO = M.ID_MOVIMENTO_CONTRATO_CAMBIO",
    "          LEFT JOIN SKORV_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = M.SEQUENCIAL_NOTA_SAIDA",
    "         WHERE M.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO) X",
    " ORDER BY X.DATA_MOVIMENTO, X.ID_MOVIMENTO_CONTRATO_CAMBIO, X.ID_RECEBIMENTO_FATURA",
};

// The amounts shown with two decimals; each name must be a column of the query, because the
// afterOpen handler looks them all up.
const char* const kFormatoValor[] = {
    "VALOR",          "TOTAL_APLICADO",         "SALDO_APLICAR",  "VALOR_LIQUIDACAO", "VALOR_LIQUIDACAO_MOV",
    "VALOR_DESPESAS", "VALOR_LIQUIDACAO_MOEDA", "VALOR_ORIGINAL", "VARIACAO_CAMBIO",  "SALDO_LIQUIDAR",
};

} // namespace

// The editor is both the QObject parent and the form that receives the controls, so this object
// lives no longer than the editor whose buttons call it.
InvoicesContrato::InvoicesContrato(TF_ContratoCambioDetalhe* editor) : QObject(editor), editor_(editor)
{
    Q_ValoresAplicados = new db::Query(editor);
    Q_ValoresAplicados->setObjectName(QStringLiteral("Q_ValoresAplicados"));
    QStringList sql;
    // The SQL lines are plain ASCII, so the Latin-1 conversion loses nothing; an accented literal
    // would need fromUtf8, as the sources' captions do.
    for (const char* linha : kSqlValoresAplicados)
        sql << QString::fromLatin1(linha);
    Q_ValoresAplicados->setSql(sql);
    // The types are fixed once here, so they do not depend on the values Abre assigns later, such
    // as a currency that is still null. ID_CONTRATO_CAMBIO and MOEDA each occur twice in the SQL
    // but are set once by name.
    Q_ValoresAplicados->paramByName(QStringLiteral("ID_CONTRATO_CAMBIO")).setDataType(db::FieldType::Float);
    Q_ValoresAplicados->paramByName(QStringLiteral("VALOR")).setDataType(db::FieldType::Float);
    Q_ValoresAplicados->paramByName(QStringLiteral("OPERACAO")).setDataType(db::FieldType::String);
    Q_ValoresAplicados->paramByName(QStringLiteral("MOEDA")).setDataType(db::FieldType::Float);
    // The formats are applied after every open, when the result's fields are there to be looked
    // up. Closing and reopening in Abre therefore needs no formatting of its own.
    Q_ValoresAplicados->afterOpen = [](db::DataSet& d) {
        for (const char* f : kFormatoValor)
            d.fieldByName(QString::fromLatin1(f)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
        // The rate keeps four decimals, so 5.4321 is not shown as 5.43.
        d.fieldByName(QStringLiteral("TAXA_CONVERSAO")).setDisplayFormat(QStringLiteral(",0.0000"));
        // The advance is shown, never ticked here.
        d.fieldByName(QStringLiteral("ADIANTAMENTO")).setReadOnly(true);
    };
    // Created before the screen is built, because kTela refers to it by this name.
    DS_ValoresAplicados = new DataSource(QStringLiteral("DS_ValoresAplicados"), editor, Q_ValoresAplicados);

    const ScreenControls c = buildScreen(editor, kTela);
    c.into(cxGridInvoicesDBTableView1, "cxGridInvoicesDBTableView1");
    // The numbers passed by the three buttons are the action codes that the switch at the end of
    // AbreMovimentosInvoice tells apart.
    bindEvent(editor, "btnInvoiceIncluir", Event::Click, NotifyEvent([this](QObject*) { AbreMovimentosInvoice(0); }));
    bindEvent(editor, "btnInvoiceAlterar", Event::Click, NotifyEvent([this](QObject*) { AbreMovimentosInvoice(1); }));
    bindEvent(editor, "btnInvoiceExcluir", Event::Click, NotifyEvent([this](QObject*) { AbreMovimentosInvoice(2); }));
}

// The parameters are copies of the contract's values at this moment. A later change of its total,
// operation or currency reaches the figures only with the next call.
void InvoicesContrato::Abre()
{
    db::DataSet& contrato = editor_->Contrato();
    Q_ValoresAplicados->close();
    Q_ValoresAplicados->paramByName(QStringLiteral("ID_CONTRATO_CAMBIO"))
        .setValue(contrato.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).asFloat());
    // The contract value is the base of SALDO_APLICAR. With a value of 1000 and two rows of 300
    // and 200, TOTAL_APLICADO is 500 and SALDO_APLICAR 500; if just the 200 has no settlement
    // date, SALDO_LIQUIDAR is 200. Expenses are reported beside these totals and not subtracted
    // from them.
    Q_ValoresAplicados->paramByName(QStringLiteral("VALOR"))
        .setValue(contrato.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat());
    // The operation sets the sign of the variation when the company does not use the receipt's
    // additions and discounts. An original value of 5000 settled at 5200 gives -200, and for
    // operation 'P' it gives 200.
    Q_ValoresAplicados->paramByName(QStringLiteral("OPERACAO"))
        .setValue(contrato.fieldByName(QStringLiteral("OPERACAO")).asString());
    // Passed as a variant so that a null currency stays null. Both comparisons with the national
    // currency then fail, so the original value uses the link's rate and the settled value comes
    // from the receipt function.
    Q_ValoresAplicados->paramByName(QStringLiteral("MOEDA")).setValue(contrato.fieldByName(QStringLiteral("MOEDA")).value());
    Q_ValoresAplicados->open();
}

// Works in two passes: plain captions first, then the same texts with the symbol in brackets, for
// example "Saldo a Vincular (US$)". The symbol is looked up in SKORV_FIN.INDICE by the contract's
// currency code.
void InvoicesContrato::AtribuiCifra()
{
    // The grid column is addressed by the view's name followed by the field name, here
    // cxGridInvoicesDBTableView1VALOR.
    const QString colunaValor = cxGridInvoicesDBTableView1->objectName() + QStringLiteral("VALOR");
    // The names must match labels in kTela, because the result of findChild is used without a null
    // check.
    const struct {
        const char* nome;
        const char* texto;
    } legendas[] = {
        {"lblTotalVinculado", "Total Vinculado"},
        {"lblDespesasFinanceiras", "Despesas Financeiras"},
        {"lblSaldoVincular", "Saldo a Vincular"},
        {"lblSaldoLiquidar", "Saldo a Liquidar"},
    };
    // Resetting first matters when the contract loses its currency: the early return below then
    // leaves plain captions instead of the previous symbol.
    cxGridInvoicesDBTableView1->setColumnCaption(colunaValor, QStringLiteral("Valor"));
    for (const auto& l : legendas)
        editor_->findChild<Label*>(QString::fromLatin1(l.nome))->setText(QString::fromUtf8(l.texto));
    db::Field& moeda = editor_->Contrato().fieldByName(QStringLiteral("MOEDA"));
    // A null, zero or negative code means no currency has been chosen, so there is no symbol to
    // look up.
    if (moeda.isNull() || moeda.asFloat() <= 0)
        return;
    const QString cifra = BuscaValor(QStringLiteral("SKORV_FIN.INDICE"), QStringLiteral("cifra"),
                                     QStringLiteral("CODIGO_INDICE"), QString(), moeda.value())
                              .toString();
    if (!cifra.isEmpty())
        cxGridInvoicesDBTableView1->setColumnCaption(colunaValor, QStringLiteral("Valor (") + cifra + u')');
    for (const auto& l : legendas)
        editor_->findChild<Label*>(QString::fromLatin1(l.nome))
            ->setText(QString::fromUtf8(l.texto) + QStringLiteral(" (") + cifra + u')');
}

// The list form is created for a single action and driven from here: filters and parameters are
// set while its main table is closed, the table is opened, and the button handler is called
// directly. The order matters, since the handlers work on the list as it was opened.
void InvoicesContrato::AbreMovimentosInvoice(int acao)
{
    // The check looks at the tab's current row. Without an open query or without rows there is no
    // settlement date to test, and the call goes on.
    if (acao == 2 && Q_ValoresAplicados->active() && !Q_ValoresAplicados->isEmpty()
        && !Q_ValoresAplicados->fieldByName(QStringLiteral("DATA_LIQUIDACAO")).isNull()) {
        MessageDlg(QStringLiteral("Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado."),
                   MsgDlgType::Error, mbOK);
        // Leaves before the contract is saved and before the list is created, so a refused
        // deletion changes nothing.
        Abort();
    }
    // The save comes before the key, company and operation are read for the list, so the list is
    // opened for the contract as stored.
    editor_->GravaContrato(true, true, true);
    db::DataSet& contrato = editor_->Contrato();
    auto* lista = Form::create<TF_MovimentoContratoCambio>(editor_);
    // Runs on every way out from here, including an exception while the list is opened or its
    // action runs. The list is deleted first, then the tab is reread to show the changes. The
    // reread goes through guard because an exception escaping a scope guard's destructor would end
    // the program.
    const auto libera = qScopeGuard([this, lista] {
        delete lista;
        guard([this] { Abre(); });
    });
    lista->MainTable->close();
    lista->RestringeContrato(contrato.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).asFloat());
    // The companies are reread before SelecionaEmpresa has to find the contract's company among
    // them.
    lista->Q_Empresa->close();
    lista->Q_Empresa->open();
    lista->OperacaoContrato = contrato.fieldByName(QStringLiteral("OPERACAO")).asString();
    lista->SelecionaEmpresa(int(contrato.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger()));
    // An already open query is left alone here, because reopening it could move the current row,
    // and that row decides which link the list is restricted to.
    if (!Q_ValoresAplicados->active())
        Abre();
    // The period is stretched over all links of the contract, whichever row is current: links
    // dated 3 March and 20 April give exactly that range. The list is then narrowed to the current
    // row's link.
    if (!Q_ValoresAplicados->isEmpty()) {
        lista->edtDataInicial->setDate(
            Q_ValoresAplicados->fieldByName(QStringLiteral("MENOR_DATA_MOVIMENTO")).asDateTime().date());
        lista->edtDataFinal->setDate(
            Q_ValoresAplicados->fieldByName(QStringLiteral("MAIOR_DATA_MOVIMENTO")).asDateTime().date());
        lista->RestringeMovimento(
            Q_ValoresAplicados->fieldByName(QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO")).asFloat());
        // 0 is the code FiltroEmpresa uses for all companies; the link's own key already narrows
        // the list in this branch.
        lista->MainTable->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(0);
    } else {
        // With no links yet, the period is the last 30 days up to the server's date, so a wrong
        // workstation clock has no effect. On 31 March it starts on 1 March.
        const QDate hoje = DataServidor().date();
        lista->edtDataInicial->setDate(hoje.addDays(-30));
        lista->edtDataFinal->setDate(hoje);
        lista->MainTable->paramByName(QStringLiteral("CODIGO_EMPRESA"))
            .setValue(int(contrato.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger()));
    }
    // Both branches meet here: the period is taken back from the date edits, so what the list
    // shows as its filter is what the query receives. This has to come before the open.
    lista->MainTable->paramByName(QStringLiteral("DATA_INICIAL")).setValue(lista->edtDataInicial->date());
    lista->MainTable->paramByName(QStringLiteral("DATA_FINAL")).setValue(lista->edtDataFinal->date());
    lista->MainTable->open();
    // The list is destroyed when this function returns, so a handler must have finished with it by
    // then. Codes other than 0 and 1 end in the deletion, so a further action needs its own case.
    switch (acao) {
    case 0: lista->B_NovoClick(lista->B_Novo); break;
    case 1: lista->B_AlteraClick(lista->B_Altera); break;
    default: lista->B_ExcluiClick(lista->B_Exclui); break;
    }
}
