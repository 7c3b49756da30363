#pragma once

// The payables tests on the shared database fixture: the reference data of
// data/cadastro.sql once per program, the titles of data/titulos.sql again
// before every test, company 1 current, the clock let go afterwards.

#include "platform/core/clock.h"
#include "tests/support/databasetest.h"

#include <QFile>
#include <gtest/gtest.h>

namespace skorv::test {

// Programs of other folders that build on these fixtures point this at the
// payables tests' data.
#ifndef SKORV_PAYABLES_DATA_DIR
#define SKORV_PAYABLES_DATA_DIR SKORV_TEST_DATA_DIR
#endif

inline QString leDados(const char* arquivo)
{
    QFile f(QStringLiteral(SKORV_PAYABLES_DATA_DIR "/") + QLatin1String(arquivo));
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing " << arquivo;
    return QString::fromUtf8(f.readAll());
}

class PayablesTest : public DataBaseTest {
protected:
    QStringList dadosDoTeste() const override
    {
        QStringList dados;
        static bool cadastrado = false;
        if (!cadastrado) {
            dados << leDados("cadastro.sql");
            cadastrado = true;
        }
        dados << QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(1)") << leDados("titulos.sql");
        return dados;
    }
    void TearDown() override
    {
        clock::unpin();
        DataBaseTest::TearDown();
    }

    /// Runs statements on the test's own connection.
    void executa(const QString& sql) { execOrDie(conn, sql); }
};

} // namespace skorv::test
