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
    EXPECT_EQ(rows(), "1:Ana,2:Bruno,3:Carla,50:Antes");
    db->rollback();
    EXPECT_EQ(rows(), "1:Ana,2:Bruno,3:Carla");
}

TEST_F(CachedUpdatesTest, ACommentOnlyStatementWritesNothing)
{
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
