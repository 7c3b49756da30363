#pragma once

// The two sessions of a test on this program's database: `conn`, the one the
// code under test works on, where the test's rows are put before anything
// else, and `other`, a second one that sees only what was committed.

#include "tests/support/pgtest.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace skorv::test {

class SessoesTest : public ::testing::Test {
protected:
    /// The statements that put the test's rows in place: each runs on `conn`,
    /// in order, as a transaction of its own.
    virtual QStringList dadosDoTeste() const = 0;

    void SetUp() override
    {
        conn = connectTestDatabase();
        other = connectTestDatabase();
        for (const QString& sql : dadosDoTeste())
            execOrDie(conn, sql);
    }
    void TearDown() override
    {
        PQfinish(other);
        PQfinish(conn);
    }

    /// Committed state, as another session sees it.
    QString gravado(const QString& sql) { return scalar(other, sql); }

    pg_conn* conn = nullptr;
    pg_conn* other = nullptr;
};

} // namespace skorv::test
