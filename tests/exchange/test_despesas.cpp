/*
 * Checks the expenses tab of the contract editor: adding, changing and deleting expenses, the
 * limits placed on them, and the totals shown. The tests drive nested modal dialogs, with the
 * expense dialog opened from inside the contract editor, and then compare the messages shown with
 * the rows stored in the database. The table-driven tests prepare contract 8 by SQL for every
 * case, while the other two work on the movements that the data file gives contract 1.
 */
#include "tests/exchange/contratosfixture.h"

#include "exchange/DespesasContrato.h"
#include "exchange/U_ContratoCambioDetalheMovimento.h"
#include "platform/ui/gridview.h"

using namespace skorv;
using namespace skorv::ui;
using skorv::test::ContratosTest;
using skorv::test::execOrDie;
using skorv::test::whenModal;

namespace {

class Despesas : public ContratosTest {
protected:
    /// Adds an expense to contract 8 through the expense dialog.
    void adiciona(const char* conta, double valor, const char* empenho = "3.1.02")
    {
        edita(8, [&](TF_ContratoCambioDetalhe& e) {
            e.PageControl1->setActivePage(e.tsDespesasFinanceiras);
            // The expense dialog belongs to the editor and exists before it is shown, so its
            // handler can be registered on it ahead of the click.
            TF_ContratoCambioDetalheMovimento* d = e.F_ContratoCambioDetalheMovimento;
            // Registered before the click at the end, which blocks while the dialog is open. For
            // the same reason the captured references stay valid: the handler runs inside that
            // click.
            whenModal(d, [&, d] {
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Contrato Câmbio - Detalhes Despesa Financeira"));
                db::DataSet& m = *d->MainTable;
                m.fieldByName(QStringLiteral("NUMERO_CONTA")).setAsString(QString::fromLatin1(conta));
                m.fieldByName(QStringLiteral("DATA")).setValue(QDate(2024, 3, 19));
                m.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsString(QString::fromLatin1(empenho));
                m.fieldByName(QStringLiteral("CODIGO_HISTORICO")).setAsInteger(2);
                m.fieldByName(QStringLiteral("VALOR")).setAsFloat(valor);
                d->B_Grava->click();
                // A refused expense leaves the dialog open in edit: give up on it.
                if (m.state() != db::DataSet::State::Browse) {
                    // The answer is queued before the exit button is clicked, because the question
                    // comes up during the click. Without this way out the dialog would stay open
                    // and the test would wait on it.
                    script->answer(mrNo);
                    d->B_Sair->click();
                }
            });
            e.findChild<QAbstractButton*>(QStringLiteral("btnDespesaIncluir"))->click();
        });
    }
    QString gravadas()
    {
        // string_agg over no rows gives NULL, which coalesce turns into an empty string. Callers
        // compare it with QString(), and Qt treats null and empty strings as equal.
        return gravado(QStringLiteral("select coalesce(string_agg(sequencial_conta_corrente || ':' || valor, ',' "
                                      "order by id_contrato_cambio_movimento), '') "
                                      "from skorv_fin.contrato_cambio_movimento where id_contrato_cambio = 8"));
    }
};

// An expense in another currency is divided by the rate and cut (not
// rounded) to the cent; the expenses may reach the contract value, never
// pass it. 0.57 stays 0.57, so an exact amount is not cut a cent below.
TEST_F(Despesas, ExpensesStayWithinTheContractValueAfterTruncation)
{
    // Account 1001 is in another currency and is divided by the rate; 1002 is in the contract
    // currency and is taken as it is. So 100.03 / 3 = 33.3433 is cut to 33.34 and exceeds 33.33,
    // while a rate of 0 stops only 1001. In binary floating point 0.57 × 100 comes out just under
    // 57; a plain cut would make it 0.56, which would fit the contract and be accepted.
    const struct {
        const char* caso;
        double valorContrato;
        double cambio;
        const char* conta;
        double valor;
        bool aceita;
        const char* mensagem;
    } casos[] = {
        {"100.00 at rate 3 counts as 33.33", 33.33, 3, "1001", 100.00, true, nullptr},
        {"100.03 at rate 3 is 33.34", 33.33, 3, "1001", 100.03, false,
         "O valor total da(s) despesa(s) financeiras(s) ( US$  33,34 ) está maior que o valor do contrato ( US$  "
         "33,33 ). "},
        {"same currency up to the value", 1000, 5, "1002", 1000.00, true, nullptr},
        {"same currency a cent over", 1000, 5, "1002", 1000.01, false,
         "O valor total da(s) despesa(s) financeiras(s) ( US$  1000,01 ) está maior que o valor do contrato ( US$  "
         "1000,00 ). "},
        {"an exact amount is not cut below", 0.56, 1, "1001", 0.57, false,
         "O valor total da(s) despesa(s) financeiras(s) ( US$  0,57 ) está maior que o valor do contrato ( US$  "
         "0,56 ). "},
        {"rate 0 in another currency", 1000, 0, "1001", 10, false,
         "Operação não permitida! O Contrato de Câmbio não possui Cotação informada."},
        {"rate 0 in the contract currency", 1000, 0, "1002", 10, true, nullptr},
        {"inactive account", 1000, 5, "1003", 10, false, "Conta corrente inexistente ou não está ativa !"},
        {"account of another company", 1000, 5, "2001", 10, true, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Earlier expenses are removed because the limit applies to their sum: one left by the
        // previous case would count against this one.
        execOrDie(conn, QStringLiteral("DELETE FROM skorv_fin.contrato_cambio_movimento WHERE id_contrato_cambio = 8; "
                                       "UPDATE skorv_fin.contrato_cambio SET valor_total = %1, valor_cambio = %2 "
                                       "WHERE id_contrato_cambio = 8")
                            .arg(c.valorContrato)
                            .arg(c.cambio));
        script->clear();
        // The list is opened only after the SQL has run, so the editor works on the values of this
        // case.
        abreLista();
        adiciona(c.conta, c.valor);
        if (c.aceita) {
            EXPECT_NE(gravadas(), QString()) << mensagens().join(u'\n').toStdString();
        } else {
            EXPECT_EQ(gravadas(), QString());
            // Only the first message is compared. value(0) gives an empty string when no message
            // was shown, so that case fails the comparison instead of reading past the end.
            EXPECT_EQ(mensagens().value(0), QString::fromUtf8(c.mensagem));
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Despesas, TheCommitmentMustBeActiveAndFinancial)
{
    // The setting `plano_contas_unificado` changes only the wording: the same two codes are
    // refused under both values, as "Empenho" with 0 and as "Conta contábil" with 1. A null
    // message means that the expense is expected to be stored, as with the unknown code.
    const struct {
        int unificado;
        const char* empenho;
        const char* mensagem;
    } casos[] = {
        {0, "EMP-INATIVO", "Empenho desativado!!"},
        {0, "EMP-NAOFIN", "Empenho não ativado para o Financeiro!!"},
        {1, "EMP-INATIVO", "Conta contábil desativada!!"},
        {1, "EMP-NAOFIN", "Conta contábil não ativada para o Financeiro!!"},
        {0, "NAO-EXISTE", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empenho);
        execOrDie(conn, QStringLiteral("DELETE FROM skorv_fin.contrato_cambio_movimento WHERE id_contrato_cambio = 8; "
                                       "UPDATE skorv.config_skorv SET plano_contas_unificado = %1")
                            .arg(c.unificado));
        script->clear();
        abreLista();
        // Account 1002 is in the contract currency, so the exchange rate plays no part in the
        // outcome.
        adiciona("1002", 10, c.empenho);
        // Compares two conditions, so it fails both when a refused expense was stored and when an
        // accepted one was not.
        EXPECT_EQ(gravadas().isEmpty(), c.mensagem != nullptr);
        if (c.mensagem)
            EXPECT_EQ(mensagens().value(0), QString::fromUtf8(c.mensagem));
    }
}

// The tab's totals convert the movements into the contract currency; its
// captions carry the currency's symbol.
TEST_F(Despesas, TotalsAndCaptionsOfTheTab)
{
    abreLista();
    edita(1, [&](TF_ContratoCambioDetalhe& e) {
        e.PageControl1->setActivePage(e.tsDespesasFinanceiras);
        db::Query& t = *e.Despesas->Q_ValidaValorMovimento;
        EXPECT_DOUBLE_EQ(t.fieldByName(QStringLiteral("VALOR_MOEDA_CONTRATO")).asFloat(), 99000);
        // The expenses are 1000 in reais and 300 in dollars. At a rate of 5 they come to 1000 / 5
        // + 300 = 500.
        EXPECT_DOUBLE_EQ(t.fieldByName(QStringLiteral("VALOR_DESPESA_CONTRATO")).asFloat(), 500);
        EXPECT_DOUBLE_EQ(t.fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat(), 1000);
        EXPECT_EQ(e.findChild<Label*>(QStringLiteral("lblValorContratoDespesa"))->text(),
                  QStringLiteral("Valor Contrato (US$)"));
        EXPECT_EQ(e.findChild<Label*>(QStringLiteral("lblValorAberto"))->text(), QStringLiteral("Valor Aberto (US$)"));
        // The contract has three movements; the third, of 99000, is not an expense and counts in
        // the first total instead.
        EXPECT_EQ(e.Despesas->Q_MovimentoContrato->recordCount(), 2) << "expenses only";
        CxGridTableView* v = e.Despesas->cxGridDespesasDBTableView1;
        // The footer adds the amounts as stored, without conversion: 1000 + 300 = 1300. The footer
        // item is found by the view's object name followed by the column name.
        EXPECT_EQ(v->footerText(v->objectName() + QStringLiteral("VALOR")), QStringLiteral("(R$) 1.300,00"));
        script->answer(mrNo);
    });
}

TEST_F(Despesas, ChangeAndDeleteAnExpense)
{
    abreLista();
    edita(1, [&](TF_ContratoCambioDetalhe& e) {
        e.PageControl1->setActivePage(e.tsDespesasFinanceiras);
        db::Query& d = *e.Despesas->Q_MovimentoContrato;
        // The change and delete buttons act on the current row, so the row is located before each
        // click.
        ASSERT_TRUE(d.locate(QStringLiteral("ID_CONTRATO_CAMBIO_MOVIMENTO"), 2));
        TF_ContratoCambioDetalheMovimento* dialogo = e.F_ContratoCambioDetalheMovimento;
        whenModal(dialogo, [&, dialogo] {
            EXPECT_TRUE(isReadOnly(dialogo->DBEdit1)) << "a changed expense keeps its account";
            EXPECT_FALSE(dialogo->cxDBDateEdit1->isEnabled());
            // The caption follows the currency of the expense's account: expense 2 is in dollars,
            // so its value enters the total undivided.
            EXPECT_EQ(dialogo->lblValor->text(), QStringLiteral("Valor (US$)"));
            dialogo->MainTable->fieldByName(QStringLiteral("VALOR")).setAsFloat(450);
            dialogo->B_Grava->click();
        });
        e.findChild<QAbstractButton*>(QStringLiteral("btnDespesaAlterar"))->click();
        // Read while the editor is still open, so the total must have been refreshed when the
        // dialog closed: 450 + 1000 / 5 = 650.
        EXPECT_DOUBLE_EQ(e.Despesas->Q_ValidaValorMovimento->fieldByName(QStringLiteral("VALOR_DESPESA_CONTRATO")).asFloat(),
                         650);
        ASSERT_TRUE(d.locate(QStringLiteral("ID_CONTRATO_CAMBIO_MOVIMENTO"), 1));
        // Yes confirms the deletion and has to be queued before the click; the No below is for the
        // question on leaving the editor.
        script->answer(mrYes);
        e.findChild<QAbstractButton*>(QStringLiteral("btnDespesaExcluir"))->click();
        script->answer(mrNo);
    });
    // Expense 1 is gone, 2 has its new value and 3 is untouched. The editor was left with No, so
    // the change and the deletion do not depend on saving the contract.
    EXPECT_EQ(gravado(QStringLiteral("select string_agg(id_contrato_cambio_movimento || ':' || valor, ',' order by id_contrato_cambio_movimento) "
                                     "from skorv_fin.contrato_cambio_movimento where id_contrato_cambio = 1")),
              QStringLiteral("2:450.00,3:99000.00"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
