/*
 * Checks the rules the contract editor applies while it is filled in: choice of financial product,
 * bank account, currency rate, locked controls, accounting account and cost object. Most steps set
 * fields of the contract's dataset and then call the exit or click handler of a control directly,
 * since setting a field does not run it. A handler that refuses either aborts, which guard reports
 * as false, or clears the field and gives a message. Contract 0 stands for a new one, and unless a
 * test saves, it leaves the editor with a No.
 */
#include "tests/exchange/contratosfixture.h"

#include "platform/ui/datacontrols.h"

using namespace skorv;
using namespace skorv::ui;
using skorv::test::ContratosTest;
using skorv::test::coluna;
using skorv::test::execOrDie;
using skorv::test::respondePesquisa;

namespace {

class Regras : public ContratosTest {
protected:
    // Gives the live field of the contract being edited, so a value set here is what the handlers
    // read next.
    db::Field& f(TF_ContratoCambioDetalhe& e, const char* nome)
    {
        return e.Contrato().fieldByName(QString::fromLatin1(nome));
    }
};

// The product offered to a contract: the newest valid on the contract date
// (a product starting that day included) for its operation, bank and
// account; a product already chosen is never replaced.
TEST_F(Regras, ProductChosenForBankAccountOperationAndDate)
{
    abreLista(QDate(2024, 3, 1), QDate(2024, 3, 31), 1);
    // For bank 1, account 11 and operation C, the date decides: 15 January gives product 1, 15
    // February gives 5 and 1 March gives 2, which starts that day. Product 5 is expected here
    // although the lookup test calls it inactive.
    const struct {
        const char* caso;
        const char* operacao;
        int banco;
        int conta;
        const char* numeroConta;
        QDate data;
        QVariant esperado;
    } casos[] = {
        {"newest before the date", "C", 1, 11, "1002", {2024, 2, 15}, 5},
        {"starting on the date itself", "C", 1, 11, "1002", {2024, 3, 1}, 2},
        {"older only", "C", 1, 11, "1002", {2024, 1, 15}, 1},
        {"spot", "P", 1, 11, "1002", {2024, 3, 1}, 3},
        {"ACE", "E", 1, 11, "1002", {2024, 3, 1}, 4},
        {"other bank and account", "C", 237, 12, "2001", {2024, 3, 1}, 6},
        {"none before the first", "C", 1, 11, "1002", {2023, 12, 31}, QVariant()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        edita(0, [&](TF_ContratoCambioDetalhe& e) {
            // Date, operation and bank go in before the account exit, because the choice depends
            // on all of them and a product once set is not replaced.
            f(e, "DATA_CONTRATO").setValue(c.data);
            f(e, "OPERACAO").setAsString(QString::fromLatin1(c.operacao));
            f(e, "CODIGO_BANCO").setValue(c.banco);
            e.edtBancoExit(e.edtBanco);
            f(e, "CONTA_CORRENTE").setAsString(QString::fromLatin1(c.numeroConta));
            e.edtContaCorrenteExit(e.edtContaCorrente);
            // The user types the account number and the handler finds its key: 1002 under bank 1
            // becomes 11.
            EXPECT_EQ(f(e, "SEQUENCIAL_CONTA_CORRENTE").asInteger(), c.conta);
            // toInt gives 0 for a null product, so the null check on the next line is needed to
            // tell none from a key of 0.
            EXPECT_EQ(f(e, "ID_PRODUTO_FINANCEIRO").value().toInt(), c.esperado.toInt());
            EXPECT_EQ(f(e, "ID_PRODUTO_FINANCEIRO").isNull(), c.esperado.isNull());
            // Changing the bank and account later keeps the product.
            f(e, "CODIGO_BANCO").setValue(237);
            f(e, "CONTA_CORRENTE").setAsString(QStringLiteral("2001"));
            e.edtContaCorrenteExit(e.edtContaCorrente);
            // Called without changing the operation, just to run the product choice once more with
            // the new bank and account.
            e.rgOperacaoClick(e.rgOperacao);
            // The rule concerns a product already chosen, so the case that found none is left out.
            if (!c.esperado.isNull())
                EXPECT_EQ(f(e, "ID_PRODUTO_FINANCEIRO").value().toInt(), c.esperado.toInt());
            script->answer(mrNo);
        });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Regras, ProductLookupListsOnlyActiveProductsStartingBeforeTheDate)
{
    abreLista(QDate(2024, 3, 1), QDate(2024, 3, 31), 1);
    edita(0, [&](TF_ContratoCambioDetalhe& e) {
        f(e, "OPERACAO").setAsString(QStringLiteral("C"));
        f(e, "DATA_CONTRATO").setValue(QDate(2024, 3, 1));
        f(e, "CODIGO_BANCO").setValue(1);
        f(e, "CONTA_CORRENTE").setAsString(QStringLiteral("1002"));
        e.edtContaCorrenteExit(e.edtContaCorrente);
        QStringList listados;
        // Set up before the click, because the lookup is modal. It keeps the codes offered and
        // chooses product 1, replacing the product that the account exit may have set.
        respondePesquisa([&](db::Query& q) {
            listados = coluna(q, QStringLiteral("Código"));
            return q.locate(QStringLiteral("Código"), 1);
        });
        e.btnProdutoFinanceiro->click();
        // The lookup demands a start strictly before the contract date, while a typed key also
        // accepts a start on that date, as product 2 shows further down. The two limits differ and
        // must not be merged.
        EXPECT_EQ(listados, QStringList{QStringLiteral("1")}) << "2 starts on the contract date, 5 is inactive";
        EXPECT_EQ(f(e, "ID_PRODUTO_FINANCEIRO").asInteger(), 1);
        EXPECT_EQ(f(e, "PRODUTO_FINANCEIRO").asString(), QStringLiteral("ACC BB"));
        // A key typed by hand accepts the product starting on the date.
        f(e, "ID_PRODUTO_FINANCEIRO").setValue(2);
        e.edtProdutoFinanceiroExit(e.edtProdutoFinanceiro);
        EXPECT_EQ(f(e, "PRODUTO_FINANCEIRO").asString(), QStringLiteral("ACC BB Março"));
        // Product 6 belongs to bank 237 and account 12, as the product choice test shows. The
        // handler does not abort here: it clears the key and gives the message.
        f(e, "ID_PRODUTO_FINANCEIRO").setValue(6);
        e.edtProdutoFinanceiroExit(e.edtProdutoFinanceiro);
        EXPECT_TRUE(f(e, "ID_PRODUTO_FINANCEIRO").isNull());
        EXPECT_EQ(mensagens().value(0),
                  QStringLiteral("Produto Financeiro não encontrado para esse Banco, Conta Corrente e Data Validade. "
                                 "Por favor Verifique!"));
        // Without the account the lookup is not offered.
        script->clear();
        // Only the key is cleared, and the typed account number stays in its field. The button
        // must therefore test the key. No lookup answer is set up, as none may open.
        f(e, "SEQUENCIAL_CONTA_CORRENTE").clear();
        e.btnProdutoFinanceiro->click();
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("A Conta Corrente não foi informada. Por favor Verifique!")});
        script->answer(mrNo);
    });
}

TEST_F(Regras, AccountExitNeedsTheBankAndAnActiveAccountOfTheBankAndCompany)
{
    abreLista(QDate(2024, 3, 1), QDate(2024, 3, 31), 1);
    // `sequencial` 0 stands for no account found. The bank is tested before the account, 1002 is
    // refused under bank 237 and 2001 under bank 1, and 001002 finds account 11, so leading zeros
    // do not matter.
    const struct {
        QVariant banco;
        const char* conta;
        const char* mensagem;
        int sequencial;
    } casos[] = {
        {QVariant(), "1002", "É Necessário Informar o Banco!", 0},
        {237, "1002", "Conta Corrente inexistente ou não está ativa!", 0},
        {1, "1003", "Conta Corrente inexistente ou não está ativa!", 0},
        {1, "2001", "Conta Corrente inexistente ou não está ativa!", 0},
        {1, "001002", nullptr, 11},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conta);
        script->clear();
        edita(0, [&](TF_ContratoCambioDetalhe& e) {
            f(e, "CODIGO_BANCO").setValue(c.banco);
            f(e, "CONTA_CORRENTE").setAsString(QString::fromLatin1(c.conta));
            // The result is kept because a refusal must also abort the exit, not just show a
            // message.
            const bool aceito = guard([&] { e.edtContaCorrenteExit(e.edtContaCorrente); });
            EXPECT_EQ(aceito, c.mensagem == nullptr);
            EXPECT_EQ(f(e, "SEQUENCIAL_CONTA_CORRENTE").asInteger(), c.sequencial);
            if (c.sequencial)
                EXPECT_EQ(f(e, "DESC_CONTA_CORRENTE").asString(), QStringLiteral("BB Dólar"));
            script->answer(mrNo);
        });
        // When the exit accepts the account it says nothing, so the first message is the question
        // asked on closing the editor, which takes the No queued above.
        EXPECT_EQ(mensagens().value(0), c.mensagem ? QString::fromUtf8(c.mensagem)
                                                   : QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    }
}

TEST_F(Regras, TheCurrencyFillsTheRateOnlyWhenItIsEmpty)
{
    abreLista(QDate(2024, 3, 1), QDate(2024, 3, 31), 1);
    // A null rate must be filled with 5.2, while a rate of 4.9 typed before the currency must
    // survive the exit.
    for (const QVariant& taxa : {QVariant(), QVariant(4.9)}) {
        edita(0, [&](TF_ContratoCambioDetalhe& e) {
            f(e, "VALOR_CAMBIO").setValue(taxa);
            f(e, "MOEDA").setValue(2);
            e.edtMoedaExit(e.edtMoeda);
            EXPECT_EQ(f(e, "INDICE").asString(), QStringLiteral("Dólar Americano"));
            EXPECT_EQ(f(e, "CIFRA").asString(), QStringLiteral("US$"));
            EXPECT_DOUBLE_EQ(f(e, "VALOR_CAMBIO").asFloat(), taxa.isNull() ? 5.2 : 4.9) << "the latest rate";
            script->answer(mrNo);
        });
    }
}

TEST_F(Regras, ANewContractIsOpenAndAnExistingOneLocked)
{
    abreLista(QDate(2024, 3, 1), QDate(2024, 3, 31), 1);
    // Listed by object name and resolved with findChild, which gives null for an unknown name, so
    // a control renamed in the form has to be renamed here too.
    const char* travados[] = {"rgOperacao",      "edtBanco",  "btnBanco",       "edtProdutoFinanceiro",
                              "btnProdutoFinanceiro", "edtMoeda", "btnMoeda", "edtCotacao",
                              "edtContaCorrente", "btnContaCorrente", "edtDataLiberacao"};
    for (int contrato : {0, 1}) {
        SCOPED_TRACE(contrato);
        edita(contrato, [&](TF_ContratoCambioDetalhe& e) {
            for (const char* nome : travados) {
                SCOPED_TRACE(nome);
                auto* w = e.findChild<QWidget*>(QString::fromLatin1(nome));
                EXPECT_EQ(w->isEnabled(), contrato == 0);
                // The colour is checked for line edits alone. Buttons and the radio group in the
                // list show their lock through the enabled state.
                if (qobject_cast<QLineEdit*>(w))
                    EXPECT_EQ(controlColor(w), contrato == 0 ? colorWindow() : colorMenu());
            }
            // The value in reais is locked for new and existing contracts alike, while the
            // contract value stays open in both, so neither belongs in the list above.
            EXPECT_FALSE(e.edtValorReais->isEnabled());
            EXPECT_EQ(controlColor(e.edtValorReais), colorMenu());
            EXPECT_TRUE(e.edtValorContrato->isEnabled());
            script->answer(mrNo);
        });
    }
}

// With a unified chart the account decides the cost object: its only one is
// set and locked, an account without cost centre clears and locks it, and an
// account with several refuses any other on save.
TEST_F(Regras, UnifiedChartCostObjectRules)
{
    // Switched on before the list and the editor open, so that they work with the unified chart
    // from the start.
    execOrDie(conn, QStringLiteral("UPDATE skorv.config_skorv SET plano_contas_unificado = 1"));
    abreLista();
    // `objeto` is typed before the account, `objetoDepois` is what must be left after it, `botao`
    // tells whether the object can still be chosen, and `recusa` is the message of the save.
    // 3.1.02 forces O3, 3.1.03 empties the object, and 2.1.05 accepts O2 but neither O3 nor O4.
    const struct {
        const char* conta;
        const char* objeto;
        const char* objetoDepois;
        bool botao;
        const char* recusa;
    } casos[] = {
        {"3.1.02", "O1", "O3", false, nullptr},
        {"3.1.03", "O1", "", false, nullptr},
        {"2.1.05", "O2", "O2", true, nullptr},
        {"2.1.05", "O3", "O3", true,
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
        {"2.1.05", "O4", "O4", true,
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.conta) + " " + c.objeto);
        script->clear();
        // Read anew for each case because accepted cases change the same contract. After the third
        // case O2 is stored, and both refusals that follow must leave it there.
        const QString antes = gravado(QStringLiteral("select coalesce(codigo_objeto_custo, '') "
                                                     "from skorv_fin.contrato_cambio where id_contrato_cambio = 1"));
        edita(1, [&](TF_ContratoCambioDetalhe& e) {
            EXPECT_EQ(e.lblContaContabil->text(), QStringLiteral("Conta Contábil"));
            f(e, "CODIGO_OBJETO_CUSTO").setAsString(QString::fromLatin1(c.objeto));
            f(e, "CONTA").setAsString(QString::fromLatin1(c.conta));
            e.edtContaContabilExit(e.edtContaContabil);
            if (!c.recusa)
                EXPECT_EQ(f(e, "CODIGO_OBJETO_CUSTO").asString(), QString::fromLatin1(c.objetoDepois));
            EXPECT_EQ(e.btnObjetoCusto->isEnabled(), c.botao);
            // The edit is made read-only rather than disabled, so its lock is checked differently
            // from the button's.
            EXPECT_EQ(isReadOnly(e.edtObjetoCusto), !c.botao);
            // Puts the typed object back, past the lock on the edit, so the save has to apply the
            // rule by itself. For 3.1.02 it must store O3 although O1 is in the field again.
            f(e, "CODIGO_OBJETO_CUSTO").setAsString(QString::fromLatin1(c.objeto));
            e.B_Grava->click();
            if (c.recusa) {
                EXPECT_EQ(mensagens().value(0), QString::fromUtf8(c.recusa));
                // The refusal also brings the page with the cost object to the front. The editor
                // stays open in this case, so the question on closing needs its No.
                EXPECT_EQ(e.PageControl1->activePage(), e.tsLiberacaoCredito);
                script->answer(mrNo);
            }
        });
        EXPECT_EQ(gravado(QStringLiteral("select coalesce(codigo_objeto_custo, '') from skorv_fin.contrato_cambio "
                                         "where id_contrato_cambio = 1")),
                  c.recusa ? antes : QString::fromLatin1(c.objetoDepois));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Regras, AccountingAccountOfTheCompanyOrOfTheCompanyWhoseBranchItIs)
{
    abreLista(QDate(2024, 3, 1), QDate(2024, 3, 31), 3);
    // A null `codigo` expects the account to be refused. 2.1.05 resolves to CT1, while 2.1.09 and
    // 9.9.99 leave the code empty and share one message.
    const struct {
        const char* conta;
        const char* codigo;
    } casos[] = {{"2.1.05", "CT1"}, {"2.1.09", nullptr}, {"9.9.99", nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conta);
        script->clear();
        edita(0, [&](TF_ContratoCambioDetalhe& e) {
            f(e, "CONTA").setAsString(QString::fromLatin1(c.conta));
            // The result of guard is ignored: it only keeps an abort from ending the callback, so
            // that the code can be checked for accepted and refused accounts alike.
            guard([&] { e.edtContaContabilExit(e.edtContaContabil); });
            EXPECT_EQ(f(e, "CODIGO_CONTA_CONTABIL").asString(), c.codigo ? QString::fromLatin1(c.codigo) : QString());
            script->answer(mrNo);
        });
        if (!c.codigo)
            EXPECT_EQ(mensagens().value(0), QStringLiteral("Conta Contábil inexistente ou não está ativa!"));
    }
}

} // namespace
