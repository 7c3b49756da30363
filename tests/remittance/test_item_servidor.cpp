// An item's amounts read from the server's rows: the same number as the
// field gives, however often and in whatever order the columns are read.
#include "platform/core/money.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "remittance/ItemRemessa.h"
#include "tests/support/basedasuite.h"

#include <cmath>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <stdexcept>

namespace {

class ItemDoServidor : public skorv::test::BaseDaSuite<> {};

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
        "CAST('1e-3' AS float8), '0.005'), (6, CAST('10.125' AS numeric), CAST('10.125' AS float8), '10.125'), "
        "(7, CAST('123456789012345' AS numeric), CAST('1e20' AS float8), '42'), "
        "(8, CAST('-1234567890123456' AS numeric), CAST('123456789012345' AS float8), '1,5'), "
        "(9, CAST('0' AS numeric), CAST('-0.000001' AS float8), '0'), (10, CAST('007.50' AS numeric), NULL, '7')) "
        "AS t(id, numerico, real8, texto) ORDER BY id"));
    q.open();
    ItemRemessa item(q);
    for (; !q.eof(); q.next()) {
        SCOPED_TRACE(q.fieldByName(QStringLiteral("id")).asInteger());
        for (int vez = 0; vez < 2; ++vez) {
            for (const char* coluna : {"numerico", "real8", "texto", "id"}) {
                SCOPED_TRACE(coluna);
                const skorv::db::Field& f = q.fieldByName(QString::fromLatin1(coluna));
                mesmoNumero(item.valor(coluna), f.asFloat());
                EXPECT_EQ(item.centavos(coluna), skorv::money::toCents(f.asFloat()));
            }
        }
    }
    // A changed record reads its own value, not the text it had.
    q.first();
    mesmoNumero(item.valor("numerico"), 10.125);
    q.edit();
    q.fieldByName(QStringLiteral("numerico")).setAsFloat(7.5);
    mesmoNumero(item.valor("numerico"), 7.5);
    EXPECT_EQ(item.centavos("numerico"), 750);
    q.post();
    mesmoNumero(item.valor("numerico"), 7.5);
    EXPECT_EQ(item.centavos("numerico"), 750);
    q.setRecNo(6);
    mesmoNumero(item.valor("numerico"), 10.125);
    EXPECT_EQ(item.centavos("numerico"), skorv::money::toCents(10.125));
}

TEST_F(ItemDoServidor, DatesAreTheFieldsDateOnEveryRead)
{
    // Dates and timestamps repeated from row to row, the same text in both
    // types, nulls, the day's edges and an impossible time.
    skorv::db::Query q;
    q.setSqlText(QStringLiteral(
        "SELECT * FROM (VALUES (1, CAST('2024-12-20' AS date), CAST('2024-12-20 00:00:00' AS timestamp)), "
        "(2, CAST('2024-12-20' AS date), CAST('2024-12-20 23:59:59.999' AS timestamp)), "
        "(3, NULL, CAST('2024-02-29 12:00:00' AS timestamp)), (4, CAST('2024-02-29' AS date), NULL), "
        "(5, CAST('1899-12-30' AS date), CAST('2024-12-20 00:00:00' AS timestamp)), "
        "(6, CAST('2024-12-20' AS date), CAST('2018-11-04 00:30:00' AS timestamp)), "
        "(7, CAST('2024-12-20' AS date), CAST('2018-11-04 00:30:00' AS timestamp))) "
        "AS t(id, dia, momento) ORDER BY id"));
    q.open();
    ItemRemessa item(q);
    for (; !q.eof(); q.next()) {
        SCOPED_TRACE(q.fieldByName(QStringLiteral("id")).asInteger());
        for (int vez = 0; vez < 2; ++vez)
            for (const char* coluna : {"dia", "momento"}) {
                SCOPED_TRACE(coluna);
                EXPECT_EQ(item.data(coluna), q.fieldByName(QString::fromLatin1(coluna)).asDate());
            }
    }
    // A changed record reads its own date.
    q.first();
    q.edit();
    q.fieldByName(QStringLiteral("dia")).setAsDate(QDate(2025, 1, 2));
    EXPECT_EQ(item.data("dia"), QDate(2025, 1, 2));
    q.post();
    EXPECT_EQ(item.data("dia"), QDate(2025, 1, 2));
    q.next();
    EXPECT_EQ(item.data("dia"), QDate(2024, 12, 20));
}

} // namespace

namespace {

TEST_F(ItemDoServidor, AFixedRecordReadsAsTheFieldsDo)
{
    skorv::db::Query q;
    q.setSqlText(QStringLiteral(
        "SELECT * FROM (VALUES (1, CAST('10.125' AS numeric), 'Ação ', CAST('2024-12-20 00:00:00' AS timestamp), "
        "CAST('07' AS char(3))), (2, NULL, '', NULL, NULL), (3, CAST('-0.001' AS numeric), '  ', "
        "CAST('2024-02-29 23:59:59' AS timestamp), '1'), (4, CAST('10.125' AS numeric), 'Ação ', "
        "CAST('2024-12-20 00:00:00' AS timestamp), '07')) AS t(id, valor, nome, dia, codigo) ORDER BY id"));
    q.open();
    ItemRemessa fixo(q);
    ItemRemessa livre(q);
    const auto iguais = [&] {
        for (const char* coluna : {"id", "valor", "nome", "dia", "codigo"}) {
            SCOPED_TRACE(coluna);
            EXPECT_EQ(fixo.texto(coluna), livre.texto(coluna));
            EXPECT_EQ(livre.texto(coluna), q.fieldByName(QString::fromLatin1(coluna)).asString());
            EXPECT_EQ(fixo.aparado(coluna), q.fieldByName(QString::fromLatin1(coluna)).asString().trimmed());
            EXPECT_EQ(fixo.texto1252(coluna).texto(), livre.texto1252(coluna).texto());
            EXPECT_EQ(fixo.vazio(coluna), livre.vazio(coluna));
            EXPECT_EQ(fixo.nulo(coluna), livre.nulo(coluna));
        }
        for (const char* coluna : {"id", "valor"}) {
            mesmoNumero(fixo.valor(coluna), livre.valor(coluna));
            EXPECT_EQ(fixo.centavos(coluna), livre.centavos(coluna));
            EXPECT_EQ(fixo.inteiro(coluna).texto(), livre.inteiro(coluna).texto());
        }
        EXPECT_EQ(fixo.data("dia"), livre.data("dia"));
    };
    // Every record, each column read twice while fixed, then again after.
    for (; !q.eof(); q.next()) {
        SCOPED_TRACE(q.fieldByName(QStringLiteral("id")).asInteger());
        fixo.Fixa();
        iguais();
        iguais();
        fixo.Solta();
        iguais();
    }
    // An edited record is not a fetched row: it reads its own values.
    q.first();
    q.edit();
    q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Outro"));
    fixo.Fixa();
    EXPECT_EQ(fixo.texto("nome"), QStringLiteral("Outro"));
    fixo.Solta();
    q.post();
    fixo.Fixa();
    EXPECT_EQ(fixo.texto("nome"), QStringLiteral("Outro"));
    iguais();
    fixo.Solta();
}

TEST_F(ItemDoServidor, AColumnFirstReadInALaterRecordJoinsTheOthers)
{
    // Each record reads one column more than the one before: the columns
    // read under an earlier Fixa come in one call, the new one on its own.
    skorv::db::Query q;
    q.setSqlText(QStringLiteral(
        "SELECT * FROM (VALUES (1, CAST('1.5' AS numeric), 'Ação', NULL, CAST('2024-12-20' AS date)), "
        "(2, NULL, NULL, 'b', NULL), (3, CAST('2.25' AS numeric), 'Pão', 'c ', CAST('2024-02-29' AS date)), "
        "(4, CAST('2.25' AS numeric), 'Ação', '', CAST('2024-02-29' AS date)), "
        "(5, CAST('-0' AS numeric), ' x ', NULL, NULL)) AS t(id, valor, nome, codigo, dia) ORDER BY id"));
    q.open();
    ItemRemessa fixo(q);
    ItemRemessa livre(q);
    const char* const colunas[] = {"valor", "nome", "codigo", "dia", "id"};
    int lidas = 0;
    for (; !q.eof(); q.next()) {
        SCOPED_TRACE(q.fieldByName(QStringLiteral("id")).asInteger());
        ++lidas;
        fixo.Fixa();
        for (int vez = 0; vez < 2; ++vez)
            for (int k = 0; k < lidas; ++k) {
                const char* coluna = colunas[k];
                SCOPED_TRACE(coluna);
                EXPECT_EQ(fixo.texto(coluna), livre.texto(coluna));
                EXPECT_EQ(fixo.texto1252(coluna).texto(), livre.texto1252(coluna).texto());
                EXPECT_EQ(fixo.nulo(coluna), livre.nulo(coluna));
                EXPECT_EQ(fixo.vazio(coluna), livre.vazio(coluna));
                mesmoNumero(fixo.valor("valor"), livre.valor("valor"));
                mesmoNumero(fixo.valor("id"), livre.valor("id"));
                EXPECT_EQ(fixo.inteiro("id").texto(), livre.inteiro("id").texto());
                EXPECT_EQ(fixo.centavos("valor"), livre.centavos("valor"));
                EXPECT_EQ(fixo.data("dia"), livre.data("dia"));
            }
        fixo.Solta();
    }
}

TEST_F(ItemDoServidor, AFixedRecordThatMovesIsAProgramError)
{
    skorv::db::Query q;
    q.setSqlText(QStringLiteral("SELECT * FROM (VALUES (1, 'a'), (2, 'b')) AS t(id, nome) ORDER BY id"));
    q.open();
    ItemRemessa item(q);
    item.Fixa();
    EXPECT_EQ(item.texto("nome"), QStringLiteral("a"));
    q.next();
    EXPECT_THROW(item.Solta(), std::logic_error);
    // Fixed again, the new record's texts are read, not the last ones.
    item.Fixa();
    EXPECT_EQ(item.texto("nome"), QStringLiteral("b"));
    item.Solta();
    // Read again meanwhile: the rows are gone, the record with them.
    item.Fixa();
    EXPECT_EQ(item.texto("nome"), QStringLiteral("b"));
    q.refresh();
    EXPECT_EQ(item.texto("nome"), QStringLiteral("b"));
    EXPECT_THROW(item.Solta(), std::logic_error);
}

TEST_F(ItemDoServidor, AnErrorInsideAFixedScopeLetsTheRecordGo)
{
    // An item refused by an error leaves its loop with the record fixed;
    // the next record must read its own texts, not the refused one's.
    skorv::db::Query q;
    q.setSqlText(QStringLiteral("SELECT * FROM (VALUES (1, 'a'), (2, 'b')) AS t(id, nome) ORDER BY id"));
    q.open();
    ItemRemessa item(q);
    EXPECT_THROW(
        {
            ItemRemessa::Fixacao fixo(item);
            EXPECT_EQ(item.texto("nome"), QStringLiteral("a"));
            throw std::runtime_error("item refused");
        },
        std::runtime_error);
    q.next();
    EXPECT_EQ(item.texto("nome"), QStringLiteral("b"));
    EXPECT_EQ(item.valor("id"), 2.0);
    // The normal path keeps its check.
    {
        ItemRemessa::Fixacao fixo(item);
        EXPECT_EQ(item.texto("nome"), QStringLiteral("b"));
        q.first();
        EXPECT_THROW(fixo.Solta(), std::logic_error);
    }
    EXPECT_EQ(item.texto("nome"), QStringLiteral("a"));
}

} // namespace
