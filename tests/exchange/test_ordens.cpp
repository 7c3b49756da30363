/*
 * Checks how payment orders are linked to a contract: the limits on the linked amount, the choice
 * of the order item, and the deletion of a link. The tests work inside the contract editor, where
 * buttons open a dialog owned by that editor, and a callback registered beforehand fills in the
 * dialog and saves. Results are read in three places: the messages, the running total kept by the
 * contract editor, and the table itself. The dialog stores a link on its own, so the contract
 * editor can be left with No and the link remains.
 */
#include "tests/exchange/contratosfixture.h"

#include "exchange/OrdensPagamentoContrato.h"
#include "exchange/U_ContratoCambioDetalheOrdemPagamento.h"

using namespace skorv;
using namespace skorv::ui;
using skorv::test::ContratosTest;
using skorv::test::respondePesquisa;
using skorv::test::whenModal;

namespace {

class Ordens : public ContratosTest {
protected:
    /// Changes a payment-order link's amount through the dialog; answers
    /// whether it was stored.
    bool altera(TF_ContratoCambioDetalhe& e, int ligacao, double valor)
    {
        e.PageControl1->setActivePage(e.tsOrdensPagamento);
        EXPECT_TRUE(e.OrdensPagamento->Q_OrdensPagamento->locate(QStringLiteral("ID_ORDEM_PAGAMENTO_CONTRATO"), ligacao));
        // The dialog is a member of the contract editor and exists before it is shown, so the
        // callback can be tied to the object itself instead of to a form name.
        TF_ContratoCambioDetalheOrdemPagamento* d = e.F_ContratoCambioDetalheOrdemPagamento;
        bool gravou = false;
        whenModal(d, [&, d] {
            d->MainTable->fieldByName(QStringLiteral("VALOR_VINCULADO")).setAsFloat(valor);
            d->B_Grava->click();
            // Must be read before the dialog is left below, because leaving it ends the edit.
            // Browse means the link was posted.
            gravou = d->MainTable->state() == db::DataSet::State::Browse;
            // After a refusal the dialog is still open with a pending change. The No has to be
            // queued before the click on exit, which would otherwise meet a question without an
            // answer.
            if (!gravou) {
                script->answer(mrNo);
                d->B_Sair->click();
            }
        });
        // Returns once the dialog has closed, so the callback must be registered before this line
        // and `gravou` is final after it. It stays false if the dialog never showed.
        e.findChild<QAbstractButton*>(QStringLiteral("btnOrdemAlterar"))->click();
        return gravou;
    }
    // Reads the stored amount as text with two decimals, as in 150.00. A link that does not exist
    // gives an empty string, which the delete test uses.
    QString vinculado(int ligacao)
    {
        return gravado(QStringLiteral("select valor_vinculado from skorv_fin.ordem_pagamento_contrato "
                                      "where id_ordem_pagamento_contrato = %1")
                           .arg(ligacao));
    }
};

// On a contract of 1 000 whose links total 950, a link of 100 may grow to
// 150 (the total is exactly the value) and not to 151.
TEST_F(Ordens, TheLinksNeverPassTheContractValue)
{
    abreLista();
    // The refused amount comes first because nothing is reset between the cases: it expects the
    // original 100.00, and the accepted one then stores 150.00. The other links hold 850, so 151
    // would give 1001 and 150 gives exactly 1000.
    const struct {
        double valor;
        bool aceita;
    } casos[] = {{151, false}, {150, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        script->clear();
        edita(8, [&](TF_ContratoCambioDetalhe& e) {
            EXPECT_EQ(altera(e, 3, c.valor), c.aceita);
            script->answer(mrNo);
        });
        EXPECT_EQ(vinculado(3), c.aceita ? QStringLiteral("150.00") : QStringLiteral("100.00"));
        if (!c.aceita)
            EXPECT_EQ(mensagens().value(0),
                      QStringLiteral("Operação não permitida! A Soma Total dos valores vinculados não poderá ser maior "
                                     "que o Valor do Contrato. Por favor verifique"));
    }
    // Now the links equal the value: a new one is refused before the dialog.
    script->clear();
    // No callback is registered for the dialog, since the button has to refuse before showing it.
    // The total is checked first to prove that nothing is left: 850 + 150 = 1000.
    edita(8, [&](TF_ContratoCambioDetalhe& e) {
        e.PageControl1->setActivePage(e.tsOrdensPagamento);
        EXPECT_DOUBLE_EQ(e.vValorTotalOrdensPagamento, 1000);
        e.findChild<QAbstractButton*>(QStringLiteral("btnOrdemIncluir"))->click();
        script->answer(mrNo);
    });
    EXPECT_EQ(mensagens().value(0),
              QStringLiteral("Operação não permitida! Não existe Saldo a Vincular. Por favor verifique!"));
}

// An item of 500 of which another contract takes 400 accepts at most 100
// here, whatever this link held before.
TEST_F(Ordens, AnItemGivesNoMoreThanItsOwnAmount)
{
    abreLista();
    // 500 less the 400 of the other contract leaves 100. The 50 this link already holds must not
    // be counted as taken, or the limit would be 50. The refused amount again runs first, while
    // 50.00 is still stored.
    const struct {
        double valor;
        bool aceita;
    } casos[] = {{101, false}, {100, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        script->clear();
        edita(1, [&](TF_ContratoCambioDetalhe& e) {
            EXPECT_EQ(altera(e, 2, c.valor), c.aceita);
            script->answer(mrNo);
        });
        EXPECT_EQ(vinculado(2), c.aceita ? QStringLiteral("100.00") : QStringLiteral("50.00"));
        if (!c.aceita)
            EXPECT_EQ(mensagens().value(0),
                      QStringLiteral("Operação não permitida! A Ordem de Pagamento não possui saldo suficente. Saldo "
                                     "da Ordem de Pagamento: 100,00.Por favor verifique"));
    }
}

// A new link proposes what is left of the contract; its item must be one of
// the orders whose invoices are applied to the contract.
TEST_F(Ordens, ANewLinkTakesAnItemOfTheContractsOrders)
{
    abreLista();
    edita(1, [&](TF_ContratoCambioDetalhe& e) {
        e.PageControl1->setActivePage(e.tsOrdensPagamento);
        TF_ContratoCambioDetalheOrdemPagamento* d = e.F_ContratoCambioDetalheOrdemPagamento;
        whenModal(d, [&, d] {
            db::DataSet& l = *d->MainTable;
            // The proposal is the contract's value less the one link it already has: 100000 - 50 =
            // 99950.
            EXPECT_DOUBLE_EQ(l.fieldByName(QStringLiteral("VALOR_VINCULADO")).asFloat(), 100000 - 50);
            // Saved without an item, so it is refused and the dialog stays open. The script is not
            // cleared in this callback, so the next refusal is message 1 and not 0.
            d->B_Grava->click();
            EXPECT_EQ(mensagens().value(0),
                      QStringLiteral("ATENÇÃO! É Obrigatório informar a Ordem Pagamento. Por favor verifique"));
            // Item 3 belongs to an order without invoices applied to this
            // contract (the number typed is taken as accepted already).
            l.fieldByName(QStringLiteral("NUMERO_ORDEM_PAGAMENTO")).setAsString(QStringLiteral("OP-2"));
            l.fieldByName(QStringLiteral("ID_ORDEM_PAGAMENTO_ITEM")).setAsInteger(3);
            d->numeroOrdemPagamentoOld = QStringLiteral("OP-2");
            // The save checks the item against the orders of the contract again, even when its key
            // was set without the lookup. The refused key is cleared, so another attempt has to
            // choose an item anew.
            d->B_Grava->click();
            EXPECT_EQ(mensagens().value(1),
                      QStringLiteral("ATENÇÃO! Ordem Pagamento não Localizado. Por favor verifique"));
            EXPECT_TRUE(l.fieldByName(QStringLiteral("ID_ORDEM_PAGAMENTO_ITEM")).isNull());
            // The lookup offers the items not yet linked to this contract.
            QStringList itens;
            // Set up before the click, because the lookup is modal. Locating key 4 is the choice,
            // and the dialog takes item and description from that row.
            respondePesquisa([&](db::Query& q) {
                itens = skorv::test::coluna(q, QStringLiteral("Chave"));
                return q.locate(QStringLiteral("Chave"), 4);
            });
            d->btnOrdemPagamento->click();
            EXPECT_EQ(itens, (QStringList{QStringLiteral("2"), QStringLiteral("4")}))
                << "item 1 is linked already, item 3's order has no invoice applied here";
            EXPECT_EQ(l.fieldByName(QStringLiteral("DESCRICAO_ORDEM_PAGAMENTO")).asString(),
                      QStringLiteral("Ordem Venda (1)"));
            EXPECT_EQ(d->numeroOrdemPagamentoOld, QStringLiteral("OP-2"));
            // Replaces the proposed 99950, which the dialog offers but does not impose.
            l.fieldByName(QStringLiteral("VALOR_VINCULADO")).setAsFloat(300);
            d->B_Grava->click();
        });
        e.findChild<QAbstractButton*>(QStringLiteral("btnOrdemIncluir"))->click();
        // The contract editor must refresh its total as soon as the dialog closes, without being
        // reopened: 50 + 300 = 350.
        EXPECT_DOUBLE_EQ(e.vValorTotalOrdensPagamento, 350);
        script->answer(mrNo);
    });
    // Ordered by link id, so the existing link comes before the new one. The new row is there
    // although the contract editor was left with No.
    EXPECT_EQ(gravado(QStringLiteral("select string_agg(id_ordem_pagamento_item || ':' || valor_vinculado, ',' "
                                     "order by id_ordem_pagamento_contrato) from skorv_fin.ordem_pagamento_contrato "
                                     "where id_contrato_cambio = 1")),
              QStringLiteral("1:50.00,4:300.00"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Ordens, DeleteALink)
{
    abreLista();
    edita(8, [&](TF_ContratoCambioDetalhe& e) {
        e.PageControl1->setActivePage(e.tsOrdensPagamento);
        // The delete button acts on the current row, so the link has to be located first. ASSERT
        // leaves this lambda when it is missing, so that no other link is deleted.
        ASSERT_TRUE(e.OrdensPagamento->Q_OrdensPagamento->locate(QStringLiteral("ID_ORDEM_PAGAMENTO_CONTRATO"), 4));
        script->answer(mrYes);
        e.findChild<QAbstractButton*>(QStringLiteral("btnOrdemExcluir"))->click();
        // Link 4 held 850 of the 950, so link 3 with 100 is what remains in the total.
        EXPECT_DOUBLE_EQ(e.vValorTotalOrdensPagamento, 100);
        script->answer(mrNo);
    });
    EXPECT_EQ(mensagens().value(0), QStringLiteral("Deseja excluir registro?"));
    EXPECT_EQ(vinculado(4), QString());
}

} // namespace

namespace {

// A number typed in the dialog finds the first free item of that order; the
// number the dialog opened with is not looked up again.
TEST_F(Ordens, ATypedNumberFindsTheFirstFreeItemOfTheOrder)
{
    abreLista();
    edita(1, [&](TF_ContratoCambioDetalhe& e) {
        e.PageControl1->setActivePage(e.tsOrdensPagamento);
        TF_ContratoCambioDetalheOrdemPagamento* d = e.F_ContratoCambioDetalheOrdemPagamento;
        whenModal(d, [&, d] {
            db::DataSet& l = *d->MainTable;
            EXPECT_EQ(d->numeroOrdemPagamentoOld, QStringLiteral("OP-1"));
            // The number equals the one remembered on opening, so the handler must do nothing. A
            // new search looks for a free item and could move the link away from its own item 1.
            d->edtOrdemPagamentoExit(d->edtOrdemPagamento);
            EXPECT_EQ(l.fieldByName(QStringLiteral("ID_ORDEM_PAGAMENTO_ITEM")).asInteger(), 1) << "not looked up again";
            l.fieldByName(QStringLiteral("NUMERO_ORDEM_PAGAMENTO")).setAsString(QStringLiteral("OP-2"));
            d->edtOrdemPagamentoExit(d->edtOrdemPagamento);
            EXPECT_EQ(l.fieldByName(QStringLiteral("ID_ORDEM_PAGAMENTO_ITEM")).asInteger(), 4);
            l.fieldByName(QStringLiteral("NUMERO_ORDEM_PAGAMENTO")).setAsString(QStringLiteral("OP-9"));
            // An unknown number aborts the exit. The item and the remembered number are both
            // cleared, so the old item cannot be saved under the new number, and the next number
            // typed will differ from the remembered one and be looked up.
            EXPECT_FALSE(guard([&] { d->edtOrdemPagamentoExit(d->edtOrdemPagamento); }));
            EXPECT_TRUE(l.fieldByName(QStringLiteral("ID_ORDEM_PAGAMENTO_ITEM")).isNull());
            EXPECT_EQ(d->numeroOrdemPagamentoOld, QString());
            script->answer(mrNo);
            d->B_Sair->click();
        });
        // Runs before the callback above, which waits for the click on the next line. The change
        // dialog opens on the row that is current at that moment.
        ASSERT_TRUE(e.OrdensPagamento->Q_OrdensPagamento->locate(QStringLiteral("ID_ORDEM_PAGAMENTO_CONTRATO"), 2));
        e.findChild<QAbstractButton*>(QStringLiteral("btnOrdemAlterar"))->click();
        script->answer(mrNo);
    });
    EXPECT_EQ(mensagens().value(0), QStringLiteral("ATENÇÃO! Ordem Pagamento não Localizado. Por favor verifique"));
    // The item was changed several times in the dialog, but leaving with No must not touch the
    // stored link.
    EXPECT_EQ(vinculado(2), QStringLiteral("50.00"));
}

} // namespace
