// The host stand-in as a user runs it, and the database stand-in it opens:
// every return export answered without a person, no hand-over row left behind
// by a failed start, and a database that keeps users' objects and the
// application role's password where they belong.
#include "tests/host/hostprocess.h"
#include "tests/support/pgtest.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

using skorv::test::execOrDie;
using skorv::test::HostResult;
using skorv::test::runHost;
using skorv::test::scalar;

QStringList hostArguments(const QString& library)
{
    return {QStringLiteral("--library"), library, QStringLiteral("--socket"), skorv::test::socketDirectory(),
            QStringLiteral("--database"), skorv::test::testDatabaseName()};
}

const QString kAvisoRemessa = QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");

struct Retorno {
    const char* exportacao;
    const char* arquivo;
    bool aviso; // the reader refuses the file with its warning
};

// A remittance file for the three readers that refuse one with a warning;
// the others, which show nothing, read a return of their layout.
const Retorno kRetornos[] = {
    {"ex_processar_retorno_santander", "santander_remessa.rem", true},
    {"ex_processar_retorno_bradesco", "pagfor_remessa.rem", true},
    {"ex_processar_retorno_safra", "safra_remessa.rem", true},
    {"ex_processar_retorno_cnab240", "cnab240.ret", false},
    {"ex_processar_retorno_brasil", "cnab240.ret", false},
    {"ex_processar_retorno_bradescocnab240", "cnab240.ret", false},
    {"ex_processar_retorno_hsbc", "hsbc.ret", false},
    {"ex_processar_retorno_itau", "itau.ret", false},
    {"ex_processar_retorno_real", "real.ret", false},
    {"ex_processar_retorno_unibanco", "unibanco.ret", false},
};

class RetornoNoHost : public ::testing::TestWithParam<Retorno> {};

// The return runner answers a reader's message box as the remittance runner
// does, printing it, and every return export's run goes on to LibExit and
// ends.
TEST_P(RetornoNoHost, AnswersTheMessageBoxAndEnds)
{
    const Retorno& r = GetParam();
    const HostResult h = runHost(hostArguments(QStringLiteral(BANKPLUG_PATH))
                                 << QStringLiteral("--export") << QString::fromLatin1(r.exportacao) << QStringLiteral("--")
                                 << QStringLiteral(RETURNS_DATA_DIR "/") + QString::fromLatin1(r.arquivo));
    EXPECT_EQ(h.exitCode, r.aviso ? 1 : 0) << h.err.toStdString();
    EXPECT_EQ(h.out.contains(kAvisoRemessa), r.aviso) << h.out.toStdString();
    EXPECT_TRUE(h.out.endsWith(QStringLiteral("LibExit: ok\n"))) << h.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Exportacoes, RetornoNoHost, ::testing::ValuesIn(kRetornos),
                         [](const auto& info) { return std::string(info.param.exportacao).substr(21); });

// The hand-over rows hold the connection's parameters, the password among
// them: a start that fails after writing them takes them away again.
TEST(HostStandIn, AFailedStartLeavesNoHandOverRow)
{
    PGconn* admin = skorv::test::connectTestDatabase(QStringLiteral("postgres"));
    for (const QString& biblioteca : {QStringLiteral("/nao/existe/libnada.so"), QStringLiteral(NO_DBSYNC_PATH)}) {
        SCOPED_TRACE(biblioteca.toStdString());
        const HostResult h = runHost(hostArguments(biblioteca) << QStringLiteral("--param")
                                                               << QStringLiteral("PASSWORD=segredo"));
        EXPECT_EQ(h.exitCode, 2) << h.err.toStdString();
        EXPECT_EQ(scalar(admin, QStringLiteral("SELECT count(*) FROM skorv.skorv_session_rows WHERE name LIKE '*BDE*%'")),
                  QStringLiteral("0"));
    }
    PQfinish(admin);
}

// No user creates objects in public, which every search path puts before
// orafce; an unqualified table goes to the user's own schema.
TEST(DatabaseStandIn, UsersCreateInTheirOwnSchemaOnly)
{
    PGconn* conn = skorv::test::connectTestDatabase();
    PGresult* r = PQexec(conn, "CREATE TABLE public.t_standin_publico (id integer)");
    EXPECT_EQ(PQresultStatus(r), PGRES_FATAL_ERROR);
    EXPECT_STREQ(PQresultErrorField(r, PG_DIAG_SQLSTATE), "42501");
    PQclear(r);
    execOrDie(conn, QStringLiteral("CREATE TABLE t_standin_proprio (id integer)"));
    EXPECT_EQ(scalar(conn, QStringLiteral("SELECT schemaname FROM pg_tables WHERE tablename = 't_standin_proprio'")),
              QStringLiteral("FINANCEIRO"));
    execOrDie(conn, QStringLiteral("DROP TABLE t_standin_proprio"));
    PQfinish(conn);
}

// The application role's password is kept as a salted digest: the same
// password never gives the same digest twice, and only it enables the role.
TEST(DatabaseStandIn, RolePasswordIsASaltedDigest)
{
    PGconn* conn = skorv::test::connectTestDatabase();
    execOrDie(conn, QStringLiteral("BEGIN; DELETE FROM skorv.papel_aplicacao;"
                                   "INSERT INTO skorv.papel_aplicacao VALUES ('SKORV_USER', crypt('SEGREDO29', gen_salt('bf')))"));
    const QString digest = scalar(conn, QStringLiteral("SELECT senha_hash FROM skorv.papel_aplicacao"));
    EXPECT_NE(digest, scalar(conn, QStringLiteral("SELECT crypt('SEGREDO29', gen_salt('bf'))")));
    EXPECT_FALSE(digest.contains(QStringLiteral("SEGREDO29")));
    EXPECT_NE(digest, scalar(conn, QStringLiteral("SELECT md5('SEGREDO29')")));
    execOrDie(conn, QStringLiteral("SELECT skorv.set_role_skorv_user('SEGREDO29')"));
    EXPECT_EQ(scalar(conn, QStringLiteral("SELECT current_setting('skorv.papel')")), QStringLiteral("SKORV_USER"));
    PGresult* r = PQexec(conn, "SELECT skorv.set_role_skorv_user('segredo29')");
    EXPECT_STREQ(PQresultErrorField(r, PG_DIAG_SQLSTATE), "28P01");
    PQclear(r);
    execOrDie(conn, QStringLiteral("ROLLBACK"));
    PQfinish(conn);
}

} // namespace
