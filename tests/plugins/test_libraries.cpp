/*
 * Tests the built shared libraries from outside, as a host program meets them: by their symbol
 * table, through dlopen and dlsym, and from a separate process. One table of libraries feeds a
 * parameterized suite, so each test runs once per library. The calls follow the host's order:
 * load, DBSync with the connection, LibExit, dlclose. The executable has a second role: started
 * with a special first argument it becomes a minimal host that leaves LibExit out, and one of the
 * tests launches it that way.
 */
#include "platform/core/errors.h"
#include "tests/support/pgtest.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <QProcess>
#include <QRegularExpression>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using skorv::test::connectTestDatabase;
using skorv::test::execOrDie;
using skorv::test::scalar;

namespace {

using DBSyncFn = void (*)(void*, pg_conn*, void*);
using LibExitFn = void (*)();

// exports is the complete list and is compared as a whole, so a new entry point must be added here
// as well, or the export test fails.
struct Library {
    const char* name;
    const char* path;
    QStringList exports;
};

// Symbol names are compared exactly, including case, so "Ex_" and "ex_" are different prefixes.
// The order is free because the test sorts both sides.
const Library kLibraries[] = {
    {"payplug", PAYPLUG_PATH, {QStringLiteral("DBSync"), QStringLiteral("LibExit"), QStringLiteral("Ex_F_ContratoCambio")}},
    {"bankplug", BANKPLUG_PATH,
     {QStringLiteral("DBSync"), QStringLiteral("LibExit"),
      QStringLiteral("ex_gera_pagamento_eletronico_bradesco"), QStringLiteral("ex_gera_pagamento_eletronico_safra"),
      QStringLiteral("ex_gera_pagamento_eletronico_citibank"), QStringLiteral("ex_gera_pagamento_eletronico_unibanco"),
      QStringLiteral("ex_gera_pagamento_eletronico_cnab240"), QStringLiteral("ex_gera_pagamento_eletronico_brasil"),
      QStringLiteral("ex_gera_pagamento_eletronico_hsbc"), QStringLiteral("ex_gera_pagamento_eletronico_itau"),
      QStringLiteral("ex_gera_pagamento_eletronico_real"), QStringLiteral("ex_gera_pagamento_eletronico_santander"),
      QStringLiteral("ex_gera_pagamento_eletronico_bradescocnab240"),
      QStringLiteral("ex_processar_retorno_bradesco"), QStringLiteral("ex_processar_retorno_brasil"),
      QStringLiteral("ex_processar_retorno_hsbc"), QStringLiteral("ex_processar_retorno_itau"),
      QStringLiteral("ex_processar_retorno_real"), QStringLiteral("ex_processar_retorno_santander"),
      QStringLiteral("ex_processar_retorno_unibanco"), QStringLiteral("ex_processar_retorno_safra"),
      QStringLiteral("ex_processar_retorno_cnab240"), QStringLiteral("ex_processar_retorno_bradescocnab240"),
      QStringLiteral("ex_imprime_boletos_nota_saida_banco_do_brasil"),
      QStringLiteral("ex_imprime_boletos_nota_saida_bradesco"), QStringLiteral("ex_imprime_boletos_nota_saida_credinosp"),
      QStringLiteral("ex_imprime_boletos_nota_saida_real"), QStringLiteral("ex_impressao_boleto_molvera"),
      QStringLiteral("ex_impressao_duplicata_quarnfield"), QStringLiteral("ex_impressao_duplicata_tremadina"),
      QStringLiteral("ex_impressao_cheque_orvalis"), QStringLiteral("Ex_F_Identificacao_Credito")}},
};

// GoogleTest finds this function by argument type and prints the short name in its messages,
// instead of the raw bytes of the struct.
void PrintTo(const Library& library, std::ostream* os) { *os << library.name; }

class Deliverable : public ::testing::TestWithParam<Library> {};

// Only the entry points are in the dynamic symbol table: nothing of the
// statically linked subsystems (nor their exception types) leaks out.
TEST_P(Deliverable, ExportsOnlyItsEntryPoints)
{
    // Needs the nm tool on the search path; if it cannot be started, waitForFinished returns false
    // and the test stops here.
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), QString::fromLocal8Bit(GetParam().path)});
    ASSERT_TRUE(nm.waitForFinished(30000));
    QStringList functions;
    for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        // Symbols that the linker itself defines in every shared object.
        static const QStringList linkerSymbols = {QStringLiteral("__bss_start"), QStringLiteral("_edata"), QStringLiteral("_end")};
        // A defined symbol has three parts, such as "0000000000001139 T DBSync": address, type and
        // name. Type A marks absolute symbols, which are not functions and are left out.
        if (parts.size() == 3 && parts[1] != QStringLiteral("A") && !linkerSymbols.contains(parts[2]))
            functions << parts[2];
    }
    functions.sort();
    QStringList expected = GetParam().exports;
    expected.sort();
    EXPECT_EQ(functions, expected);
}

TEST_P(Deliverable, LoadsSyncsAndUnloadsOnTheHostConnection)
{
    PGconn* conn = connectTestDatabase();
    // One row carries the marker of the hand-over and one does not, so that the checks below can
    // tell consumed rows from those that belong to the host.
    execOrDie(conn, QStringLiteral("insert into skorv.skorv_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '3', 1), ('host', 'x', 2)"));

    // RTLD_NOW resolves all symbols at load time, so a missing one fails here and not in a later
    // call. RTLD_LOCAL keeps the library's symbols out of the global scope.
    void* lib = dlopen(GetParam().path, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(lib, "LibExit"));
    ASSERT_NE(dbSync, nullptr);
    ASSERT_NE(libExit, nullptr);

    dbSync(nullptr, conn, nullptr);
    EXPECT_EQ(scalar(conn, QStringLiteral("select string_agg(name, ',') from skorv.skorv_session")), QStringLiteral("host"));
    // A second call finds no marked row left and must go through as well.
    dbSync(nullptr, conn, nullptr);

    // LibExit has to run while the library is still mapped; after dlclose both function pointers
    // are invalid.
    libExit();
    EXPECT_EQ(dlclose(lib), 0);
    EXPECT_EQ(PQstatus(conn), CONNECTION_OK) << "the library never closes the host's connection";
    EXPECT_EQ(scalar(conn, QStringLiteral("select count(*) from skorv.skorv_session")), QStringLiteral("1"));
    // The table outlives the test, so the remaining host row is removed for the next one.
    execOrDie(conn, QStringLiteral("delete from skorv.skorv_session"));
    PQfinish(conn);
}

// An error of an export reaches the host's call as the system's own
// exception type, caught by type across the library boundary.
TEST_P(Deliverable, ErrorsReachTheHostByType)
{
    void* lib = dlopen(GetParam().path, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"));
    bool caught = false;
    try {
        // A null connection is an easy way to make an export fail without touching the database.
        // EAbort has a handler of its own ahead of the general one, so that an abort counts as a
        // failure and not as the expected error.
        dbSync(nullptr, nullptr, nullptr);
    } catch (const skorv::EAbort&) {
        ADD_FAILURE() << "not a silent abort";
    } catch (const skorv::Exception& e) {
        caught = true;
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_TRUE(caught);
    reinterpret_cast<LibExitFn>(dlsym(lib, "LibExit"))();
    dlclose(lib);
}

// A host that exits without LibExit: its application object is gone, and
// so are the library's static objects, when the library's unload step runs
// at the process's end. The process ends normally all the same.
TEST_P(Deliverable, AHostThatExitsWithoutLibExitEndsCleanly)
{
    QProcess host;
    // Starts this same executable again. With the program name the three arguments make argc 4,
    // which is what main tests for.
    host.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--sai-sem-libexit"), QString::fromLocal8Bit(GetParam().path), skorv::test::testConnInfo()});
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString saida = QString::fromLocal8Bit(host.readAllStandardError());
    // The status tells a crash from a normal end; the code then shows how the child ended, with 2
    // meaning that the library did not load. The "synced" line proves that DBSync returned, so an
    // early exit cannot pass for success.
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << saida.toStdString();
    EXPECT_EQ(host.exitCode(), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("synced"))) << saida.toStdString();
}

// The name becomes the last part of the test's name, as in
// "Libraries/Deliverable.ErrorsReachTheHostByType/payplug", so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Libraries, Deliverable, ::testing::ValuesIn(kLibraries),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The host of AHostThatExitsWithoutLibExitEndsCleanly: loads the library,
// hands it a connection and returns from main.
int saiSemLibExit(int argc, char** argv)
{
    // A local object, so it is destroyed on return from this function, before the process runs its
    // exit steps. The library stays loaded without LibExit or dlclose, because that is the case
    // under test.
    QApplication app(argc, argv);
    void* lib = dlopen(argv[2], RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        return 2;
    PGconn* conn = PQconnectdb(argv[3]);
    reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"))(nullptr, conn, nullptr);
    std::fputs("synced\n", stderr);
    PQfinish(conn);
    return 0;
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Decided before a QApplication is made here: a process may hold only one at a time, and
    // saiSemLibExit makes its own.
    if (argc == 4 && std::strcmp(argv[1], "--sai-sem-libexit") == 0)
        return saiSemLibExit(argc, argv);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
