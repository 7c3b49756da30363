#pragma once

// A test of code that runs in the libraries' own process: the test's rows on
// the two sessions of SessoesTest, "Data_Base" attached to `conn`, message
// boxes answered by a script and errors captured instead of shown.

#include "platform/core/errors.h"
#include "platform/db/database.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "tests/support/sessoes.h"

#include <memory>

namespace skorv::test {

class DataBaseTest : public SessoesTest {
protected:
    void SetUp() override
    {
        SessoesTest::SetUp();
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
        SessoesTest::TearDown();
    }

    /// The texts of the messages shown so far.
    QStringList mensagens() const
    {
        QStringList textos;
        for (const auto& r : script->requests())
            textos << r.text;
        return textos;
    }

    std::unique_ptr<db::Database> base;
    std::shared_ptr<ui::ScriptedPresenter> script = std::make_shared<ui::ScriptedPresenter>();
    std::shared_ptr<ui::MessagePresenter> previousPresenter;
    ui::ErrorHandler previousHandler;
    QStringList errors;
};

} // namespace skorv::test
