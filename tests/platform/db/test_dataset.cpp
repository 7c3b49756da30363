/*
 * Tests the data set logic in memory, without a server: cursor movement, edit states, events,
 * field conversion and display, searching, bookmarks and the cache of changes. Most tests start
 * from three records with the cursor on the first and drive it through append or edit, field
 * setters and post. Moving away posts a changed record and drops an untouched new one, and an
 * exception from a before event stops the operation. The last part compares storing a moved value
 * with storing a copied one, across the field types.
 */
#include "platform/core/errors.h"
#include "platform/db/dberror.h"
#include "platform/db/memdataset.h"
#include "platform/db/updatesql.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace skorv::db;

namespace {

// Three records, ID 1..3, the cursor on the first.
class MemFixture : public ::testing::Test {
protected:
    void SetUp() override { fill(ds); }

public:
    // Public and static so that a test can fill a data set of its own. The fields are defined
    // before createDataSet, after which records can be appended, and the final first() takes the
    // cursor back from the last one.
    static void fill(MemDataSet& d)
    {
        d.addFieldDef("ID", FieldType::Integer);
        d.addFieldDef("NOME", FieldType::String, 40);
        d.addFieldDef("VALOR", FieldType::Float);
        d.addFieldDef("DATA", FieldType::Date);
        d.createDataSet();
        add(d, 1, "Ana", 10.5, QDate(2024, 1, 31));
        add(d, 2, "bruno", 20, QDate(2024, 2, 29));
        add(d, 3, "Carla", 30.25, QDate(2024, 3, 1));
        d.first();
    }

    static void add(MemDataSet& d, int id, const QString& nome, double valor, const QDate& data)
    {
        d.append();
        d.fieldByName("ID").setAsInteger(id);
        d.fieldByName("NOME").setAsString(nome);
        d.fieldByName("VALOR").setAsFloat(valor);
        d.fieldByName("DATA").setAsDate(data);
        d.post();
    }

protected:

    QList<int> ids()
    {
        QList<int> out;
        // The walk would lose the caller's place, so it is bookmarked first. The bookmark is
        // tested before use because an empty data set has no record to mark.
        const Bookmark here = ds.bookmark();
        for (ds.first(); !ds.eof(); ds.next())
            out << int(ds.fieldByName("ID").asInteger());
        if (here.isValid())
            ds.gotoBookmark(here);
        return out;
    }

    int id() { return int(ds.fieldByName("ID").asInteger()); }

    void logEvents()
    {
        // Each handler keeps the pointer to its name, which works because the names are string
        // literals. Calling this after SetUp keeps the events of filling the data set out of the
        // log.
        auto hook = [this](const char* name) { return [this, name](DataSet&) { log << name; }; };
        ds.beforeOpen = hook("beforeOpen");
        ds.afterOpen = hook("afterOpen");
        ds.beforeClose = hook("beforeClose");
        ds.afterClose = hook("afterClose");
        ds.beforeInsert = hook("beforeInsert");
        ds.afterInsert = hook("afterInsert");
        ds.beforeEdit = hook("beforeEdit");
        ds.afterEdit = hook("afterEdit");
        ds.beforePost = hook("beforePost");
        ds.afterPost = hook("afterPost");
        ds.beforeCancel = hook("beforeCancel");
        ds.afterCancel = hook("afterCancel");
        ds.beforeDelete = hook("beforeDelete");
        ds.afterDelete = hook("afterDelete");
        ds.beforeScroll = hook("beforeScroll");
        ds.afterScroll = hook("afterScroll");
        ds.onNewRecord = hook("onNewRecord");
    }

    MemDataSet ds;
    QStringList log;
};

// The steps share one cursor, so each starts where the one before ended. Reaching record 3 with
// next leaves eof false; one more next sets eof while recNo stays 3. last sets eof at once, as
// first sets bof. moveBy returns the distance really moved: -5 from record 3 gives -2.
TEST_F(MemFixture, NavigationStopsAtBothEnds)
{
    const struct {
        const char* op;
        std::function<void(DataSet&)> run;
        int recNo;
        bool eof;
        bool bof;
    } steps[] = {
        {"first", [](DataSet& d) { d.first(); }, 1, false, true},
        {"next", [](DataSet& d) { d.next(); }, 2, false, false},
        {"next", [](DataSet& d) { d.next(); }, 3, false, false},
        {"next past the end", [](DataSet& d) { d.next(); }, 3, true, false},
        {"prior", [](DataSet& d) { d.prior(); }, 2, false, false},
        {"prior", [](DataSet& d) { d.prior(); }, 1, false, false},
        {"prior before the start", [](DataSet& d) { d.prior(); }, 1, false, true},
        {"last", [](DataSet& d) { d.last(); }, 3, true, false},
        {"moveBy -5", [](DataSet& d) { EXPECT_EQ(d.moveBy(-5), -2); }, 1, false, true},
        {"moveBy 2", [](DataSet& d) { EXPECT_EQ(d.moveBy(2), 2); }, 3, false, false},
        {"setRecNo 2", [](DataSet& d) { d.setRecNo(2); }, 2, false, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.op);
        s.run(ds);
        EXPECT_EQ(ds.recNo(), s.recNo);
        EXPECT_EQ(ds.eof(), s.eof);
        EXPECT_EQ(ds.bof(), s.bof);
    }
    EXPECT_EQ(ds.recordCount(), 3);
}

TEST_F(MemFixture, EmptyDataSet)
{
    ds.emptyDataSet();
    EXPECT_TRUE(ds.active());
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_TRUE(ds.eof());
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(ds.recordCount(), 0);
    EXPECT_EQ(ds.recNo(), 0);
    EXPECT_TRUE(ds.fieldByName("ID").isNull());
    // With no record there is nothing to delete, which raises, while edit turns into an insert.
    EXPECT_THROW(ds.deleteRecord(), DatabaseError);
    ds.edit();
    EXPECT_EQ(ds.state(), DataSet::State::Insert);
}

TEST_F(MemFixture, InsertGoesBeforeTheCurrentRecordAndAppendAtTheEnd)
{
    ds.next();
    // Inserted before record 2, the new record becomes the second; append ignores the cursor.
    // ids() returns to its bookmark, so recNo is still 5 for the record just appended.
    ds.insert();
    EXPECT_EQ(ds.recordCount(), 3) << "an unposted record is not counted";
    ds.fieldByName("ID").setAsInteger(10);
    ds.post();
    ds.append();
    ds.fieldByName("ID").setAsInteger(20);
    ds.post();
    EXPECT_EQ(ids(), QList<int>({1, 10, 2, 3, 20}));
    EXPECT_EQ(ds.recNo(), 5);
}

TEST_F(MemFixture, CancelledInsertReturnsToThePreviousRecord)
{
    ds.next();
    ds.insert();
    ds.fieldByName("ID").setAsInteger(10);
    // The cursor returns to the record it stood on, even after an append that put the new one at
    // the end.
    ds.cancel();
    EXPECT_EQ(id(), 2);
    ds.append();
    ds.cancel();
    EXPECT_EQ(id(), 2);
    EXPECT_EQ(ids(), QList<int>({1, 2, 3}));
}

TEST_F(MemFixture, ScrollingAwayPostsAChangedEditAndDropsAnUntouchedNewRecord)
{
    // No field of this new record is set, so first() drops it. The edit of NOME below is a real
    // change, so next() posts it without a call to post.
    ds.append();
    ds.first();
    EXPECT_EQ(ids(), QList<int>({1, 2, 3}));
    ds.edit();
    ds.fieldByName("NOME").setAsString("Ana Maria");
    ds.next();
    EXPECT_EQ(ds.state(), DataSet::State::Browse);
    ds.first();
    EXPECT_EQ(ds.fieldByName("NOME").asString(), "Ana Maria");
}

TEST_F(MemFixture, EditCancelRestoresAndPostKeeps)
{
    ds.edit();
    ds.fieldByName("VALOR").setAsFloat(99);
    EXPECT_EQ(ds.fieldByName("VALOR").asFloat(), 99.0);
    EXPECT_EQ(ds.fieldByName("VALOR").oldValue(), QVariant(10.5));
    ds.cancel();
    EXPECT_EQ(ds.fieldByName("VALOR").asFloat(), 10.5);
    ds.edit();
    ds.fieldByName("VALOR").setAsFloat(99);
    ds.post();
    EXPECT_EQ(ds.fieldByName("VALOR").asFloat(), 99.0);
}

TEST_F(MemFixture, DeleteMovesToTheNextRecordAndPastTheLast)
{
    ds.next();
    ds.deleteRecord();
    EXPECT_EQ(id(), 3);
    EXPECT_FALSE(ds.eof());
    // Record 3 is the last, so the cursor falls back to record 1 and eof becomes true; without
    // that, a loop running until eof would go on deleting backwards.
    ds.deleteRecord();
    EXPECT_EQ(id(), 1);
    EXPECT_TRUE(ds.eof()) << "a loop that deletes while walking must end";
    EXPECT_EQ(ds.recordCount(), 1);
}

TEST_F(MemFixture, EventsRunInOrder)
{
    // The cases run in order on one data set, and later ones depend on the state left before them.
    // Scroll events interleave with those of insert and delete: a delete calls beforeScroll before
    // afterDelete, and afterScroll comes last. Opening after the close finds no rows, so nothing
    // scrolls.
    logEvents();
    const struct {
        const char* what;
        std::function<void()> run;
        QStringList events;
    } cases[] = {
        {"insert and post",
         [&] {
             ds.insert();
             ds.fieldByName("ID").setAsInteger(9);
             ds.post();
         },
         {"beforeInsert", "beforeScroll", "onNewRecord", "afterInsert", "afterScroll", "beforePost", "afterPost"}},
        {"edit and cancel",
         [&] {
             ds.edit();
             ds.cancel();
         },
         {"beforeEdit", "afterEdit", "beforeCancel", "afterCancel"}},
        {"delete", [&] { ds.deleteRecord(); }, {"beforeDelete", "beforeScroll", "afterDelete", "afterScroll"}},
        {"next", [&] { ds.next(); }, {"beforeScroll", "afterScroll"}},
        {"close", [&] { ds.close(); }, {"beforeClose", "afterClose"}},
        {"open (no rows, so no scroll)", [&] { ds.open(); }, {"beforeOpen", "afterOpen"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        c.run();
        EXPECT_EQ(log, c.events);
    }
}

TEST(MemDataSetAbort, AbortInABeforeEventCancelsTheOperation)
{
    auto abort = [](DataSet&) { skorv::Abort(); };
    // arm installs the aborting handler and, for post and cancel, opens the edit first; run is the
    // call that must raise EAbort. An aborted post or cancel leaves the edit open, so those two
    // expect Edit and the others Browse.
    const struct {
        const char* what;
        std::function<void(MemDataSet&)> arm;
        std::function<void(MemDataSet&)> run;
        DataSet::State state;
    } cases[] = {
        {"beforeInsert", [&](MemDataSet& d) { d.beforeInsert = abort; }, [](MemDataSet& d) { d.insert(); },
         DataSet::State::Browse},
        {"onNewRecord", [&](MemDataSet& d) { d.onNewRecord = abort; }, [](MemDataSet& d) { d.append(); },
         DataSet::State::Browse},
        {"beforeEdit", [&](MemDataSet& d) { d.beforeEdit = abort; }, [](MemDataSet& d) { d.edit(); },
         DataSet::State::Browse},
        {"beforeScroll", [&](MemDataSet& d) { d.beforeScroll = abort; }, [](MemDataSet& d) { d.next(); },
         DataSet::State::Browse},
        {"beforeDelete", [&](MemDataSet& d) { d.beforeDelete = abort; }, [](MemDataSet& d) { d.deleteRecord(); },
         DataSet::State::Browse},
        {"beforePost",
         [&](MemDataSet& d) {
             d.beforePost = abort;
             d.edit();
             d.fieldByName("ID").setAsInteger(7);
         },
         [](MemDataSet& d) { d.post(); }, DataSet::State::Edit},
        {"beforeCancel",
         [&](MemDataSet& d) {
             d.beforeCancel = abort;
             d.edit();
         },
         [](MemDataSet& d) { d.cancel(); }, DataSet::State::Edit},
        {"beforeClose", [&](MemDataSet& d) { d.beforeClose = abort; }, [](MemDataSet& d) { d.close(); },
         DataSet::State::Browse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemDataSet d;
        MemFixture::fill(d);
        c.arm(d);
        EXPECT_THROW(c.run(d), skorv::EAbort);
        EXPECT_EQ(d.state(), c.state);
        EXPECT_EQ(d.recordCount(), 3);
        EXPECT_EQ(d.recNo(), 1);
        if (d.state() == DataSet::State::Browse) {
            EXPECT_EQ(d.fieldByName("ID").asInteger(), 1);
        } else {
            // The handlers would abort this cancel too, so they come off first. Then ID reads 1
            // again, not the 7 set in the beforePost case.
            d.beforePost = nullptr;
            d.beforeCancel = nullptr;
            d.cancel();
            EXPECT_EQ(d.fieldByName("ID").asInteger(), 1) << "the aborted post stored nothing";
        }
    }
}

TEST_F(MemFixture, ValidationSeesTheNewValueAndMayRefuseIt)
{
    Field& valor = ds.fieldByName("VALOR");
    QList<double> seen;
    int changes = 0;
    // The handler already reads the new value from the field, so -1 shows up in seen. Raising puts
    // 5 back and skips onChange, which leaves changes at 1.
    valor.onValidate = [&](Field& f) {
        seen << f.asFloat();
        if (f.asFloat() < 0)
            skorv::Abort();
    };
    valor.onChange = [&](Field&) { ++changes; };
    ds.edit();
    valor.setAsFloat(5);
    EXPECT_THROW(valor.setAsFloat(-1), skorv::EAbort);
    EXPECT_EQ(valor.asFloat(), 5.0) << "a refused value leaves the previous one";
    EXPECT_EQ(seen, QList<double>({5, -1}));
    EXPECT_EQ(changes, 1);
}

TEST_F(MemFixture, WritesNeedEditModeAndAWritableField)
{
    // Refused because the data set is in Browse; the second refusal comes from the read-only flag
    // while editing. Another field can still be written and the record posted.
    EXPECT_THROW(ds.fieldByName("NOME").setAsString("x"), DatabaseError);
    ds.fieldByName("NOME").setReadOnly(true);
    ds.edit();
    EXPECT_THROW(ds.fieldByName("NOME").setAsString("x"), DatabaseError);
    ds.fieldByName("ID").setAsInteger(8);
    ds.post();
    EXPECT_EQ(ds.fieldByName("NOME").asString(), "Ana");
}

TEST_F(MemFixture, PostInBrowseStateRaises)
{
    EXPECT_THROW(ds.post(), DatabaseError);
}

TEST_F(MemFixture, RequiredFieldMustHaveAValue)
{
    ds.fieldByName("NOME").setRequired(true);
    ds.fieldByName("NOME").setDisplayLabel("Nome");
    ds.append();
    ds.fieldByName("ID").setAsInteger(4);
    try {
        // The message uses the display label, not the field name, and the record stays in Insert
        // so the value can still be filled in.
        ds.post();
        FAIL() << "posted without a required value";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "Campo 'Nome' deve ter um valor");
    }
    EXPECT_EQ(ds.state(), DataSet::State::Insert);
}

TEST_F(MemFixture, FieldsByNameInAnyCase)
{
    EXPECT_EQ(&ds.fieldByName("nome"), &ds.field(1));
    EXPECT_EQ(ds.findField("NoMe"), &ds.field(1));
    EXPECT_EQ(ds.findField("missing"), nullptr);
    try {
        ds.fieldByName("CODIGO_BANCO");
        FAIL();
    } catch (const skorv::Exception& e) {
        EXPECT_TRUE(e.message().contains("CODIGO_BANCO")) << e.message();
    }
}

TEST_F(MemFixture, TextInputFollowsTheBrazilianSettings)
{
    // Decimals use a comma and dates are day first. Empty text is stored as null in all four
    // fields, text included, but blanks around text are kept. Digit grouping is refused: 1.234,5
    // raises.
    const struct {
        const char* field;
        QString text;
        QVariant stored;
    } ok[] = {
        {"ID", "12", QVariant(12)},
        {"ID", "", QVariant()},
        {"VALOR", "1,5", QVariant(1.5)},
        {"VALOR", "", QVariant()},
        {"DATA", "31/01/2024", QVariant(QDate(2024, 1, 31))},
        {"DATA", "", QVariant()},
        {"NOME", "", QVariant()},
        {"NOME", " x ", QVariant(" x ")},
    };
    ds.edit();
    for (const auto& c : ok) {
        SCOPED_TRACE(std::string(c.field) + " <- '" + c.text.toStdString() + "'");
        ds.fieldByName(c.field).setAsString(c.text);
        EXPECT_EQ(ds.fieldByName(c.field).value(), c.stored);
        EXPECT_EQ(ds.fieldByName(c.field).isNull(), c.stored.isNull());
    }
    EXPECT_THROW(ds.fieldByName("ID").setAsString("1,5"), skorv::EInvalidInteger);
    EXPECT_THROW(ds.fieldByName("VALOR").setAsString("1.234,5"), skorv::EInvalidFloat);
    EXPECT_THROW(ds.fieldByName("DATA").setAsString("31/02/2024"), skorv::EInvalidDate);
    // The last accepted text for DATA was empty, so null here means that 31/02/2024 changed
    // nothing.
    EXPECT_EQ(ds.fieldByName("DATA").value(), QVariant()) << "a failed conversion stores nothing";
}

TEST_F(MemFixture, DisplayTextAppliesTheDisplayFormat)
{
    Field& valor = ds.fieldByName("VALOR");
    Field& data = ds.fieldByName("DATA");
    EXPECT_EQ(valor.displayText(), "10,5");
    // In the format the comma asks for grouping and the dot marks decimals; the output uses
    // Brazilian signs, so 1234.5 shows as 1.234,50. asString ignores the format and keeps the
    // four-digit year.
    valor.setDisplayFormat("#,0.00");
    data.setDisplayFormat("dd/mm/yy");
    ds.edit();
    valor.setAsFloat(1234.5);
    EXPECT_EQ(valor.displayText(), "1.234,50");
    EXPECT_EQ(data.displayText(), "31/01/24");
    EXPECT_EQ(data.asString(), "31/01/2024");
    valor.clear();
    EXPECT_EQ(valor.displayText(), "");
}

TEST_F(MemFixture, DisplayTextShowsTextThroughTheEditMask)
{
    Field& nome = ds.fieldByName("NOME");
    Field& id = ds.fieldByName("ID");
    ds.edit();
    nome.setAsString("00010124");
    // The 0 after the semicolon says that the mask's own characters are not part of the stored
    // text, so 00010124 shows as 000101/24. Null shows as empty text, not as a blank mask.
    nome.setEditMask("999999/99;0");
    id.setEditMask("9-9;0");
    EXPECT_EQ(nome.displayText(), "000101/24");
    EXPECT_EQ(nome.asString(), "00010124") << "the stored value keeps what the mask saves";
    EXPECT_EQ(id.displayText(), "1") << "numbers keep their display format";
    nome.setEditMask("");
    EXPECT_EQ(nome.displayText(), "00010124");
    nome.setEditMask("999999/99;0");
    nome.clear();
    EXPECT_EQ(nome.displayText(), "");
}

TEST_F(MemFixture, FieldSettingsSurviveCloseAndOpen)
{
    Field* valor = &ds.fieldByName("VALOR");
    valor->setDisplayFormat("#,0.00");
    ds.close();
    ds.open();
    // The Field object itself survives, so code that keeps a pointer to it or has set its format
    // need not do so again after open.
    EXPECT_EQ(&ds.fieldByName("VALOR"), valor);
    EXPECT_EQ(valor->displayFormat(), "#,0.00");
}

TEST_F(MemFixture, LocateFindsByOneOrSeveralFields)
{
    // Field names are separated by semicolons and matched with the values by position, and all
    // must agree: ID 2 with Carla finds nothing. Text may stand for a number, so 30,25 finds
    // 30.25.
    const struct {
        const char* what;
        QString keys;
        QVariantList values;
        LocateOptions options;
        int found; // 0: not found
    } cases[] = {
        {"exact", "NOME", {"bruno"}, {}, 2},
        {"case matters by default", "NOME", {"BRUNO"}, {}, 0},
        {"case-insensitive", "NOME", {"BRUNO"}, LocateOption::CaseInsensitive, 2},
        {"partial key", "NOME", {"Car"}, LocateOption::PartialKey, 3},
        {"two fields", "ID;NOME", {3, "Carla"}, {}, 3},
        {"two fields, one differs", "ID;NOME", {2, "Carla"}, {}, 0},
        {"number as text", "VALOR", {"30,25"}, {}, 3},
        {"date", "DATA", {QDate(2024, 2, 29)}, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A failed search leaves the cursor where it was, so after first() a case with found 0
        // expects id 1.
        ds.first();
        EXPECT_EQ(ds.locate(c.keys, c.values, c.options), c.found != 0);
        EXPECT_EQ(id(), c.found ? c.found : 1);
    }
    EXPECT_THROW(ds.locate("NADA", QVariant(1)), DatabaseError);
}

TEST_F(MemFixture, BookmarkFollowsItsRecord)
{
    ds.last();
    const Bookmark mark = ds.bookmark();
    ds.first();
    ds.insert();
    ds.fieldByName("ID").setAsInteger(0);
    ds.post();
    // The insert moved record 3 from third to fourth place, yet the bookmark still finds it: it
    // marks the record, not the position. Once the record is deleted the bookmark is no longer
    // valid and using it raises.
    ds.gotoBookmark(mark);
    EXPECT_EQ(id(), 3);
    ds.deleteRecord();
    EXPECT_FALSE(ds.bookmarkValid(mark));
    EXPECT_THROW(ds.gotoBookmark(mark), DatabaseError);
}

TEST_F(MemFixture, SignalsAreHeldBackWhileControlsAreDisabled)
{
    int changed = 0;
    int scrolled = 0;
    QObject::connect(&ds, &DataSet::dataSetChanged, [&] { ++changed; });
    QObject::connect(&ds, &DataSet::scrolled, [&] { ++scrolled; });
    // The calls nest: two disables need two enables. Scrolls made in between are dropped and not
    // replayed; the last enable sends a single dataSetChanged in their place.
    ds.disableControls();
    ds.disableControls();
    for (ds.first(); !ds.eof(); ds.next()) {
    }
    ds.enableControls();
    EXPECT_TRUE(ds.controlsDisabled());
    EXPECT_EQ(changed, 0);
    ds.enableControls();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(scrolled, 0);
    ds.first();
    EXPECT_EQ(scrolled, 1);
}

// The cache on a data set without a database: the statements here are
// comment-only, so applying writes nothing and succeeds.
class MemCacheFixture : public MemFixture {
protected:
    void SetUp() override
    {
        MemFixture::SetUp();
        // Three forms of a statement with nothing to run: a block comment, a line comment and no
        // text at all.
        upd.modifySql = QStringList{"/* nothing to write */"};
        upd.insertSql = QStringList{"-- nothing"};
        upd.deleteSql = QStringList{};
        // Turned on after the records are filled in, so the three count as original and not as
        // pending inserts.
        ds.cachedUpdates = true;
        ds.setUpdateObject(&upd);
    }
    UpdateSql upd;
};

TEST_F(MemCacheFixture, CancelUpdatesPutsEveryRecordBackInItsPlace)
{
    // Record 2 is modified and then deleted, 1 is deleted, 4 is added, and 5 is added and deleted
    // again. Cancelling has to restore both deleted records in their old places, with bruno in
    // lower case, and remove 4.
    ds.next();
    ds.edit();
    ds.fieldByName("NOME").setAsString("Bruno");
    ds.post();
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Modified);
    EXPECT_EQ(ds.fieldByName("NOME").oldValue(), QVariant("bruno"));
    ds.deleteRecord();   // the modified record 2
    ds.first();
    ds.deleteRecord();   // record 1
    ds.append();
    ds.fieldByName("ID").setAsInteger(4);
    ds.post();
    ds.insert();
    ds.fieldByName("ID").setAsInteger(5);
    ds.post();
    ds.deleteRecord();   // the new record 5 goes again
    EXPECT_EQ(ids(), QList<int>({3, 4}));
    EXPECT_TRUE(ds.updatesPending());

    ds.cancelUpdates();
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(ids(), QList<int>({1, 2, 3}));
    ASSERT_TRUE(ds.locate("ID", 2));
    EXPECT_EQ(ds.fieldByName("NOME").asString(), "bruno");
}

TEST_F(MemCacheFixture, CommentOnlyStatementsApplyAsNothing)
{
    ds.edit();
    ds.fieldByName("VALOR").setAsFloat(1);
    ds.append();   // posts the edit first
    ds.fieldByName("ID").setAsInteger(4);
    ds.applyUpdates();   // posts the new record, then applies
    EXPECT_EQ(ds.state(), DataSet::State::Browse);
    EXPECT_TRUE(ds.updatesPending()) << "applied changes stay in the cache until committed";
    ds.commitUpdates();
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(ds.fieldByName("ID").oldValue(), QVariant(4));
    EXPECT_EQ(ids(), QList<int>({1, 2, 3, 4}));
}

TEST_F(MemCacheFixture, StatementWithoutADatabaseIsAnError)
{
    // A statement with real text needs a connection, and this data set has none; the failed apply
    // must keep the edit pending.
    upd.modifySql = QStringList{"UPDATE t SET nome = :NOME WHERE id = :OLD_ID"};
    ds.edit();
    ds.fieldByName("NOME").setAsString("x");
    ds.post();
    EXPECT_THROW(ds.applyUpdates(), DatabaseError);
    EXPECT_TRUE(ds.updatesPending());
}

// Same type and same value; a double's sign of zero counts.
bool sameStored(const QVariant& a, const QVariant& b)
{
    // The types are compared first because QVariant's == can convert between numeric types and
    // call them equal.
    if (a.metaType() != b.metaType() || a.isNull() != b.isNull())
        return false;
    // 0.0 == -0.0 is true, so doubles are compared by their bytes, where the sign bit differs.
    if (a.metaType() == QMetaType::fromType<double>())
        return std::memcmp(a.constData(), b.constData(), sizeof(double)) == 0;
    return a == b;
}

// A value handed over (moved) is stored exactly as the same value copied:
// the same type and value, the same refusal, the same handlers run and see
// the same value, for every field type.
TEST(MemDataSetStore, AValueHandedOverIsStoredAsACopiedOne)
{
    const FieldType types[] = {FieldType::String, FieldType::Memo,     FieldType::Integer, FieldType::LargeInt,
                               FieldType::Float,  FieldType::Date,     FieldType::DateTime, FieldType::Time,
                               FieldType::Boolean, FieldType::Blob};
    const QVariant values[] = {
        QVariant(), QVariant(QString()), QVariant(QStringLiteral("")), QVariant(QStringLiteral("abc")),
        QVariant(QStringLiteral(" 12 ")), QVariant(QStringLiteral("1,5")), QVariant(QStringLiteral("-0")),
        QVariant(QStringLiteral("31/01/2024")), QVariant(QStringLiteral("çÃ€\u0100")), QVariant(1.5), QVariant(-0.0),
        QVariant(0.0), QVariant(0.005), QVariant(2.5e15), QVariant(7), QVariant(qlonglong(1) << 40),
        QVariant(QDate(2024, 2, 29)), QVariant(QDate()), QVariant(QDateTime(QDate(2024, 1, 31), QTime(10, 0))),
        QVariant(QTime(1, 2, 3)), QVariant(true), QVariant(QByteArray("xy"))};
    // What one setValue call leaves to observe. The zero counts stand for a call refused before a
    // handler ran.
    struct Outcome {
        QVariant stored;
        QString error;
        bool modified = false;
        int changes = 0;
        int validations = 0;
        QVariant seen;
    };
    // Stores one value in a new record of a new data set, so no earlier case can influence it. The
    // moving branch works on its own copy, since the caller uses the same value again. A refusal
    // is part of the outcome: its message is kept, and stored then shows what the field holds
    // afterwards.
    const auto store = [](FieldType type, const QVariant& value, bool handedOver, bool validated) {
        MemDataSet ds;
        ds.addFieldDef("F", type, 40);
        ds.createDataSet();
        ds.append();
        Field& f = ds.fieldByName("F");
        Outcome o;
        f.onChange = [&o](Field&) { ++o.changes; };
        if (validated)
            f.onValidate = [&o](Field& field) {
                ++o.validations;
                o.seen = field.value();
            };
        try {
            if (handedOver) {
                QVariant given = value;
                f.setValue(std::move(given));
            } else {
                f.setValue(value);
            }
        } catch (const skorv::Exception& e) {
            o.error = e.message();
        }
        o.stored = f.value();
        o.modified = f.modified();
        return o;
    };
    // Ten types, 22 values and two validation settings give 440 combinations. The two ways are
    // compared with each other and not with a fixed result, so a change that alters both alike
    // passes here.
    for (const FieldType type : types)
        for (const QVariant& value : values)
            for (const bool validated : {false, true}) {
                SCOPED_TRACE(testing::Message() << "type " << int(type) << ", value " << value.typeName() << " "
                                                << value.toString().toStdString() << ", validated " << validated);
                const Outcome copied = store(type, value, false, validated);
                const Outcome handedOver = store(type, value, true, validated);
                EXPECT_TRUE(sameStored(handedOver.stored, copied.stored));
                EXPECT_EQ(handedOver.error, copied.error);
                EXPECT_EQ(handedOver.modified, copied.modified);
                EXPECT_EQ(handedOver.changes, copied.changes);
                EXPECT_EQ(handedOver.validations, copied.validations);
                EXPECT_TRUE(sameStored(handedOver.seen, copied.seen));
            }
}

// Outside edit and insert state and on a read-only field a value handed
// over is refused as a copied one is, and nothing changes.
TEST_F(MemFixture, AValueHandedOverIsRefusedAsACopiedOne)
{
    Field& nome = ds.fieldByName("NOME");
    // The temporary is handed over, not copied. This refusal comes from the Browse state, the
    // second from the read-only flag while the edit is open.
    EXPECT_THROW(nome.setValue(QVariant(QStringLiteral("x"))), DatabaseError);
    nome.setReadOnly(true);
    ds.edit();
    EXPECT_THROW(nome.setValue(QVariant(QStringLiteral("x"))), DatabaseError);
    ds.cancel();
    EXPECT_EQ(nome.asString(), "Ana");
}

} // namespace
