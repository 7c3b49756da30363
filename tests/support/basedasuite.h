#pragma once

#include "platform/db/database.h"
#include "tests/support/pgtest.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace skorv::test {

/// One connection for the whole suite, standing for the host's, with the
/// library's "Data_Base" attached to it as DBSync leaves it. `Base` is the
/// gtest fixture to build on (plain or parameterized).
template <typename Base = ::testing::Test>
class BaseDaSuite : public Base {
protected:
    static void SetUpTestSuite()
    {
        conn_ = connectTestDatabase();
        base_ = new db::Database(QStringLiteral("Data_Base"));
        base_->attach(conn_);
    }
    static void TearDownTestSuite()
    {
        delete base_;
        base_ = nullptr;
        PQfinish(conn_);
        conn_ = nullptr;
    }

    static inline pg_conn* conn_ = nullptr;
    static inline db::Database* base_ = nullptr;
};

} // namespace skorv::test
