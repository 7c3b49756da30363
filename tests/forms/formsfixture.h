#pragma once

// The form tests' fixture: DataBaseTest with a table of records.

#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "tests/support/databasetest.h"

namespace skorv::test {

/// "Data_Base" attached to this program's database, a table of records
/// (t_ui_registro: id primary key, nome not null) with two rows, scripted
/// message boxes and captured errors.
class FormsTest : public DataBaseTest {
protected:
    QStringList dadosDoTeste() const override
    {
        return {QStringLiteral("DROP TABLE IF EXISTS t_ui_registro; "
                               "CREATE TABLE t_ui_registro (id integer PRIMARY KEY, nome varchar(30) NOT NULL); "
                               "INSERT INTO t_ui_registro VALUES (1, 'ALFA'), (2, 'BETA'); "
                               "DELETE FROM skorv.permissao_usuario")};
    }

    void permissoes(int noInsert, int noUpdate, int noDelete)
    {
        execOrDie(conn, QStringLiteral("DELETE FROM skorv.permissao_usuario; INSERT INTO skorv.permissao_usuario "
                                       "VALUES ('FINANCEIRO', %1, %2, %3)")
                            .arg(noInsert)
                            .arg(noUpdate)
                            .arg(noDelete));
    }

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
};

} // namespace skorv::test
