// The amount functions of a payable title (settled, open and due amount),
// which the list calls on every title, answer as their first, plainer form
// kept in data/valores_referencia.sql: on the whole demo and on edge rows,
// value and scale alike.
#include "tests/support/dados.h"
#include "tests/support/pgtest.h"

#include <QDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace skorv::test;

namespace {

class ValoresTitulo : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        conn = connectTestDatabase(QStringLiteral("postgres"));
        const QDir demo(QStringLiteral(SKORV_DEMO_DATA_DIR));
        for (const QString& arquivo : demo.entryList({QStringLiteral("[0-9]*.sql")}, QDir::Files, QDir::Name)) {
            QFile f(demo.filePath(arquivo));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
            execOrDie(conn, QString::fromUtf8(f.readAll()));
        }
        execOrDie(conn, arquivoDeDados(QStringLiteral("valores_bordas.sql")));
        execOrDie(conn, arquivoDeDados(QStringLiteral("valores_referencia.sql")));
    }
    static void TearDownTestSuite() { PQfinish(conn); }

    // The first rows where a function answers otherwise than its reference.
    static QString diferencas()
    {
        return scalar(conn, QStringLiteral(
            "SELECT string_agg(format('%s %s %s %s: %s, not %s', funcao, sequencial_titulo_pagar, dia, moeda, novo, referencia), "
            "E'\\n') FROM (SELECT * FROM referencia.diferencas WHERE novo IS DISTINCT FROM referencia "
            "ORDER BY funcao, sequencial_titulo_pagar, dia, moeda LIMIT 20) d"));
    }

    static inline pg_conn* conn = nullptr;
};

} // namespace

TEST_F(ValoresTitulo, AnswerAsTheReferenceOnTheDemoAndTheEdgeRows)
{
    EXPECT_EQ(diferencas(), QString());
    // The rows reach the sums: a kept payment and an invoice settlement, the
    // reversed payment and the one after the day left out.
    EXPECT_EQ(scalar(conn, QStringLiteral("SELECT skorv_fin.pkg_titulo_pagar_valor_liquidado(91002, current_date, 1)")),
              QStringLiteral("420.00"));
    EXPECT_EQ(scalar(conn, QStringLiteral("SELECT skorv_fin.pkg_titulo_pagar_valor_aberto(91002, current_date)")),
              QStringLiteral("980.00"));
    EXPECT_GT(scalar(conn, QStringLiteral("SELECT count(DISTINCT novo) FROM referencia.diferencas WHERE funcao = 'liquidado'"))
                  .toInt(),
              10);
}

TEST_F(ValoresTitulo, AnswerAsTheReferenceWithoutTheConfigurationRow)
{
    execOrDie(conn, QStringLiteral("BEGIN; DELETE FROM skorv.config_skorv"));
    const QString achadas = diferencas();
    execOrDie(conn, QStringLiteral("ROLLBACK"));
    EXPECT_EQ(achadas, QString());
}

TEST_F(ValoresTitulo, UnknownTitleAnswersAsTheReference)
{
    const QString sql = QStringLiteral(
        "SELECT string_agg(format('%s', k), ',') FROM unnest(ARRAY[CAST(NULL AS numeric), 0, -1]) k "
        "WHERE CAST(skorv_fin.pkg_titulo_pagar_valor_liquidado(k, current_date, 1) AS text) "
        "        IS DISTINCT FROM CAST(referencia.valor_liquidado(k, current_date, 1) AS text) "
        "   OR CAST(skorv_fin.pkg_titulo_pagar_valor_aberto(k, current_date) AS text) "
        "        IS DISTINCT FROM CAST(referencia.valor_aberto(k, current_date) AS text) "
        "   OR CAST(skorv_fin.pkg_titulo_pagar_valor_atualizado(k, current_date) AS text) "
        "        IS DISTINCT FROM CAST(referencia.valor_atualizado(k, current_date) AS text)");
    EXPECT_EQ(scalar(conn, sql), QString());
}
