#pragma once

// Database, message script and error capture shared by the form tests.

#include "platform/core/errors.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "tests/support/pgtest.h"

#include <libpq-fe.h>
#include <gtest/gtest.h>
#include <memory>

namespace skorv::test {

/// "Data_Base" attached to this program's database, a table of records
/// (t_ui_registro: id primary key, nome not null) with two rows, scripted
/// message boxes and captured errors.
class FormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conn = connectTestDatabase();
        other = connectTestDatabase();
        execOrDie(conn, QStringLiteral("DROP TABLE IF EXISTS t_ui_registro; "
                                       "CREATE TABLE t_ui_registro (id integer PRIMARY KEY, nome varchar(30) NOT NULL); "
                                       "INSERT INTO t_ui_registro VALUES (1, 'ALFA'), (2, 'BETA'); "
                                       "DELETE FROM skorv.permissao_usuario"));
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

    void permissoes(int noInsert, int noUpdate, int noDelete)
    {
        execOrDie(conn, QStringLiteral("DELETE FROM skorv.permissao_usuario; INSERT INTO skorv.permissao_usuario "
                                       "VALUES ('FINANCEIRO', %1, %2, %3)")
                            .arg(noInsert)
                            .arg(noUpdate)
                            .arg(noDelete));
    }

    /// Committed state, as another session sees it.
    QString gravado(const QString& sql) { return scalar(other, sql); }

    /// The list query of the records, with cached updates.
    void preparaLista(db::Query& q, db::UpdateSql& upd)
    {
        q.setSqlText(QStringLiteral("select id, nome from t_ui_registro order by id"));
        upd.insertSql = {QStringLiteral("insert into t_ui_registro (id, nome) values (:ID, :NOME)")};
        upd.modifySql = {QStringLiteral("update t_ui_registro set id = :ID, nome = :NOME where id = :OLD_ID")};
        upd.deleteSql = {QStringLiteral("delete from t_ui_registro where id = :OLD_ID")};
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        q.open();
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
