/*
 * Runs the library's start-up, hand-over and unload code inside the test process, where the
 * globals it sets can be inspected directly. Rows of skorv_session become parameters of Database1
 * during DBSync, and the language among them goes on to the dispatcher that the screens use.
 * LoadedLibrary wraps each test in a full load and unload around a host connection, while
 * OwnConnection lets Database1 open a session by itself. The last test needs neither and creates
 * data modules directly to check how the grid texts are loaded.
 */
#include "boleto/BolRegistro.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/plugin/U_Biblioteca.h"
#include "frame/plugin/U_Erro.h"
#include "platform/i18n/silang.h"
#include "platform/ui/guard.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/soap/invokableregistry.h"
#include "tests/support/pgtest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using skorv::test::connectTestDatabase;
using skorv::test::execOrDie;
using skorv::test::scalar;

namespace {

// One loaded library: start-up on construction, unload on destruction.
class LoadedLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        conn = connectTestDatabase();
        skorv::plugin::InicializaBiblioteca();
        ASSERT_NE(DataModule_Library, nullptr);
    }
    // Unloads in the host's order, LibExit before FinalizaBiblioteca. LibExit must bear a second
    // call, since one test has already called it by then. The connection belongs to the fixture
    // and is closed last, after the table has been emptied through it.
    void TearDown() override
    {
        skorv::plugin::LibExit();
        skorv::plugin::FinalizaBiblioteca();
        execOrDie(conn, QStringLiteral("delete from skorv.skorv_session"));
        PQfinish(conn);
    }
    // order goes into n_value, which decides the order of the parameters. The texts are put into
    // the SQL as they are, so they must not contain a single quote.
    void handOver(const QString& name, const QString& value, int order)
    {
        execOrDie(conn, QStringLiteral("insert into skorv.skorv_session (name, c_value, n_value) values ('%1', '%2', %3)")
                            .arg(name, value).arg(order));
    }
    int language() const { return DataModule_Library->siLangDispatcher_Main.activeLanguage(); }

    PGconn* conn = nullptr;
};

TEST_F(LoadedLibrary, StartUpRegistersTheWebServiceTypesAndTheBankRules)
{
    for (const char* banco : {"001", "104", "237", "341", "756"})
        EXPECT_NE(skorv::boleto::FindClassBanco(QString::fromLatin1(banco)), nullptr) << banco;
    const auto& registry = skorv::soap::InvokableRegistry::instance();
    EXPECT_TRUE(registry.find(u"ICargas").has_value());
    EXPECT_TRUE(registry.find(u"INFe").has_value());
    // Counted after the fixture's start-up, then compared after one more unload and start-up, so
    // an interface registered again as a new entry would raise the number.
    const auto count = registry.interfaces().size();
    skorv::plugin::FinalizaBiblioteca();
    skorv::plugin::InicializaBiblioteca();
    EXPECT_EQ(registry.interfaces().size(), count) << "a second start-up registers nothing twice";
}

TEST_F(LoadedLibrary, HandOverRowsBecomeParametersInOrderAndAreConsumed)
{
    // The rows are inserted out of order on purpose: USER NAME has n_value 1 and must come first.
    // The marker is removed wherever it occurs, so "*BDE*A*BDE*B" becomes "AB", but only a name
    // that begins with it is taken, so "OTHER*BDE*X" stays in the table.
    handOver(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 2);
    handOver(QStringLiteral("*BDE*USER NAME"), QStringLiteral("abc"), 1);
    handOver(QStringLiteral("OTHER*BDE*X"), QStringLiteral("kept"), 3);
    handOver(QStringLiteral("*BDE*A*BDE*B"), QStringLiteral("v"), 4);
    handOver(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 5);

    skorv::plugin::DBSync(conn);

    auto& db = DataModule_Library->Database1;
    EXPECT_EQ(db.params(), (QStringList{QStringLiteral("USER NAME=abc"), QStringLiteral("LANGUAGE=2"),
                                        QStringLiteral("AB=v"), QStringLiteral("LANGUAGE=3")}));
    EXPECT_EQ(language(), 2) << "a name given twice is read from its first line";
    EXPECT_TRUE(db.isAttached());
    EXPECT_EQ(scalar(conn, QStringLiteral("select string_agg(name, ',') from skorv.skorv_session")),
              QStringLiteral("OTHER*BDE*X"));
}

TEST_F(LoadedLibrary, LanguageParameter)
{
    struct Case { const char* value; int language; };
    // Language 1 is the fallback for a text that is no number, for an empty one and for a missing
    // row.
    const Case cases[] = {{"3", 3}, {"2", 2}, {"x", 1}, {"", 1}, {nullptr, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        // Starts from 2, so that a result of 1 must have been set by DBSync and cannot be left
        // over from the round before.
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(2);
        if (c.value)
            handOver(QStringLiteral("*BDE*LANGUAGE"), QString::fromLatin1(c.value), 1);
        skorv::plugin::DBSync(conn);
        EXPECT_EQ(language(), c.language);
    }
}

TEST_F(LoadedLibrary, SecondDBSyncFindsTheRowsConsumed)
{
    handOver(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 1);
    skorv::plugin::DBSync(conn);
    EXPECT_EQ(language(), 3);
    skorv::plugin::DBSync(conn);
    // Each DBSync replaces the parameters and does not add to them: with no rows left the list is
    // empty and the language falls back from 3 to 1.
    EXPECT_TRUE(DataModule_Library->Database1.params().isEmpty());
    EXPECT_EQ(language(), 1);
    EXPECT_TRUE(DataModule_Library->Database1.isAttached());
}

TEST_F(LoadedLibrary, DBSyncInstallsTheErrorFormAndTheLanguageReachesTheScreens)
{
    ASSERT_NE(F_Erro, nullptr);
    handOver(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 1);
    skorv::plugin::DBSync(conn);
    EXPECT_EQ(skorv::i18n::libraryDispatcher(), &DataModule_Library->siLangDispatcher_Main);
    EXPECT_EQ(skorv::i18n::libraryDispatcher()->activeLanguage(), 3);
    // Setting a handler returns the one installed before, which is how the test gets to see it. It
    // is put back straight after the check.
    const auto installed = skorv::ui::setErrorHandler({});
    EXPECT_TRUE(bool(installed)) << "DBSync installs the error form as the library's error handler";
    skorv::ui::setErrorHandler(installed);
}

TEST_F(LoadedLibrary, LibExitEmptiesTheVariablesAndLeavesTheHostConnectionOpen)
{
    skorv::plugin::DBSync(conn);
    // After this call the connection is still usable by the host, but a further DBSync has no data
    // module to work with and must throw.
    skorv::plugin::LibExit();
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(skorv::i18n::libraryDispatcher(), nullptr);
    EXPECT_EQ(PQstatus(conn), CONNECTION_OK);
    EXPECT_EQ(scalar(conn, QStringLiteral("select 1")), QStringLiteral("1"));
    EXPECT_THROW(skorv::plugin::DBSync(conn), skorv::Exception);
}

TEST_F(LoadedLibrary, DBSyncWithoutAHandleFailsAndKeepsNothingAttached)
{
    // The exception must leave Database1 detached, so that no later query runs on a missing
    // connection.
    EXPECT_THROW(skorv::plugin::DBSync(nullptr), skorv::Exception);
    EXPECT_FALSE(DataModule_Library->Database1.isAttached());
}

TEST_F(LoadedLibrary, HandOverFailureReachesTheCallerWithOldParameters)
{
    handOver(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 1);
    skorv::plugin::DBSync(conn);
    // A second connection under an administrative role, because conn must lose its right to the
    // table while it stays open.
    PGconn* admin = connectTestDatabase(QStringLiteral("postgres"));
    execOrDie(admin, QStringLiteral("revoke all on skorv.skorv_session from \"SKORV_USER\""));
    // EXPECT and not ASSERT, so that the right is given back below even if this check fails;
    // TearDown needs it to empty the table. The failed hand-over leaves the attachment and the
    // parameters of the first DBSync as they were.
    EXPECT_THROW(skorv::plugin::DBSync(conn), skorv::db::DatabaseError);
    execOrDie(admin, QStringLiteral("grant all on skorv.skorv_session to \"SKORV_USER\""));
    PQfinish(admin);
    EXPECT_TRUE(DataModule_Library->Database1.isAttached());
    EXPECT_EQ(DataModule_Library->Database1.params(), QStringList{QStringLiteral("LANGUAGE=3")});
}

// A connection the library opens by itself runs the after-connect steps:
// application role, national-language settings, the default company.
class OwnConnection : public LoadedLibrary {
protected:
    // The base step must come first, since it makes conn and the data module. The table keeps only
    // a hash of the role's password, and the environment gives the library the plain text that has
    // to match it. The variable is set again for each test, so a wrong value from one test does
    // not reach the next.
    void SetUp() override
    {
        LoadedLibrary::SetUp();
        execOrDie(conn, QStringLiteral("insert into skorv.papel_aplicacao values ('SKORV_USER', crypt('SEGREDO29', gen_salt('bf'))) on conflict do nothing"));
        qputenv("SKORV_ROLE_PASSWORD", "SEGREDO29");
    }
    // Host and database are those of the test connection, so the library's own session reaches the
    // same server and data.
    QStringList connectionParams() const
    {
        return {QStringLiteral("SERVER NAME=%1").arg(QString::fromUtf8(PQhost(conn))),
                QStringLiteral("DATABASE NAME=%1").arg(skorv::test::testDatabaseName()),
                QStringLiteral("USER NAME=FINANCEIRO")};
    }
    // Asks through the library's Query class and not through conn, since the settings to be
    // checked belong to the session that Database1 opened.
    QString ownScalar(const QString& sql)
    {
        skorv::db::Query q;
        q.setSqlText(sql);
        q.open();
        return q.field(0).asString();
    }
};

TEST_F(OwnConnection, AfterConnectSelectsTheDefaultCompany)
{
    struct Case { const char* company; const char* expected; };
    // A number is used as given, so "7" selects company 7; a text that is no number, or no
    // parameter at all, selects company 1.
    const Case cases[] = {{"7", "7"}, {"abc", "1"}, {nullptr, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.company ? c.company : "(missing)");
        auto& db = DataModule_Library->Database1;
        // The steps under test run when a connection opens, so each round needs a closed database
        // before it sets the parameters.
        db.close();
        QStringList params = connectionParams();
        if (c.company)
            params << QStringLiteral("DEFAULT COMPANY=%1").arg(QLatin1String(c.company));
        db.setParams(params);
        db.open();
        EXPECT_EQ(ownScalar(QStringLiteral("select skorv.pkg_skorv_get_empresa() from dual")), QLatin1String(c.expected));
        EXPECT_EQ(ownScalar(QStringLiteral("select current_setting('skorv.papel') from dual")), QStringLiteral("SKORV_USER"));
        db.close();
    }
}

TEST_F(OwnConnection, WrongRolePasswordStopsTheConnectSteps)
{
    // Only the library's side changes; the stored hash stays, so the role step fails and the error
    // must come out of open.
    qputenv("SKORV_ROLE_PASSWORD", "ERRADA");
    auto& db = DataModule_Library->Database1;
    db.close();
    db.setParams(connectionParams());
    EXPECT_THROW(db.open(), skorv::db::DatabaseError);
    // Closes whatever the failed open may have left, so that TearDown starts from a closed
    // database.
    db.close();
}

TEST(GridTranslationFile, LoadedFromTheHostProgramFolder)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kArquivoTraducaoGrade));
    // A file left by an interrupted run would spoil the first check, which needs the folder
    // without one.
    QFile::remove(path);
    {
        TDataModule_Library dm;
        EXPECT_FALSE(dm.cxLocalizer.active()) << "no file: built-in texts";
    }
    struct Case { const char* text; const char* expected; };
    // With all three sections present the English text is used; with only the Portuguese section
    // that one answers.
    const Case cases[] = {
        {"[Portuguese]\nGridGroupByBox=Arraste aqui\n[English]\nGridGroupByBox=Drag here\n[Spanish]\nGridGroupByBox=Arrastre\n", "Drag here"},
        {"[Portuguese]\nGridGroupByBox=Arraste aqui\n", "Arraste aqui"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        // Closing writes the buffered text to disk before the data module below reads it.
        f.close();
        // The file is read while the module is constructed, so each case needs a fresh one.
        TDataModule_Library dm;
        EXPECT_TRUE(dm.cxLocalizer.active());
        EXPECT_EQ(dm.cxLocalizer.text(QStringLiteral("GridGroupByBox"), QStringLiteral("built-in")), QString::fromUtf8(c.expected));
        // A key that the file lacks gives back the default passed by the caller.
        EXPECT_EQ(dm.cxLocalizer.text(QStringLiteral("Other"), QStringLiteral("built-in")), QStringLiteral("built-in"));
    }
    // The file lies beside the test program, where a data module created later would load it too.
    QFile::remove(path);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the application object is constructed, so the variable must be
    // set before that; offscreen lets the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
