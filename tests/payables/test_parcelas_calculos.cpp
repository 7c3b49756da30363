/*
 * Checks, from tables of cases and without a database, the calculations that continue a title's
 * number and share an installment's value among its cost lines.
 */
#include "payables/NumeracaoParcela.h"
#include "payables/RateioParcela.h"

#include <gtest/gtest.h>
#include <numeric>

using namespace skorv::payables;

TEST(NumeracaoParcela, ContinuaONumeroDoTitulo)
{
    struct Caso {
        const char* numero;
        const char* primeira;
        const char* segunda;
    };
    const Caso casos[] = {
        {"1234-1/3", "1234-2/3", "1234-3/3"},
        {"123/2", "123-3", "123-4"},
        {"NF-A", "NF-1", "NF-2"},
        {"12345", "-12346", "-12347"},
        {"DUP 6/1", "DUP 6-2", "DUP 6-3"},
        {"A-7-B-C", "A-8/B-C", "A-9/B-C"},
        {"NF 1001", "-1", "-2"},
        {"X-", "X-2", "X-3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        // numero(1) is the first number after the title's own: 1234-1/3 gives 1234-2/3.
        const NumeracaoParcela n = NumeracaoParcela::doNumero(QString::fromUtf8(c.numero));
        EXPECT_EQ(n.numero(1), QString::fromUtf8(c.primeira));
        EXPECT_EQ(n.numero(2), QString::fromUtf8(c.segunda));
    }
}

TEST(RateioParcela, SomaSempreOValorDaParcela)
{
    struct Caso {
        const char* nome;
        QVector<qint64> linhas;
        qint64 alvo;
        QVector<qint64> esperado;
    };
    // In the third case 3333 * 5000 / 10000 is 1666.5, rounded to 1667 twice, and the last line
    // takes the rest, 1666. With four ones and a target of 2, three halves rounded up make 3 and
    // would leave -1 for the last; it stays at 0 and the first line gives one up.
    const Caso casos[] = {
        {"já confere", {60000, 40000}, 100000, {60000, 40000}},
        {"reduzida pela nota", {30000, 10000}, 20000, {15000, 5000}},
        {"arredondamento na última", {3333, 3333, 3334}, 5000, {1667, 1667, 1666}},
        {"uma linha só", {12345}, 100, {100}},
        {"a maior leva quase tudo", {99999, 1, 1, 1}, 3, {3, 0, 0, 0}},
        {"a última não fica negativa", {1, 1, 1, 1}, 2, {0, 1, 1, 0}},
        {"linhas que somam zero", {0, 0}, 500, {0, 500}},
        {"sem linhas", {}, 500, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QVector<qint64> r = RateioParcela(c.linhas, c.alvo);
        EXPECT_EQ(r, c.esperado);
        // Without lines there is nothing to carry the target, so its sum cannot be checked.
        if (!r.isEmpty()) {
            EXPECT_EQ(std::accumulate(r.begin(), r.end(), qint64(0)), c.alvo);
            for (qint64 v : r)
                EXPECT_GE(v, 0);
        }
    }
}
