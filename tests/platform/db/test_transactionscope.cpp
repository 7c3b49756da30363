/*
 * Checks who ends a transaction when a scope either opens its own or joins one already running,
 * and what survives success, an error or an end from inside. A scope left without commit undoes
 * its work, so the tests rely on block ends as much as on calls. Work is done in the fixture's
 * session and read in a second one, which sees nothing before the real commit.
 */
#include "dbfixture.h"

#include "platform/db/dberror.h"
#include "platform/db/transactionscope.h"

#include <stdexcept>

using namespace skorv::db;

namespace {

// Scopes on the fixture table; a second session tells what is committed.
class TransactionScopeTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A session of its own is needed, because the fixture's session would also see its
        // uncommitted rows.
        other = skorv::test::connectTestDatabase();
    }
    void TearDown() override
    {
        PQfinish(other);
        DbTest::TearDown();
    }

    // Ids must be above 3 to be seen by committed() and removed between cases.
    static void insert(int id) { query(QStringLiteral("INSERT INTO db_fixture (id) VALUES (%1)").arg(id))->execSql(); }

    // Keys above the fixture's three rows, as another session sees them.
    QString committed() const
    {
        // With no such rows string_agg gives null, which the tests expect to read as an empty
        // text.
        return skorv::test::scalar(other, "SELECT string_agg(CAST(id AS text), ',' ORDER BY id) FROM db_fixture"
                                          " WHERE id > 3");
    }

    pg_conn* other = nullptr;
};

TEST_F(TransactionScopeTest, OwnsJoinsCommitsAndRollsBackAsTheCallerStates)
{
    // The committed rows are read twice: once when the scope has ended, and again after the caller
    // has committed what is still open. In "joined, error" row 60 is undone with the scope,
    // nothing is visible yet, and the caller's commit then brings out row 50 alone.
    struct Case {
        const char* name;
        bool callerOpens;
        TransactionEnd end;
        bool succeeds;
        bool owns;
        bool stillOpen;
        const char* committedAfterScope;
        const char* committedAfterCaller;
    };
    // The caller's work is row 50 (when it opened a transaction), the scope's row 60.
    const Case cases[] = {
        {"own transaction committed", false, TransactionEnd::Own, true, true, false, "60", "60"},
        {"own transaction, error", false, TransactionEnd::Own, false, true, false, "", ""},
        {"joined, committed: nothing of it committed", true, TransactionEnd::Own, true, false, true, "", "50,60"},
        {"joined, error: only its own work undone", true, TransactionEnd::Own, false, false, true, "", "50"},
        {"joined and ended: the caller's work committed too", true, TransactionEnd::Open, true, false, false,
         "50,60", "50,60"},
        {"joined and ended, error: everything undone", true, TransactionEnd::Open, false, false, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM db_fixture WHERE id > 3");
        if (c.callerOpens) {
            db->startTransaction();
            insert(50);
        }
        // The scope lives inside the try block, so it has ended, by commit or by the exception,
        // before the checks below look at the transaction.
        try {
            TransactionScope scope(db.get(), c.end);
            EXPECT_EQ(scope.ownsTransaction(), c.owns);
            EXPECT_TRUE(db->inTransaction());
            insert(60);
            if (!c.succeeds)
                throw std::runtime_error("falha");
            scope.commit();
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(db->inTransaction(), c.stillOpen);
        EXPECT_EQ(committed(), c.committedAfterScope);
        // When the scope has already ended the transaction there is nothing left to commit, and
        // both expected values are the same.
        if (db->inTransaction())
            db->commit();
        EXPECT_EQ(committed(), c.committedAfterCaller);
    }
}

TEST_F(TransactionScopeTest, NestedScopesUndoOnlyTheInnerWork)
{
    TransactionScope outer(db.get());
    insert(60);
    {
        TransactionScope inner(db.get());
        EXPECT_FALSE(inner.ownsTransaction());
        insert(70);
        // The rollback takes back row 70 but leaves the outer transaction usable. Row 80 comes
        // after it and survives, although this inner scope is never committed: once rolled back,
        // it has nothing more to undo at its end.
        inner.rollback();
        insert(80);
    }
    {
        TransactionScope inner(db.get());
        insert(90);
        inner.commit();
    }
    // The commit of an inner scope publishes nothing; the rows wait for the outer one.
    EXPECT_EQ(committed(), "");
    outer.commit();
    EXPECT_EQ(committed(), "60,80,90");
}

TEST_F(TransactionScopeTest, ATransactionEndedInsideLeavesNothingToEnd)
{
    for (const bool joined : {false, true}) {
        SCOPED_TRACE(joined ? "joined" : "own");
        exec("DELETE FROM db_fixture WHERE id > 3");
        if (joined)
            db->startTransaction();
        TransactionScope scope(db.get());
        insert(60);
        // A routine that ends with its own commit.
        query("COMMIT")->execSql();
        EXPECT_FALSE(db->inTransaction());
        // The statement has already ended the transaction behind the scope's back, so commit must
        // notice that and do nothing, whether the scope owned the transaction or joined it.
        EXPECT_NO_THROW(scope.commit());
        EXPECT_EQ(committed(), "60");
    }
    TransactionScope scope(db.get());
    query("ROLLBACK")->execSql();
    scope.rollback();
    EXPECT_FALSE(db->inTransaction());
}

TEST_F(TransactionScopeTest, ARefusedCommitIsReported)
{
    // A deferred key is checked at commit and not at the insert, so the two equal values go in and
    // the commit itself fails.
    exec("CREATE TEMP TABLE adiada (id integer PRIMARY KEY DEFERRABLE INITIALLY DEFERRED)");
    TransactionScope scope(db.get());
    query("INSERT INTO adiada VALUES (1), (1)")->execSql();
    EXPECT_THROW(scope.commit(), DatabaseError);
    // The refused commit still ends the transaction, so the session is free for new work.
    EXPECT_FALSE(db->inTransaction());
}

TEST_F(TransactionScopeTest, WithoutADatabaseNothingHappens)
{
    // With a null database the scope owns nothing, and its commit and its end have to do without a
    // connection.
    TransactionScope scope(nullptr);
    EXPECT_FALSE(scope.ownsTransaction());
    EXPECT_NO_THROW(scope.commit());
}

} // namespace
