/*
 * Tests the Database object in its two ways of working: attached to a connection the host owns, or
 * opened on its own from parameter lines. Queries reach a Database by name, in any case, and
 * closing, detaching or attaching again closes their data sets. The transaction tests check that
 * state is read from the connection, so a BEGIN or COMMIT sent outside startTransaction and commit
 * is noticed. A second connection shows what was really committed.
 */
#include "dbfixture.h"

#include "platform/db/dberror.h"

using namespace skorv::db;

namespace {

QString socketDir()
{
    const QByteArray env = qgetenv("SKORV_PG_SOCKET_DIR");
    // The environment variable wins over the directory compiled in.
    return env.isEmpty() ? QStringLiteral(SKORV_PG_SOCKET_DIR_DEFAULT) : QString::fromLocal8Bit(env);
}

QStringList ownConnectionParams()
{
    return {"SERVER NAME=" + socketDir(), "DATABASE NAME=" + skorv::test::testDatabaseName(),
            "USER NAME=FINANCEIRO"};
}

using DatabaseTest = DbTest;

TEST_F(DatabaseTest, FoundByNameInAnyCase)
{
    EXPECT_EQ(Database::find("data_base"), db.get());
    EXPECT_EQ(Database::find("DATA_BASE"), db.get());
    EXPECT_EQ(Database::find("Outro"), nullptr);
    // Destroying the Database also takes its name out of the lookup.
    db.reset();
    EXPECT_EQ(Database::find("Data_Base"), nullptr);
}

TEST_F(DatabaseTest, LettingGoLeavesTheHostConnectionWorking)
{
    auto q = query("SELECT id FROM db_fixture");
    q->open();
    // An attached connection is borrowed: detaching, attaching again or destroying the Database
    // closes the data sets, yet host must still answer afterwards.
    db->detach();
    EXPECT_FALSE(q->active()) << "data sets on a detached connection close";
    EXPECT_FALSE(db->connected());
    db->attach(host);
    q->open();
    db->attach(host);
    EXPECT_FALSE(q->active()) << "attaching again closes the data sets";
    q->open();
    db.reset();
    EXPECT_FALSE(q->active());
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    EXPECT_EQ(scalar("SELECT count(*) FROM db_fixture"), "3");
}

TEST_F(DatabaseTest, ParameterLinesFirstOccurrenceWins)
{
    // Names ignore case and a line splits at its first '=', so PATH keeps a=b. A line with no '='
    // and a name that was not given both read as empty text.
    db->setParams({"USER NAME=A", "user name=B", "LANGUAGE=2", "SEM VALOR", "PATH=a=b"});
    EXPECT_EQ(db->param("User Name"), "A");
    EXPECT_EQ(db->param("language"), "2");
    EXPECT_EQ(db->param("PATH"), "a=b");
    EXPECT_EQ(db->param("SEM VALOR"), "");
    EXPECT_EQ(db->param("DEFAULT COMPANY"), "");
}

TEST_F(DatabaseTest, AfterConnectRunsOnlyOnAnOwnConnection)
{
    int hostRuns = 0;
    db->afterConnect = [&](Database&) { ++hostRuns; };
    db->attach(host);
    db->open();
    EXPECT_EQ(hostRuns, 0);

    Database own("Propria");
    own.setParams(ownConnectionParams());
    int ownRuns = 0;
    // The handler runs when the connection can already be used by name, so it can prepare the
    // session; the 7 set here is read back by the check query below.
    own.afterConnect = [&](Database& d) {
        ++ownRuns;
        Query q;
        q.setDatabaseName(d.databaseName());
        q.setSqlText("SELECT skorv.pkg_skorv_set_empresa(:empresa)");
        q.paramByName("empresa").setAsFloat(7);
        q.open();
    };
    own.open();
    EXPECT_TRUE(own.connected());
    EXPECT_FALSE(own.isAttached());
    EXPECT_EQ(ownRuns, 1);
    Query check;
    check.setDatabaseName("PROPRIA");
    check.setSqlText("SELECT skorv.pkg_skorv_get_empresa() AS empresa, current_user AS usuario");
    check.open();
    EXPECT_EQ(check.fieldByName("EMPRESA").asInteger(), 7);
    EXPECT_EQ(check.fieldByName("usuario").asString(), "FINANCEIRO");
    own.close();
    EXPECT_FALSE(own.connected());
    EXPECT_FALSE(check.active());
}

TEST_F(DatabaseTest, ParameterValuesCannotRewriteTheConnection)
{
    // Were the values spliced into a connection string, this password would
    // point the connection at another database.
    Database own("Propria");
    // The value is passed whole, as a password with quotes in it, so the database stays the one
    // named in the parameters.
    own.setParams(ownConnectionParams() << "PASSWORD=x' dbname='postgres");
    own.open();
    Query q;
    q.setDatabaseName("Propria");
    q.setSqlText("SELECT current_database() AS banco");
    q.open();
    EXPECT_EQ(q.fieldByName("banco").asString(), skorv::test::testDatabaseName());
}

TEST_F(DatabaseTest, FailuresToConnectCarryTheReason)
{
    Database own("Propria");
    own.setParams({"SERVER NAME=" + socketDir(), "DATABASE NAME=nao_existe_xyz", "USER NAME=FINANCEIRO"});
    try {
        own.open();
        FAIL() << "connected to a database that does not exist";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("nao_existe_xyz")) << e.message();
    }
    EXPECT_FALSE(own.connected());

    own.setParams(ownConnectionParams());
    // An exception from afterConnect passes through open, and the connection just made is closed
    // again.
    own.afterConnect = [](Database&) { throw skorv::Exception("sem papel"); };
    EXPECT_THROW(own.open(), skorv::Exception);
    EXPECT_FALSE(own.connected()) << "a half-prepared connection is not kept";
}

TEST_F(DatabaseTest, TransactionsOnTheSharedConnection)
{
    pg_conn* other = skorv::test::connectTestDatabase();
    EXPECT_FALSE(db->inTransaction());
    db->startTransaction();
    EXPECT_TRUE(db->inTransaction());
    // A second start is refused but the first transaction goes on: the delete and commit after it
    // still work.
    EXPECT_THROW(db->startTransaction(), DatabaseError);
    query("DELETE FROM db_fixture WHERE id = 1")->execSql();
    EXPECT_EQ(rows(other), "1:Ana,2:Bruno,3:Carla");
    db->commit();
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(rows(other), "2:Bruno,3:Carla");

    db->startTransaction();
    query("DELETE FROM db_fixture")->execSql();
    db->rollback();
    EXPECT_EQ(rows(other), "2:Bruno,3:Carla");
    PQfinish(other);
}

TEST_F(DatabaseTest, AFailedStatementLeavesTheTransactionUsable)
{
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        // Each round needs a new table, since the commit round leaves rows 10 and 11 behind.
        SetUp();
        db->startTransaction();
        query("INSERT INTO db_fixture (id, nome) VALUES (10, 'Dez')")->execSql();
        try {
            // PostgreSQL alone would refuse further statements after this error until a rollback.
            // Here the failed insert is undone by itself, so row 10 survives and row 11 can
            // follow.
            query("INSERT INTO db_fixture (id, nome) VALUES (1, 'Repetido')")->execSql();
            FAIL() << "duplicate key accepted";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.sqlState(), "23505");
        }
        EXPECT_TRUE(db->inTransaction());
        query("INSERT INTO db_fixture (id, nome) VALUES (11, 'Onze')")->execSql();
        if (commit) {
            db->commit();
            EXPECT_EQ(rows(), "1:Ana,2:Bruno,3:Carla,10:Dez,11:Onze");
        } else {
            db->rollback();
            EXPECT_EQ(rows(), "1:Ana,2:Bruno,3:Carla");
        }
        EXPECT_FALSE(db->inTransaction());
    }
}

TEST_F(DatabaseTest, TransactionStateIsReadFromTheConnection)
{
    // The procedure stays in the database after the test, hence OR REPLACE.
    exec("CREATE OR REPLACE PROCEDURE db_fixture_grava(p_id integer) LANGUAGE plpgsql AS $$"
         " BEGIN INSERT INTO db_fixture (id, nome) VALUES (p_id, 'Proc'); COMMIT; END $$");
    pg_conn* other = skorv::test::connectTestDatabase();

    // A routine that commits by itself, called outside a transaction.
    auto call = query("CALL db_fixture_grava(:id)");
    call->paramByName("id").setAsInteger(20);
    call->execSql();
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(rows(other), "1:Ana,2:Bruno,3:Carla,20:Proc");

    // Inside our transaction the server refuses the routine's COMMIT; the
    // transaction stays open and usable.
    db->startTransaction();
    call->paramByName("id").setAsInteger(21);
    EXPECT_THROW(call->execSql(), DatabaseError);
    EXPECT_TRUE(db->inTransaction());
    query("DELETE FROM db_fixture WHERE id = 20")->execSql();

    // A statement that commits ends the transaction, and the database sees it.
    query("COMMIT")->execSql();
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(rows(other), "1:Ana,2:Bruno,3:Carla");

    // A transaction the host opened is seen too.
    exec("BEGIN");
    EXPECT_TRUE(db->inTransaction());
    // The rollback also ends a transaction that startTransaction did not open.
    db->rollback();
    EXPECT_FALSE(db->inTransaction());
    PQfinish(other);
}

TEST_F(DatabaseTest, AHostTransactionLeftInErrorIsReportedAndCanBeEnded)
{
    exec("BEGIN");
    // Sent through libpq directly, so the Database has no chance to undo the failed statement and
    // the transaction stays in error.
    PQclear(PQexec(host, "SELECT 1/0"));
    ASSERT_EQ(PQtransactionStatus(host), PQTRANS_INERROR);
    try {
        query("SELECT 1")->open();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), "25P02");
    }
    try {
        // The server answers COMMIT in this state with a rollback and no error, so commit has to
        // notice it and raise; the transaction is over all the same.
        db->commit();
        FAIL() << "commit of an aborted transaction reported success";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), "25P02");
    }
    EXPECT_FALSE(db->inTransaction());
    auto q = query("SELECT 1 AS um");
    q->open();
    EXPECT_EQ(q->fieldByName("um").asInteger(), 1);
}

TEST_F(DatabaseTest, ServerErrorsCarryTheServersMessage)
{
    const struct {
        QString sql;
        QString state;
        QString message;
    } cases[] = {
        {"SELECT * FROM nao_existe WHERE id = :id", "42P01", "relation \"nao_existe\" does not exist"},
        {"SELECT 1/0", "22012", "division by zero"},
        {"SELECT nome FROM db_fixture WHERE id = :id", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        auto q = query(c.sql);
        if (q->paramCount())
            q->paramByName("id").setAsInteger(1);
        // An empty state marks the case that must succeed, which shows that a parameter passed
        // this way works when the table exists.
        if (c.state.isEmpty()) {
            EXPECT_NO_THROW(q->open());
            continue;
        }
        try {
            q->open();
            FAIL();
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.sqlState(), c.state);
            EXPECT_EQ(e.message(), c.message);
            // The expected statement is the text parseSql yields, not the SQL given to the query.
            EXPECT_EQ(e.statement(), skorv::db::parseSql(c.sql).text);
        }
    }
}

} // namespace
