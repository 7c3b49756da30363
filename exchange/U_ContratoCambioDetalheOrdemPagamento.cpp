/*
 * Edits the link between one payment-order item and an exchange contract. The user either types an
 * order number or picks an item in a search; both paths end in localiza, which reads the item back
 * and fills the row's key, number and description. sqlItens and parametros supply the same rule
 * for linkable items to the search and to the read, so the two cannot disagree.
 * numeroOrdemPagamentoOld remembers the accepted number and prevents a second lookup when the
 * field is left unchanged.
 */
#include "exchange/U_ContratoCambioDetalheOrdemPagamento.h"

#include "exchange/OrdensPagamentoContrato.h"
#include "exchange/U_ContratoCambioDetalhe.h"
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

constexpr Control kTela[] = {
    {.name = "pnlOrdem", .cls = "TPanel", .dock = Align::Client},
    {.name = "lblOrdemPagamento", .cls = "TLabel", .parent = "pnlOrdem", .caption = "Ordem Pagamento",
     .at = {12, 10}},
    {.name = "edtOrdemPagamento", .cls = "TDBEdit", .parent = "pnlOrdem", .field = "NUMERO_ORDEM_PAGAMENTO",
     .at = {12, 26, 120, 22}, .tabOrder = 0, .lookup = "btnOrdemPagamento", .lookupWhileEnabled = true},
    {.name = "btnOrdemPagamento", .cls = "TSpeedButton", .parent = "pnlOrdem", .caption = "...",
     .at = {134, 26, 22, 22}, .hint = "Pesquisa Ordem de Pagamento"},
    {.name = "txtOrdemPagamento", .cls = "TDBText", .parent = "pnlOrdem", .field = "DESCRICAO_ORDEM_PAGAMENTO",
     .at = {160, 28, 300, 20}},
    {.name = "lblValorVinculado", .cls = "TLabel", .parent = "pnlOrdem", .caption = "Valor Vinculado",
     .at = {12, 58}},
    {.name = "edtValorVinculado", .cls = "TDBEdit", .parent = "pnlOrdem", .field = "VALOR_VINCULADO",
     .at = {12, 74, 120, 22}, .tabOrder = 1},
};

using F = TF_ContratoCambioDetalheOrdemPagamento;
// The names must match those in kTela, since the handlers are attached by control name after the
// screen is built.
const Handler<F> kEventos[] = {
    {"btnOrdemPagamento", Event::Click, &F::btnOrdemPagamentoClick},
    {"edtOrdemPagamento", Event::Exit, &F::edtOrdemPagamentoExit},
};

} // namespace

TF_ContratoCambioDetalheOrdemPagamento::TF_ContratoCambioDetalheOrdemPagamento(TF_ContratoCambioDetalhe* AOwner)
    : TF_DetailGrid5(AOwner), Detalhe(AOwner)
{
    // buildScreen binds the fields to DS_Ordem, so the data source comes first. It reads the query
    // held by the owner's OrdensPagamento, which must therefore exist before this form is created.
    DS_Ordem = new DataSource(QStringLiteral("DS_Ordem"), this, AOwner->OrdensPagamento->Q_OrdensPagamento);
    const ScreenControls c = buildScreen(this, kTela, DS_Ordem);
    setUpWindow(this, {.name = "F_ContratoCambioDetalheOrdemPagamento", .cls = "TF_ContratoCambioDetalheOrdemPagamento",
                       .caption = "Detalhes Ordens de Pagamento", .width = 480, .height = 200});
    c.into(edtOrdemPagamento, "edtOrdemPagamento");
    c.into(btnOrdemPagamento, "btnOrdemPagamento");
    c.into(edtValorVinculado, "edtValorVinculado");
    FirstTabField = edtOrdemPagamento;
    bindHandlers(this, kEventos);
}

db::Field& TF_ContratoCambioDetalheOrdemPagamento::campo(const char* nome) const
{
    return MainTable->fieldByName(QString::fromLatin1(nome));
}

// A new row starts with no accepted number, so the first number typed is looked up. An existing
// row starts with its own number, so leaving the field untouched keeps the item already linked.
void TF_ContratoCambioDetalheOrdemPagamento::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    numeroOrdemPagamentoOld = MainTable->state() == db::DataSet::State::Insert
                                  ? QString()
                                  : campo("NUMERO_ORDEM_PAGAMENTO").asString();
}

// condicao is added after a complete WHERE clause, so it must start with AND or ORDER BY. The NOT
// EXISTS test drops items this contract already links, except the one in the current row: with
// item 42 in the row, its own link is ignored and 42 can still be chosen, while a link to 43 hides
// 43.
QString TF_ContratoCambioDetalheOrdemPagamento::sqlItens(const QString& colunas, const QString& condicao) const
{
    return QStringLiteral("SELECT ") + colunas
           + QStringLiteral(" FROM SKORV_FIN.ORDEM_PAGAMENTO_ITEM OPI "
                            "INNER JOIN SKORV_FIN.ORDEM_PAGAMENTO OP ON OP.ID_ORDEM_PAGAMENTO = OPI.ID_ORDEM_PAGAMENTO "
                            "LEFT JOIN SKORV_VEN.INVOICE II ON II.ID_INVOICE = OPI.ID_INVOICE "
                            "WHERE OPI.ID_ORDEM_VENDA IN (SELECT INV.ID_ORDEM_VENDA FROM SKORV_VEN.INVOICE INV "
                            "INNER JOIN SKORV_FIN.MOVIMENTO_CONTRATO_CAMBIO M ON M.ID_INVOICE = INV.ID_INVOICE "
                            "WHERE M.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO) "
                            "AND NOT EXISTS (SELECT 1 FROM SKORV_FIN.ORDEM_PAGAMENTO_CONTRATO X "
                            "WHERE X.ID_ORDEM_PAGAMENTO_ITEM = OPI.ID_ORDEM_PAGAMENTO_ITEM "
                            "AND X.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO "
                            "AND X.ID_ORDEM_PAGAMENTO_ITEM <> NVL(:ID_ITEM_ATUAL, 0)) ")
           + condicao;
}

// Supplies the binds that sqlItens itself uses; a caller that adds a bind in condicao must append
// its value.
QList<std::pair<QString, QVariant>> TF_ContratoCambioDetalheOrdemPagamento::parametros() const
{
    return {{QStringLiteral("ID_CONTRATO_CAMBIO"),
             Detalhe->Contrato().fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).asFloat()},
            {QStringLiteral("ID_ITEM_ATUAL"), campo("ID_ORDEM_PAGAMENTO_ITEM").asFloat()}};
}

void TF_ContratoCambioDetalheOrdemPagamento::btnOrdemPagamentoClick(QObject*)
{
    if (!btnOrdemPagamento->isEnabled())
        return;
    const QVariant item = PesquisaComParametros(
        sqlItens(QStringLiteral("OPI.ID_ORDEM_PAGAMENTO_ITEM \"Chave\", OP.NUMERO_ORDEM_PAGAMENTO \"Ordem Pagamento\", "
                                "OP.DATA \"Data\", OPI.ID_ORDEM_VENDA \"Ordem Venda\", II.NUMERO_INVOICE \"Invoice\""),
                 QStringLiteral("ORDER BY OP.DATA, OP.NUMERO_ORDEM_PAGAMENTO, OPI.ID_ORDEM_VENDA, II.NUMERO_INVOICE")),
        parametros(), 1, 2, 3, pgWordSearch);
    if (item.isNull())
        return;
    // The search returns an item key, which names one item exactly even when its order has
    // several.
    localiza(QStringLiteral("AND OPI.ID_ORDEM_PAGAMENTO_ITEM = :ESCOLHIDO"), {QStringLiteral("ESCOLHIDO"), item});
}

void TF_ContratoCambioDetalheOrdemPagamento::edtOrdemPagamentoExit(QObject*)
{
    const QString numero = campo("NUMERO_ORDEM_PAGAMENTO").asString().trimmed();
    if (numero.isEmpty()) {
        campo("ID_ORDEM_PAGAMENTO_ITEM").clear();
        campo("DESCRICAO_ORDEM_PAGAMENTO").clear();
        numeroOrdemPagamentoOld.clear();
        return;
    }
    // One order number can cover several items. Looking it up again would swap an item picked in
    // the search for the one with the lowest key, so an unchanged number keeps, say, item 57
    // although item 50 has the same number.
    if (numero == numeroOrdemPagamentoOld)
        return;
    localiza(QStringLiteral("AND OP.NUMERO_ORDEM_PAGAMENTO = :ESCOLHIDO ORDER BY OPI.ID_ORDEM_PAGAMENTO_ITEM"),
             {QStringLiteral("ESCOLHIDO"), numero});
}

void TF_ContratoCambioDetalheOrdemPagamento::localiza(const QString& condicao, const std::pair<QString, QVariant>& valor)
{
    std::unique_ptr<db::Query> q;
    AbreConsulta(q,
                 sqlItens(QStringLiteral("OPI.ID_ORDEM_PAGAMENTO_ITEM, OP.NUMERO_ORDEM_PAGAMENTO, "
                                         "CONCAT('Ordem Venda (', OPI.ID_ORDEM_VENDA, ')', CASE WHEN II.ID_INVOICE IS "
                                         "NOT NULL THEN CONCAT(' Invoice (', II.NUMERO_INVOICE, ')') END) DESCRICAO"),
                          condicao),
                 parametros() << valor);
    MainTable->edit();
    if (q->isEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO! Ordem Pagamento não Localizado. Por favor verifique"), MsgDlgType::Warning,
                   mbOK);
        campo("NUMERO_ORDEM_PAGAMENTO").clear();
        campo("ID_ORDEM_PAGAMENTO_ITEM").clear();
        campo("DESCRICAO_ORDEM_PAGAMENTO").clear();
        numeroOrdemPagamentoOld.clear();
        // Abort leaves the method here, so the assignments below never read from an empty result.
        Abort();
    }
    // Fields are read by position: 0 key, 1 number, 2 description, in the column order given to
    // sqlItens above. Only the first row counts. Sales order 15 with invoice A7 is described as
    // 'Ordem Venda (15) Invoice (A7)'.
    campo("ID_ORDEM_PAGAMENTO_ITEM").setValue(q->field(0).value());
    campo("NUMERO_ORDEM_PAGAMENTO").setValue(q->field(1).value());
    campo("DESCRICAO_ORDEM_PAGAMENTO").setValue(q->field(2).value());
    numeroOrdemPagamentoOld = q->field(1).asString();
}
