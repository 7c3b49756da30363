// The contract list searched over a month of 10,000 contracts of all
// companies, each with two invoice links (one received), two financial
// expenses and a payment-order link, and scrolled to the last row: the query
// with its balance columns, the grid filled and drawn at its end.
// Target: under one second.
#include "exchange/U_ContratoCambio.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/editors.h"
#include "platform/ui/gridview.h"
#include "tests/support/pgtest.h"

#include <QApplication>
#include <QFile>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

// Sets both the number of rows loaded and the count the benchmark checks for, so the two cannot
// drift apart.
constexpr int kContratos = 10000;

void carregaContratos(pg_conn* conn)
{
    // The fixture supplies the master rows that the contracts refer to, such as banks and
    // accounts; without it qFatal ends the program.
    QFile fixture(QStringLiteral(SKORV_EXCHANGE_FIXTURE));
    if (!fixture.open(QIODevice::ReadOnly))
        qFatal("no fixture");
    skorv::test::execOrDie(conn, QString::fromUtf8(fixture.readAll()));
    // Dependent rows go before the contracts, and the links between contracts and payable titles
    // are cleared on both sides because each table points to the other. Then arg replaces every %1
    // with the contract count, while the spaced % signs are SQL remainders. Contract 1 belongs to
    // company 2, uses account 11, has operation C (array position 1 + 1 % 3 = 2), is dated 2
    // March, totals 100001 and has rate 5.1. Its movements get ids 2 and 3 (2 * n + k), and the
    // receipt refers to the first of them.
    skorv::test::execOrDie(conn, QStringLiteral(R"(
DELETE FROM skorv_fin.ordem_pagamento_contrato; DELETE FROM skorv_fin.recebimento_fatura;
DELETE FROM skorv_fin.movimento_contrato_cambio; DELETE FROM skorv_fin.contrato_cambio_movimento;
UPDATE skorv_fin.contrato_cambio SET sequencial_titulo_pagar = NULL;
UPDATE skorv_fin.titulo_pagar SET id_contrato_cambio = NULL;
DELETE FROM skorv_fin.contrato_cambio;
INSERT INTO skorv_fin.contrato_cambio (id_contrato_cambio, codigo_empresa, numero_contrato, codigo_banco,
    sequencial_conta_corrente, moeda, operacao, data_contrato, valor_total, valor_cambio, data_validade,
    codigo_conta_contabil, codigo_historico, data_credito, codigo_objeto_custo, id_produto_financeiro, valor_desagio)
  SELECT n, 1 + n % 2, lpad(n::text, 8, '0'), 1, CASE WHEN n % 2 = 0 THEN 13 ELSE 11 END, 2,
         (ARRAY['P', 'C', 'E'])[1 + n % 3], DATE '2024-03-01' + n % 31, 100000 + n, 5 + (n % 10) / 10.0,
         DATE '2024-09-01' + n % 60, 'CT1', 1, DATE '2024-03-02' + n % 30, 'O1', 1, n % 500
    FROM generate_series(1, %1) n;
INSERT INTO skorv_fin.movimento_contrato_cambio (id_movimento_contrato_cambio, id_contrato_cambio, id_invoice,
    codigo_empresa, data_movimento, valor, adiantamento, data_liquidacao, taxa_conversao, sequencial_nota_saida)
  SELECT 2 * n + k, n, 1 + k, 1, DATE '2024-03-05' + n % 20, 30000 + k * 10000, k, NULL, NULL, NULL
    FROM generate_series(1, %1) n, generate_series(0, 1) k;
INSERT INTO skorv_fin.recebimento_fatura (id_recebimento_fatura, id_movimento_contrato_cambio,
    sequencial_titulo_receber, data, valor, taxa_conversao, acrescimo1, acrescimo2, desconto1, desconto2)
  SELECT n, 2 * n, 1, DATE '2024-04-04', 30000, 5.2, 0, 0, 0, 0 FROM generate_series(1, %1) n;
INSERT INTO skorv_fin.contrato_cambio_movimento (id_contrato_cambio_movimento, id_contrato_cambio, tipo,
    sequencial_conta_corrente, codigo_empenho, codigo_historico, data, valor)
  SELECT 2 * n + k, n, 'D', 10 + k, '3.1.02', 2, DATE '2024-03-05', 100 + k * 200
    FROM generate_series(1, %1) n, generate_series(0, 1) k;
INSERT INTO skorv_fin.ordem_pagamento_contrato (id_ordem_pagamento_contrato, id_ordem_pagamento_item,
    id_contrato_cambio, valor_vinculado)
  SELECT n, 4, n, 0.5 FROM generate_series(1, %1) n;
ANALYZE;
)").arg(kContratos));
}

// Runs the search through the window's own controls. Creating and showing the window, choosing the
// company and finding the grid's view happen once, outside the timed loop.
void BM_ListaAteAUltimaLinha(benchmark::State& state)
{
    std::unique_ptr<TF_ContratoCambio> lista(skorv::ui::Form::create<TF_ContratoCambio>());
    lista->show();
    QApplication::processEvents();
    // Has to cover all companies: the contracts alternate between companies 1 and 2, so a single
    // company would list only half and fail the count check below.
    lista->SelecionaEmpresa(0);
    // The scrolling view is a child of the grid control, so it is looked up there once and reused
    // in each pass.
    auto* grade = lista->cxGrid1->findChild<QTableView*>();
    int linhas = 0;
    for (auto _ : state) {
        // The contract dates are 1 March plus n % 31 days, so this range takes in every contract.
        lista->edtDataInicial->setDate(QDate(2024, 3, 1));
        lista->edtDataFinal->setDate(QDate(2024, 3, 31));
        lista->B_Localiza->click();
        lista->MainTable->last();
        grade->scrollToBottom();
        // Handles the pending events, drawing included, inside the timed pass.
        QApplication::processEvents();
        linhas = lista->MainTable->recordCount();
    }
    // A short list would look faster than it is, so a wrong count turns the result into an error.
    if (linhas != kContratos)
        state.SkipWithError("the list did not show every contract of the month");
    state.counters["contracts"] = linhas;
    lista->hide();
}
BENCHMARK(BM_ListaAteAUltimaLinha)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, as the platform plugin is chosen there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pg_conn* conn = skorv::test::connectTestDatabase();
    // Loading comes before the benchmarks are started, so none of its time is counted.
    carregaContratos(conn);
    skorv::test::execOrDie(conn, QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(1)"));
    skorv::db::Database base(QStringLiteral("Data_Base"));
    base.attach(conn);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PQfinish(conn);
    return 0;
}
