/*
 * Runs real statements through Query against the test database and checks what comes back: field
 * types and values, parameter types, change counts, events and posted edits. The usual path is to
 * set the SQL, bind parameters by name, then open and walk the rows, or call execSql when no rows
 * are expected. Several tests count on db_fixture starting with three rows, Ana, Bruno and Carla,
 * under ids 1 to 3, and read it back with separate statements to see what was really written.
 */
#include "dbfixture.h"

#include "platform/db/dberror.h"
#include "platform/db/rowsource.h"
#include "platform/db/updatesql.h"

#include <vector>

using namespace skorv::db;

namespace {

using QueryTest = DbTest;

TEST_F(QueryTest, ColumnsMapToFieldTypes)
{
    auto q = query("SELECT * FROM db_fixture ORDER BY id");
    q->open();
    const struct {
        const char* name;
        FieldType type;
        int size;
    } columns[] = {
        {"id", FieldType::Integer, 0},  {"nome", FieldType::String, 40},    {"valor", FieldType::Float, 0},
        {"data", FieldType::Date, 0},   {"momento", FieldType::DateTime, 0}, {"ativo", FieldType::Boolean, 0},
        {"foto", FieldType::Blob, 0},   {"grande", FieldType::LargeInt, 0}, {"nota", FieldType::String, 0},
        {"hora", FieldType::Time, 0},
    };
    // Stops the test on a mismatch, since the loop below indexes columns by the query's own field
    // count.
    ASSERT_EQ(q->fieldCount(), int(std::size(columns)));
    for (int i = 0; i < q->fieldCount(); ++i) {
        SCOPED_TRACE(columns[i].name);
        EXPECT_EQ(q->field(i).fieldName(), columns[i].name);
        EXPECT_EQ(q->field(i).dataType(), columns[i].type);
        EXPECT_EQ(q->field(i).size(), columns[i].size);
        EXPECT_EQ(q->field(i).index(), i);
        EXPECT_FALSE(q->field(i).blankPadded());
    }
    // char(3) fills '01' up to "01 " and the field keeps that blank; blankPadded lets a caller
    // tell it from varchar, which adds none.
    auto fixo = query("SELECT CAST('01' AS char(3)) AS fixo, CAST('01' AS varchar(3)) AS variavel");
    fixo->open();
    EXPECT_TRUE(fixo->fieldByName("fixo").blankPadded());
    EXPECT_EQ(fixo->fieldByName("fixo").asString(), u"01 ");
    EXPECT_FALSE(fixo->fieldByName("variavel").blankPadded());
}

TEST_F(QueryTest, ARowReadInOneCallIsEachCellRead)
{
    // Nulls, empty and blank texts, non-ASCII text and numbers, texts longer
    // than a vector word, binary data (which the server sends escaped),
    // booleans and moments, the columns asked for in any order, some twice.
    auto q = query("SELECT * FROM (VALUES (1, 'Ação', CAST(NULL AS text), CAST('10.50' AS numeric), "
                   "CAST('\\x00ff41' AS bytea), true, CAST('2024-02-29 23:59:59.5' AS timestamp), "
                   "repeat('Ñá', 70)), "
                   "(2, '', ' ', NULL, CAST('' AS bytea), false, NULL, repeat('x', 33)), "
                   "(3, NULL, '', CAST('-0' AS numeric), NULL, NULL, CAST('1899-12-30' AS timestamp), ''))"
                   " AS t(id, nome, nota, valor, dados, ativo, momento, longo) ORDER BY id");
    q->open();
    // Results go by position in this list, not by column number: lidas[0] holds column 3, and
    // column 2 fills both lidas[2] and lidas[4].
    const std::vector<int> colunas = {3, 0, 2, 1, 2, 4, 5, 6, 7, 4};
    for (; !q->eof(); q->next()) {
        int linha = -1;
        // fetchedRow returns the source and sets linha to the current record's row in it; both
        // reads below use that pair.
        const auto fonte = q->fetchedRow(linha);
        ASSERT_TRUE(fonte);
        std::vector<RowSource::CellText> lidas(colunas.size());
        fonte->readRow(linha, colunas, lidas);
        for (std::size_t i = 0; i < colunas.size(); ++i) {
            SCOPED_TRACE(colunas[i]);
            std::string_view texto;
            // The single-cell read is the reference. Text is compared only for a present cell,
            // because a null one has no text to compare.
            const bool presente = fonte->read(linha, colunas[i], texto);
            EXPECT_EQ(lidas[i].present, presente);
            if (presente)
                EXPECT_EQ(lidas[i].text, texto);
        }
    }
}

TEST_F(QueryTest, TypedReadsOfAFullAndAnEmptyRow)
{
    auto q = query("SELECT * FROM db_fixture ORDER BY id");
    q->open();
    EXPECT_EQ(q->recordCount(), 3);
    // The names are given in capitals though the columns are lower case: lookup ignores case.
    EXPECT_EQ(q->fieldByName("ID").asInteger(), 1);
    EXPECT_EQ(q->fieldByName("ID").value(), QVariant(1));
    EXPECT_EQ(q->fieldByName("NOME").asString(), "Ana");
    EXPECT_EQ(q->fieldByName("VALOR").asFloat(), 10.5);
    EXPECT_EQ(q->fieldByName("VALOR").asString(), "10,5");
    EXPECT_EQ(q->fieldByName("DATA").asDate(), QDate(2024, 1, 31));
    EXPECT_EQ(q->fieldByName("DATA").asString(), "31/01/2024");
    EXPECT_EQ(q->fieldByName("MOMENTO").asDateTime(), QDateTime(QDate(2024, 1, 31), QTime(14, 5, 6)));
    EXPECT_TRUE(q->fieldByName("ATIVO").asBoolean());
    EXPECT_EQ(q->fieldByName("FOTO").asBytes(), QByteArray("ABC"));
    // This value is 2^53 + 1, so it survives only if the integer is never held as a double.
    EXPECT_EQ(q->fieldByName("GRANDE").asInteger(), 9007199254740993LL);
    EXPECT_EQ(q->fieldByName("HORA").value(), QVariant(QTime(7, 8, 9)));
    EXPECT_TRUE(q->fieldByName("NOTA").isNull()) << "'' reads as null";
    EXPECT_EQ(q->fieldByName("NOTA").value(), QVariant());

    // The second row is mostly null. Typed reads of a null do not throw: they give an empty
    // string, 0 or an invalid date.
    q->next();
    for (const char* name : {"DATA", "MOMENTO", "FOTO", "GRANDE", "NOTA", "HORA"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(q->fieldByName(name).isNull());
        EXPECT_EQ(q->fieldByName(name).asString(), "");
    }
    // ATIVO holds a stored false here, so the isNull check is what separates it from the default
    // of a null.
    EXPECT_FALSE(q->fieldByName("ATIVO").isNull());
    EXPECT_FALSE(q->fieldByName("ATIVO").asBoolean());
    EXPECT_EQ(q->fieldByName("GRANDE").asInteger(), 0);
    EXPECT_FALSE(q->fieldByName("DATA").asDate().isValid());
}

TEST_F(QueryTest, ParametersAreSentWithTheirTypes)
{
    // The cast comes first so that an untyped parameter is read as text.
    auto q = query("SELECT CAST(:P AS text) AS v, CAST(pg_typeof(:p) AS text) AS t");
    // Each case gives the type the server must see and the value it must send back as text. The
    // integer's size picks its type: 42 goes as integer, while 5000000000 is past 2147483647 and
    // goes as bigint.
    const struct {
        const char* what;
        std::function<void(Param&)> set;
        QString type;
        QVariant value;
    } cases[] = {
        {"text goes untyped", [](Param& p) { p.setAsString("abc"); }, "text", "abc"},
        {"empty text is null", [](Param& p) { p.setAsString(""); }, "text", QVariant()},
        {"integer", [](Param& p) { p.setAsInteger(42); }, "integer", "42"},
        {"integer past 32 bits", [](Param& p) { p.setAsInteger(5000000000LL); }, "bigint", "5000000000"},
        {"float", [](Param& p) { p.setAsFloat(10.1); }, "numeric", "10.1"},
        {"date", [](Param& p) { p.setAsDate(QDate(2024, 1, 31)); }, "date", "2024-01-31"},
        {"date-time", [](Param& p) { p.setAsDateTime(QDateTime(QDate(2024, 1, 31), QTime(14, 5, 6))); },
         "timestamp without time zone", "2024-01-31 14:05:06"},
        {"boolean", [](Param& p) { p.setAsBoolean(true); }, "boolean", "true"},
        {"blob", [](Param& p) { p.setAsBlob("AB"); }, "bytea", "\\x4142"},
        {"type from the value", [](Param& p) { p.setValue(QVariant(7)); }, "integer", "7"},
        {"typed null", [](Param& p) {
             // A null has no value to take a type from, so the type is named explicitly and must
             // still reach the server.
             p.setDataType(FieldType::Integer);
             p.clear();
         },
         "integer", QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        q->close();
        // A fresh Param drops the type and value left by the previous case, which could otherwise
        // decide the type of this one. :P and :p are one parameter, so index 0 covers both.
        q->params().at(0) = Param("p");
        c.set(q->paramByName("p"));
        q->open();
        EXPECT_EQ(q->fieldByName("t").asString(), c.type);
        EXPECT_EQ(q->fieldByName("v").value(), c.value);
    }
}

TEST_F(QueryTest, UntypedTextAndNumbersConvertOnTheServer)
{
    auto byDate = query("SELECT id FROM db_fixture WHERE data = :data");
    // Sent untyped, the text takes the type of the data column, and the server has to read it day
    // first to find row 1.
    byDate->paramByName("data").setAsString("31/01/2024");
    byDate->open();
    EXPECT_EQ(byDate->recordCount(), 1);
    EXPECT_EQ(byDate->fieldByName("id").asInteger(), 1);

    // A function over numeric takes a float or an integer parameter.
    for (const auto& set : std::vector<std::function<void(Param&)>>{[](Param& p) { p.setAsFloat(5); },
                                                                    [](Param& p) { p.setAsInteger(6); }}) {
        // PostgreSQL casts integer to numeric implicitly but not double precision, so the float
        // has to go as numeric for the function to be found.
        auto q = query("SELECT skorv.pkg_skorv_set_empresa(:empresa)");
        set(q->paramByName("empresa"));
        q->open();
    }
    // The second call, with the integer, ran last, so its 6 is what remains.
    EXPECT_EQ(scalar("SELECT skorv.pkg_skorv_get_empresa()"), "6");

    auto empty = query("INSERT INTO db_fixture (id, nome) VALUES (:id, :nome)");
    empty->paramByName("id").setAsInteger(9);
    // setValue with an empty QString must store null, just as setAsString("") sends one.
    empty->paramByName("nome").setValue(QString(""));
    empty->execSql();
    EXPECT_EQ(scalar("SELECT count(*) FROM db_fixture WHERE id = 9 AND nome IS NULL"), "1");
}

TEST_F(QueryTest, AParameterWithoutValueIsAnError)
{
    auto q = query("SELECT id FROM db_fixture WHERE id = :codigo");
    try {
        // The open itself must throw; reaching FAIL means the unbound parameter went unnoticed.
        // The message gives the name without its colon.
        q->open();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "Nenhum valor para o parâmetro 'codigo'");
    }
}

TEST_F(QueryTest, ColonsCommentsAndLiteralsReachTheServerIntact)
{
    // Only :v is a parameter: colons inside quotes and comments are left alone. A PostgreSQL slice
    // takes one colon, so getting {2,3} shows that the doubled colon outside quotes arrives as a
    // single one, while 'a::b' keeps both.
    auto q = query("SELECT ':x' AS a, 'a::b' AS b /* :nada */ -- :nada\n"
                   ", CAST((ARRAY[1,2,3])[2::3] AS text) AS c, CAST(:v AS integer) + 1 AS d");
    ASSERT_EQ(q->paramCount(), 1);
    q->params().at(0).setAsInteger(41);
    q->open();
    EXPECT_EQ(q->fieldByName("a").asString(), ":x");
    EXPECT_EQ(q->fieldByName("b").asString(), "a::b");
    EXPECT_EQ(q->fieldByName("c").asString(), "{2,3}");
    EXPECT_EQ(q->fieldByName("d").asInteger(), 42);
}

TEST_F(QueryTest, ChangingTheTextClosesAndKeepsTheValuesOfSurvivingNames)
{
    auto q = query("SELECT id FROM db_fixture WHERE id = :id");
    q->paramByName("ID").setAsInteger(2);
    q->open();
    // Changing the text closes the query and parses the names again: id keeps its 2, while nome is
    // new and starts unbound. Opening before nome is bound would be an error.
    q->addSql("OR nome = :nome");
    EXPECT_FALSE(q->active());
    EXPECT_EQ(q->paramCount(), 2);
    EXPECT_EQ(q->paramByName("id").asInteger(), 2);
    EXPECT_FALSE(q->paramByName("nome").bound());
    q->paramByName("nome").setAsString("Carla");
    q->open();
    EXPECT_EQ(q->recordCount(), 2);

    // Copied now because the next text has no parameters and discards both values. Bringing the
    // names back does not bring the values back; assignValues restores them by name.
    const Params saved = q->params();
    q->setSql({"SELECT id FROM db_fixture"});
    EXPECT_EQ(q->paramCount(), 0);
    // The trailing newline must not add an empty last line to sql().
    q->setSqlText("SELECT id FROM db_fixture WHERE id = :id OR nome = :nome\n");
    EXPECT_EQ(q->sql(), QStringList({"SELECT id FROM db_fixture WHERE id = :id OR nome = :nome"}));
    EXPECT_FALSE(q->paramByName("id").bound());
    q->params().assignValues(saved);
    q->open();
    EXPECT_EQ(q->recordCount(), 2);
    EXPECT_THROW(q->paramByName("outro"), DatabaseError);
}

TEST_F(QueryTest, ExecSqlCountsTheRowsItChanged)
{
    // Ids 2 and 3 match, hence two rows affected.
    auto q = query("UPDATE db_fixture SET valor = valor + 1 WHERE id > :id");
    q->paramByName("id").setAsInteger(1);
    q->execSql();
    EXPECT_EQ(q->rowsAffected(), 2);
    // open needs a statement that returns rows, so an UPDATE is refused. No row has id 0, which
    // keeps the table unchanged even if the server runs it.
    EXPECT_THROW(query("UPDATE db_fixture SET valor = 0 WHERE id = 0")->open(), DatabaseError);
}

TEST_F(QueryTest, AMissingDatabaseIsNamed)
{
    auto q = query("SELECT 1");
    // Setting an unknown name is accepted; the error is due at open, and must name the database.
    q->setDatabaseName("Outro_Banco");
    try {
        q->open();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("Outro_Banco")) << e.message();
    }
}

TEST_F(QueryTest, OpeningOnRowsScrollsToTheFirst)
{
    auto q = query("SELECT id FROM db_fixture WHERE id >= :id ORDER BY id");
    QStringList log;
    q->afterOpen = [&](DataSet&) { log << "afterOpen"; };
    // The handler reads a field, so the first record must already be current when afterScroll
    // fires.
    q->afterScroll = [&](DataSet& d) { log << "afterScroll " + d.fieldByName("id").asString(); };
    q->paramByName("id").setAsInteger(2);
    q->open();
    q->close();
    // No row has id 9 or above, so this open logs afterOpen alone: there is no record to scroll
    // to.
    q->paramByName("id").setAsInteger(9);
    q->open();
    EXPECT_EQ(log, QStringList({"afterOpen", "afterScroll 2", "afterOpen"}));
}

TEST_F(QueryTest, RefreshReadsAgainAndStaysOnTheRecordNumber)
{
    auto q = query("SELECT id, nome FROM db_fixture ORDER BY id");
    q->open();
    q->next();
    // Changed by a separate statement, behind the open query, which goes on showing the fetched
    // Bruno until refresh.
    exec("UPDATE db_fixture SET nome = 'Bruna' WHERE id = 2");
    EXPECT_EQ(q->fieldByName("nome").asString(), "Bruno");
    q->refresh();
    EXPECT_EQ(q->recNo(), 2);
    EXPECT_EQ(q->fieldByName("nome").asString(), "Bruna");
}

TEST_F(QueryTest, WithoutCacheTheUpdateObjectWritesAtPost)
{
    auto q = query("SELECT id, nome, foto FROM db_fixture ORDER BY id");
    UpdateSql upd;
    // :OLD_ID is the key before the edit and :ID the new one. Without the old value, changing id 1
    // to 4 would look for a row 4 that does not exist yet.
    upd.modifySql = QStringList{"UPDATE db_fixture SET id = :ID, nome = :NOME, foto = :FOTO WHERE id = :OLD_ID"};
    upd.deleteSql = QStringList{"DELETE FROM db_fixture WHERE id = :OLD_ID"};
    q->setUpdateObject(&upd);
    q->open();
    q->edit();
    EXPECT_FALSE(q->fieldByName("FOTO").modified());
    q->fieldByName("FOTO").setAsBytes("XYZ");
    EXPECT_TRUE(q->fieldByName("FOTO").modified());
    q->fieldByName("NOME").setAsString("Ana Maria");
    q->post();
    EXPECT_FALSE(q->fieldByName("FOTO").modified());
    EXPECT_EQ(rows(), "1:Ana Maria,2:Bruno,3:Carla");
    EXPECT_EQ(scalar("SELECT encode(foto, 'escape') FROM db_fixture WHERE id = 1"), "XYZ");

    q->edit();
    // Id 2 belongs to Bruno, so the server refuses the write. The record stays in Edit with the
    // typed 2, and the user can correct it to 4 and post again.
    q->fieldByName("ID").setAsInteger(2);
    EXPECT_THROW(q->post(), DatabaseError);
    EXPECT_EQ(q->state(), DataSet::State::Edit) << "a refused write leaves the edit open";
    EXPECT_EQ(q->fieldByName("ID").asInteger(), 2);
    q->fieldByName("ID").setAsInteger(4);
    q->post();
    EXPECT_EQ(rows(), "2:Bruno,3:Carla,4:Ana Maria");

    // The current record is still Ana Maria, now under id 4. The delete finds her only if the post
    // also moved the old key from 1 to 4.
    q->deleteRecord();
    EXPECT_EQ(rows(), "2:Bruno,3:Carla");
    EXPECT_EQ(q->recordCount(), 2);
}

// The server's text is what a fetched, unchanged record holds: an edit, a
// changed record and a row read for a grid answer for themselves.
TEST_F(QueryTest, ServerTextIsTheFetchedRowsOwnText)
{
    auto q = query("SELECT * FROM (VALUES (1, CAST('10.125' AS float8), 'Ana'), (2, NULL, NULL), "
                   "(3, CAST('-0' AS float8), 'Bia')) AS t(id, valor, nome) ORDER BY id");
    q->open();
    Field& valor = q->fieldByName("valor");
    Field& nome = q->fieldByName("nome");
    // Turns a false return into a visible marker, so that "no server text" cannot be mistaken for
    // an empty text.
    const auto texto = [](const Field& f) {
        std::string_view t;
        return f.serverText(t) ? QString::fromUtf8(t.data(), qsizetype(t.size())) : QStringLiteral("<none>");
    };
    EXPECT_EQ(texto(valor), "10.125");
    EXPECT_EQ(texto(nome), "Ana");
    q->next();
    EXPECT_EQ(texto(valor), "<none>");
    EXPECT_EQ(texto(nome), "<none>");
    q->next();
    EXPECT_EQ(texto(valor), "-0");
    // readRow points the fields at another row, counted from zero, for the length of the callback;
    // the query itself stays on the third record.
    q->readRow(0, [&] { EXPECT_EQ(texto(nome), "Ana"); });

    q->edit();
    nome.setAsString("Caio");
    EXPECT_EQ(texto(nome), "<none>");
    // valor was not touched, yet it loses its server text too: the edit counts for the whole
    // record.
    EXPECT_EQ(texto(valor), "<none>");
    // Row 2 is the record under edit, so reading it by index must not bring back the fetched Bia.
    // Row 0 is unchanged and still answers.
    q->readRow(2, [&] { EXPECT_EQ(texto(nome), "<none>"); });
    q->readRow(0, [&] { EXPECT_EQ(texto(nome), "Ana"); });
    q->post();
    // Posting does not restore server text, because Caio was typed here and never fetched.
    EXPECT_EQ(texto(nome), "<none>");
    EXPECT_EQ(nome.asString(), "Caio");
    q->first();
    EXPECT_EQ(texto(nome), "Ana");
    q->append();
    EXPECT_EQ(texto(valor), "<none>");
    q->cancel();
    q->close();
    // The Field references outlive the close, and must then report no text rather than point into
    // released rows.
    EXPECT_EQ(texto(nome), "<none>");
}

} // namespace
