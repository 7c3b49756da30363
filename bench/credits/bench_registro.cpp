// The credit register opened on the credits of one account over a month,
// 10,000 and 100,000 of them (a tenth identified by title receipts), and
// scrolled to the last row: the query with its status block and totals, the
// grid filled and drawn at its end. Target: under one second at 10,000.
#include "credits/U_Identificacao_Credito.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/editors.h"
#include "tests/support/pgtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

// Opened and closed by main. The test rows are loaded over the same connection that the register's
// Database is attached to.
pg_conn* g_conn = nullptr;

// Account 201 holds 10,000 credits of the month, account 202 100,000.
void carregaCreditos(pg_conn* conn)
{
    // One series n feeds the movements, credits, receipts and identifications and serves as their
    // key, so the rows join by equal numbers. For n = 70 the movement is in account 201, dated 11
    // November (70 % 30 = 10 days after the 1st), worth 170, with credit origin M; being a
    // multiple of 10, it also gets a receipt of 50 and an identification. The final ANALYZE gives
    // the planner statistics for the new rows.
    skorv::test::execOrDie(conn, QStringLiteral(R"(
INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Orvalis Alimentos Ltda');
INSERT INTO skorv.empresa_usuario (usuario, codigo_empresa) VALUES ('FINANCEIRO', 1);
INSERT INTO skorv_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil S.A.');
INSERT INTO skorv_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (1, 1, '1234', 'Centro');
INSERT INTO skorv_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, nome, ativa, codigo_indice)
VALUES (201, 1, 1, '10000', 'Dez mil', 'S', 1), (202, 1, 1, '100000', 'Cem mil', 'S', 1);
INSERT INTO skorv_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO skorv_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('DEP', 'Depósito', 'C');
INSERT INTO skorv_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento) VALUES (10, 'Depósito em conta', 'DEP');
INSERT INTO skorv_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (1, 'Baixa bancária', 'B', 1);
INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
    codigo_historico, codigo_especie_movimento, documento, valor, origem)
  SELECT n, CASE WHEN n <= 10000 THEN 201 ELSE 202 END, 1, DATE '2024-11-01' + (n % 30), 10, 'DEP', 'DOC-' || n,
         100 + n % 997, 'E'
    FROM generate_series(1, 110000) n;
INSERT INTO skorv_fin.credito_indefinido (id_credito_indefinido, sequencial_movimento_bancario, codigo_tipo_baixa, valor,
    origem, tipo, tipo_criacao)
  SELECT n, n, 1, 100 + n % 997, CASE WHEN n % 7 = 0 THEN 'M' ELSE 'E' END, 'I', 'I' FROM generate_series(1, 110000) n;
INSERT INTO skorv_fin.recebimento_titulo (id_recebimento_titulo, sequencial_movimento_bancario, valor_liquido)
  SELECT n, n, 50 FROM generate_series(1, 110000) n WHERE n % 10 = 0;
INSERT INTO skorv_fin.credito_identificado (id_credito_identificado, id_credito_indefinido, id_recebimento_titulo)
  SELECT n, n, n FROM generate_series(1, 110000) n WHERE n % 10 = 0;
ANALYZE;
)"));
}

// The benchmark argument does two jobs: it is the account number typed into the search and the
// number of credits expected back. The loaded accounts are numbered 10000 and 100000 for that
// reason, and a new size needs an account whose number equals its row count.
void BM_RegistroAteAUltimaLinha(benchmark::State& state)
{
    const QString conta = QString::number(state.range(0));
    std::unique_ptr<TF_Identificacao_Credito> registro(skorv::ui::Form::create<TF_Identificacao_Credito>());
    // Shows the window and handles its first events before timing starts, so the cost of opening
    // it is not counted.
    registro->show();
    QApplication::processEvents();
    int linhas = 0;
    for (auto _ : state) {
        registro->Edit2->setText(conta);
        // The loaded dates run from 1 to 30 November, so this range covers every credit of the
        // account.
        registro->cxDateEdit1->setDate(QDate(2024, 11, 1));
        registro->cxDateEdit2->setDate(QDate(2024, 11, 30));
        registro->b_executaClick(nullptr);
        // Moves the query to its last row and the grid to its end; processing the events
        // afterwards brings the pending drawing into the measured time.
        registro->Q_Identificao_Credito->last();
        registro->DBGrid1->scrollToBottom();
        QApplication::processEvents();
        linhas = registro->Q_Identificao_Credito->recordCount();
    }
    // Guards against a fast but incomplete result: with a row missing, the run is reported as an
    // error instead of a time.
    if (linhas != state.range(0))
        state.SkipWithError("the register did not list every credit of the account");
    state.counters["credits"] = linhas;
    registro->hide();
}
BENCHMARK(BM_RegistroAteAUltimaLinha)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Has to precede QApplication, which picks its platform plugin on construction; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_conn = skorv::test::connectTestDatabase();
    carregaCreditos(g_conn);
    // Selects company 1, the one all the loaded rows belong to, on the connection the register
    // will use.
    skorv::test::execOrDie(g_conn, QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(1)"));
    skorv::db::Database base(QStringLiteral("Data_Base"));
    base.attach(g_conn);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PQfinish(g_conn);
    return 0;
}
