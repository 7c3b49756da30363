#pragma once

#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "remittance/relatorio/U_Relatorio_Log_Remessa_Pagfor.h"
#include "tests/remittance/remessa_teste.h"
#include "tests/support/pgtest.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace remessa_teste {

/// What a remittance run needs around it, made once per test program and
/// kept until it ends: the application, one connection holding the fixture's
/// batches with "Data_Base" attached to it, and the message boxes answered by
/// a script, wired as the library's start-up wires them.
class AmbienteRemessa : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        if (app_)
            return;
        static int argc = 1;
        static char nome[] = "teste_remessa";
        static char* argv[] = {nome, nullptr};
        app_ = new QApplication(argc, argv);
        conn_ = skorv::test::connectTestDatabase();
        CarregaFixture(conn_);
        base_ = new skorv::db::Database(QStringLiteral("Data_Base"));
        base_->attach(conn_);
        mensagens_ = std::make_shared<skorv::ui::ScriptedPresenter>();
        skorv::ui::setMessagePresenter(mensagens_);
        skorv::ui::wireNotices();
        remessa::LigaRelatorioLogRemessa();
    }

protected:
    static inline QApplication* app_ = nullptr;
    static inline pg_conn* conn_ = nullptr;
    static inline skorv::db::Database* base_ = nullptr;
    static inline std::shared_ptr<skorv::ui::ScriptedPresenter> mensagens_;
};

} // namespace remessa_teste
