/*
 * Drives the identification and return logic of a credit directly on database queries, with no
 * screen in between. The Identificacao fixture opens the register's list and hands it to the
 * identification frame, which works on whatever row the test has located there. Devolucoes builds
 * on it with the query of returns, which shares the same list row and the same frame, so a
 * return's amount is checked against the credit's totals. Tests insert rows by SQL, call the
 * frame, then compare the stored rows, the open row and the messages shown. Rows changed by SQL
 * need a new read before the open list shows them.
 */
#include "credits/DadosCredito.h"
#include "credits/DadosDevolucao.h"
#include "credits/DadosIdentificacao.h"
#include "frame/U_SKORV.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/db/transactionscope.h"
#include "tests/credits/creditofixture.h"

#include <QObject>

using namespace skorv;
using skorv::test::execOrDie;

namespace {

// The register's list opened on every credit of the fixture, positioned on
// one credit, with the frame of its identification.
class Identificacao : public skorv::test::CreditoTest {
protected:
    // Builds in dependency order: the base fixture, then the register, then the frame, which
    // receives the address of the register's own list.
    void SetUp() override
    {
        CreditoTest::SetUp();
        registro = std::make_unique<DadosCredito>(&dono);
        // The date comes from the server and not from the local clock, so the thirty-day window
        // below ends on the day the database works with.
        const QDate hoje = DataServidor().date();
        registro->AlternaBlocos({true, true, true});
        registro->Parametros(0, hoje.addDays(-30), hoje, 1);
        lista().open();
        // The company goes in as a function and not as a value, so a test can change `empresa`
        // after the frame exists and the next call sees the new one.
        frame = std::make_unique<DadosIdentificacao>(&dono, &lista(), [this] { return empresa; });
        // Keeps the pending amount reported by each calculation; the parameter hides the member of
        // the same name, hence the explicit this->.
        frame->AoCalcularTotais = [this](double pendente) { this->pendente = pendente; };
    }
    // Reverse order of SetUp: the frame holds a pointer into the register's list, so it has to go
    // before the register.
    void TearDown() override
    {
        frame.reset();
        registro.reset();
        CreditoTest::TearDown();
    }
    db::Query& lista() { return *registro->Q_Identificao_Credito; }
    db::Field& campo(const char* nome) { return lista().fieldByName(QLatin1String(nome)); }
    // Moves the shared list to one credit by its key. The frame takes no credit number in its
    // calculations, so this position decides which credit they are about.
    void credito(int id) { ASSERT_TRUE(lista().locate(QStringLiteral("ID_CREDITO_INDEFINIDO"), id)); }
    // Stores a received title on a bank movement and, unless `ligado` is false, links it to the
    // credit of that movement. An unlinked title is how a test shows that sharing the movement is
    // not enough to be counted.
    void recebimento(int id, int movimento, double liquido, bool ligado = true)
    {
        execOrDie(conn, QStringLiteral("INSERT INTO skorv_fin.recebimento_titulo (id_recebimento_titulo, "
                                       "sequencial_movimento_bancario, valor_liquido) VALUES (%1, %2, %3)")
                            .arg(id).arg(movimento).arg(liquido, 0, 'f', 2));
        // The credit's key is looked up from the movement number by the SELECT, and the title's
        // number doubles as the link's key. A movement without a credit would insert no link and
        // raise no error.
        if (ligado)
            execOrDie(conn, QStringLiteral("INSERT INTO skorv_fin.credito_identificado (id_credito_identificado, "
                                           "id_credito_indefinido, id_recebimento_titulo) SELECT %1, "
                                           "id_credito_indefinido, %1 FROM skorv_fin.credito_indefinido WHERE "
                                           "sequencial_movimento_bancario = %2").arg(id).arg(movimento));
    }

    QObject dono;
    QVariant empresa = 1;
    // Starts at a value the tests never expect, so a callback that did not run cannot pass for a
    // pending amount of zero.
    double pendente = -1;
    std::unique_ptr<DadosCredito> registro;
    std::unique_ptr<DadosIdentificacao> frame;
};

TEST_F(Identificacao, LimitCountsOnlyAboveTheFifteenthSignificantDigit)
{
    // Pairs of total and credit value around the limit. 0.1 + 0.2 is stored as
    // 0.30000000000000004, above 0.3 only in the 17th digit, so it counts as equal.
    // 1234567.89012345 has exactly 15 digits: adding 1e-9 changes the 16th and is ignored, while
    // ending in 46 changes the 15th and exceeds.
    const struct {
        const char* nome;
        double total;
        double valor;
        bool excede;
    } casos[] = {
        {"equal", 300, 300, false},
        {"one cent above", 300.01, 300, true},
        {"below", 299.99, 300, false},
        {"sum of doubles above by its last bit", 0.1 + 0.2, 0.3, false},
        {"16th significant digit", 1234567.89012345 + 1e-9, 1234567.89012345, false},
        {"15th significant digit", 1234567.89012346, 1234567.89012345, true},
        {"zero credit, anything", 0.01, 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The comparison is static and works on the two numbers alone, so these cases need no
        // located credit.
        EXPECT_EQ(DadosIdentificacao::ExcedeLimite(c.total, c.valor), c.excede);
    }
}

// Credit 1 is worth 100 and already has a return of 40 from the fixture, which is why 40 appears
// in the sums without being inserted here.
TEST_F(Identificacao, TotalsOfTitlesChequesAndReturns)
{
    recebimento(1, 1001, 25.10);
    // Not linked, so it must stay out. If it were counted, its 999 alone would push the total far
    // over the credit's 100.
    recebimento(2, 1001, 999, false);
    // A cheque is counted through the movement it shares with the credit; no link row is inserted
    // for it.
    execOrDie(conn, QStringLiteral("INSERT INTO skorv_fin.movimento_cheque_pre (sequencial_movimento_bancario, "
                                   "sequencial_cheque_pre, valor_liquido) VALUES (1001, 7, 10.20)"));
    credito(1);
    // 25.10 of the title, 10.20 of the cheque and 40 of the return give 75.30, which leaves 24.70
    // pending.
    EXPECT_DOUBLE_EQ(frame->CalculaTotais(0), 25.10 + 10.20 + 40);
    EXPECT_DOUBLE_EQ(pendente, 100 - 75.30);
    // The argument is an amount not stored yet, added on top of the stored ones: 75.30 + 24.70
    // reaches the 100 exactly.
    EXPECT_DOUBLE_EQ(frame->CalculaTotais(24.70), 100);
    // Reaching the value exactly is allowed and shows nothing. One cent more, 24.71, makes 100.01
    // and brings the message.
    EXPECT_FALSE(frame->ExcedeValorCredito(24.70));
    EXPECT_TRUE(script->requests().isEmpty());
    EXPECT_TRUE(frame->ExcedeValorCredito(24.71));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("ATENÇÃO: O Total líquido dos (Títulos, Cheques e Devoluções Créditos) "
                                                      "ultrapassam o valor do crédito!")});
    // ExcedeValorCredito answers true or false, while this call aborts the operation. Here 75.30 +
    // 30 makes 105.30.
    EXPECT_THROW(frame->VerificaLimite(30), EAbort);
    EXPECT_DOUBLE_EQ(frame->ValorTotal, 75.30) << "the totals are read again without the refused amount";
}

TEST_F(Identificacao, IdentificationDateFollowsTheTotals)
{
    // A null date is read as '-', so a cleared date has a visible value to compare. Hours and
    // minutes are included to show that the date is stored at midnight.
    const QString data = QStringLiteral("SELECT coalesce(to_char(data_identificacao, 'DD/MM/YYYY HH24:MI'), '-') FROM "
                                        "skorv_fin.credito_indefinido WHERE id_credito_indefinido = %1");
    const QString hoje = DataServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    credito(1);
    // The date is written to the open row as well as to the table, so the row is put in edit state
    // first.
    lista().edit();
    recebimento(1, 1001, 60);
    // The totals have to be calculated before the date is updated, because the update decides by
    // the totals found last.
    frame->CalculaTotais(0);
    frame->AtualizaDataIdentificacao();
    EXPECT_EQ(gravado(data.arg(1)), QStringLiteral("%1 00:00").arg(hoje)) << "60 + the return's 40 make the 100";
    // The table was checked above; this checks the row in memory, which must show the same date
    // without being read again.
    EXPECT_EQ(campo("DATA_IDENTIFICACAO").asDateTime(), QDateTime(DataServidor().date(), QTime(0, 0)));

    // Only the links go, the title itself stays. The total falls back to the return's 40, below
    // the 100, and the date must be cleared in both places.
    execOrDie(conn, QStringLiteral("DELETE FROM skorv_fin.credito_identificado"));
    frame->CalculaTotais(0);
    frame->AtualizaDataIdentificacao();
    EXPECT_EQ(gravado(data.arg(1)), QStringLiteral("-"));
    EXPECT_TRUE(campo("DATA_IDENTIFICACAO").isNull());
    lista().cancel();

    // The whole credit returned: the date stays (or comes) whatever the totals.
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.credito_indefinido SET sequencial_movimento_devolucao = 1007 "
                                   "WHERE id_credito_indefinido = 2"));
    // The list still holds the row as it was before the UPDATE, so it is read again to bring in
    // the movement of the whole return.
    lista().close();
    lista().open();
    credito(2);
    frame->CalculaTotais(0);
    frame->AtualizaDataIdentificacao();
    EXPECT_EQ(gravado(data.arg(2)), QStringLiteral("%1 00:00").arg(hoje));
    // Starts from an empty date this time, to show that the date is also written when missing and
    // not merely left alone.
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.credito_indefinido SET data_identificacao = NULL "
                                   "WHERE id_credito_indefinido = 2"));
    lista().close();
    lista().open();
    credito(2);
    // No totals are calculated for this reading of the row: the movement of the whole return is
    // enough to set the date.
    frame->AtualizaDataIdentificacao();
    EXPECT_EQ(gravado(data.arg(2)), QStringLiteral("%1 00:00").arg(hoje));
}

// ValidaContasItem reads the typed accounts from CONTA_CA1 to CONTA_CD2, checks them against the
// company's chart and puts their internal codes in the four CONTA_ACRESCIMO and CONTA_DESCONTO
// fields.
TEST_F(Identificacao, LedgerAccountsOfAnItemRow)
{
    db::Query item;
    // One row built from constants, with no table behind it, so it can be edited freely. The
    // result fields start as 'X' to reveal any field the validation leaves untouched.
    item.setSqlText(QStringLiteral("SELECT CAST(NULL AS varchar(20)) CONTA_CA1, CAST(NULL AS varchar(20)) CONTA_CA2, "
                                   "CAST(NULL AS varchar(20)) CONTA_CD1, CAST(NULL AS varchar(20)) CONTA_CD2, "
                                   "CAST('X' AS varchar(20)) CONTA_ACRESCIMO1, CAST('X' AS varchar(20)) CONTA_ACRESCIMO2, "
                                   "CAST('X' AS varchar(20)) CONTA_DESCONTO1, CAST('X' AS varchar(20)) CONTA_DESCONTO2"));
    item.open();
    // The expected codes are the four results joined by bars. Typing 3.1.01 as addition 1 and
    // 4.1.01 as discount 2 gives "C3101|||C4101": the two accounts not typed must end up empty,
    // not 'X'. An account typed as "0" counts as not typed. A missing account and one of another
    // company get the same message as an inactive one.
    const struct {
        const char* nome;
        int empresa;
        const char* ca1;
        const char* cd2;
        const char* mensagem;
        const char* codigos;
    } casos[] = {
        {"leaf accounts of the company", 1, "3.1.01", "4.1.01", nullptr, "C3101|||C4101"},
        {"the company of which it is a branch", 3, "3.1.01", "0", nullptr, "C3101|||"},
        {"account with sub-accounts", 1, "3.1", "", "A conta acréscimo 1 não é do último nível !", nullptr},
        {"inactive account", 1, "3.1.09", "", "A conta acréscimo 1 não está ativa !", nullptr},
        {"missing account", 1, "3.1.01", "8.8.8", "A conta desconto 2 não está ativa !", nullptr},
        {"another company's account", 1, "5.1.01", "", "A conta acréscimo 1 não está ativa !", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script->clear();
        // Read by the frame through the function given in SetUp, so no new frame is needed for
        // each company.
        empresa = c.empresa;
        item.edit();
        item.fieldByName(QStringLiteral("CONTA_CA1")).setAsString(QLatin1String(c.ca1));
        item.fieldByName(QStringLiteral("CONTA_CD2")).setAsString(QLatin1String(c.cd2));
        if (c.mensagem) {
            // The message names the field at fault. In the missing account case addition 1 is
            // valid, so the check has to go on to discount 2 before it stops.
            EXPECT_THROW(frame->ValidaContasItem(item), EAbort);
            EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
        } else {
            frame->ValidaContasItem(item);
            EXPECT_EQ(QStringList({item.fieldByName(QStringLiteral("CONTA_ACRESCIMO1")).asString(),
                                   item.fieldByName(QStringLiteral("CONTA_ACRESCIMO2")).asString(),
                                   item.fieldByName(QStringLiteral("CONTA_DESCONTO1")).asString(),
                                   item.fieldByName(QStringLiteral("CONTA_DESCONTO2")).asString()})
                          .join(u'|'),
                      QLatin1String(c.codigos));
        }
        // Drops the edit, which brings back the nulls and the 'X' values, so no case starts from
        // the results of the one before.
        item.cancel();
    }
}

TEST_F(Identificacao, MovementOfAJustSavedCreditAndCompanySwitches)
{
    credito(5);
    lista().edit();
    // Imitates a credit whose open row does not know its movement yet; the number must then be
    // fetched from the stored credit.
    campo("SEQUENCIAL_MOVIMENTO_BANCARIO").clear();
    frame->AtualizaMovimentoCredito();
    EXPECT_EQ(campo("SEQUENCIAL_MOVIMENTO_BANCARIO").asString(), QStringLiteral("1005"));
    lista().cancel();
    // The static lookup goes by the credit's key and needs no open list. An unknown key gives
    // null, which callers can tell from a movement number.
    EXPECT_EQ(DadosIdentificacao::MovimentoDoCredito(3), QVariant(1003.0));
    EXPECT_TRUE(DadosIdentificacao::MovimentoDoCredito(999).isNull());

    // Company 1 has the switch on, company 3 has it off and company 2 has no row. Only company 1
    // has a row in the parameters.
    execOrDie(conn, QStringLiteral("INSERT INTO skorv_ven.parametro_exportacao VALUES (1, 1), (3, 0); "
                                   "INSERT INTO skorv_fin.parametros (id_parametro, codigo_empresa, data_identificacao_ci) VALUES (1, 1, 'E')"));
    EXPECT_TRUE(DadosIdentificacao::ControleFinanceiroExportacao(7, 1));
    EXPECT_FALSE(DadosIdentificacao::ControleFinanceiroExportacao(7, 3));
    EXPECT_FALSE(DadosIdentificacao::ControleFinanceiroExportacao(7, 2)) << "no row counts as off";
    // With 0 as the first argument the answer is false even for company 1, where 7 gave true.
    EXPECT_FALSE(DadosIdentificacao::ControleFinanceiroExportacao(0, 1));
    EXPECT_EQ(DadosIdentificacao::OrigemDataIdentificacao(1), QStringLiteral("E"));
    EXPECT_EQ(DadosIdentificacao::OrigemDataIdentificacao(3), QString());
}

class Devolucoes : public Identificacao {
protected:
    // Credit 1 is located and put in edit state before the returns are opened, since they belong
    // to the list's current row.
    void SetUp() override
    {
        Identificacao::SetUp();
        credito(1);
        lista().edit();
        // The returns receive the list and the frame as plain pointers. `unificado` goes in as a
        // function, like the company, so tests can switch it between calls.
        devolucoes = std::make_unique<DadosDevolucao>(&dono, &lista(), frame.get(), [this] { return empresa; },
                                                      [this] { return unificado; });
        // Counts the notifications of a stored change, so a test can prove both that one came and
        // that none did.
        devolucoes->AoGravar = [this] { ++gravacoes; };
        devolucoes->Abre();
    }
    // The returns point to the frame and the list, so they are released before the base fixture
    // destroys those.
    void TearDown() override
    {
        devolucoes.reset();
        Identificacao::TearDown();
    }
    db::Query& q() { return *devolucoes->Q_DevolucaoCredito; }
    db::Field& dev(const char* nome) { return q().fieldByName(QLatin1String(nome)); }
    /// The return editor's save.
    void grava()
    {
        // Posting and writing share one transaction. A refusal in either is rolled back and thrown
        // again, so the test sees the original exception.
        db::TransactionScope transacao(base.get(), db::TransactionEnd::Open);
        try {
            q().post();
            q().applyUpdates();
            transacao.commit();
        } catch (...) {
            transacao.rollback();
            throw;
        }
        // Reached after the commit only. The dataset forgets its pending changes once they are
        // really stored; after a failure they stay until the caller cancels them.
        q().commitUpdates();
    }
    // Fills a new return but leaves it unposted, so a test can still change a field before
    // grava(). History and commitment are variants because some cases need a null one.
    void nova(const QVariant& historico, const char* especie, const QVariant& empenho, double valor)
    {
        q().append();
        dev("CODIGO_HISTORICO").setValue(historico);
        dev("CODIGO_ESPECIE_MOVIMENTO").setAsString(QLatin1String(especie));
        dev("CODIGO_EMPENHO").setValue(empenho);
        dev("DOCUMENTO").setAsString(QStringLiteral("DEV-2"));
        dev("DATA").setAsDateTime(QDateTime(DataServidor().date(), QTime(0, 0)));
        dev("VALOR").setAsFloat(valor);
        dev("NOMINAL").setAsString(QStringLiteral("MERCADO BOM PREÇO"));
    }

    // Decides how CODIGO_EMPENHO is understood: as a commitment when false, as a ledger account
    // when true. Captions, checks and messages follow it.
    bool unificado = false;
    int gravacoes = 0;
    std::unique_ptr<DadosDevolucao> devolucoes;
};

TEST_F(Devolucoes, NewReturnTakesTheCreditsAccount)
{
    // The fixture's own return of 40, the one that counts in the totals of credit 1.
    EXPECT_EQ(q().recordCount(), 1);
    EXPECT_EQ(dev("VALOR").displayText(), QStringLiteral("40,00"));
    // Appending alone must fill the credit, both keys and the whole account. The keys are
    // generated, so only a lower bound is checked.
    q().append();
    EXPECT_EQ(dev("ID_CREDITO_INDEFINIDO").asString(), QStringLiteral("1"));
    EXPECT_GT(dev("ID_CREDITO_IDENTIFICADO_DEV").asFloat(), 100);
    EXPECT_GT(dev("SEQUENCIAL_MOVIMENTO_BANCARIO").asFloat(), 2000);
    EXPECT_EQ(dev("SEQUENCIAL_CONTA_CORRENTE").asString(), QStringLiteral("101"));
    EXPECT_EQ(dev("NUMERO_CONTA").asString(), QStringLiteral("55001"));
    EXPECT_EQ(dev("NOME_CONTA").asString(), QStringLiteral("BB Movimento"));
    EXPECT_EQ(dev("CODIGO_BANCO").asString(), QStringLiteral("1"));
    EXPECT_EQ(dev("NOME_AGENCIA").asString(), QStringLiteral("Centro"));
    EXPECT_EQ(devolucoes->LegendaEmpenho(), QStringLiteral("Empenho"));
    unificado = true;
    EXPECT_EQ(devolucoes->LegendaEmpenho(), QStringLiteral("Conta Contábil"));

    // Another account of the company may be debited; a wrong number is refused.
    dev("NUMERO_CONTA").setAsString(QStringLiteral("77002"));
    // Turns the typed number into the account's key and its bank names, replacing those taken from
    // the credit.
    devolucoes->VerificaConta();
    EXPECT_EQ(dev("SEQUENCIAL_CONTA_CORRENTE").asString(), QStringLiteral("103"));
    EXPECT_EQ(dev("NOME_BANCO").asString(), QStringLiteral("Banco Bradesco S.A."));
    dev("NUMERO_CONTA").setAsString(QStringLiteral("66004"));
    // The refusal must also drop the key and names of account 103. Otherwise the row would show
    // one number and be stored on another account.
    EXPECT_THROW(devolucoes->VerificaConta(), EAbort);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Número de Conta Corrente Inválido !")});
    EXPECT_TRUE(dev("SEQUENCIAL_CONTA_CORRENTE").isNull());
    EXPECT_TRUE(dev("NOME_CONTA").isNull());
    EXPECT_EQ(dev("NUMERO_CONTA").asString(), QStringLiteral("66004")) << "the typed number stays";
    dev("NUMERO_CONTA").clear();
    // An empty number is not an error at this point; a missing account is refused on saving.
    devolucoes->VerificaConta();
    EXPECT_TRUE(dev("NUMERO_CONTA").isNull());
}

TEST_F(Devolucoes, ChecksInOrderBeforeAnythingIsWritten)
{
    const QString semConta = QStringLiteral(" ATENÇÃO: A conta corrente deve ser informada!");
    const QString credito = QStringLiteral("ATENÇÃO: Não é pemitido lançar uma Devolução de Crédito com Histórico "
                                           "Bancário do tipo \"CRÉDITO\" ");
    const QString extrato = QStringLiteral("ATENÇÃO: O histórico bancário informado está configurado para gerar crédito "
                                           "indefinido \re só poderá ser usado a partir do extrato bancário. \rPor favor, "
                                           "informe um outro histórico.");
    const QString transferencia = QStringLiteral("ATENÇÃO: O histórico bancário informado está configurado para "
                                                 "transferencia \rPor favor, informe um outro histórico.");
    // Each row breaks one rule, or two where the order matters, and names the one message
    // expected. History 23 is both statement and transfer, and the statement message wins. A
    // history that does not exist is answered like a credit one. In the last row the existing 40
    // plus 60.01 makes 100.01, one cent over the credit.
    const struct {
        const char* nome;
        bool semConta;
        QVariant historico;
        const char* especie;
        QVariant empenho;
        bool unificado;
        double valor;
        QString mensagem;
    } casos[] = {
        {"no account", true, 20, "DEB", QStringLiteral("EMP-1"), false, 10, semConta},
        {"credit history, debit species", false, 10, "DEB", QStringLiteral("EMP-1"), false, 10, credito},
        {"missing history", false, 77, "DEB", QStringLiteral("EMP-1"), false, 10, credito},
        {"statement history", false, 22, "DEB", QStringLiteral("EMP-1"), false, 10, extrato},
        {"statement and transfer: statement first", false, 23, "DEB", QStringLiteral("EMP-1"), false, 10, extrato},
        {"transfer history", false, 24, "DEB", QStringLiteral("EMP-1"), false, 10, transferencia},
        {"missing species", false, 20, "ZZZ", QStringLiteral("EMP-1"), false, 10, QStringLiteral("Espécie inválida !")},
        {"credit species", false, 20, "DEP", QStringLiteral("EMP-1"), false, 10,
         QStringLiteral("ATENÇÃO: Não é pemitido lançar crédito indefinido com espécie do tipo \"CRÉDITO\" !")},
        {"no commitment", false, 20, "DEB", QVariant(), false, 10, QStringLiteral("É necessário informar o empenho !")},
        {"no ledger account", false, 20, "DEB", QVariant(), true, 10,
         QStringLiteral("É necessário informar a conta contábil !")},
        {"inactive commitment", false, 20, "DEB", QStringLiteral("3.1.09"), false, 10,
         QStringLiteral("Empenho inválido, não está ativo ou não visível no módulo Financeiro!  ")},
        {"commitment outside finance", false, 20, "DEB", QStringLiteral("9.9"), false, 10,
         QStringLiteral("Empenho inválido, não está ativo ou não visível no módulo Financeiro!  ")},
        {"commitment that is no leaf account", false, 20, "DEB", QStringLiteral("3.1"), true, 10,
         QStringLiteral("Conta Contábil inválida, não pertencente a empresa, não está ativa ou não visível no módulo "
                        "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ")},
        {"commitment that is no account", false, 20, "DEB", QStringLiteral("EMP-1"), true, 10,
         QStringLiteral("Conta Contábil inválida, não pertencente a empresa, não está ativa ou não visível no módulo "
                        "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ")},
        {"above the credit", false, 20, "DEB", QStringLiteral("EMP-1"), false, 60.01,
         QStringLiteral("ATENÇÃO: O Total líquido dos (Títulos, Cheques e Devoluções Créditos) ultrapassam o valor do "
                        "crédito!")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script->clear();
        unificado = c.unificado;
        nova(c.historico, c.especie, c.empenho, c.valor);
        // The append has already copied the credit's account into the new row, so the case without
        // an account has to clear it afterwards.
        if (c.semConta)
            dev("SEQUENCIAL_CONTA_CORRENTE").clear();
        EXPECT_THROW(grava(), EAbort);
        // Exactly one message: the first failed check stops the save, and later checks stay
        // silent.
        EXPECT_EQ(mensagens(), QStringList{c.mensagem});
        // The refused row is still being inserted; it is dropped so that the next case starts with
        // a fresh one.
        q().cancel();
    }
    // The one left is the movement of the fixture's return, so none of the refused saves left a
    // movement behind.
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.movimento_bancario WHERE origem = 'R'")),
              QStringLiteral("1"));
    EXPECT_EQ(gravacoes, 0);
}

TEST_F(Devolucoes, ReturnAndItsMovementAreWrittenAndRemovedTogether)
{
    unificado = true;
    // 60 on top of the existing 40 fills the credit's 100 exactly, the highest amount the limit
    // accepts.
    nova(20, "DEB", QStringLiteral("3.1.01"), 60);
    // The movement's key is given on appending, so it is known before the save and can be used to
    // find the stored row.
    const QString movimento = dev("SEQUENCIAL_MOVIMENTO_BANCARIO").asString();
    grava();
    EXPECT_EQ(gravacoes, 1);
    EXPECT_FALSE(base->inTransaction());
    // The join returns a row only if the return and its movement both exist and point to each
    // other, so one comparison covers both tables.
    EXPECT_EQ(gravado(QStringLiteral(
                  "SELECT m.origem || '|' || m.sequencial_conta_corrente || '|' || m.codigo_historico || '|' || "
                  "m.codigo_especie_movimento || '|' || m.codigo_empenho || '|' || m.valor || '|' || m.nominal || '|' || "
                  "d.id_credito_indefinido || '|' || d.nominal FROM skorv_fin.credito_identificado_devolucao d JOIN "
                  "skorv_fin.movimento_bancario m ON m.sequencial_movimento_bancario = d.sequencial_movimento_bancario "
                  "WHERE m.sequencial_movimento_bancario = %1").arg(movimento)),
              QStringLiteral("R|101|20|DEB|3.1.01|60.00|MERCADO BOM PREÇO|1|MERCADO BOM PREÇO"));
    EXPECT_DOUBLE_EQ(frame->CalculaTotais(0), 100);

    // Reads the returns again, so that the removal works on a row loaded from the database and not
    // on the one just inserted.
    q().close();
    devolucoes->Abre();
    ASSERT_TRUE(q().locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), movimento.toDouble()));
    {
        // The return and its movement are deleted inside one transaction, so one cannot disappear
        // without the other.
        db::TransactionScope transacao(base.get());
        q().deleteRecord();
        q().applyUpdates();
        transacao.commit();
    }
    q().commitUpdates();
    EXPECT_EQ(gravacoes, 2) << "the header follows a removal too";
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.movimento_bancario WHERE sequencial_movimento_bancario = %1")
                          .arg(movimento)),
              QStringLiteral("0"));
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.credito_identificado_devolucao")), QStringLiteral("1"));

    // A return removed meanwhile by someone else fails the removal.
    ASSERT_TRUE(q().locate(QStringLiteral("ID_CREDITO_IDENTIFICADO_DEV"), 90));
    // Deleted through a second connection, behind the open query, which still shows the row.
    execOrDie(other, QStringLiteral("DELETE FROM skorv_fin.credito_identificado_devolucao WHERE id_credito_identificado_dev = 90"));
    q().deleteRecord();
    // Caught by hand because the text matters too: the user must learn that someone else changed
    // the record.
    try {
        q().applyUpdates();
        ADD_FAILURE() << "removed a return that was already gone";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Registro alterado ou excluído por outro usuário."));
    }
    // Takes back the deletion still pending in the dataset. The movement must also have survived,
    // since the removal failed as a whole.
    q().cancelUpdates();
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.movimento_bancario WHERE sequencial_movimento_bancario = 1007")),
              QStringLiteral("1"));
}

TEST_F(Devolucoes, CommitmentOnLeavingItsEdit)
{
    // A code that does not exist passes without a message and leaves the description empty. A
    // refused code still shows its description, so the user can see what was typed.
    const struct {
        const char* nome;
        QVariant codigo;
        bool unificado;
        const char* mensagem;
        const char* descricao;
    } casos[] = {
        {"active financial", QStringLiteral("EMP-1"), false, nullptr, "Empenho comum"},
        {"unknown", QStringLiteral("NAO-EXISTE"), false, nullptr, ""},
        {"inactive", QStringLiteral("3.1.09"), false, "Empenho desativado !!", "Antiga"},
        {"inactive account", QStringLiteral("3.1.09"), true, "Conta contábil desativada !!", "Antiga"},
        {"outside finance", QStringLiteral("9.9"), false, "Empenho não ativado para Financeiro !!", "Compras internas"},
        {"account outside finance", QStringLiteral("9.9"), true, "Conta contábil não ativada para Financeiro !!",
         "Compras internas"},
    };
    // All cases share this one row. After "Empenho comum" the unknown code has to blank the
    // description, which shows that the old text does not linger.
    q().append();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script->clear();
        unificado = c.unificado;
        dev("CODIGO_EMPENHO").setValue(c.codigo);
        if (c.mensagem) {
            EXPECT_THROW(devolucoes->VerificaEmpenho(), EAbort);
            EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
        } else {
            devolucoes->VerificaEmpenho();
            EXPECT_TRUE(script->requests().isEmpty());
        }
        EXPECT_EQ(dev("DESCRICAO_EMPENHO").asString(), QString::fromUtf8(c.descricao));
    }
}

} // namespace
