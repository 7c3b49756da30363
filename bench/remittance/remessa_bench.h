#pragma once

#include <QString>
#include <QtGlobal>

#include <initializer_list>

struct pg_conn;

namespace benchmark {
class State;
} // namespace benchmark

// What the remittance benchmarks share.
namespace remessa_bench {

/// Confirms the message box that the run shows, as soon as it is shown
/// (connect to a QTimer of interval 0).
void confirmaMensagens();

/// The server's own time, in ms, for the host's item query of a batch:
/// EXPLAIN ANALYZE of it, median of three.
double tempoServidor(double lotePagamento);

/// Stores the rows that the host's item query gives for the batches in the
/// table bench_itens, with the batch's key in LOTE_BENCH.
void guardaItens(pg_conn* conn, std::initializer_list<int> lotes);

/// The items' SQL of a batch read from bench_itens: the rows the host's
/// query gives, without the server's time for it.
QString sqlItensGuardados();

/// The time per item and per file line, and the items per second.
void contadores(benchmark::State& state, int itens, qint64 linhas);

} // namespace remessa_bench
