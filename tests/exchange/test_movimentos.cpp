/*
 * Drives the editor of a contract's invoice links through the contract editor and checks the
 * messages it gives and the rows it leaves in the database. A test opens the list, then a helper
 * selects the links page, picks a link if asked, clicks one of the three link buttons and hands
 * the movement editor to a callback. That callback changes dataset fields, calls exit handlers
 * directly and saves. Answers to modal questions are queued in the shared script before the click
 * that raises them, and messages are read back by position, so tests that run several steps clear
 * the script between them.
 */
#include "tests/exchange/contratosfixture.h"

#include "exchange/InvoicesContrato.h"
#include "exchange/U_MovimentoContratoCambioDetalhe.h"
#include "tests/support/modais.h"

using namespace skorv;
using namespace skorv::ui;
using skorv::test::ContratosTest;
using skorv::test::execOrDie;
using skorv::test::quandoModal;

namespace {

class Movimentos : public ContratosTest {
protected:
    /// Runs an action of the invoice links of a contract (0 new, 1 change,
    /// 2 delete) with `noEditor` acting in the movement editor when it shows.
    void acao(int contrato, int qual, const std::function<void(TF_MovimentoContratoCambioDetalhe&)>& noEditor,
              int link = 0)
    {
        // The callbacks are nested: this one runs inside the contract editor, and the one given to
        // quandoModal runs inside the movement editor opened from it.
        edita(contrato, [&](TF_ContratoCambioDetalhe& e) {
            e.PageControl1->setActivePage(e.tsInvoicesVinculadas);
            // Link 0 means no positioning, which suits a new link. The ASSERT returns from this
            // lambda alone, so when the link is not found no button is clicked and the caller goes
            // on to its own checks.
            if (link)
                ASSERT_TRUE(e.Invoices->Q_ValoresAplicados->locate(QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO"), link));
            // Registered before the click below, because the click does not return until the modal
            // editor is closed.
            if (noEditor)
                quandoModal(QStringLiteral("F_MovimentoContratoCambioDetalhe"), [&](QWidget* w) {
                    auto* m = qobject_cast<TF_MovimentoContratoCambioDetalhe*>(w);
                    noEditor(*m);
                    // noEditor may have closed the editor already by saving. If it is still
                    // visible it has to be closed here, with the answer to its question queued
                    // first, or the modal loop would not end.
                    if (m->isVisible()) {
                        script->answer(mrNo);
                        m->B_Sair->click();
                    }
                });
            // Indexed by `qual` without a range check, so the order must stay new, change, delete
            // and callers must pass 0 to 2.
            const char* botoes[] = {"btnInvoiceIncluir", "btnInvoiceAlterar", "btnInvoiceExcluir"};
            e.findChild<QAbstractButton*>(QString::fromLatin1(botoes[qual]))->click();
            // Queued after the link action, so it is left for the question the contract editor
            // asks on closing. Answers a test queued earlier come before it.
            script->answer(mrNo);
        });
    }
    // Gives the live field of the editor's own dataset, so setting it is the same as typing into
    // the bound control, except that no exit handler runs. Tests call those handlers themselves.
    static db::Field& f(TF_MovimentoContratoCambioDetalhe& m, const char* nome)
    {
        return m.MainTable->fieldByName(QString::fromLatin1(nome));
    }
};

// The save rules of a new invoice link, in their order; each refusal keeps
// the editor open and writes nothing.
TEST_F(Movimentos, SaveRulesInTheirOrder)
{
    // `contrato` replaces the contract the editor was opened from, a null `nota` leaves the nota
    // fiscal empty, and `grava` tells whether a row must be stored. A message does not imply a
    // refusal: one case expects both a message and a saved row.
    struct Caso {
        const char* caso;
        QVariant contrato;
        int invoice;
        double valor;
        QDate liquidacao;
        const char* nota;
        const char* mensagem;
        bool grava;
    };
    // Each row breaks one rule and gets past the ones before it, so the first message identifies
    // the rule that stopped the save. The contract has 10000 open: 10000.5 is refused, and the
    // last row takes exactly 10000.
    const Caso casos[] = {
        {"no contract", 0, 3, 100, {}, nullptr, "Não Informado um Contrato de Câmbio, por favor verifique!", false},
        {"unknown contract", 999, 3, 100, {}, nullptr, "Este Contrato de Câmbio não pertence à empresa selecionada! ",
         false},
        {"settled before it was applied", 1, 1, 100, {2024, 3, 19}, "5001",
         "Operação não permitida!  A Data Liquidação deverá ser maior ou igual a Data de Movimento. Por favor "
         "verifique!",
         false},
        {"settled without nota fiscal", 1, 1, 100, {2024, 3, 25}, nullptr,
         "Operação não permitida!  Para a Liquidação precisa ser Informado o Número da Nota Fiscal. Por favor "
         "verifique!",
         false},
        {"invoice without balance", 1, 2, 100, {}, nullptr, "A Invoice não possui saldo a ser vinculado.", false},
        {"contract without balance", 3, 3, 100, {}, nullptr, "O Contrato Câmbio não possui saldo a ser vinculado.",
         false},
        {"over the contract's balance", 1, 3, 10000.5, {}, nullptr,
         "O  valor vinculado (10000,5)ultrapassa o Saldo disponível do Contrato (10000).", false},
        {"zero", 1, 3, 0, {}, nullptr, "Informe o Valor Maior que 0.", false},
        {"a nota fiscal of another invoice on a settlement", 1, 1, 100, {2024, 3, 25}, "5002",
         "Nota Fiscal não localizada. Por favor verifique.", false},
        {"a nota fiscal of another invoice, unsettled, is dropped", 1, 1, 100, {}, "5002",
         "Nota Fiscal não localizada. Por favor verifique.", true},
        {"exactly the contract's balance, settled with its nota", 1, 1, 10000, {2024, 3, 25}, "5001", nullptr, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Rows a case creates have ids above 100. They must go before the next case, since they
        // use up balance: the 100 saved by the second to last case would leave 9900 on the
        // contract, and the last case could not apply 10000.
        execOrDie(conn, QStringLiteral("DELETE FROM skorv_fin.movimento_contrato_cambio WHERE id_movimento_contrato_cambio > 100"));
        script->clear();
        abreLista();
        // Kept outside the callback because the editor is gone when the expectations run. If the
        // editor never showed, this stays false and the refusal cases fail.
        bool aberto = false;
        acao(1, 0, [&](TF_MovimentoContratoCambioDetalhe& m) {
            f(m, "ID_INVOICE").setValue(c.invoice);
            f(m, "DATA_MOVIMENTO").setValue(QDate(2024, 3, 20));
            // Runs while the invoice still has a balance. For invoice 2 the update by the other
            // session comes later, so this exit accepts it and the refusal is left to the save.
            m.DBEdit2Exit(m.DBEdit2);
            // Out of the invoice edit, whose exit would propose a value again.
            m.cxDBCalcEdit1->setFocus();
            // Contract and value are set after the invoice exit, so its proposal cannot overwrite
            // them. Otherwise the case with value 0 would be saved with the proposed balance
            // instead of being refused.
            f(m, "ID_CONTRATO_CAMBIO").setValue(c.contrato);
            f(m, "VALOR").setAsFloat(c.valor);
            f(m, "DATA_LIQUIDACAO").setValue(c.liquidacao);
            f(m, "NOTA_SAIDA").setValue(c.nota ? QVariant(QString::fromLatin1(c.nota)) : QVariant());
            // Meanwhile another session applies the rest of invoice 2.
            if (c.invoice == 2)
                execOrDie(other, QStringLiteral("UPDATE skorv_ven.invoice SET valor_total = 38010 WHERE id_invoice = 2"));
            m.B_Grava->click();
            // Read straight after the save, before acao closes the editor. Browse means the row
            // was posted, while another state means the edit is still pending.
            aberto = m.MainTable->state() != db::DataSet::State::Browse;
        });
        EXPECT_EQ(aberto, !c.grava) << "a refusal keeps the editor in edit";
        // value(0) gives an empty string when there was no message, which is what a case without
        // `mensagem` expects.
        EXPECT_EQ(mensagens().value(0), c.mensagem ? QString::fromUtf8(c.mensagem)
                                                   : QString()) << mensagens().join(u'\n').toStdString();
        // concat_ws skips nulls, so an open link without nota reads 1|1|100.00, and a settled one
        // also carries its date and the key of the nota (1), not its number (5001).
        const QString gravada = gravado(QStringLiteral(
            "select concat_ws('|', id_contrato_cambio, id_invoice, valor, to_char(data_liquidacao, 'DD/MM/YYYY'), "
            "sequencial_nota_saida) from skorv_fin.movimento_contrato_cambio where id_movimento_contrato_cambio > 100"));
        // Two cases are stored. The one with nota 5002 must come out without any nota, which shows
        // that the number was dropped and the rest of the link kept.
        if (c.grava)
            EXPECT_EQ(gravada, c.nota && QLatin1String(c.nota) == QLatin1String("5001") ? QStringLiteral("1|1|10000.00|25/03/2024|1")
                                                                                       : QStringLiteral("1|1|100.00"));
        else
            EXPECT_EQ(gravada, QString());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Movimentos, AnInvoiceWithoutBalanceIsRefusedAndAZeroValueTakesTheSmallerBalance)
{
    // The same total the save rules test sets in the middle of an edit, here set before the editor
    // opens. The invoice therefore has no balance at its exit already, and the refusal comes from
    // the exit handler and not from the save.
    execOrDie(conn, QStringLiteral("UPDATE skorv_ven.invoice SET valor_total = 38010 WHERE id_invoice = 2"));
    abreLista();
    acao(1, 0, [&](TF_MovimentoContratoCambioDetalhe& m) {
        EXPECT_EQ(f(m, "NUMERO_CONTRATO").asString(), QStringLiteral("ACC - 00010124"));
        EXPECT_EQ(m.lblValor->text(), QStringLiteral("Valor (US$)"));
        f(m, "ID_INVOICE").setValue(2);
        // guard gives false when the handler refuses by aborting. The invoice must also be
        // cleared, so that the refused key cannot be saved afterwards.
        EXPECT_FALSE(guard([&] { m.DBEdit2Exit(m.DBEdit2); }));
        EXPECT_TRUE(f(m, "ID_INVOICE").isNull());
        // Invoice 3 has 10 000 open and the contract 10 000: the value left at 0 takes them.
        f(m, "ID_INVOICE").setValue(3);
        m.DBEdit2Exit(m.DBEdit2);
        EXPECT_EQ(f(m, "NUMERO_INVOICE").asString(), QStringLiteral("INV-3"));
        EXPECT_DOUBLE_EQ(f(m, "VALOR").asFloat(), 10000);
        // A value typed before stays.
        f(m, "VALOR").setAsFloat(700);
        m.DBEdit2Exit(m.DBEdit2);
        EXPECT_DOUBLE_EQ(f(m, "VALOR").asFloat(), 700);
    });
    EXPECT_EQ(mensagens().value(0), QStringLiteral("A Invoice informada não possui saldo. Por favor verifique."));
}

// A settled link cannot be deleted; undoing its settlement writes at once and
// opens its dates, value and rate again, and then it can go.
TEST_F(Movimentos, ASettledLinkIsKeptUntilItsSettlementIsUndone)
{
    abreLista();
    // No editor callback, because a delete opens no editor. The refusal has to be the first
    // message, which means that no confirmation was asked before it.
    acao(1, 2, nullptr, 1);
    EXPECT_EQ(mensagens().value(0),
              QStringLiteral("Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado."));
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from skorv_fin.movimento_contrato_cambio where id_movimento_contrato_cambio = 1")),
              QStringLiteral("1"));

    script->clear();
    acao(1, 1, [&](TF_MovimentoContratoCambioDetalhe& m) {
        EXPECT_TRUE(m.B_DesfazLiquidacao->isEnabled());
        EXPECT_FALSE(m.cxDBDateEdit2->isEnabled());
        EXPECT_TRUE(isReadOnly(m.cxDBCalcEdit1));
        // The answer must be waiting before the click, since the button asks its question modally.
        script->answer(mrYes);
        m.B_DesfazLiquidacao->click();
        EXPECT_FALSE(m.B_DesfazLiquidacao->isEnabled());
        EXPECT_TRUE(m.cxDBDateEdit2->isEnabled());
        EXPECT_FALSE(isReadOnly(m.cxDBCalcEdit1));
        // The settlement date the editor remembers has to go together with the field, otherwise it
        // would still describe a settled link.
        EXPECT_FALSE(m.oldDataLiquidacao.isValid());
        // Queried while the editor is still open and before any save. coalesce turns the nulls
        // into visible marks, so 'aberto -' proves that both the date and the rate are null in the
        // table.
        EXPECT_EQ(gravado(QStringLiteral("select coalesce(to_char(data_liquidacao, 'DD/MM/YYYY'), 'aberto') || ' ' || "
                                         "coalesce(cast(taxa_conversao as text), '-') "
                                         "from skorv_fin.movimento_contrato_cambio where id_movimento_contrato_cambio = 1")),
                  QStringLiteral("aberto -"))
            << "written at once";
    }, 1);
    EXPECT_EQ(mensagens().value(0), QStringLiteral("Deseja Desfazer a Liquidação do Movimento de Contrato de Câmbio?"));

    script->clear();
    // Queued before acao adds its own No, so the delete confirmation takes the Yes.
    script->answer(mrYes);
    acao(1, 2, nullptr, 1);
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from skorv_fin.movimento_contrato_cambio where id_movimento_contrato_cambio = 1")),
              QStringLiteral("0"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Movimentos, TheSettlementDateBringsTheRate)
{
    // With the parameter at 0, 16 March brings 5.1, and at 1 the same date brings 5.0. On 1
    // February no rate is found, and the field must be null, not zero.
    const struct {
        int usaTaxaContrato;
        QDate data;
        QVariant taxa;
    } casos[] = {{0, {2024, 3, 16}, 5.1}, {1, {2024, 3, 16}, 5.0}, {0, {2024, 2, 1}, QVariant()}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.data.toString().toStdString());
        // Changed before the list and the editor open, so both work with the new setting.
        execOrDie(conn, QStringLiteral("UPDATE skorv_ven.parametro_exportacao SET utiliza_liq_invoice_contrato = %1")
                            .arg(c.usaTaxaContrato));
        abreLista();
        acao(1, 1, [&](TF_MovimentoContratoCambioDetalhe& m) {
            EXPECT_FALSE(m.B_DesfazLiquidacao->isEnabled()) << "an open link";
            f(m, "DATA_LIQUIDACAO").setValue(c.data);
            m.cxDBDateEdit2Exit(m.cxDBDateEdit2);
            EXPECT_EQ(f(m, "TAXA_CONVERSAO").value().toDouble(), c.taxa.toDouble());
            EXPECT_EQ(f(m, "TAXA_CONVERSAO").isNull(), c.taxa.isNull());
        }, 2);
    }
}

TEST_F(Movimentos, AnIntegratedCompanyMayForbidEditing)
{
    // Both settings are needed for the lock tested here: the integration is on and editing of
    // contracts is not permitted. Link 2 is an open one, so the lock does not come from a
    // settlement.
    execOrDie(conn, QStringLiteral("UPDATE skorv_ven.parametro_exportacao SET utiliza_integracao_osgt = 1, "
                                   "osgt_permite_editar_contrato = 0"));
    abreLista();
    acao(1, 1, [&](TF_MovimentoContratoCambioDetalhe& m) {
        for (QWidget* w : std::initializer_list<QWidget*>{m.DBEdit1, m.DBEdit2, m.cxDBCalcEdit1, m.cxDBDateEdit1,
                                                          m.cxDBDateEdit2, m.SpeedButton1, m.SpeedButton2,
                                                          m.DBCheckBox1, m.B_Novo, m.B_Grava, m.cxDBCalcEdit2})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_FALSE(m.Grava1->isEnabled());
    }, 2);
}

TEST_F(Movimentos, NotaFiscalOfTheInvoiceOrOfAReInvoicedOrder)
{
    // Builds the chain by which a second nota reaches the invoice: order 1 has an occurrence
    // record, that record names order 20 as the re-invoiced one, and nota 5003 belongs to order
    // 20.
    execOrDie(conn, QStringLiteral(
                        "INSERT INTO skorv_ven.pedido (sequencial_pedido) VALUES (20);"
                        "INSERT INTO skorv_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido) VALUES (1, 1);"
                        "INSERT INTO skorv_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev, sequencial_pedido) VALUES (1, 20);"
                        "INSERT INTO skorv_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, sequencial_pedido, "
                        "situacao, valor_total) VALUES (3, 5003, '2', 20, 'I', 1234.5)"));
    abreLista();
    acao(1, 1, [&](TF_MovimentoContratoCambioDetalhe& m) {
        QStringList notas;
        // Registered before the button is clicked. It receives the query of the lookup, notes the
        // numbers offered, and the row it locates becomes the choice.
        skorv::test::respondePesquisa([&](db::Query& q) {
            notas = skorv::test::coluna(q, QStringLiteral("Número"));
            return q.locate(QStringLiteral("Número"), 5003);
        });
        m.btnNotaFiscal->click();
        // 5002 must be missing from the list, since it belongs to another invoice. 5003 is there
        // only through the re-invoiced order.
        EXPECT_EQ(notas, (QStringList{QStringLiteral("5001"), QStringLiteral("5003")}));
        EXPECT_EQ(f(m, "NOTA_SAIDA").asString(), QStringLiteral("5003"));
        EXPECT_EQ(f(m, "DESC_NOTA_SAIDA").asString(), QStringLiteral("NF: 5003 Serie: 2 Valor: 1.234,5"));
        f(m, "NOTA_SAIDA").setAsString(QStringLiteral("5002"));
        // Called without guard, because this handler does not abort: it warns, clears the number
        // and lets the user go on. The save rules test relies on the same behaviour for an
        // unsettled link.
        m.edtNotaFiscalExit(m.edtNotaFiscal);
        EXPECT_TRUE(f(m, "NOTA_SAIDA").isNull());
        EXPECT_EQ(mensagens().value(0), QStringLiteral("Nota Fiscal não localizada. Por favor verifique."));
    }, 1);
}

} // namespace
