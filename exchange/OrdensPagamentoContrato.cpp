/*
 * Lists the payment-order items linked to one exchange contract and passes inserts, changes and
 * deletions to a dialog that works on the same query. Abre loads the links and sets
 * vValorTotalOrdensPagamento in the editor, the running total used by novaLigacao and
 * validaLigacao. Each button has the editor save the contract, opens the dialog and reloads the
 * list from a scope guard, whether or not the action succeeded. validaLigacao runs before a post
 * and aborts it when the contract or the order item lacks balance, or when the item does not
 * belong to the contract.
 */
#include "exchange/OrdensPagamentoContrato.h"

#include "exchange/U_ContratoCambioDetalhe.h"
#include "exchange/U_ContratoCambioDetalheOrdemPagamento.h"
#include "frame/U_SKORV.h"
#include "frame/U_SKORV_Controles.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/core/money.h"
#include "platform/ui/handlers.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenbuilder.h"

#include <QScopeGuard>

using namespace skorv;
using namespace skorv::ui;

namespace {

// The field names must match columns of kSqlOrdens. The footer sums the rows shown and is
// independent of TOTAL_VALOR_VINCULADO, which the code uses for its balance checks.
constexpr Column kColunas[] = {
    {.field = "DATA", .caption = "Data", .width = 90},
    {.field = "NUMERO_ORDEM_PAGAMENTO", .caption = "Número", .width = 100},
    {.field = "CODIGO_BANCO", .caption = "Banco Recebedor", .width = 110, .alignment = Qt::AlignRight},
    {.field = "DESCRICAO_BANCO", .caption = "Nome", .width = 210},
    {.field = "DESCRICAO_MOEDA", .caption = "Moeda", .width = 150},
    {.field = "VALOR_VINCULADO", .caption = "Valor", .width = 120, .alignment = Qt::AlignRight,
     .footer = Summary::Sum, .format = ",0.00"},
};

// The tab sheet tsOrdensPagamento is not in this table, so the editor has to provide it before the
// constructor runs. The button names are repeated as strings in the bindEvent calls and must
// change together with them.
constexpr Control kTela[] = {
    {.name = "pnlBotoesOrdens", .cls = "TPanel", .parent = "tsOrdensPagamento", .dock = Align::Left,
     .at = {.width = 34}},
    {.name = "btnOrdemIncluir", .cls = "TSpeedButton", .parent = "pnlBotoesOrdens", .caption = "+",
     .at = {4, 6, 26, 26}, .hint = "Inclui Movimento de Contratos de Câmbio"},
    {.name = "btnOrdemAlterar", .cls = "TSpeedButton", .parent = "pnlBotoesOrdens", .caption = "±",
     .at = {4, 36, 26, 26}, .hint = "Altera Movimento de Contratos de Câmbio"},
    {.name = "btnOrdemExcluir", .cls = "TSpeedButton", .parent = "pnlBotoesOrdens", .caption = "−",
     .at = {4, 66, 26, 26}, .hint = "Exclui Movimento de Contratos de Câmbio"},
    {.name = "cxGridOrdens", .cls = "TcxGrid", .parent = "tsOrdensPagamento", .dock = Align::Client},
    {.name = "cxGridOrdensDBTableView1", .cls = "TcxGridDBTableView", .parent = "cxGridOrdens",
     .source = "DS_OrdensPagamento", .gridColumns = kColunas},
};

// SUM OVER () repeats the grand total on each row, so the code can read it from whichever row is
// current: links of 100 and 250 both carry 350. With no links there is no row to read it from,
// which is why readers test isEmpty first. Bank, currency and invoice use left joins so that a
// missing one does not hide a link.
const char* const kSqlOrdens[] = {
    "SELECT OPC.ID_ORDEM_PAGAMENTO_CONTRATO, OPC.ID_ORDEM_PAGAMENTO_ITEM, OPC.ID_CONTRATO_CAMBIO,",
    "       OPC.VALOR_VINCULADO, OP.DATA, OP.ID_ORDEM_PAGAMENTO, OP.NUMERO_ORDEM_PAGAMENTO, OP.CODIGO_BANCO,",
    "       B.NOME DESCRICAO_BANCO, CONCAT(I.CIFRA, ' - ', I.DESCRICAO) DESCRICAO_MOEDA,",
    "       CONCAT('Ordem Venda (', OPI.ID_ORDEM_VENDA, ')',",
    "              CASE WHEN II.ID_INVOICE IS NOT NULL THEN CONCAT(' Invoice (', II.NUMERO_INVOICE, ')') END)",
    "         DESCRICAO_ORDEM_PAGAMENTO,",
    "       SUM(OPC.VALOR_VINCULADO) OVER () TOTAL_VALOR_VINCULADO",
    "  FROM SKORV_FIN.ORDEM_PAGAMENTO_CONTRATO OPC",
    " INNER JOIN SKORV_FIN.ORDEM_PAGAMENTO_ITEM OPI ON OPI.ID_ORDEM_PAGAMENTO_ITEM = OPC.ID_ORDEM_PAGAMENTO_ITEM",
    " INNER JOIN SKORV_FIN.ORDEM_PAGAMENTO OP ON OP.ID_ORDEM_PAGAMENTO = OPI.ID_ORDEM_PAGAMENTO",
    "  LEFT JOIN SKORV_FIN.BANCO B ON B.CODIGO_BANCO = OP.CODIGO_BANCO",
    "  LEFT JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = OP.CODIGO_INDICE",
    "  LEFT JOIN SKORV_VEN.INVOICE II ON II.ID_INVOICE = OPI.ID_INVOICE",
    " WHERE OPC.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO",
    " ORDER BY OP.DATA, OPC.ID_ORDEM_PAGAMENTO_CONTRATO",
};

// Amounts compared as the screens show them, to the cent.
qint64 centavos(double valor)
{
    // Whole cents remove the residue of binary fractions: as doubles 0.1 + 0.2 is not equal to
    // 0.3, but both give 30 here.
    return money::toCents(valor);
}

} // namespace

OrdensPagamentoContrato::OrdensPagamentoContrato(TF_ContratoCambioDetalhe* editor) : QObject(editor), editor_(editor)
{
    Q_OrdensPagamento = new db::Query(editor);
    Q_OrdensPagamento->setObjectName(QStringLiteral("Q_OrdensPagamento"));
    QStringList sql;
    for (const char* linha : kSqlOrdens)
        sql << QString::fromLatin1(linha);
    Q_OrdensPagamento->setSql(sql);
    Q_OrdensPagamento->paramByName(QStringLiteral("ID_CONTRATO_CAMBIO")).setDataType(db::FieldType::Float);
    // The query joins several tables, but the update statements write just the four columns of the
    // link table. Bank, currency and order columns are there for display.
    UPD_OrdensPagamento.insertSql = {
        QStringLiteral("INSERT INTO SKORV_FIN.ORDEM_PAGAMENTO_CONTRATO (ID_ORDEM_PAGAMENTO_CONTRATO, "
                       "ID_ORDEM_PAGAMENTO_ITEM, ID_CONTRATO_CAMBIO, VALOR_VINCULADO)"),
        QStringLiteral("VALUES (:ID_ORDEM_PAGAMENTO_CONTRATO, :ID_ORDEM_PAGAMENTO_ITEM, :ID_CONTRATO_CAMBIO, "
                       ":VALOR_VINCULADO)")};
    // The OLD_ parameter carries the key as it was before the edit, so the stored row is still
    // found if the key field changes.
    UPD_OrdensPagamento.modifySql = {
        QStringLiteral("UPDATE SKORV_FIN.ORDEM_PAGAMENTO_CONTRATO SET ID_ORDEM_PAGAMENTO_CONTRATO = "
                       ":ID_ORDEM_PAGAMENTO_CONTRATO, ID_ORDEM_PAGAMENTO_ITEM = :ID_ORDEM_PAGAMENTO_ITEM, "
                       "ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO, VALOR_VINCULADO = :VALOR_VINCULADO"),
        QStringLiteral(" WHERE ID_ORDEM_PAGAMENTO_CONTRATO = :OLD_ID_ORDEM_PAGAMENTO_CONTRATO")};
    UPD_OrdensPagamento.deleteSql = {
        QStringLiteral("DELETE FROM SKORV_FIN.ORDEM_PAGAMENTO_CONTRATO"),
        QStringLiteral(" WHERE ID_ORDEM_PAGAMENTO_CONTRATO = :OLD_ID_ORDEM_PAGAMENTO_CONTRATO")};
    // Posted rows stay in the query's cache until the updates are applied, which this class does
    // not do itself.
    Q_OrdensPagamento->setCachedUpdates(true);
    Q_OrdensPagamento->setUpdateObject(&UPD_OrdensPagamento);
    Q_OrdensPagamento->onNewRecord = [this](db::DataSet& d) { novaLigacao(d); };
    Q_OrdensPagamento->beforePost = [this](db::DataSet& d) { validaLigacao(d); };
    // Abre closes and reopens the query, so the format is set again after each open.
    Q_OrdensPagamento->afterOpen = [](db::DataSet& d) {
        d.fieldByName(QStringLiteral("VALOR_VINCULADO")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    // The grid view in kTela refers to this source by its name, so both strings must stay equal.
    DS_OrdensPagamento = new DataSource(QStringLiteral("DS_OrdensPagamento"), editor, Q_OrdensPagamento);

    Q_SaldoOrdemPagamentoItem = new db::Query(editor);
    Q_SaldoOrdemPagamentoItem->setObjectName(QStringLiteral("Q_SaldoOrdemPagamentoItem"));
    // Returns one row per order item with two amounts: what is already linked to contracts, this
    // one included, and what the item is worth. The outer NVL turns the sum of an item with no
    // links into 0 instead of null.
    Q_SaldoOrdemPagamentoItem->setSqlText(
        QStringLiteral("SELECT NVL((SELECT SUM(NVL(OPC.VALOR_VINCULADO, 0)) FROM SKORV_FIN.ORDEM_PAGAMENTO_CONTRATO OPC "
                       "WHERE OPC.ID_ORDEM_PAGAMENTO_ITEM = OPI.ID_ORDEM_PAGAMENTO_ITEM), 0) valor_vinculado_contrato, "
                       "OPI.VALOR_VINCULADO valor_vinculado FROM SKORV_FIN.ORDEM_PAGAMENTO_ITEM OPI "
                       "WHERE OPI.ID_ORDEM_PAGAMENTO_ITEM = :ID_ORDEM_PAGAMENTO_ITEM"));
    Q_SaldoOrdemPagamentoItem->paramByName(QStringLiteral("ID_ORDEM_PAGAMENTO_ITEM")).setDataType(db::FieldType::Float);

    const ScreenControls c = buildScreen(editor, kTela);
    c.into(cxGridOrdensDBTableView1, "cxGridOrdensDBTableView1");
    bindEvent(editor, "btnOrdemIncluir", Event::Click, NotifyEvent([this](QObject* s) { btnOrdemIncluirClick(s); }));
    bindEvent(editor, "btnOrdemAlterar", Event::Click, NotifyEvent([this](QObject* s) { btnOrdemAlterarClick(s); }));
    bindEvent(editor, "btnOrdemExcluir", Event::Click, NotifyEvent([this](QObject* s) { btnOrdemExcluirClick(s); }));
}

// The callbacks were set on a query whose parent is the editor, so it can outlive this object.
// Clearing them stops a later event from calling into a destroyed object.
OrdensPagamentoContrato::~OrdensPagamentoContrato()
{
    Q_OrdensPagamento->onNewRecord = nullptr;
    Q_OrdensPagamento->beforePost = nullptr;
    Q_OrdensPagamento->afterOpen = nullptr;
}

// Changing the contract key takes effect through the close and open pair. The running total is
// replaced by the sum just read, which discards whatever validaLigacao had added since the
// previous load.
void OrdensPagamentoContrato::Abre()
{
    Q_OrdensPagamento->close();
    Q_OrdensPagamento->paramByName(QStringLiteral("ID_CONTRATO_CAMBIO"))
        .setValue(editor_->Contrato().fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).asFloat());
    Q_OrdensPagamento->open();
    editor_->vValorTotalOrdensPagamento =
        Q_OrdensPagamento->isEmpty() ? 0
                                     : Q_OrdensPagamento->fieldByName(QStringLiteral("TOTAL_VALOR_VINCULADO")).asFloat();
}

void OrdensPagamentoContrato::reabre(const QVariant& chave)
{
    Abre();
    // A null key means there is no row to return to, so the cursor stays where the open left it.
    if (!chave.isNull())
        Q_OrdensPagamento->locate(QStringLiteral("ID_ORDEM_PAGAMENTO_CONTRATO"), chave);
}

void OrdensPagamentoContrato::btnOrdemIncluirClick(QObject* Sender)
{
    auto* botao = qobject_cast<QWidget*>(Sender);
    if (botao && !botao->isEnabled())
        return;
    // The contract is saved before its links, so that the balance below is worked out from the
    // saved contract value.
    editor_->GravaContrato(true, false, true);
    if (!Q_OrdensPagamento->active())
        Abre();
    // The guard holds this variable by reference and sees the key assigned on the last line. If
    // the method aborts earlier the key is still null and the list is just reloaded.
    QVariant atual;
    // The guard call keeps an error in the reload from escaping the scope guard's destructor,
    // which would terminate the program.
    const auto volta = qScopeGuard([this, &atual] { guard([&] { reabre(atual); }); });
    const double total = editor_->Contrato().fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat();
    const double vinculado =
        Q_OrdensPagamento->isEmpty() ? 0
                                     : Q_OrdensPagamento->fieldByName(QStringLiteral("TOTAL_VALOR_VINCULADO")).asFloat();
    // Comparing in cents means a contract of 1000.00 with 1000.00 linked gives 0 and is refused,
    // while one cent of balance gives 1 and passes.
    if (centavos(total - vinculado) <= 0) {
        MessageDlg(QStringLiteral("Operação não permitida! Não existe Saldo a Vincular. Por favor verifique!"),
                   MsgDlgType::Error, mbOK);
        Abort();
    }
    // The dialog receives the query itself, so a record inserted and posted there passes through
    // novaLigacao and validaLigacao.
    editor_->F_ContratoCambioDetalheOrdemPagamento->NovoRegistro(Q_OrdensPagamento);
    if (!Q_OrdensPagamento->isEmpty())
        atual = Q_OrdensPagamento->fieldByName(QStringLiteral("ID_ORDEM_PAGAMENTO_CONTRATO")).value();
}

void OrdensPagamentoContrato::btnOrdemAlterarClick(QObject* Sender)
{
    auto* botao = qobject_cast<QWidget*>(Sender);
    // The enabled test covers calls that do not come from a real click. A Sender that is not a
    // widget skips that test but still needs an open query with a current row.
    if ((botao && !botao->isEnabled()) || !Q_OrdensPagamento->active() || Q_OrdensPagamento->isEmpty())
        return;
    editor_->GravaContrato(true, true, true);
    // The key is copied before the dialog opens, because the query may stand on another row when
    // it closes.
    const QVariant atual = Q_OrdensPagamento->fieldByName(QStringLiteral("ID_ORDEM_PAGAMENTO_CONTRATO")).value();
    const auto volta = qScopeGuard([this, atual] { guard([&] { reabre(atual); }); });
    editor_->F_ContratoCambioDetalheOrdemPagamento->AlteraRegistro(Q_OrdensPagamento);
}

void OrdensPagamentoContrato::btnOrdemExcluirClick(QObject* Sender)
{
    auto* botao = qobject_cast<QWidget*>(Sender);
    if ((botao && !botao->isEnabled()) || !Q_OrdensPagamento->active() || Q_OrdensPagamento->isEmpty())
        return;
    editor_->GravaContrato(true, true, true);
    // The deleted row cannot be located again, hence the null key. The reload also corrects the
    // running total, which validaLigacao adjusts on posts and not on deletions.
    const auto volta = qScopeGuard([this] { guard([&] { reabre(QVariant()); }); });
    editor_->F_ContratoCambioDetalheOrdemPagamento->ExcluiRegistro(Q_OrdensPagamento, true, mrNone);
}

// Fills a new link before the user sees it. The key comes from a database sequence, so a cancelled
// insert leaves a gap in the numbering.
void OrdensPagamentoContrato::novaLigacao(db::DataSet& ligacao)
{
    db::DataSet& contrato = editor_->Contrato();
    ligacao.fieldByName(QStringLiteral("ID_ORDEM_PAGAMENTO_CONTRATO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("SKORV_FIN.SQ_ORDEM_PAGAMENTO_CONTRATO")));
    ligacao.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO"))
        .setAsFloat(contrato.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).asFloat());
    // Suggests the balance still free: a contract of 1000 with 350 linked proposes 650.
    ligacao.fieldByName(QStringLiteral("VALOR_VINCULADO"))
        .setAsFloat(contrato.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat() - editor_->vValorTotalOrdensPagamento);
}

// Abort leaves the method at the first failed check, and the running total is changed on the last
// line, so a refused post does not alter it.
void OrdensPagamentoContrato::validaLigacao(db::DataSet& ligacao)
{
    auto campo = [&](const char* nome) -> db::Field& { return ligacao.fieldByName(QString::fromLatin1(nome)); };
    TF_ContratoCambioDetalheOrdemPagamento* dialogo = editor_->F_ContratoCambioDetalheOrdemPagamento;
    // Holds the amount this link already has in the database. Both totals below include it when a
    // link is edited, so it is subtracted to avoid counting the link twice. For an insert it stays
    // 0.
    double antigo = 0;
    if (ligacao.state() == db::DataSet::State::Edit)
        antigo = BuscaValor(QStringLiteral("SKORV_FIN.ORDEM_PAGAMENTO_CONTRATO"), QStringLiteral("VALOR_VINCULADO"),
                            QStringLiteral("ID_ORDEM_PAGAMENTO_CONTRATO"), QString(),
                            campo("ID_ORDEM_PAGAMENTO_CONTRATO").value())
                     .toDouble();
    const double novo = campo("VALOR_VINCULADO").asFloat();
    const double total = editor_->Contrato().fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat();
    // With a contract of 1000, a running total of 900 and a link raised from 200 to 300, the sum
    // is 900 + 300 - 200 = 1000 and passes. Raising it to 301 is refused.
    if (centavos(total) < centavos(editor_->vValorTotalOrdensPagamento + novo - antigo)) {
        MessageDlg(QStringLiteral("Operação não permitida! A Soma Total dos valores vinculados não poderá ser maior "
                                  "que o Valor do Contrato. Por favor verifique"),
                   MsgDlgType::Error, mbOK);
        Abort();
    }
    if (campo("NUMERO_ORDEM_PAGAMENTO").asString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO! É Obrigatório informar a Ordem Pagamento. Por favor verifique"),
                   MsgDlgType::Warning, mbOK);
        // The focus must move before Abort, since nothing after Abort runs.
        FocaControle(dialogo->edtOrdemPagamento);
        Abort();
    }
    std::unique_ptr<db::Query> item;
    // An item qualifies when its sales order has an invoice with a movement in this contract.
    // Several invoices can return several rows, so the check looks just at whether there is a row.
    AbreConsulta(item,
                 QStringLiteral("SELECT OPI.ID_ORDEM_PAGAMENTO_ITEM FROM SKORV_FIN.ORDEM_PAGAMENTO_ITEM OPI "
                                "INNER JOIN SKORV_FIN.ORDEM_PAGAMENTO OP ON OP.ID_ORDEM_PAGAMENTO = OPI.ID_ORDEM_PAGAMENTO "
                                "INNER JOIN SKORV_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = OPI.ID_ORDEM_VENDA "
                                "INNER JOIN SKORV_VEN.INVOICE INV ON INV.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA "
                                "INNER JOIN SKORV_FIN.MOVIMENTO_CONTRATO_CAMBIO M ON M.ID_INVOICE = INV.ID_INVOICE "
                                "AND M.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO "
                                "LEFT JOIN SKORV_VEN.INVOICE II ON II.ID_INVOICE = OPI.ID_INVOICE "
                                "WHERE OPI.ID_ORDEM_PAGAMENTO_ITEM = :ID_ORDEM_PAGAMENTO_ITEM"),
                 {{QStringLiteral("ID_CONTRATO_CAMBIO"), campo("ID_CONTRATO_CAMBIO").value()},
                  {QStringLiteral("ID_ORDEM_PAGAMENTO_ITEM"), campo("ID_ORDEM_PAGAMENTO_ITEM").value()}});
    if (item->isEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO! Ordem Pagamento não Localizado. Por favor verifique"), MsgDlgType::Warning,
                   mbOK);
        // Clears the rejected item and its description, so the record does not keep a reference
        // that failed the check.
        campo("ID_ORDEM_PAGAMENTO_ITEM").clear();
        campo("DESCRICAO_ORDEM_PAGAMENTO").clear();
        FocaControle(dialogo->edtOrdemPagamento);
        Abort();
    }
    Q_SaldoOrdemPagamentoItem->close();
    Q_SaldoOrdemPagamentoItem->paramByName(QStringLiteral("ID_ORDEM_PAGAMENTO_ITEM"))
        .setValue(campo("ID_ORDEM_PAGAMENTO_ITEM").asFloat());
    Q_SaldoOrdemPagamentoItem->open();
    const double vinculadoContratos =
        Q_SaldoOrdemPagamentoItem->fieldByName(QStringLiteral("valor_vinculado_contrato")).asFloat();
    const double valorItem = Q_SaldoOrdemPagamentoItem->fieldByName(QStringLiteral("valor_vinculado")).asFloat();
    // Take an item worth 500 with 450 linked, 100 of it by this link. Raising the link to 150
    // gives 150 + 450 - 100 = 500 and passes, while 160 gives 510 and is refused. The message then
    // shows 100 + 500 - 450 = 150, the highest amount this link could take.
    if (centavos(novo + vinculadoContratos - antigo) > centavos(valorItem)) {
        MessageDlg(QStringLiteral("Operação não permitida! A Ordem de Pagamento não possui saldo suficente. Saldo da "
                                  "Ordem de Pagamento: ")
                       + fmt::formatFloat(QStringLiteral("##,###,##0.00"), antigo + valorItem - vinculadoContratos)
                       + QStringLiteral(".Por favor verifique"),
                   MsgDlgType::Error, mbOK);
        Abort();
    }
    // Keeps the total right for a further post made before the next Abre.
    editor_->vValorTotalOrdensPagamento += novo - antigo;
}
