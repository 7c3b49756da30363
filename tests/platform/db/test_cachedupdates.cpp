/*
 * Tests how edits held in a query's cache reach the table or are dropped. The fixture opens a
 * cached query with three update statements; tests change records through it, call applyUpdates
 * and compare cached() with rows(). An apply is all or nothing, and a successful one still leaves
 * the changes pending until commitUpdates makes the new values the old ones. Later tests cover
 * statements that hit the wrong number of rows, uncached posts, aborted operations and unknown
 * parameters.
 */
#include "dbfixture.h"

#include "platform/core/errors.h"
#include "platform/db/dberror.h"
#include "platform/db/updatesql.h"

using namespace skorv::db;

namespace {

// The fixture table behind a cached query whose update object finds each
// row by its old key, so the key itself may change.
class CachedUpdatesTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A parameter named after a field takes its current value, and the OLD_ prefix takes the
        // value from before the edit, so WHERE id = :OLD_ID still finds a row whose key was
        // changed.
        upd.modifySql = QStringList{"UPDATE db_fixture", "   SET id = :ID, nome = :NOME, valor = :VALOR",
                                    " WHERE id = :OLD_ID"};
        upd.insertSql = QStringList{"INSERT INTO db_fixture (id, nome, valor)", "VALUES (:ID, :NOME, :VALOR)"};
        upd.deleteSql = QStringList{"DELETE FROM db_fixture WHERE id = :OLD_ID"};
        q = query("SELECT id, nome, valor FROM db_fixture ORDER BY id");
        q->cachedUpdates = true;
        q->setUpdateObject(&upd);
        q->open();
    }

    void TearDown() override
    {
        q.reset();
        DbTest::TearDown();
    }

    void edit(int id, const std::function<void()>& change)
    {
        // A failed assertion here leaves this helper but not the calling test.
        ASSERT_TRUE(q->locate("ID", id));
        q->edit();
        change();
        q->post();
    }

    void append(int id, const QString& nome)
    {
        q->append();
        q->fieldByName("ID").setAsInteger(id);
        q->fieldByName("NOME").setAsString(nome);
        q->post();
    }

    // Lists the records in the form rows() uses for the table, so the two can be compared. It
    // leaves the cursor past the last record, so position it again before editing.
    QString cached()
    {
        QStringList out;
        for (q->first(); !q->eof(); q->next())
            out << q->fieldByName("ID").asString() + ":"
                       + (q->fieldByName("NOME").isNull() ? QStringLiteral("~") : q->fieldByName("NOME").asString());
        return out.join(u',');
    }

    // A key change, an emptied name, a delete and an insert.
    void changeAll()
    {
        edit(1, [&] {
            q->fieldByName("ID").setAsInteger(100);
            // Empty text is stored as null, which is why the row later reads 100:~.
            q->fieldByName("NOME").setAsString("");
        });
        ASSERT_TRUE(q->locate("ID", 2));
        q->deleteRecord();
        append(4, "Dora");
    }

    UpdateSql upd;
    std::unique_ptr<Query> q;
};

TEST_F(CachedUpdatesTest, ApplyWritesEveryChangeByItsOldKey)
{
    changeAll();
    EXPECT_EQ(rows(), "1:Ana,2:Bruno,3:Carla") << "nothing is written before the apply";
    EXPECT_TRUE(q->updatesPending());
    ASSERT_TRUE(q->locate("ID", 100));
    EXPECT_EQ(q->fieldByName("ID").oldValue(), QVariant(1));

    q->applyUpdates();
    EXPECT_EQ(rows(), "3:Carla,4:Dora,100:~");
    EXPECT_FALSE(db->inTransaction()) << "the apply's own transaction is committed";
    EXPECT_TRUE(q->updatesPending());
    q->commitUpdates();
    EXPECT_FALSE(q->updatesPending());
    EXPECT_EQ(q->fieldByName("ID").oldValue(), QVariant(100));
    EXPECT_EQ(cached(), "100:~,3:Carla,4:Dora");
}

TEST_F(CachedUpdatesTest, CancelBringsTheFetchedRowsBack)
{
    changeAll();
    q->cancelUpdates();
    EXPECT_FALSE(q->updatesPending());
    EXPECT_EQ(cached(), "1:Ana,2:Bruno,3:Carla");
    q->applyUpdates();
    EXPECT_EQ(rows(), "1:Ana,2:Bruno,3:Carla");
}

TEST_F(CachedUpdatesTest, AFailedApplyIsRolledBackAndKeepsTheCache)
{
    // The update of row 3 succeeds first, then the insert of a second id 2 breaks the primary key
    // (23505, unique violation), so the check on rows() shows that the first write was undone.
    edit(3, [&] { q->fieldByName("NOME").setAsString("Carla Maria"); });
    append(2, "Duplicada");
    try {
        q->applyUpdates();
        FAIL() << "a duplicate key was applied";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), "23505");
    }
    EXPECT_EQ(rows(), "1:Ana,2:Bruno,3:Carla") << "the change applied before the failure is undone";
    EXPECT_FALSE(db->inTransaction());
    EXPECT_TRUE(q->updatesPending());
    EXPECT_EQ(cached(), "1:Ana,2:Bruno,3:Carla Maria,2:Duplicada");

    // The failed record is still in the cache as an insert, so correcting its key is enough.
    // applyUpdates posts the open edit itself.
    q->last();
    q->edit();
    q->fieldByName("ID").setAsInteger(5);
    q->applyUpdates();
    q->commitUpdates();
    EXPECT_EQ(rows(), "1:Ana,2:Bruno,3:Carla Maria,5:Duplicada") << "written once after the correction";
}

TEST_F(CachedUpdatesTest, AFailedApplyInTheCallersTransactionUndoesOnlyItself)
{
    db->startTransaction();
    query("INSERT INTO db_fixture (id, nome) VALUES (50, 'Antes')")->execSql();
    edit(3, [&] { q->fieldByName("NOME").setAsString("Carla Maria"); });
    append(1, "Duplicada");
    EXPECT_THROW(q->applyUpdates(), DatabaseError);
    EXPECT_TRUE(db->inTransaction()) << "the caller decides about its transaction";
    // Read on the same connection, so the uncommitted row 50 shows: the failed apply took back its
    // own writes and left the caller's insert.
    EXPECT_EQ(rows(), "1:Ana,2:Bruno,3:Carla,50:Antes");
    db->rollback();
    EXPECT_EQ(rows(), "1:Ana,2:Bruno,3:Carla");
}

TEST_F(CachedUpdatesTest, AStatementKeyedByOldValuesMustChangeExactlyOneRow)
{
    struct Case {
        const char* name;
        QStringList modifySql;
        const char* meanwhile;
        std::function<void()> change;
    };
    // Each case pairs a change that succeeds with one that finds no row or too many, and the apply
    // must undo both. In the last case the condition matches row 1 by key and row 3 by the new
    // name Carla, two rows in all.
    const Case cases[] = {
        {"modify of a row another user deleted", upd.modifySql, "DELETE FROM db_fixture WHERE id = 3",
         [&] { edit(3, [&] { q->fieldByName("NOME").setAsString("Carla Maria"); }); }},
        {"delete of a row another user deleted", upd.modifySql, "DELETE FROM db_fixture WHERE id = 3",
         [&] {
             ASSERT_TRUE(q->locate("ID", 3));
             q->deleteRecord();
         }},
        {"modify of a row another user changed the key of", upd.modifySql, "UPDATE db_fixture SET id = 30 WHERE id = 3",
         [&] { edit(3, [&] { q->fieldByName("NOME").setAsString("Carla Maria"); }); }},
        {"old values that find several rows", {"UPDATE db_fixture SET nome = :NOME WHERE id = :OLD_ID OR nome = :NOME"},
         "", [&] { edit(1, [&] { q->fieldByName("NOME").setAsString("Carla"); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        q->cancelUpdates();
        upd.modifySql = c.modifySql;
        // A change that succeeds before the failing one is undone with it.
        edit(2, [&] { q->fieldByName("NOME").setAsString("Bruna"); });
        c.change();
        const QString cache = cached();
        if (*c.meanwhile)
            exec(c.meanwhile);
        // Taken after the meanwhile statement, so a later difference can come only from the apply.
        const QString stored = rows();
        try {
            q->applyUpdates();
            // Not FAIL, which would return and skip the restoring statements below.
            ADD_FAILURE() << "applied";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.message(), "Registro alterado ou excluído por outro usuário.");
        }
        EXPECT_EQ(rows(), stored);
        EXPECT_FALSE(db->inTransaction());
        EXPECT_TRUE(q->updatesPending());
        EXPECT_EQ(cached(), cache);
        // Removes the row moved to key 30 and puts row 3 back if it went; the next round's
        // cancelUpdates brings the cache back to match.
        exec("DELETE FROM db_fixture WHERE id > 3");
        exec("INSERT INTO db_fixture (id, nome, valor) VALUES (3, 'Carla', 30.25) ON CONFLICT (id) DO NOTHING");
    }
}

TEST_F(CachedUpdatesTest, AScreenMayAllowAStatementToFindNoRow)
{
    // Zero deleted rows now pass, but the upper limit stays: further down, id >= :OLD_ID on record
    // 1 hits rows 1 and 2 and is refused.
    upd.setNoRowAllowed(UpdateKind::Delete);
    ASSERT_TRUE(q->locate("ID", 3));
    q->deleteRecord();
    exec("DELETE FROM db_fixture WHERE id = 3");
    q->applyUpdates();
    q->commitUpdates();
    EXPECT_EQ(rows(), "1:Ana,2:Bruno");

    upd.deleteSql = QStringList{"DELETE FROM db_fixture WHERE id >= :OLD_ID"};
    q->first();
    q->deleteRecord();
    EXPECT_THROW(q->applyUpdates(), DatabaseError) << "several rows are still refused";
    EXPECT_EQ(rows(), "1:Ana,2:Bruno");
}

TEST_F(CachedUpdatesTest, WithoutCacheAWriteThatFindsNoRowLeavesTheEditOpen)
{
    q->close();
    q->cachedUpdates = false;
    q->open();
    ASSERT_TRUE(q->locate("ID", 2));
    q->edit();
    q->fieldByName("NOME").setAsString("Bruna");
    exec("DELETE FROM db_fixture WHERE id = 2");
    // Without the cache, post writes at once. When the row is gone the record stays in Edit with
    // the new value, so it can be corrected or cancelled.
    EXPECT_THROW(q->post(), DatabaseError);
    EXPECT_EQ(q->state(), DataSet::State::Edit);
    EXPECT_EQ(q->fieldByName("NOME").asString(), "Bruna");
    q->cancel();
    EXPECT_EQ(q->fieldByName("NOME").asString(), "Bruno");

    // Several rows: undone, outside a transaction and inside the caller's.
    upd.modifySql = QStringList{"UPDATE db_fixture SET nome = :NOME WHERE id >= :OLD_ID"};
    for (const bool callers : {false, true}) {
        SCOPED_TRACE(callers ? "in the caller's transaction" : "alone");
        if (callers) {
            db->startTransaction();
            query("UPDATE db_fixture SET nome = 'Ana Maria' WHERE id = 1")->execSql();
        }
        // From record 1 the condition matches rows 1 and 3. In the caller's transaction the failed
        // post must undo itself but keep the earlier rename to Ana Maria.
        q->first();
        q->edit();
        q->fieldByName("NOME").setAsString("Todos");
        EXPECT_THROW(q->post(), DatabaseError);
        q->cancel();
        EXPECT_EQ(db->inTransaction(), callers);
        EXPECT_EQ(rows(), callers ? "1:Ana Maria,3:Carla" : "1:Ana,3:Carla");
        if (callers)
            db->rollback();
    }
}

TEST_F(CachedUpdatesTest, ACommentOnlyStatementWritesNothing)
{
    // A statement with only a comment is skipped, so the rule of exactly one changed row does not
    // apply; the record leaves the cache while the table keeps it.
    upd.deleteSql = QStringList{"/* the row stays: it is only hidden here */"};
    q->deleteRecord();
    q->applyUpdates();
    q->commitUpdates();
    EXPECT_EQ(rows(), "1:Ana,2:Bruno,3:Carla");
    EXPECT_EQ(cached(), "2:Bruno,3:Carla");
}

TEST_F(CachedUpdatesTest, StatementsCanBeReplacedBeforeTheApply)
{
    edit(2, [&] { q->fieldByName("NOME").setAsString("Bruna"); });
    const QStringList keep = upd.modifySql;
    // The statement text is read at apply time, not when the edit was posted, so the name goes to
    // nota and nome stays.
    upd.modifySql = QStringList{"UPDATE db_fixture SET nota = :NOME WHERE id = :OLD_ID"};
    q->applyUpdates();
    q->commitUpdates();
    upd.modifySql = keep;
    EXPECT_EQ(rows(), "1:Ana,2:Bruno,3:Carla");
    EXPECT_EQ(scalar("SELECT nota FROM db_fixture WHERE id = 2"), "Bruna");
}

TEST_F(CachedUpdatesTest, AnAbortedDeleteOrPostLeavesNothingInTheCache)
{
    q->beforeDelete = [](DataSet&) { skorv::Abort(); };
    q->beforePost = [](DataSet&) { skorv::Abort(); };
    EXPECT_THROW(q->deleteRecord(), skorv::EAbort);
    q->edit();
    q->fieldByName("NOME").setAsString("Outra");
    EXPECT_THROW(q->post(), skorv::EAbort);
    q->cancel();
    EXPECT_FALSE(q->updatesPending());
    EXPECT_EQ(cached(), "1:Ana,2:Bruno,3:Carla");
}

TEST_F(CachedUpdatesTest, AParameterThatNamesNoFieldIsReported)
{
    // No field is called NOME_ERRADO, so the apply raises and names the parameter in its message.
    upd.modifySql = QStringList{"UPDATE db_fixture SET nome = :NOME_ERRADO WHERE id = :OLD_ID"};
    edit(1, [&] { q->fieldByName("NOME").setAsString("x"); });
    try {
        q->applyUpdates();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("NOME_ERRADO")) << e.message();
    }
    EXPECT_EQ(rows(), "1:Ana,2:Bruno,3:Carla");
}

} // namespace
