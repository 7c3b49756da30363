// The cheque screen through the built bankplug, as the host calls it: the
// export shows a modeless screen, refuses a second one of the same user
// with an error that reaches the caller, and the closed screen leaves no
// work table.
#include "platform/core/errors.h"
#include "tests/support/pgtest.h"

#include <QApplication>
#include <QWidget>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

using skorv::test::execOrDie;
using skorv::test::scalar;

QWidget* telaVisivel(const QString& nome)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome && w->isVisible())
            return w;
    return nullptr;
}

TEST(ExportacaoCheque, ModelessScreenOfTheLoadedLibrary)
{
    pg_conn* conn = skorv::test::connectTestDatabase();
    pg_conn* outra = skorv::test::connectTestDatabase();
    execOrDie(conn, QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(1)"));
    void* biblioteca = dlopen(BANKPLUG_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(biblioteca, nullptr) << dlerror();
    reinterpret_cast<void (*)(void*, pg_conn*, void*)>(dlsym(biblioteca, "DBSync"))(nullptr, conn, nullptr);
    auto exportacao = reinterpret_cast<void (*)(void*, unsigned char)>(dlsym(biblioteca, "ex_impressao_cheque_orvalis"));
    ASSERT_NE(exportacao, nullptr);

    exportacao(nullptr, 0);
    QWidget* tela = telaVisivel(QStringLiteral("F_Impressao_Cheque_Orvalis"));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Impressão dos Cheques"));
    EXPECT_EQ(scalar(outra, QStringLiteral("select count(*) from pg_tables where schemaname = 'FINANCEIRO' "
                                           "and tablename = 'work_cheque'")),
              QStringLiteral("1"));

    try {
        exportacao(nullptr, 0);
        ADD_FAILURE() << "a second screen of the user opened";
    } catch (const skorv::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A impressão de cheques já está aberta para este usuário."));
    }

    tela->close();
    EXPECT_EQ(scalar(outra, QStringLiteral("select count(*) from pg_tables where tablename = 'work_cheque'")),
              QStringLiteral("0"));
    reinterpret_cast<void (*)()>(dlsym(biblioteca, "LibExit"))();
    dlclose(biblioteca);
    EXPECT_EQ(PQstatus(conn), CONNECTION_OK);
    PQfinish(outra);
    PQfinish(conn);
}

} // namespace
