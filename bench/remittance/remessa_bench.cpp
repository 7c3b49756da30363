/*
 * Helpers for timing the remittance run and for separating the database's share of that time from
 * the rest. The batch's item SQL comes from MontaLotePagamento in each case: tempoServidor times
 * it inside the server, while guardaItens runs it once per batch and keeps the rows. The text from
 * sqlItensGuardados then reads those rows back under the same two parameter names, so guardaItens
 * has to run first.
 */
#include "bench/remittance/remessa_bench.h"

#include "host/remessa_host.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/db/query.h"
#include "tests/support/pgtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace remessa_bench {

void confirmaMensagens()
{
    // Without an active modal widget, or with one that is not a QMessageBox, the call does
    // nothing, so a timer can repeat it freely.
    if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        const auto botoes = caixa->buttons();
        if (!botoes.isEmpty())
            botoes.first()->click();
    }
}

double tempoServidor(double lotePagamento)
{
    TLotePagamentoEletronico lote;
    MontaLotePagamento(lote, lotePagamento, QString());
    static const QRegularExpression execucao(QStringLiteral("Execution Time: ([0-9.]+) ms"));
    std::vector<double> tempos;
    for (int i = 0; i < 3; ++i) {
        skorv::db::Query q;
        // ANALYZE really executes the query on each pass, and TIMING OFF drops the per-node clock
        // reads that would inflate the total.
        q.setSqlText(QStringLiteral("EXPLAIN (ANALYZE, TIMING OFF) ") + lote.SQLArquivo);
        q.paramByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).setAsFloat(lotePagamento);
        q.paramByName(QStringLiteral("DATA_PAGAMENTO"))
            .setAsDateTime(lote.Q_Pagamento.fieldByName(QStringLiteral("data_pagamento")).asDateTime());
        q.open();
        for (; !q.eof(); q.next()) {
            const auto m = execucao.match(q.field(0).asString());
            if (m.hasMatch())
                tempos.push_back(m.captured(1).toDouble());
        }
    }
    std::sort(tempos.begin(), tempos.end());
    // Times of 12, 10 and 15 sort to 10, 12, 15 and index 1 gives 12; if no plan line matched, the
    // result is 0.
    return tempos.empty() ? 0 : tempos[tempos.size() / 2];
}

void guardaItens(pg_conn* conn, std::initializer_list<int> lotes)
{
    TLotePagamentoEletronico base;
    // The list must hold at least one batch, because its first key is read here to obtain the SQL
    // text.
    MontaLotePagamento(base, *lotes.begin(), QString());
    const auto sql = [&](const QString& lote, const QString& data) {
        return QString(base.SQLArquivo)
            .replace(QStringLiteral(":SEQUENCIAL_PAGAMENTO"), lote)
            .replace(QStringLiteral(":DATA_PAGAMENTO"), data);
    };
    // WHERE FALSE copies the column names and types without rows, and the cast gives the null date
    // a type. The table must not exist yet.
    skorv::test::execOrDie(conn, QStringLiteral("CREATE TABLE bench_itens AS SELECT 0 AS LOTE_BENCH, I.* FROM (")
                                     + sql(QStringLiteral("0"), QStringLiteral("CAST(NULL AS TIMESTAMP)"))
                                     + QStringLiteral(") I WHERE FALSE"));
    // arg() applies only to the literal before it, so a percent sign inside the item SQL is left
    // untouched.
    for (const int lote : lotes)
        skorv::test::execOrDie(conn, QStringLiteral("INSERT INTO bench_itens SELECT %1, I.* FROM (").arg(lote)
                                         + sql(QString::number(lote), QStringLiteral("CAST('2024-12-16' AS TIMESTAMP)"))
                                         + QStringLiteral(") I"));
    skorv::test::execOrDie(conn, QStringLiteral("ANALYZE bench_itens"));
}

QString sqlItensGuardados()
{
    // The sort is in the outer query because a stored table guarantees no row order.
    return QStringLiteral("SELECT * FROM (SELECT * FROM bench_itens WHERE LOTE_BENCH = :SEQUENCIAL_PAGAMENTO\n"
                          "   AND DATA_PAGAMENTO_SEM_FORMATO = :DATA_PAGAMENTO) V\n"
                          "ORDER BY V.TIPO, V.SEQUENCIAL_ITEM_PAGAMENTO");
}

void contadores(benchmark::State& state, int itens, qint64 linhas)
{
    const double iteracoes = double(state.iterations());
    state.SetItemsProcessed(state.iterations() * itens);
    // The inverted rate is seconds per item: 10 iterations of 1000 items in 2 s are 5000 items/s,
    // shown as 0.0002 s.
    state.counters["per_item"]
        = benchmark::Counter(iteracoes * itens, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["per_line"]
        = benchmark::Counter(iteracoes * double(linhas), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace remessa_bench
