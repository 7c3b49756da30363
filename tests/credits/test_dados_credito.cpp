/*
 * Runs the credit list and the save, reversal and deletion rules of DadosCredito against the test
 * database, comparing the rows, messages and stored values with fixed expectations. A test opens
 * the list with abre, finds its credit with locate and reads the current row through campo. Tests
 * that save first install the handlers with ligaGravacao, because grava relies on post to run
 * them. What reached the tables is then read back with gravado, apart from the open list. Changes
 * made by direct SQL show in the list only after it is opened again.
 */
#include "credits/ContaCorrente.h"
#include "credits/DadosCredito.h"
#include "frame/U_SKORV.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/db/transactionscope.h"
#include "tests/credits/creditofixture.h"

#include <QDate>
#include <QObject>

using namespace skorv;
using skorv::test::execOrDie;

namespace {

// Holds one DadosCredito per test, built on the connection that the base fixture prepares. The
// list, its handlers and the flag about the return movement all live in that one object, so steps
// within a test build on each other while tests do not.
class Registro : public skorv::test::CreditoTest {
protected:
    void SetUp() override
    {
        // The base goes first: it puts the fixture rows back, and the server date below needs a
        // working connection.
        CreditoTest::SetUp();
        dados = std::make_unique<DadosCredito>(&dono);
        // The date comes from the server, because the fixture's rows are dated by the database. A
        // client clock on the other side of midnight would make the one-day period in abre miss
        // them.
        hoje = DataServidor().date();
    }
    void TearDown() override
    {
        // Released before the base tears down, so the query is gone while its connection still
        // exists.
        dados.reset();
        CreditoTest::TearDown();
    }
    db::Query& lista() { return *dados->Q_Identificao_Credito; }
    // Reads the current row of the list, so a caller has to position it with locate, append or a
    // loop first.
    db::Field& campo(const char* nome) { return lista().fieldByName(QLatin1String(nome)); }
    // Reopens the list for today only, since hoje is both ends of the period. An account of 0
    // means every account of the company, while 103 keeps only that account's credits.
    void abre(const CaixasSituacao& caixas, double conta = 0, int empresa = 1)
    {
        // Closed before the blocks and parameters change, so that the following open runs the
        // query with the new ones.
        lista().close();
        dados->AlternaBlocos(caixas);
        dados->Parametros(conta, hoje, hoje, empresa);
        lista().open();
    }
    // Walks the whole list and joins its keys, which leaves the cursor past the last row; locate
    // must come before the next campo.
    QString chaves()
    {
        QStringList ids;
        for (lista().first(); !lista().eof(); lista().next())
            ids << campo("ID_CREDITO_INDEFINIDO").asString();
        // Sorting makes the result independent of the query's order. It sorts as text, so "10"
        // would come before "2"; the keys expected here have one digit.
        ids.sort();
        return ids.join(u',');
    }
    /// A save as the record editor does it: post and apply in one transaction.
    void grava()
    {
        db::TransactionScope transacao(base.get(), db::TransactionEnd::Open);
        try {
            // post runs beforePost, which may itself write a bank movement. It therefore has to be
            // inside the transaction, so that a refusal or a later failure takes that movement
            // back too.
            lista().post();
            lista().applyUpdates();
            transacao.commit();
        } catch (...) {
            transacao.rollback();
            // Passed on after the rollback so the test can tell a refusal (EAbort) from a database
            // error. The row stays in insert or edit state, and the caller either cancels it or
            // calls grava again.
            throw;
        }
        // Reached only after a successful commit. Accepting the changes earlier would make the
        // list treat rows as stored that a rollback had removed.
        lista().commitUpdates();
    }
    // Sets both handlers again, which also replaces one a test installed to force a failure. The
    // empty last argument means that nothing extra runs after the checks of AntesDeGravar.
    void ligaGravacao()
    {
        lista().beforePost = [this](db::DataSet& ds) { dados->AntesDeGravar(ds, 1, {}); };
        lista().afterPost = [](db::DataSet& ds) { DadosCredito::DepoisDeGravar(ds, 1); };
    }

    QObject dono;
    std::unique_ptr<DadosCredito> dados;
    QDate hoje;
};

TEST_F(Registro, StatusBoxesChooseTheListedCredits)
{
    // The seven combinations with at least one box checked. Credit 1 is pending, 2 identified, 3
    // and 4 reversed, so pending plus reversed must list 1, 3 and 4.
    const struct {
        bool p, i, e;
        const char* bloco;
        const char* chaves;
    } casos[] = {
        {true, false, false, "PENDENTE", "1"},      {false, true, false, "IDENTIFICADO", "2"},
        {false, false, true, "ESTORNADO", "3,4"},   {true, true, false, "PEND_IDENT", "1,2"},
        {true, false, true, "PEND_ESTOR", "1,3,4"}, {false, true, true, "IDENT_ESTOR", "2,3,4"},
        {true, true, true, "", "1,2,3,4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bloco);
        const CaixasSituacao caixas{c.p, c.i, c.e};
        EXPECT_EQ(DadosCredito::BlocoSituacao(caixas), QLatin1String(c.bloco));
        abre(caixas);
        EXPECT_EQ(chaves(), QLatin1String(c.chaves));
    }
    // One account, and the other company's credits, by the same parameters.
    abre({true, true, true}, 103);
    EXPECT_EQ(chaves(), QStringLiteral("3,4"));
    lista().close();
    // Only the parameters change here, so the three statuses chosen before still apply. The longer
    // period brings in credit 5, which is dated before today and so is missing from the lists
    // above.
    dados->Parametros(0, hoje.addDays(-10), hoje, 1);
    lista().open();
    EXPECT_EQ(chaves(), QStringLiteral("1,2,3,4,5"));
    abre({true, false, false});
    lista().close();
    // Ending the period yesterday drops today's credit 1 and keeps the pending credit 5, which
    // shows that the upper end filters as well.
    dados->Parametros(0, hoje.addDays(-10), hoje.addDays(-1), 1);
    lista().open();
    EXPECT_EQ(chaves(), QStringLiteral("5"));
}

TEST_F(Registro, ListRowCarriesTotalsStatusAndOrigin)
{
    // Two receipts share movement 1001, but only the first is linked to credit 1, so the 1000 must
    // not count. The cheque has no link row and still counts by its movement. The value 100.004
    // tests the rounding to two decimals.
    execOrDie(conn, QStringLiteral(
        "INSERT INTO skorv_fin.recebimento_titulo (id_recebimento_titulo, sequencial_movimento_bancario, valor_liquido) "
        "VALUES (1, 1001, 25.5), (2, 1001, 1000); "
        "INSERT INTO skorv_fin.credito_identificado (id_credito_identificado, id_credito_indefinido, id_recebimento_titulo) "
        "VALUES (1, 1, 1); "
        "INSERT INTO skorv_fin.movimento_cheque_pre (sequencial_movimento_bancario, sequencial_cheque_pre, valor_liquido) "
        "VALUES (1001, 7, 10.25); "
        "UPDATE skorv_fin.credito_indefinido SET valor = 100.004 WHERE id_credito_indefinido = 1"));
    abre({true, true, true});
    ASSERT_TRUE(lista().locate(QStringLiteral("ID_CREDITO_INDEFINIDO"), 1));
    EXPECT_EQ(campo("VALOR").asString(), QStringLiteral("100"));
    EXPECT_EQ(campo("VL_TOTAL_REC_TITULO").asString(), QStringLiteral("25,5")) << "only linked receipts count";
    EXPECT_EQ(campo("VL_TOTAL_CHEQUE").asString(), QStringLiteral("10,25"));
    EXPECT_EQ(campo("VL_TOTAL_DEVOLUCAO").asString(), QStringLiteral("40"));
    // 100 less 25.5 of receipts, 10.25 of cheques and the 40 of returns already in the fixture
    // leaves 24.25.
    EXPECT_EQ(campo("VL_PENDENTE").asString(), QStringLiteral("24,25"));
    EXPECT_EQ(campo("SITUACAO").asString(), QStringLiteral("PENDENTE"));
    EXPECT_EQ(campo("DESCRICAO_ORIGEM").asString(), QStringLiteral("Recebimento"));
    EXPECT_EQ(campo("NOME_BANCO").asString(), QStringLiteral("Banco do Brasil S.A."));
    EXPECT_EQ(campo("DESCRICAO_INDICE").asString(), QStringLiteral("Real"));
    ASSERT_TRUE(lista().locate(QStringLiteral("ID_CREDITO_INDEFINIDO"), 2));
    // The status does not follow from this amount: credit 2 is identified although its whole 200
    // is still pending.
    EXPECT_EQ(campo("VL_PENDENTE").asString(), QStringLiteral("200")) << "no identification: the whole value";
    EXPECT_EQ(campo("SITUACAO").asString(), QStringLiteral("IDENTIFICADO"));
    EXPECT_EQ(campo("DESCRICAO_ORIGEM").asString(), QStringLiteral("Manual"));
    ASSERT_TRUE(lista().locate(QStringLiteral("ID_CREDITO_INDEFINIDO"), 4));
    EXPECT_EQ(campo("SITUACAO").asString(), QStringLiteral("ESTORNADO"));

    // A credit without a valid settlement type is not listed.
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.credito_indefinido SET codigo_tipo_baixa = 99 WHERE id_credito_indefinido = 2"));
    abre({true, true, true});
    EXPECT_EQ(chaves(), QStringLiteral("1,3,4"));
}

TEST_F(Registro, BoxesNeverStandAllUnchecked)
{
    // The states in antes are those after the click has cleared the box. If none is left checked,
    // clearing box 0 turns on the identified box, and clearing box 1 or 2 turns on the pending
    // one. If another box is still checked, nothing changes.
    const struct {
        CaixasSituacao antes;
        int desmarcada;
        CaixasSituacao depois;
    } casos[] = {
        {{false, false, false}, 0, {false, true, false}},
        {{false, false, false}, 1, {true, false, false}},
        {{false, false, false}, 2, {true, false, false}},
        {{false, true, false}, 0, {false, true, false}},
        {{true, false, false}, 2, {true, false, false}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.desmarcada);
        CaixasSituacao caixas = c.antes;
        DadosCredito::CliqueCheck(caixas, c.desmarcada);
        EXPECT_EQ(caixas.pendentes, c.depois.pendentes);
        EXPECT_EQ(caixas.identificados, c.depois.identificados);
        EXPECT_EQ(caixas.estornados, c.depois.estornados);
    }
}

TEST_F(Registro, AccountByNumberOfTheCompany)
{
    // Accounts 101 and 102 share the number 55001, so without a picked key the first is taken. A
    // picked key has to agree with the number: 102 together with 77002 finds nothing instead of
    // falling back to account 103.
    const struct {
        const char* nome;
        const char* numero;
        int empresa;
        QVariant escolhida;
        double esperado;
    } casos[] = {
        {"first of two with the number", "55001", 1, QVariant(), 101},
        {"the one picked in the lookup", "55001", 1, 102, 102},
        {"picked key of another number", "77002", 1, 102, 0},
        {"inactive", "66004", 1, QVariant(), 0},
        {"of another company", "99009", 1, QVariant(), 0},
        {"unknown", "12345", 1, QVariant(), 0},
        {"text is a value, not SQL", "55001' OR '1'='1", 1, QVariant(), 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto conta = ContaCorrente::Le(QLatin1String(c.numero), c.empresa, c.escolhida);
        // 0 stands for no account found, which works because the keys expected here are above 0.
        EXPECT_EQ(conta ? conta->sequencial : 0, c.esperado);
    }
    const auto conta = ContaCorrente::Le(QStringLiteral("77002"), 1);
    ASSERT_TRUE(conta);
    EXPECT_EQ(conta->nome, QStringLiteral("Bradesco Cobrança"));
    EXPECT_EQ(conta->codigoBanco, QStringLiteral("237"));
    EXPECT_EQ(conta->nomeBanco, QStringLiteral("Banco Bradesco S.A."));
    EXPECT_EQ(conta->codigoAgencia, QStringLiteral("3456"));
    EXPECT_EQ(conta->nomeAgencia, QStringLiteral("Paulista"));
    EXPECT_EQ(conta->sequencialAgencia, 2);
    EXPECT_EQ(conta->indice, 1);
    EXPECT_EQ(conta->descricaoIndice, QStringLiteral("Real"));
}

TEST_F(Registro, ManualCreditDefaultsAndItsMovementFromTheDatabase)
{
    abre({true, false, false}, 103);
    const auto conta = ContaCorrente::Le(QStringLiteral("77002"), 1);
    ASSERT_TRUE(conta);
    lista().append();
    // Needs the row that append has just opened, and fills it from the account. The key is
    // assigned here too, before any save, which lets the test find the stored credit by it later.
    DadosCredito::NovoCredito(lista(), *conta, QStringLiteral("77002"));
    EXPECT_EQ(campo("ORIGEM").asString(), QStringLiteral("M"));
    EXPECT_EQ(campo("TIPO").asString(), QStringLiteral("I"));
    EXPECT_EQ(campo("VALOR").asFloat(), 0);
    EXPECT_EQ(campo("DATA").asDateTime(), QDateTime(hoje, QTime(0, 0))) << "today without time";
    // The server clock runs on between the two readings, so a few seconds of difference are
    // allowed.
    EXPECT_LE(std::abs(campo("DATA_DEVOLUCAO").asDateTime().secsTo(DataServidor())), 5) << "now";
    EXPECT_TRUE(campo("CODIGO_CLIENTE").isNull());
    EXPECT_EQ(campo("SEQUENCIAL_CONTA_CORRENTE").asFloat(), 103);
    EXPECT_EQ(campo("NOME_BANCO").asString(), QStringLiteral("Banco Bradesco S.A."));
    EXPECT_GT(campo("ID_CREDITO_INDEFINIDO").asFloat(), 0);
    const QString id = campo("ID_CREDITO_INDEFINIDO").asString();

    campo("CODIGO_HISTORICO").setValue(10);
    campo("CODIGO_ESPECIE_MOVIMENTO").setAsString(QStringLiteral("DEP"));
    campo("DOCUMENTO").setAsString(QStringLiteral("DEP-77"));
    campo("VALOR").setAsFloat(1234.56);
    campo("CODIGO_TIPO_BAIXA").setValue(1);
    ligaGravacao();
    grava();
    EXPECT_EQ(gravado(QStringLiteral(
                  "SELECT ci.tipo_criacao || '|' || ci.valor || '|' || m.sequencial_conta_corrente || '|' || "
                  "to_char(m.data, 'DD/MM/YYYY HH24:MI') || '|' || m.codigo_historico || '|' || m.codigo_especie_movimento "
                  "|| '|' || m.documento || '|' || m.valor || '|' || m.codigo_empresa FROM skorv_fin.credito_indefinido ci "
                  "JOIN skorv_fin.movimento_bancario m ON m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario "
                  "WHERE ci.id_credito_indefinido = %1").arg(id)),
              QStringLiteral("I|1234.5600|103|%1 00:00|10|DEP|DEP-77|1234.56|1").arg(hoje.toString(QStringLiteral("dd/MM/yyyy"))));
}

TEST_F(Registro, SaveRefusalsWithTheirMessages)
{
    const QString debito = QStringLiteral("ATENÇÃO: Não é pemitido lançar crédito indefinido com Histórico Bancário do "
                                          "tipo \"DÉBITO\" ");
    const QString extrato = QStringLiteral("ATENÇÃO: O histórico bancário informado está configurado para gerar crédito "
                                           "indefinido \re só poderá ser usado a partir do extrato bancário. \rPor favor, "
                                           "informe um outro histórico.");
    const QString transferencia = QStringLiteral("ATENÇÃO: O histórico bancário informado está configurado para "
                                                 "transferencia \rPor favor, informe um outro histórico.");
    // The history is checked before the species, and a missing or empty history is refused like a
    // debit one. History 15 is set for both statement and transfer, and the statement message
    // wins. A species that exists without a type is refused, while one that is not registered
    // passes.
    const struct {
        const char* nome;
        QVariant historico;
        const char* especie;
        QString mensagem;
    } casos[] = {
        {"debit history", 20, "DEP", debito},
        {"missing history", 77, "DEP", debito},
        {"no history", QVariant(), "DEP", debito},
        {"statement history", 12, "DEP", extrato},
        {"statement and transfer: statement first", 15, "DEP", extrato},
        {"transfer history", 13, "DEP", transferencia},
        {"automatic transfer history", 14, "DEP", transferencia},
        {"debit species", 10, "DEB",
         QStringLiteral("ATENÇÃO: Não é pemitido lançar crédito indefinido com espécie do tipo \"DÉBITO\" ")},
        {"species without type", 10, "XXX",
         QStringLiteral("ATENÇÃO: Não é pemitido lançar crédito indefinido com espécie do tipo \"DÉBITO\" ")},
        {"unknown species passes", 10, "ZZZ", QString()},
    };
    abre({true, false, false}, 101);
    const auto conta = ContaCorrente::Le(QStringLiteral("55001"), 1);
    ligaGravacao();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Drops the messages of the previous case, so the comparison below sees just this one's.
        script->clear();
        lista().append();
        DadosCredito::NovoCredito(lista(), *conta, QStringLiteral("55001"));
        campo("CODIGO_HISTORICO").setValue(c.historico);
        campo("CODIGO_ESPECIE_MOVIMENTO").setAsString(QLatin1String(c.especie));
        campo("CODIGO_TIPO_BAIXA").setValue(1);
        if (c.mensagem.isEmpty()) {
            grava();
            EXPECT_TRUE(script->requests().isEmpty());
            continue;
        }
        EXPECT_THROW(grava(), EAbort);
        EXPECT_EQ(mensagens(), QStringList{c.mensagem});
        EXPECT_EQ(script->requests()[0].icon, ui::MessageIcon::Error);
        // A refusal leaves the typed row open for correction. The cancel below discards it,
        // otherwise the next append would meet a row still being inserted.
        EXPECT_EQ(lista().state(), db::DataSet::State::Insert);
        lista().cancel();
    }
    // Of the ten cases only the last was stored. The lower bound on the key leaves out the
    // fixture's own manual credits.
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.credito_indefinido WHERE origem = 'M' AND "
                                     "id_credito_indefinido > 100")),
              QStringLiteral("1"));

    // A change of a stored credit skips the history checks, not the type check.
    abre({true, true, true});
    ASSERT_TRUE(lista().locate(QStringLiteral("ID_CREDITO_INDEFINIDO"), 2));
    lista().edit();
    script->clear();
    campo("TIPO").setAsString(QStringLiteral("A"));
    EXPECT_THROW(grava(), EAbort);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Houve alteração no tipo de identificação Crédito, é necessário "
                                                      "informar a data de alteração!")});
    // The refused save left the row in edit, so the date is simply added and saved again. History
    // 20, refused above for a new credit, is accepted for a stored one.
    campo("DATA_ALTERACAO_TIPO").setAsDateTime(DataServidor());
    campo("CODIGO_HISTORICO").setValue(20);
    grava();
    // The type becomes A while the creation type stays I, so the original choice is not lost.
    EXPECT_EQ(gravado(QStringLiteral("SELECT tipo || tipo_criacao FROM skorv_fin.credito_indefinido WHERE id_credito_indefinido = 2")),
              QStringLiteral("AI"));
}

TEST_F(Registro, ReturnMovementOfACreditToReturnIsMadeOnce)
{
    // Gives credit 1 a return history, species, document and date. The date carries a time of day,
    // which the movement checked further down must not have.
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.credito_indefinido SET tipo = 'V', tipo_criacao = 'V', historico_bancario_devolucao = 20, "
                                   "especie_movimento_devolucao = 'DEB', documento_devolucao = 'DEV-V', "
                                   "data_devolucao = localtimestamp(0) WHERE id_credito_indefinido = 1"));
    abre({true, false, false});
    ASSERT_TRUE(lista().locate(QStringLiteral("ID_CREDITO_INDEFINIDO"), 1));
    ligaGravacao();
    const QString movimentos = QStringLiteral("SELECT count(*) FROM skorv_fin.movimento_bancario WHERE origem = 'B'");

    // A save that fails after the movement was made forgets it with the rollback.
    lista().edit();
    lista().beforePost = [this](db::DataSet& ds) {
        // The last argument runs once the movement has been made, still inside the transaction, so
        // throwing there imitates a save that fails halfway.
        dados->AntesDeGravar(ds, 1, [] { throw db::DatabaseError(QStringLiteral("falha depois do movimento")); });
    };
    EXPECT_THROW(grava(), db::DatabaseError);
    // The rollback undoes the database only. The flag and the movement key in the open row remain,
    // and the key would point to a movement that no longer exists, so EsqueceMovimentoDevolucao
    // has to clear it before another attempt.
    EXPECT_TRUE(dados->MovimentoDevolucaoCriado());
    dados->EsqueceMovimentoDevolucao(lista());
    EXPECT_TRUE(campo("SEQUENCIAL_MOVIMENTO_DEVOLUCAO").isNull());
    EXPECT_EQ(gravado(movimentos), QStringLiteral("0"));

    ligaGravacao();
    // Needs no new edit, as the failed save left the row in edit. With the key cleared, this save
    // makes the movement again.
    grava();
    EXPECT_EQ(gravado(movimentos), QStringLiteral("1"));
    // Follows the key stored in the credit, so it checks the link as well as the values. The
    // comparison with CURRENT_DATE holds only if the time of day was cut off.
    EXPECT_EQ(gravado(QStringLiteral(
                  "SELECT m.sequencial_conta_corrente || '|' || m.codigo_historico || '|' || m.codigo_especie_movimento || '|' "
                  "|| m.documento || '|' || m.valor || '|' || m.codigo_empresa || '|' || m.codigo_empenho || '|' || "
                  "m.codigo_objeto_custo || '|' || m.complemento || '|' || (m.data = CURRENT_DATE) FROM "
                  "skorv_fin.credito_indefinido ci JOIN skorv_fin.movimento_bancario m ON m.sequencial_movimento_bancario = "
                  "ci.sequencial_movimento_devolucao WHERE ci.id_credito_indefinido = 1")),
              QStringLiteral("101|20|DEB|DEV-V|100.00|1|3.1.01|CC-9|Crédito Indevido|true"));
    // The credit now carries the key of its movement, so changing the return document must not
    // create another.
    lista().edit();
    campo("DOCUMENTO_DEVOLUCAO").setAsString(QStringLiteral("DEV-V2"));
    grava();
    EXPECT_EQ(gravado(movimentos), QStringLiteral("1")) << "a second save makes none";

    // Without its history the movement cannot be made.
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.credito_indefinido SET tipo = 'V', tipo_criacao = 'V', historico_bancario_devolucao = 77 "
                                   "WHERE id_credito_indefinido = 2"));
    // Reads the list again because the row was changed by SQL, with all boxes checked since credit
    // 2 is identified and a pending list would not hold it.
    abre({true, true, true});
    ASSERT_TRUE(lista().locate(QStringLiteral("ID_CREDITO_INDEFINIDO"), 2));
    lista().edit();
    script->clear();
    EXPECT_THROW(grava(), EAbort);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Não foi possível gerar o movimento bancário da devolução, verifique "
                                                      "se todos os campos estão preenchidos!")});
    // False although an earlier save in this test did make a movement, so the flag does not carry
    // over to a save that made none.
    EXPECT_FALSE(dados->MovimentoDevolucaoCriado());
}

TEST_F(Registro, ReversalOnlyOfACreditStillInTheStateShown)
{
    // The user is coalesced because joining a null with || would make the whole result null.
    const QString estado = QStringLiteral("SELECT coalesce(usuario_estorno, '-') || '|' || (data_estorno IS NOT NULL) "
                                          "FROM skorv_fin.credito_indefinido WHERE id_credito_indefinido = %1");
    // The second argument is true to reverse and false to undo. The result tells whether the
    // credit was still in the state the action needs, so repeating either action returns false and
    // changes nothing.
    EXPECT_TRUE(DadosCredito::Estorna(1, true)) << "pending with only returns";
    EXPECT_EQ(gravado(estado.arg(1)), QStringLiteral("FINANCEIRO|true"));
    EXPECT_FALSE(DadosCredito::Estorna(1, true)) << "already reversed";
    EXPECT_TRUE(DadosCredito::Estorna(1, false));
    // The undo clears the user but leaves a time, so data_estorno alone does not tell that a
    // credit is reversed.
    EXPECT_EQ(gravado(estado.arg(1)), QStringLiteral("-|true")) << "the undo stamps the time as well";
    EXPECT_FALSE(DadosCredito::Estorna(1, false)) << "not reversed any more";
    EXPECT_FALSE(DadosCredito::Estorna(2, true)) << "identified";

    execOrDie(conn, QStringLiteral("INSERT INTO skorv_fin.credito_identificado (id_credito_identificado, id_credito_indefinido, "
                                   "id_recebimento_titulo) VALUES (1, 5, 1)"));
    EXPECT_FALSE(DadosCredito::Estorna(5, true)) << "linked to a title";
    // The title link is deleted first, so that the cheque link alone has to cause the refusal.
    execOrDie(conn, QStringLiteral("DELETE FROM skorv_fin.credito_identificado; INSERT INTO "
                                   "skorv_fin.credito_identificado_cheque (id_credito_identificado_cheque, "
                                   "id_credito_indefinido) VALUES (1, 5)"));
    EXPECT_FALSE(DadosCredito::Estorna(5, true)) << "linked to a cheque";
    // An unknown key gives the same false as a refusal, not an error.
    EXPECT_FALSE(DadosCredito::Estorna(999, true));
}

TEST_F(Registro, ButtonStatesAndColoursOfARow)
{
    // Links credit 5 to a receipt while it stays pending, which separates the two conditions: it
    // keeps the red of a pending credit, but its reversal button is disabled.
    execOrDie(conn, QStringLiteral("INSERT INTO skorv_fin.credito_identificado (id_credito_identificado, id_credito_indefinido, "
                                   "id_recebimento_titulo) VALUES (1, 5, 1)"));
    lista().close();
    dados->AlternaBlocos({true, true, true});
    // The period reaches back ten days because credit 5 is not dated today.
    dados->Parametros(0, hoje.addDays(-10), hoje, 1);
    lista().open();
    // estornar says which action the button performs and habilitado whether it may be pressed, so
    // credit 2 offers a reversal that is disabled. Deletion does not follow from the status:
    // credits 3 and 4 are both reversed, yet only 3 may be deleted.
    const struct {
        int id;
        const char* legenda;
        int largura;
        bool habilitado;
        bool estornar;
        bool excluir;
        QColor cor;
    } casos[] = {
        {1, "Estornar", 72, true, true, false, Qt::red},
        {5, "Estornar", 72, false, true, false, Qt::red},
        {2, "Estornar", 72, false, true, true, Qt::blue},
        {3, "Desfazer Estorno", 120, true, false, true, QColor(105, 105, 105)},
        {4, "Desfazer Estorno", 120, true, false, false, QColor(105, 105, 105)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(lista().locate(QStringLiteral("ID_CREDITO_INDEFINIDO"), c.id));
        const EstadoEstorno e = DadosCredito::EstadoDoEstorno(lista());
        EXPECT_EQ(e.legenda, QLatin1String(c.legenda));
        EXPECT_EQ(e.largura, c.largura);
        EXPECT_EQ(e.habilitado, c.habilitado);
        EXPECT_EQ(e.estornar, c.estornar);
        EXPECT_EQ(DadosCredito::PodeExcluir(lista(), false), c.excluir);
        // The second argument true means the user lacks the right to delete, which overrides
        // whatever the row itself would allow.
        EXPECT_FALSE(DadosCredito::PodeExcluir(lista(), true)) << "never without the right";
        EXPECT_EQ(DadosCredito::CorDaSituacao(campo("SITUACAO").asString()), c.cor);
    }
}

} // namespace
