/*
 * Runs the table data set against a real table: order and key search, filtering, the generated
 * statements, writing, refused writes and refused names. Each test starts from the same four rows
 * with the data set configured but still closed, and opens it when ready. Results are read on two
 * sides, through the data set's own records and by a separate query on the table, which shows
 * whether a change was written or is only held in the records.
 */
#include "dbfixture.h"

#include "platform/db/dberror.h"
#include "platform/db/tabledataset.h"

using namespace skorv::db;

namespace {

// Compared as a whole with the error message, so a change of wording there must be made here too.
const char* const kNoRow = "Registro alterado ou excluído por outro usuário.";

// A work table without a primary key, edited by the movement key, as the
// cheque screen keeps its list.
class TableDataSetTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A table left by an earlier run is dropped first, so that the expected rows do not depend
        // on it.
        exec("DROP TABLE IF EXISTS t_cheque");
        exec("CREATE TABLE t_cheque (documento varchar(10) NOT NULL, nominal varchar(40), valor numeric(12,2) NOT NULL,"
             " imprime numeric(1), movimento numeric NOT NULL, conta numeric NOT NULL)");
        // The rows are inserted in neither key nor document order. By movement they run 101, 102,
        // 103, 104, and by document as text -, 0050, 1000, 999, so a test can tell which order was
        // used.
        exec("INSERT INTO t_cheque VALUES ('1000', 'Ana', 10, 1, 102, 7), ('-', 'Zeca', 5, 1, 101, 7),"
             " ('999', 'Bia', 20, 0, 103, 7), ('0050', 'Caio', 30, 1, 104, 8)");
        t.setTableName("t_cheque");
        // Field names are given in capitals although the columns are in lower case; the lookups
        // must ignore the difference.
        t.setKeyFields("MOVIMENTO");
        t.setIndexFieldNames("DOCUMENTO");
    }

    void TearDown() override
    {
        // The data set is closed before the base class tears down, the reverse of the set-up
        // order.
        t.close();
        DbTest::TearDown();
    }

    // The rows as the data set shows them, "documento:nominal".
    QString shown()
    {
        // Walking the rows moves the cursor and leaves it past the last one, so a test has to
        // position the data set again before it edits.
        QStringList out;
        for (t.first(); !t.eof(); t.next())
            out << t.fieldByName("DOCUMENTO").asString() + ":" + t.fieldByName("NOMINAL").asString();
        return out.join(u',');
    }

    static QString stored()
    {
        // Joining a null into the text would make the whole entry null, and string_agg would skip
        // that row; the '~' keeps it visible. The document breaks ties when two rows share a
        // movement number.
        return scalar("SELECT string_agg(movimento || ':' || documento || ':' || coalesce(nominal, '~'), ','"
                      " ORDER BY movimento, documento) FROM t_cheque");
    }

    TableDataSet t;
};

TEST_F(TableDataSetTest, RowsComeInIndexOrderAndFindKeySearchesTheIndex)
{
    t.open();
    EXPECT_EQ(shown(), "-:Zeca,0050:Caio,1000:Ana,999:Bia") << "text order of the document";
    EXPECT_TRUE(t.findKey({"999"}));
    EXPECT_EQ(t.fieldByName("NOMINAL").asString(), "Bia");
    EXPECT_FALSE(t.findKey({"5"}));
    EXPECT_EQ(t.fieldByName("NOMINAL").asString(), "Bia") << "a key not found leaves the record";

    t.setIndexFieldNames("CONTA;VALOR");
    EXPECT_FALSE(t.active()) << "another index closes the table";
    t.open();
    EXPECT_EQ(shown(), "-:Zeca,1000:Ana,999:Bia,0050:Caio");
    // The key values follow the order of the index fields: account 7 and value 20 lead to Bia.
    EXPECT_TRUE(t.findKey({7, 20}));
    EXPECT_EQ(t.fieldByName("NOMINAL").asString(), "Bia");

    t.setIndexFieldNames("");
    t.open();
    EXPECT_EQ(shown(), "-:Zeca,1000:Ana,999:Bia,0050:Caio") << "without an index, the key order";
    // With no index set, the value is looked up in the key field, here the movement number.
    EXPECT_TRUE(t.findKey({103}));
    EXPECT_EQ(t.fieldByName("NOMINAL").asString(), "Bia");
}

TEST_F(TableDataSetTest, FilterSwitchedOnAndOff)
{
    int conta = 7;
    // The account is captured by reference, so the same function selects other rows once conta
    // changes. For account 7 it passes Zeca and Ana but not Bia, whose imprime is 0.
    const auto paraImprimir = [&](DataSet& d) {
        return d.fieldByName("IMPRIME").asInteger() == 1 && d.fieldByName("CONTA").asInteger() == conta;
    };
    t.setFilter(paraImprimir);
    t.setFiltered(true);
    t.open();
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(shown(), "-:Zeca,1000:Ana");

    conta = 8;
    t.setFilter(paraImprimir);
    EXPECT_EQ(shown(), "0050:Caio") << "a filter set again applies at once";

    // Caio is the one row under the filter, but second in the full document order. Record number 1
    // after switching therefore shows a real move to the start and not the same record kept.
    t.last();
    t.setFiltered(false);
    EXPECT_EQ(t.recNo(), 1) << "switching moves to the first record";
    EXPECT_EQ(t.recordCount(), 4);

    // Rows written meanwhile show at the next refresh, filtered.
    t.setFiltered(true);
    exec("INSERT INTO t_cheque VALUES ('7', 'Davi', 1, 1, 105, 8)");
    t.refresh();
    EXPECT_EQ(shown(), "0050:Caio,7:Davi");

    // A record that an edit takes out of the filter stays until the next fetch.
    t.first();
    t.edit();
    t.fieldByName("IMPRIME").setAsInteger(0);
    t.post();
    EXPECT_EQ(t.recordCount(), 2);
    t.refresh();
    EXPECT_EQ(shown(), "7:Davi");
}

TEST_F(TableDataSetTest, GeneratedStatementsFindTheRowByTheKeyFields)
{
    // Unqualified tables land in the user's own schema; a qualified name names another.
    exec("DROP TABLE IF EXISTS skorv_fin.t_cheque");
    // LIKE copies the columns but no rows. The statements are built from the fields, so an empty
    // table is enough.
    exec("CREATE TABLE skorv_fin.t_cheque (LIKE t_cheque)");
    t.setTableName("skorv_fin.t_cheque");
    t.setKeyFields("MOVIMENTO;CONTA");
    t.open();
    const UpdateSql& s = t.updateStatements();
    // Every column is written, the key fields too, and the row is found by the OLD_ parameters,
    // which carry the key as it was before the edit. That is what lets a key field be changed. The
    // names appear as the table spells them, not as setKeyFields received them.
    EXPECT_EQ(s.modifySql.join('\n'),
              "UPDATE skorv_fin.t_cheque\n"
              "   SET \"documento\" = :documento, \"nominal\" = :nominal, \"valor\" = :valor, \"imprime\" = :imprime,"
              " \"movimento\" = :movimento, \"conta\" = :conta\n"
              " WHERE \"movimento\" = :OLD_movimento AND \"conta\" = :OLD_conta");
    EXPECT_EQ(s.insertSql.join('\n'),
              "INSERT INTO skorv_fin.t_cheque (\"documento\", \"nominal\", \"valor\", \"imprime\", \"movimento\", \"conta\")\n"
              "VALUES (:documento, :nominal, :valor, :imprime, :movimento, :conta)");
    EXPECT_EQ(s.deleteSql.join('\n'),
              "DELETE FROM skorv_fin.t_cheque\n"
              " WHERE \"movimento\" = :OLD_movimento AND \"conta\" = :OLD_conta");
}

TEST_F(TableDataSetTest, EditsInsertsAndDeletesWriteAtOnce)
{
    t.open();
    ASSERT_TRUE(t.locate("MOVIMENTO", 101));
    t.edit();
    t.fieldByName("DOCUMENTO").setAsString("2000");
    // The edit changes the key itself from 101 to 111, so the update has to look for the old value
    // to find the row.
    t.fieldByName("MOVIMENTO").setAsInteger(111);
    t.post();
    EXPECT_EQ(stored(), "102:1000:Ana,103:999:Bia,104:0050:Caio,111:2000:Zeca");
    // The refresh puts the edited row in its new place: 2000 follows 1000 and precedes 999,
    // because documents compare as text.
    t.refresh();
    EXPECT_EQ(shown(), "0050:Caio,1000:Ana,2000:Zeca,999:Bia");

    t.append();
    t.fieldByName("DOCUMENTO").setAsString("-");
    t.fieldByName("NOMINAL").setAsString("Eva");
    t.fieldByName("VALOR").setAsFloat(1.5);
    t.fieldByName("MOVIMENTO").setAsInteger(120);
    t.fieldByName("CONTA").setAsInteger(7);
    t.post();
    // The column has two decimals, so 1.5 comes back as 1.50.
    EXPECT_EQ(scalar("SELECT valor || '/' || conta FROM t_cheque WHERE movimento = 120"), "1.50/7");

    ASSERT_TRUE(t.findKey({"999"}));
    t.deleteRecord();
    EXPECT_EQ(stored(), "102:1000:Ana,104:0050:Caio,111:2000:Zeca,120:-:Eva");
}

TEST_F(TableDataSetTest, AWriteThatDoesNotFindExactlyOneRowIsRefused)
{
    t.open();
    // Another screen took the row away, or gave a second row the same key.
    exec("DELETE FROM t_cheque WHERE movimento = 103");
    exec("INSERT INTO t_cheque VALUES ('1001', 'Ana bis', 10, 1, 102, 7)");
    const QString before = stored();

    ASSERT_TRUE(t.findKey({"999"}));
    try {
        t.deleteRecord();
        ADD_FAILURE() << "deleted";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), kNoRow);
    }
    EXPECT_EQ(t.fieldByName("NOMINAL").asString(), "Bia") << "the record stays";

    ASSERT_TRUE(t.findKey({"1000"}));
    t.edit();
    t.fieldByName("NOMINAL").setAsString("Ana Maria");
    try {
        t.post();
        ADD_FAILURE() << "posted";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), kNoRow);
    }
    // A refused post keeps the edit open with the typed value, so the user can correct it or
    // cancel.
    EXPECT_EQ(t.state(), DataSet::State::Edit);
    EXPECT_EQ(t.fieldByName("NOMINAL").asString(), "Ana Maria");
    // The update reached both rows with key 102 before the count was known, so unchanged contents
    // mean that it was undone, and no transaction may stay open after it.
    EXPECT_EQ(stored(), before) << "neither of the two rows changed";
    EXPECT_FALSE(db->inTransaction());
    t.cancel();
}

TEST_F(TableDataSetTest, NamesAreCheckedBeforeTheyReachTheStatement)
{
    // Names become part of the statement text, since they cannot be passed as parameters. A table
    // name may have a schema before it but not a third part, and an index is a plain list of
    // fields without direction or expression.
    EXPECT_THROW(t.setTableName("t_cheque; DROP TABLE t_cheque"), DatabaseError);
    EXPECT_THROW(t.setTableName("a.b.c"), DatabaseError);
    EXPECT_THROW(t.setIndexFieldNames("documento desc, (select 1)"), DatabaseError);
    // A refused name leaves the earlier one in force.
    EXPECT_EQ(t.tableName(), "t_cheque");

    // Both bad key settings are accepted here and refused on opening. The second can only be
    // judged against the table's columns, and its error has to name the missing field.
    t.setKeyFields("");
    EXPECT_THROW(t.open(), DatabaseError) << "a table is edited by its key fields";
    t.setKeyFields("NAO_EXISTE");
    try {
        t.open();
        ADD_FAILURE() << "opened";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("NAO_EXISTE")) << e.message();
    }
    // A failed open must not leave the data set half open.
    EXPECT_FALSE(t.active());
}

} // namespace
