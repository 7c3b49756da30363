/*
 * Edits one movement that links an invoice to an exchange contract, on the row held by the list
 * form that owns it. Leaving or picking the contract or the invoice checks it, fills its name,
 * reads the balances again and may propose an amount. A settlement date brings in an exchange
 * rate, and a nota fiscal is found by number through the list form. FormShow decides which
 * controls can be used. Saving is checked by the list form, which reads Q_Total and
 * oldDataLiquidacao from here, and DesfazLiquidacao takes a settlement back.
 */
#include "exchange/U_MovimentoContratoCambioDetalhe.h"

#include "exchange/U_MovimentoContratoCambio.h"
#include "exchange/PesquisaComParametros.h"
#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/ui/handlers.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// The controls work on the movement row except the two balances in gbSaldos, which read DS_Total.
// The box shows VALOR_SALDO_CONTRATO and VALOR_SALDO_APLICACAO; VALOR_SALDO_FINANCEIRO is not
// displayed, yet it is the invoice balance tested before a post.
constexpr Control kTela[] = {
    {.name = "B_DesfazLiquidacao", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Desfaz Liquidação",
     .glyphAbove = true},
    {.name = "pnlMovimento", .cls = "TPanel", .dock = Align::Client},
    {.name = "lblContrato", .cls = "TLabel", .parent = "pnlMovimento", .caption = "Contrato Câmbio", .at = {12, 8}},
    {.name = "DBEdit1", .cls = "TDBEdit", .parent = "pnlMovimento", .field = "ID_CONTRATO_CAMBIO",
     .at = {12, 24, 80, 22}, .tabOrder = 0, .lookup = "SpeedButton1"},
    {.name = "SpeedButton1", .cls = "TSpeedButton", .parent = "pnlMovimento", .caption = "...",
     .at = {94, 24, 22, 22}, .hint = "Pesquisa Contrato de Câmbio"},
    {.name = "txtContrato", .cls = "TDBText", .parent = "pnlMovimento", .field = "NUMERO_CONTRATO",
     .at = {120, 26, 260, 20}},
    {.name = "lblInvoice", .cls = "TLabel", .parent = "pnlMovimento", .caption = "Invoice", .at = {12, 52}},
    {.name = "DBEdit2", .cls = "TDBEdit", .parent = "pnlMovimento", .field = "ID_INVOICE", .at = {12, 68, 80, 22},
     .tabOrder = 1, .lookup = "SpeedButton2"},
    {.name = "SpeedButton2", .cls = "TSpeedButton", .parent = "pnlMovimento", .caption = "...",
     .at = {94, 68, 22, 22}, .hint = "Pesquisa Invoice"},
    {.name = "txtInvoice", .cls = "TDBText", .parent = "pnlMovimento", .field = "NUMERO_INVOICE",
     .at = {120, 70, 260, 20}},
    {.name = "lblDataMovimento", .cls = "TLabel", .parent = "pnlMovimento", .caption = "Data Vinculação",
     .at = {12, 96}},
    {.name = "cxDBDateEdit1", .cls = "TcxDBDateEdit", .parent = "pnlMovimento", .field = "DATA_MOVIMENTO",
     .at = {12, 112, 100, 22}, .tabOrder = 2},
    {.name = "lblValor", .cls = "TLabel", .parent = "pnlMovimento", .caption = "Valor", .at = {124, 96, 130, 16}},
    {.name = "cxDBCalcEdit1", .cls = "TcxDBCalcEdit", .parent = "pnlMovimento", .field = "VALOR",
     .at = {124, 112, 120, 22}, .tabOrder = 3},
    {.name = "DBCheckBox1", .cls = "TDBCheckBox", .parent = "pnlMovimento", .caption = "Adiantamento",
     .field = "ADIANTAMENTO", .at = {256, 114, 110, 20}, .items = {{"1", "1"}, {"0", "0"}}, .tabOrder = 4},
    {.name = "lblDataLiquidacao", .cls = "TLabel", .parent = "pnlMovimento", .caption = "Data Liquidação",
     .at = {12, 140}},
    {.name = "cxDBDateEdit2", .cls = "TcxDBDateEdit", .parent = "pnlMovimento", .field = "DATA_LIQUIDACAO",
     .at = {12, 156, 100, 22}, .tabOrder = 5},
    {.name = "lblCotacao", .cls = "TLabel", .parent = "pnlMovimento", .caption = "Cotação", .at = {124, 140}},
    {.name = "cxDBCalcEdit2", .cls = "TcxDBCalcEdit", .parent = "pnlMovimento", .field = "TAXA_CONVERSAO",
     .at = {124, 156, 120, 22}, .tabOrder = 6},
    {.name = "lblNotaFiscal", .cls = "TLabel", .parent = "pnlMovimento", .caption = "Nota Fiscal", .at = {12, 184}},
    {.name = "edtNotaFiscal", .cls = "TDBEdit", .parent = "pnlMovimento", .field = "NOTA_SAIDA",
     .at = {12, 200, 80, 22}, .tabOrder = 7, .lookup = "btnNotaFiscal"},
    {.name = "btnNotaFiscal", .cls = "TSpeedButton", .parent = "pnlMovimento", .caption = "...",
     .at = {94, 200, 22, 22}, .hint = "Pesquisa Nota Fiscal"},
    {.name = "txtNotaFiscal", .cls = "TDBText", .parent = "pnlMovimento", .field = "DESC_NOTA_SAIDA",
     .at = {120, 202, 300, 20}},
    {.name = "gbSaldos", .cls = "TGroupBox", .parent = "pnlMovimento", .caption = "Saldos", .at = {400, 8, 210, 136}},
    {.name = "lblSaldoVincular", .cls = "TLabel", .parent = "gbSaldos", .caption = "Saldo a Vincular", .at = {10, 20}},
    {.name = "txtSaldoVincular", .cls = "TDBText", .parent = "gbSaldos", .source = "DS_Total",
     .field = "VALOR_SALDO_CONTRATO", .at = {10, 36, 180, 20}},
    {.name = "lblSaldoFinanceiro", .cls = "TLabel", .parent = "gbSaldos", .caption = "Saldo Financeiro Invoice",
     .at = {10, 62}},
    {.name = "txtSaldoFinanceiro", .cls = "TDBText", .parent = "gbSaldos", .source = "DS_Total",
     .field = "VALOR_SALDO_APLICACAO", .at = {10, 78, 180, 20}},
    {.name = "lblObservacao", .cls = "TLabel", .parent = "pnlMovimento", .caption = "Observação", .at = {12, 228}},
    {.name = "memObservacao", .cls = "TDBMemo", .parent = "pnlMovimento", .field = "OBSERVACAO",
     .at = {12, 244, 598, 50}, .readOnly = true, .tabStop = false},
};

using F = TF_MovimentoContratoCambioDetalhe;
const Handler<F> kEventos[] = {
    {"DBEdit1", Event::Exit, &F::DBEdit1Exit},
    {"DBEdit2", Event::Exit, &F::DBEdit2Exit},
    {"SpeedButton1", Event::Click, &F::SpeedButton1Click},
    {"SpeedButton2", Event::Click, &F::SpeedButton2Click},
    {"btnNotaFiscal", Event::Click, &F::btnNotaFiscalClick},
    {"edtNotaFiscal", Event::Exit, &F::edtNotaFiscalExit},
    {"cxDBDateEdit1", Event::Exit, &F::cxDBDateEdit1Exit},
    {"cxDBDateEdit2", Event::Enter, &F::cxDBDateEdit2Enter},
    {"cxDBDateEdit2", Event::Exit, &F::cxDBDateEdit2Exit},
    {"B_DesfazLiquidacao", Event::Click, &F::B_DesfazLiquidacaoClick},
};

// Selecting from DUAL gives exactly one row, so the readers of Q_Total test the balances
// themselves and not for an empty result.
const char* const kSqlTotal =
    "SELECT SKORV_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO_RETORNA_SALDO_INVOICE_FINANC(:ID_MOVIMENTO, :ID_INVOICE,\n"
    "         :DATA_MOVIMENTO) VALOR_SALDO_FINANCEIRO,\n"
    "       SKORV_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO_RETORNA_SALDO_CONTRATO(:ID_MOVIMENTO,\n"
    "         :ID_CONTRATO_CAMBIO) VALOR_SALDO_CONTRATO,\n"
    "       SKORV_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO_RETORNA_SALDO_APLICACAO(:ID_INVOICE,\n"
    "         :ID_MOVIMENTO) VALOR_SALDO_APLICACAO\n"
    "  FROM DUAL\n";

db::Query* consulta(QObject* dono, const char* nome, const QString& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSqlText(sql);
    return q;
}

} // namespace

// Builds the queries first, because the screen binds to DS_Total by name, and attaches the
// handlers last, once the controls they name exist. AOwner must already have its DS_MainTable,
// which the other data controls use.
TF_MovimentoContratoCambioDetalhe::TF_MovimentoContratoCambioDetalhe(TF_MovimentoContratoCambio* AOwner)
    : TF_DetailGrid5(AOwner), Lista(AOwner)
{
    Q_Total = consulta(this, "Q_Total", QString::fromLatin1(kSqlTotal));
    // The types are declared up front because a value may be null, as ID_INVOICE can be on a new
    // movement, and null says nothing about its type.
    for (const char* p : {"ID_MOVIMENTO", "ID_INVOICE", "ID_CONTRATO_CAMBIO"})
        Q_Total->paramByName(QString::fromLatin1(p)).setDataType(db::FieldType::Float);
    Q_Total->paramByName(QStringLiteral("DATA_MOVIMENTO")).setDataType(db::FieldType::DateTime);
    Q_Total->afterOpen = [](db::DataSet& d) {
        for (const char* f : {"VALOR_SALDO_FINANCEIRO", "VALOR_SALDO_CONTRATO", "VALOR_SALDO_APLICACAO"})
            d.fieldByName(QString::fromLatin1(f)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    // No member keeps this pointer: the form owns the object and the screen table finds it by its
    // name.
    new DataSource(QStringLiteral("DS_Total"), this, Q_Total);
    // The balance is rounded to two decimals, so a remainder of 0.004 counts as none when
    // DBEdit2Exit tests it.
    Q_Invoice = consulta(this, "Q_Invoice",
                         QStringLiteral("SELECT INV.NUMERO_INVOICE, ROUND(SKORV_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO_RETORNA_"
                                        "SALDO_INVOICE(:ID_MOVIMENTO, INV.ID_INVOICE, :DATA, :OPERACAO), 2) SALDO "
                                        "FROM SKORV_VEN.INVOICE INV WHERE INV.ID_INVOICE = :ID_INVOICE"));
    Q_Invoice->paramByName(QStringLiteral("ID_MOVIMENTO")).setDataType(db::FieldType::Float);
    Q_Invoice->paramByName(QStringLiteral("DATA")).setDataType(db::FieldType::DateTime);
    Q_Invoice->paramByName(QStringLiteral("OPERACAO")).setDataType(db::FieldType::String);
    Q_Invoice->paramByName(QStringLiteral("ID_INVOICE")).setDataType(db::FieldType::Float);
    Q_Parametro = consulta(this, "Q_Parametro",
                           QStringLiteral("SELECT NVL(UTILIZA_INTEGRACAO_OSGT, 0) UTILIZA_INTEGRACAO_OSGT, "
                                          "NVL(OSGT_PERMITE_EDITAR_CONTRATO, 0) OSGT_PERMITE_EDITAR_CONTRATO, "
                                          "NVL(UTILIZA_LIQ_INVOICE_CONTRATO, 0) UTILIZA_LIQ_INVOICE_CONTRATO "
                                          "FROM SKORV_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_Parametro->paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(db::FieldType::Float);
    Q_Cotacao = consulta(this, "Q_Cotacao",
                         QStringLiteral("SELECT SKORV_FIN.VALOR_INDICE(:CODIGO_INDICE, :DATA) VALOR FROM DUAL"));
    Q_Cotacao->paramByName(QStringLiteral("CODIGO_INDICE")).setDataType(db::FieldType::Float);
    Q_Cotacao->paramByName(QStringLiteral("DATA")).setDataType(db::FieldType::DateTime);

    const ScreenControls c = buildScreen(this, kTela, AOwner->DS_MainTable);
    setUpWindow(this, {.name = "F_MovimentoContratoCambioDetalhe", .cls = "TF_MovimentoContratoCambioDetalhe",
                       .caption = "Detalhes Movimento de Contratos de Câmbio", .width = 640, .height = 380});
    c.into(DBEdit1, "DBEdit1");
    c.into(SpeedButton1, "SpeedButton1");
    c.into(DBEdit2, "DBEdit2");
    c.into(SpeedButton2, "SpeedButton2");
    c.into(cxDBDateEdit1, "cxDBDateEdit1");
    c.into(cxDBDateEdit2, "cxDBDateEdit2");
    c.into(lblValor, "lblValor");
    c.into(cxDBCalcEdit1, "cxDBCalcEdit1");
    c.into(cxDBCalcEdit2, "cxDBCalcEdit2");
    c.into(DBCheckBox1, "DBCheckBox1");
    c.into(edtNotaFiscal, "edtNotaFiscal");
    c.into(btnNotaFiscal, "btnNotaFiscal");
    c.into(B_DesfazLiquidacao, "B_DesfazLiquidacao");
    // The contract edit is read-only on a new movement, so typing starts at the invoice.
    FirstTabField = DBEdit2;
    bindHandlers(this, kEventos);
}

db::Field& TF_MovimentoContratoCambioDetalhe::campo(const char* nome) const
{
    return MainTable->fieldByName(QString::fromLatin1(nome));
}

// Changes the read-only state and the matching colour together, and leaves the enabled state
// alone. A control can be typed in only when it is both enabled and not read-only, so callers
// often set both.
void TF_MovimentoContratoCambioDetalhe::editavel(QWidget* controle, bool sim)
{
    setReadOnly(controle, !sim);
    setControlColor(controle, sim ? colorWindow() : colorMenu());
}

// Sets the form up for the current row in a fixed order: company parameters, recorded settlement
// date and currency, then the controls by row state, the balances, and last the company's
// permission. The later steps override the enabled state left by the earlier ones, so the order
// matters.
void TF_MovimentoContratoCambioDetalhe::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    Q_Parametro->close();
    Q_Parametro->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
    Q_Parametro->open();
    // An unsettled movement gives an invalid date here, and MainTableBeforePost reads that as a
    // reason to test the balances.
    oldDataLiquidacao = newDataLiquidacao = campo("DATA_LIQUIDACAO").asDate();
    codigo_indice = campo("CODIGO_INDICE").value();
    const QString cifra = campo("CIFRA").asString();
    lblValor->setText(cifra.isEmpty() ? QStringLiteral("Valor") : QStringLiteral("Valor (") + cifra + u')');

    const bool liquidado = !campo("DATA_LIQUIDACAO").isNull();
    if (MainTable->state() == db::DataSet::State::Insert) {
        // A new row has the contract's key but not its name or currency, so the exit handler is
        // called by hand to fill them. The contract comes from the contract editor, and its edit
        // is then made read-only.
        DBEdit1Exit(DBEdit1);
        editavel(DBEdit1, false);
        SpeedButton1->setEnabled(false);
        for (QWidget* c : {static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(cxDBDateEdit1),
                           static_cast<QWidget*>(cxDBCalcEdit1)})
            editavel(c, true);
        editavel(cxDBDateEdit2, false);
        for (QWidget* c : {static_cast<QWidget*>(SpeedButton2), static_cast<QWidget*>(DBCheckBox1),
                           static_cast<QWidget*>(B_Grava)})
            c->setEnabled(true);
        B_DesfazLiquidacao->setEnabled(false);
    } else {
        for (QWidget* c : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit2),
                           static_cast<QWidget*>(cxDBDateEdit1)})
            editavel(c, false);
        editavel(cxDBDateEdit2, !liquidado);
        editavel(cxDBCalcEdit1, !liquidado);
        editavel(cxDBCalcEdit2, !liquidado);
        B_DesfazLiquidacao->setEnabled(liquidado);
        B_Grava->setEnabled(!liquidado);
        cxDBCalcEdit2->setEnabled(!liquidado);
        for (QWidget* c : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton2),
                           static_cast<QWidget*>(DBCheckBox1)})
            c->setEnabled(false);
    }
    AbreTotal();

    // A company that integrates an outside transport system may forbid
    // editing its movements here.
    const bool permitido = Q_Parametro->isEmpty()
                           || Q_Parametro->fieldByName(QStringLiteral("UTILIZA_INTEGRACAO_OSGT")).asInteger() == 0
                           || Q_Parametro->fieldByName(QStringLiteral("OSGT_PERMITE_EDITAR_CONTRATO")).asInteger() == 1;
    // Editing is barred only for a company that has a parameter row, with the integration switch
    // not 0 and the permission not 1. This pass replaces the enabled state given to these controls
    // above; their read-only state stays. B_DesfazLiquidacao is not in the list and keeps its own
    // state.
    for (QWidget* c : std::initializer_list<QWidget*>{DBEdit1, DBEdit2, cxDBCalcEdit1, cxDBDateEdit1, cxDBDateEdit2,
                                                      SpeedButton1, SpeedButton2, DBCheckBox1, B_Novo, B_Grava,
                                                      cxDBCalcEdit2})
        c->setEnabled(permitido);
    Novo1->setEnabled(permitido);
    Grava1->setEnabled(permitido);
    if (permitido) {
        // The two dates get their final state here: open for input while there is no settlement
        // date, disabled once there is one. If editing is barred, they keep the disabled state
        // from the loop above.
        cxDBDateEdit1->setEnabled(false);
        cxDBDateEdit2->setEnabled(false);
        if (campo("DATA_LIQUIDACAO").isNull()) {
            for (QWidget* c : {static_cast<QWidget*>(cxDBDateEdit1), static_cast<QWidget*>(cxDBDateEdit2)}) {
                c->setEnabled(true);
                editavel(c, true);
            }
        }
    }
}

// Reads the balances for the movement, invoice and contract now in the row. The query is closed
// first so that it runs again with the new parameter values. A movement without a date uses the
// server's date. No field of the movement is changed, so the list form can also call this in the
// middle of a save.
void TF_MovimentoContratoCambioDetalhe::AbreTotal()
{
    Q_Total->close();
    Q_Total->paramByName(QStringLiteral("ID_MOVIMENTO")).setValue(campo("ID_MOVIMENTO_CONTRATO_CAMBIO").asFloat());
    Q_Total->paramByName(QStringLiteral("ID_INVOICE")).setValue(campo("ID_INVOICE").value());
    Q_Total->paramByName(QStringLiteral("ID_CONTRATO_CAMBIO")).setValue(campo("ID_CONTRATO_CAMBIO").value());
    const QDateTime data = campo("DATA_MOVIMENTO").isNull() ? DataServidor() : campo("DATA_MOVIMENTO").asDateTime();
    Q_Total->paramByName(QStringLiteral("DATA_MOVIMENTO")).setValue(data);
    Q_Total->open();
}

// A new movement whose value was left at 0 takes what both balances allow.
void TF_MovimentoContratoCambioDetalhe::propoeValor(const char* saldoInvoice)
{
    if (MainTable->state() != db::DataSet::State::Insert || campo("VALOR").asFloat() != 0)
        return;
    // The caller picks the invoice balance by column name, and must have run AbreTotal just before
    // so that both balances match the row.
    const double invoice = Q_Total->fieldByName(QString::fromLatin1(saldoInvoice)).asFloat();
    const double contrato = Q_Total->fieldByName(QStringLiteral("VALOR_SALDO_CONTRATO")).asFloat();
    // The smaller balance wins: invoice 800 and contract 500 propose 500. If either is zero or
    // less the amount stays 0, which the save then refuses.
    if (invoice > 0 && contrato > 0)
        campo("VALOR").setAsFloat(qMin(invoice, contrato));
}

// Checks the contract against the company selected in the list and takes over its name, symbol and
// currency index. With the company query closed or empty the bind is null, which matches no row,
// so the contract counts as not found. An empty contract key skips the check but still refreshes
// the balances.
void TF_MovimentoContratoCambioDetalhe::DBEdit1Exit(QObject*)
{
    if (campo("ID_CONTRATO_CAMBIO").asFloat() != 0) {
        std::unique_ptr<db::Query> q;
        AbreConsulta(q,
                     QStringLiteral("SELECT CONCAT(CASE C.OPERACAO WHEN 'P' THEN 'Pronto' WHEN 'F' THEN 'Pronto' "
                                    "WHEN 'C' THEN 'ACC' WHEN 'E' THEN 'ACE' END, ' - ', C.NUMERO_CONTRATO) "
                                    "NUMERO_CONTRATO, I.CIFRA, I.CODIGO_INDICE FROM SKORV_FIN.CONTRATO_CAMBIO C "
                                    "LEFT JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = C.MOEDA "
                                    "WHERE C.ID_CONTRATO_CAMBIO = :ID AND C.CODIGO_EMPRESA = :EMPRESA"),
                     {{QStringLiteral("ID"), campo("ID_CONTRATO_CAMBIO").value()},
                      {QStringLiteral("EMPRESA"), Lista->Q_Empresa->active() && !Lista->Q_Empresa->isEmpty()
                                                      ? Lista->Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()
                                                      : QVariant()}});
        if (q->isEmpty()) {
            MessageDlg(QStringLiteral("Contrato Câmbio não localizado. Por favor verifique."), MsgDlgType::Warning, mbOK);
            campo("NUMERO_CONTRATO").clear();
            lblValor->setText(QStringLiteral("Valor"));
            // Abort also skips the balance refresh and the proposed amount, so neither is worked
            // out from an unknown contract.
            Abort();
        }
        campo("NUMERO_CONTRATO").setValue(q->fieldByName(QStringLiteral("NUMERO_CONTRATO")).value());
        const QString cifra = q->fieldByName(QStringLiteral("CIFRA")).asString();
        lblValor->setText(cifra.isEmpty() ? QStringLiteral("Valor") : QStringLiteral("Valor (") + cifra + u')');
        // The index is kept in a member because cxDBDateEdit2Exit needs it to look up the rate.
        codigo_indice = q->fieldByName(QStringLiteral("CODIGO_INDICE")).value();
    }
    AbreTotal();
    propoeValor("VALOR_SALDO_FINANCEIRO");
}

// Refuses an invoice with no balance left for the contract's operation on the movement date, then
// fills its number and refreshes the balances. The amount proposed here is limited by
// VALOR_SALDO_APLICACAO, whereas the contract's exit handler uses VALOR_SALDO_FINANCEIRO.
void TF_MovimentoContratoCambioDetalhe::DBEdit2Exit(QObject*)
{
    const QDateTime data = campo("DATA_MOVIMENTO").isNull() ? DataServidor() : campo("DATA_MOVIMENTO").asDateTime();
    Q_Invoice->close();
    Q_Invoice->paramByName(QStringLiteral("ID_MOVIMENTO")).setValue(campo("ID_MOVIMENTO_CONTRATO_CAMBIO").asFloat());
    // Only the day is passed, so a movement dated at 14:30 is asked about as 00:00 of the same
    // day.
    Q_Invoice->paramByName(QStringLiteral("DATA")).setValue(QDateTime(data.date(), QTime(0, 0)));
    Q_Invoice->paramByName(QStringLiteral("OPERACAO")).setValue(Lista->OperacaoContrato);
    Q_Invoice->paramByName(QStringLiteral("ID_INVOICE")).setValue(campo("ID_INVOICE").value());
    Q_Invoice->open();
    if (!Q_Invoice->isEmpty() && Q_Invoice->fieldByName(QStringLiteral("SALDO")).asFloat() <= 0) {
        MessageDlg(QStringLiteral("A Invoice informada não possui saldo. Por favor verifique."), MsgDlgType::Warning, mbOK);
        campo("ID_INVOICE").clear();
        campo("NUMERO_INVOICE").clear();
        Abort();
    }
    if (!campo("ID_INVOICE").isNull())
        campo("NUMERO_INVOICE")
            .setValue(Q_Invoice->isEmpty() ? QVariant() : Q_Invoice->fieldByName(QStringLiteral("NUMERO_INVOICE")).value());
    AbreTotal();
    propoeValor("VALOR_SALDO_APLICACAO");
}

// Lists the company's contracts with a balance above zero. The test uses the exact balance but the
// column shows it cut to two decimals, so a contract with 0.004 left is listed as 0.00.
void TF_MovimentoContratoCambioDetalhe::SpeedButton1Click(QObject*)
{
    const QVariant id = PesquisaComParametros(
        QStringLiteral("SELECT C.ID_CONTRATO_CAMBIO \"Código\", CONCAT(CASE C.OPERACAO WHEN 'P' THEN 'Pronto' "
                       "WHEN 'F' THEN 'Pronto' WHEN 'C' THEN 'ACC' WHEN 'E' THEN 'ACE' END, ' - ', "
                       "C.NUMERO_CONTRATO) \"Contrato\", TO_CHAR(TRUNC(SKORV_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO_RETORNA_"
                       "SALDO_CONTRATO(:ID_MOVIMENTO, C.ID_CONTRATO_CAMBIO), 2), 'FM9999999999999990.00') \"Saldo\" "
                       "FROM SKORV_FIN.CONTRATO_CAMBIO C WHERE C.CODIGO_EMPRESA = :EMPRESA "
                       "AND SKORV_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO_RETORNA_SALDO_CONTRATO(:ID_MOVIMENTO, "
                       "C.ID_CONTRATO_CAMBIO) > 0"),
        {{QStringLiteral("ID_MOVIMENTO"), campo("ID_MOVIMENTO_CONTRATO_CAMBIO").asFloat()},
         {QStringLiteral("EMPRESA"), Lista->Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}},
        1, 2, 3, pgWordSearch);
    if (id.isNull())
        return;
    MainTable->edit();
    campo("ID_CONTRATO_CAMBIO").setValue(id);
    // Setting the field from code does not move the focus, so the exit handler is called by hand
    // to check the contract and refresh the balances.
    DBEdit1Exit(DBEdit1);
}

// Lists the company's invoices with or without a balance; DBEdit2Exit, called at the end, is what
// refuses one that has none.
void TF_MovimentoContratoCambioDetalhe::SpeedButton2Click(QObject*)
{
    const QVariant id = PesquisaComParametros(
        QStringLiteral("SELECT INV.ID_INVOICE \"Código\", INV.NUMERO_INVOICE \"Invoice\" FROM SKORV_VEN.INVOICE INV "
                       "INNER JOIN SKORV_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = INV.ID_ORDEM_VENDA "
                       "WHERE OV.CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), Lista->Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}}, 1, 2,
        3, pgWordSearch, QStringLiteral("Invoice"));
    if (id.isNull())
        return;
    MainTable->edit();
    campo("ID_INVOICE").setValue(id);
    DBEdit2Exit(DBEdit2);
}

// The list of notas is bound to the invoice, so one must be chosen first. The value taken over is
// the nota's number, not its key, and it goes through the same check as a typed one.
void TF_MovimentoContratoCambioDetalhe::btnNotaFiscalClick(QObject*)
{
    if (campo("ID_INVOICE").asFloat() == 0) {
        MessageDlg(QStringLiteral("Invoice Precisa ser Informada. Por favor verifique!"), MsgDlgType::Warning, mbOK);
        campo("NOTA_SAIDA").clear();
        return;
    }
    const QVariant numero = PesquisaComParametros(TF_MovimentoContratoCambio::SqlNotasFiscais(),
                                                    {{QStringLiteral("ID_INVOICE"), campo("ID_INVOICE").value()}},
                                                    1, 2, 3, pgWordSearch);
    if (numero.isNull())
        return;
    MainTable->edit();
    campo("NOTA_SAIDA").setValue(numero);
    edtNotaFiscalExit(edtNotaFiscal);
}

// Only the number and its description are dealt with here. MainTableBeforePost looks the nota up
// again and sets the key, so a newly chosen nota has no key in the row until it is saved.
void TF_MovimentoContratoCambioDetalhe::edtNotaFiscalExit(QObject*)
{
    const QString numero = campo("NOTA_SAIDA").asString().trimmed();
    auto limpa = [this] {
        campo("NOTA_SAIDA").clear();
        campo("DESC_NOTA_SAIDA").clear();
    };
    if (numero.isEmpty()) {
        limpa();
        return;
    }
    if (campo("ID_INVOICE").asFloat() == 0) {
        MessageDlg(QStringLiteral("Invoice Precisa ser Informada. Por favor verifique!"), MsgDlgType::Warning, mbOK);
        limpa();
        return;
    }
    if (const auto nota = TF_MovimentoContratoCambio::LocalizaNotaFiscal(campo("ID_INVOICE").value(), numero, true)) {
        campo("DESC_NOTA_SAIDA").setAsString(nota->descricao);
        return;
    }
    MessageDlg(QStringLiteral("Nota Fiscal não localizada. Por favor verifique."), MsgDlgType::Warning, mbOK);
    limpa();
}

void TF_MovimentoContratoCambioDetalhe::cxDBDateEdit1Exit(QObject*)
{
    // The financial balance of the invoice is asked for by movement date, so a new date calls for
    // a new reading.
    AbreTotal();
}

void TF_MovimentoContratoCambioDetalhe::cxDBDateEdit2Enter(QObject*)
{
    // This replaces the date recorded by FormShow, so oldDataLiquidacao becomes the date held
    // before the edit now starting.
    oldDataLiquidacao = campo("DATA_LIQUIDACAO").asDate();
}

// Fills the rate for the settlement date just entered. If the company's switch asks for it and the
// row has a contract, the rate is that contract's VALOR_CAMBIO, even when the index has a value
// for the day. Otherwise the index value on that date is used, and when there is none the rate
// already in the field stays.
void TF_MovimentoContratoCambioDetalhe::cxDBDateEdit2Exit(QObject*)
{
    newDataLiquidacao = campo("DATA_LIQUIDACAO").asDate();
    // An empty date and the one fixed date in this test both leave the rate untouched.
    if (!newDataLiquidacao.isValid() || newDataLiquidacao == QDate(2000, 12, 31))
        return;
    Q_Cotacao->close();
    Q_Cotacao->paramByName(QStringLiteral("CODIGO_INDICE")).setValue(codigo_indice);
    Q_Cotacao->paramByName(QStringLiteral("DATA")).setValue(QDateTime(newDataLiquidacao, QTime(0, 0)));
    Q_Cotacao->open();
    const bool taxaDoContrato =
        !Q_Parametro->isEmpty()
        && Q_Parametro->fieldByName(QStringLiteral("UTILIZA_LIQ_INVOICE_CONTRATO")).asInteger() != 0;
    if (taxaDoContrato && campo("ID_CONTRATO_CAMBIO").asFloat() != 0) {
        campo("TAXA_CONVERSAO")
            .setValue(BuscaValor(QStringLiteral("SKORV_FIN.CONTRATO_CAMBIO"), QStringLiteral("VALOR_CAMBIO"),
                                 QStringLiteral("ID_CONTRATO_CAMBIO"), QString(), campo("ID_CONTRATO_CAMBIO").value()));
    } else if (!Q_Cotacao->isEmpty() && !Q_Cotacao->field(0).isNull()) {
        campo("TAXA_CONVERSAO").setValue(Q_Cotacao->field(0).value());
    }
}

void TF_MovimentoContratoCambioDetalhe::B_DesfazLiquidacaoClick(QObject*)
{
    // FormShow enables the button only for a settled movement and liquidacaoDesfeita disables it
    // again, so this test keeps the undo away from an unsettled one.
    if (B_DesfazLiquidacao->isEnabled())
        DesfazLiquidacao();
}

// Clears the settlement date and rate and saves at once, without waiting for the form's own save.
// post runs MainTableBeforePost, and because oldDataLiquidacao still holds the old date, the
// balance tests are skipped. The recorded dates and the controls are reset only after the change
// is applied, so a failure leaves them as they were.
void TF_MovimentoContratoCambioDetalhe::DesfazLiquidacao()
{
    if (MessageDlg(QStringLiteral("Deseja Desfazer a Liquidação do Movimento de Contrato de Câmbio?"),
                   MsgDlgType::Confirmation, mbYesNo)
        != mrYes)
        return;
    try {
        MainTable->edit();
        campo("DATA_LIQUIDACAO").clear();
        campo("TAXA_CONVERSAO").clear();
        MainTable->post();
        MainTable->applyUpdates();
        MainTable->commitUpdates();
        // The post took the row out of edit mode, and the form goes on editing the same row.
        MainTable->edit();
    } catch (const EAbort&) {
        // An abort raised by a save rule comes after that rule has shown its own message, so no
        // second one is added.
        throw;
    } catch (const std::exception& e) {
        // If the row was already posted when the failure came, it is put back in edit mode so the
        // user can go on.
        if (MainTable->state() == db::DataSet::State::Browse)
            MainTable->edit();
        const auto* s = dynamic_cast<const Exception*>(&e);
        MessageDlg(QStringLiteral("Falha ao Desfazer a Liquidação! ") + u'\n' + QStringLiteral("Erro: ")
                       + (s ? s->message() : QString::fromUtf8(e.what())),
                   MsgDlgType::Error, mbOK);
        return;
    }
    liquidacaoDesfeita();
}

// Resetting the recorded dates makes the next save test the balances again, as for a movement
// never settled.
void TF_MovimentoContratoCambioDetalhe::liquidacaoDesfeita()
{
    oldDataLiquidacao = newDataLiquidacao = QDate();
    for (QWidget* c : {static_cast<QWidget*>(cxDBDateEdit1), static_cast<QWidget*>(cxDBDateEdit2),
                       static_cast<QWidget*>(cxDBCalcEdit1), static_cast<QWidget*>(cxDBCalcEdit2)}) {
        // On a settled movement these controls may be disabled, read-only or both, so both states
        // are lifted.
        c->setEnabled(true);
        editavel(c, true);
    }
    B_DesfazLiquidacao->setEnabled(false);
}
