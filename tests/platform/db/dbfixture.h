/*
 * Gives the database tests a shared libpq connection and a Database attached to it. The connection
 * is opened once per test suite, while SetUp rebuilds the table and the Database for each test.
 * exec, scalar and rows go straight to libpq, so a test can compare what the server holds with
 * what the data sets show.
 */
#pragma once

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "tests/support/pgtest.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>

// One connection plays the host's for the whole program; each test gets the
// database "Data_Base" attached to it and a fresh fixture table of three rows.
class DbTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { host = skorv::test::connectTestDatabase(); }
    static void TearDownTestSuite()
    {
        PQfinish(host);
        host = nullptr;
    }

    void SetUp() override
    {
        db = std::make_unique<skorv::db::Database>(QStringLiteral("Data_Base"));
        db->attach(host);
        exec("DROP TABLE IF EXISTS db_fixture");
        exec("CREATE TABLE db_fixture (id integer PRIMARY KEY, nome varchar(40), valor numeric(12,2), data date,"
             " momento timestamp(0), ativo boolean, foto bytea, grande bigint, nota text, hora time)");
        // Row 1 fills all ten columns and row 2 is null in most; nota is empty text in row 1 but
        // null in row 2.
        exec("INSERT INTO db_fixture VALUES"
             " (1, 'Ana', 10.50, '2024-01-31', '2024-01-31 14:05:06', true, '\\x414243', 9007199254740993, '',"
             "  '07:08:09'),"
             " (2, 'Bruno', 20, NULL, NULL, false, NULL, NULL, NULL, NULL),"
             " (3, 'Carla', 30.25, '2024-03-01', NULL, NULL, NULL, NULL, 'x', NULL)");
    }

    void TearDown() override
    {
        // The Database lets go before the rollback, which ends a transaction a failed test left
        // open; otherwise the next SetUp would drop and create the table inside it.
        db.reset();
        if (PQtransactionStatus(host) != PQTRANS_IDLE)
            exec("ROLLBACK");
    }

    static void exec(const QString& sql) { skorv::test::execOrDie(host, sql); }
    static QString scalar(const QString& sql) { return skorv::test::scalar(host, sql); }

    // The fixture rows as "id:nome" (nome null as "~"), in key order.
    static QString rows(pg_conn* conn = nullptr)
    {
        return skorv::test::scalar(conn ? conn : host,
                                   "SELECT string_agg(id || ':' || coalesce(nome, '~'), ',' ORDER BY id)"
                                   " FROM db_fixture");
    }

    static std::unique_ptr<skorv::db::Query> query(const QString& sql)
    {
        auto q = std::make_unique<skorv::db::Query>();
        q->setSqlText(sql);
        return q;
    }

    static inline pg_conn* host = nullptr;
    std::unique_ptr<skorv::db::Database> db;
};
