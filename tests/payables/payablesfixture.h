#pragma once

// Database, message script and error capture of the payables tests: the
// reference data of data/cadastro.sql once per program, the titles of
// data/titulos.sql again before every test.

#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/db/database.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "tests/support/pgtest.h"

#include <QFile>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>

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

class PayablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conn = connectTestDatabase();
        other = connectTestDatabase();
        static bool cadastrado = false;
        if (!cadastrado) {
            execOrDie(conn, leDados("cadastro.sql"));
            cadastrado = true;
        }
        execOrDie(conn, QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(1)"));
        execOrDie(conn, leDados("titulos.sql"));
        base = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
        base->attach(conn);
        previousPresenter = ui::setMessagePresenter(script);
        previousHandler = ui::setErrorHandler([this](const std::exception& e) {
            auto* s = dynamic_cast<const Exception*>(&e);
            errors << (s ? s->message() : QString::fromUtf8(e.what()));
        });
    }
    void TearDown() override
    {
        clock::unpin();
        ui::setErrorHandler(previousHandler);
        ui::setMessagePresenter(previousPresenter);
        base.reset();
        PQfinish(other);
        PQfinish(conn);
    }

    /// Committed state, as another session sees it.
    QString gravado(const QString& sql) { return scalar(other, sql); }
    /// Runs statements on the test's own connection.
    void executa(const QString& sql) { execOrDie(conn, sql); }
    /// Texts of the messages asked so far.
    QStringList mensagens() const
    {
        QStringList textos;
        for (const ui::MessageRequest& r : script->requests())
            textos << r.text;
        return textos;
    }

    pg_conn* conn = nullptr;
    pg_conn* other = nullptr;
    std::unique_ptr<db::Database> base;
    std::shared_ptr<ui::ScriptedPresenter> script = std::make_shared<ui::ScriptedPresenter>();
    std::shared_ptr<ui::MessagePresenter> previousPresenter;
    ui::ErrorHandler previousHandler;
    QStringList errors;
};

} // namespace skorv::test
