// An item's amounts read from the server's rows: the same number as the
// field gives, however often and in whatever order the columns are read.
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "remittance/ItemRemessa.h"
#include "tests/support/pgtest.h"

#include <cmath>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

class ItemDoServidor : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        conn_ = skorv::test::connectTestDatabase();
        base_ = new skorv::db::Database(QStringLiteral("Data_Base"));
        base_->attach(conn_);
    }
    static void TearDownTestSuite()
    {
        delete base_;
        PQfinish(conn_);
    }

    static inline pg_conn* conn_ = nullptr;
    static inline skorv::db::Database* base_ = nullptr;
};

void mesmoNumero(double lido, double esperado)
{
    EXPECT_EQ(lido, esperado);
    EXPECT_EQ(std::signbit(lido), std::signbit(esperado));
}

TEST_F(ItemDoServidor, AmountsAreTheFieldsNumberOnEveryRead)
{
    // The same texts in columns of different types, nulls, a negative zero
    // and amounts of three decimals, repeated from row to row.
    skorv::db::Query q;
    q.setSqlText(QStringLiteral(
        "SELECT * FROM (VALUES (1, CAST('10.125' AS numeric), CAST('10.125' AS float8), '10.125'), "
        "(2, CAST('10.125' AS numeric), NULL, '10,125'), (3, NULL, CAST('-0' AS float8), '-0'), "
        "(4, CAST('-0.001' AS numeric), CAST('-0' AS float8), NULL), (5, CAST('0.005' AS numeric), "
        "CAST('1e-3' AS float8), '0.005'), (6, CAST('10.125' AS numeric), CAST('10.125' AS float8), '10.125')) "
        "AS t(id, numerico, real8, texto) ORDER BY id"));
    q.open();
    ItemRemessa item(q);
    for (; !q.eof(); q.next()) {
        SCOPED_TRACE(q.fieldByName(QStringLiteral("id")).asInteger());
        for (int vez = 0; vez < 2; ++vez) {
            for (const char* coluna : {"numerico", "real8", "texto", "id"}) {
                SCOPED_TRACE(coluna);
                mesmoNumero(item.valor(coluna), q.fieldByName(QString::fromLatin1(coluna)).asFloat());
            }
        }
    }
    // A changed record reads its own value, not the text it had.
    q.first();
    mesmoNumero(item.valor("numerico"), 10.125);
    q.edit();
    q.fieldByName(QStringLiteral("numerico")).setAsFloat(7.5);
    mesmoNumero(item.valor("numerico"), 7.5);
    q.post();
    mesmoNumero(item.valor("numerico"), 7.5);
    q.last();
    mesmoNumero(item.valor("numerico"), 10.125);
}

} // namespace
