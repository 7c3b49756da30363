#pragma once

// The credit identification's fixture: "Data_Base" attached to this
// program's database, a second session for committed state, scripted
// message boxes, and one company's accounts, histories and credits of every
// status dated today.

#include "platform/core/errors.h"
#include "platform/db/database.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "tests/credits/dados.h"
#include "tests/support/pgtest.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>

namespace skorv::test {

/// The fixture's rows (tests/credits/data/creditos.sql), put back before each test.
inline QString creditosFixture()
{
    return arquivoDeDados(QStringLiteral("creditos.sql"));
}

class CreditoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conn = connectTestDatabase();
        other = connectTestDatabase();
        execOrDie(conn, creditosFixture());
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
        ui::setErrorHandler(previousHandler);
        ui::setMessagePresenter(previousPresenter);
        base.reset();
        PQfinish(other);
        PQfinish(conn);
    }

    /// Committed state, as another session sees it.
    QString gravado(const QString& sql) { return scalar(other, sql); }
    QStringList mensagens() const
    {
        QStringList textos;
        for (const auto& r : script->requests())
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
