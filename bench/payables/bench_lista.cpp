// The payable-title list on 100,000 titles: the window opens on every title
// (all three situation boxes) and the grid pages down to the last one. The
// target: under 4 s in all, under 1 s once the server's result has arrived.
// The second figure is the processor time this process spends on the open and
// the paging: the server works in its own process, and while the statement
// runs this one only waits. "servidor_s" is the server alone answering the
// same statement with the same values, measured apart.
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/database.h"
#include "platform/db/resultset.h"
#include "platform/db/sqlparser.h"
#include "platform/ui/dbgrid.h"
#include "tests/support/pgtest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <ctime>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

pg_conn* g_conn = nullptr;
std::unique_ptr<skorv::db::Database> g_base;

void carrega()
{
    QFile dados(QStringLiteral(SKORV_BENCH_DATA));
    dados.open(QIODevice::ReadOnly);
    skorv::test::execOrDie(g_conn, QString::fromUtf8(dados.readAll()));
    // Fresh statistics, as a database that lives with these rows has them.
    pg_conn* dono = skorv::test::connectTestDatabase(QStringLiteral("postgres"));
    skorv::test::execOrDie(dono, QStringLiteral("ANALYZE"));
    PQfinish(dono);
}

double tempoDeProcessador()
{
    timespec agora{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &agora);
    return double(agora.tv_sec) + agora.tv_nsec / 1e9;
}

// Opens the list on every title and pages to the end; answers the time spent
// and the processor time of this process.
std::pair<double, double> abreEPagina(TF_Titulo_Pagar& lista)
{
    QElapsedTimer relogio;
    relogio.start();
    const double processador = tempoDeProcessador();
    lista.B_PesquisaClick(lista.B_Pesquisa);
    lista.DBGrid1->scrollToBottom();
    lista.Q_TituloPagar->last();
    QApplication::processEvents();
    return {relogio.nsecsElapsed() / 1e9, tempoDeProcessador() - processador};
}

// The same statement with the same values, answered by the server alone.
double tempoDoServidor(TF_Titulo_Pagar& lista)
{
    QElapsedTimer relogio;
    relogio.start();
    const auto texto = skorv::db::parseSql(lista.Q_TituloPagar->sqlText());
    g_base->execute(texto.text, lista.Q_TituloPagar->params());
    return relogio.nsecsElapsed() / 1e9;
}

TF_Titulo_Pagar* novaLista()
{
    auto* lista = skorv::ui::Form::create<TF_Titulo_Pagar>();
    lista->resize(1200, 700);
    lista->CheckBox2->setChecked(true);
    lista->CheckBox3->setChecked(true);
    lista->Show();
    return lista;
}

void BM_ListaAbreEPaginaAteOFim(benchmark::State& state)
{
    std::unique_ptr<TF_Titulo_Pagar> lista(novaLista());
    for (auto _ : state)
        state.SetIterationTime(abreEPagina(*lista).first);
    state.counters["titulos"] = lista->Q_TituloPagar->recordCount();
    state.counters["servidor_s"] = tempoDoServidor(*lista);
}
BENCHMARK(BM_ListaAbreEPaginaAteOFim)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ListaDepoisDoResultado(benchmark::State& state)
{
    std::unique_ptr<TF_Titulo_Pagar> lista(novaLista());
    for (auto _ : state)
        state.SetIterationTime(abreEPagina(*lista).second);
    state.counters["titulos"] = lista->Q_TituloPagar->recordCount();
}
BENCHMARK(BM_ListaDepoisDoResultado)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_conn = skorv::test::connectTestDatabase();
    carrega();
    g_base = std::make_unique<skorv::db::Database>(QStringLiteral("Data_Base"));
    g_base->attach(g_conn);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_base.reset();
    PQfinish(g_conn);
    return 0;
}
