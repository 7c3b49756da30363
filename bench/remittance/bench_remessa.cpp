// Batches of 1,000, 10,000 and 100,000 items written as PAGFOR 500 files
// through the bankplug export with the host's item query, the whole run
// included: item checks, writing, file check and booking. Each case prints
// the time per item and per file line, which may not grow with the size, and
// the server's own time for the host's item query (server_ms). The export
// runs on the host's query, and again on the rows that query gives stored in
// a table (ItensGuardados), which leaves the server's time out. Target:
// 100,000 items under 1.5 s.
#include "bench/remittance/remessa_bench.h"
#include "host/remessa_host.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/db/database.h"
#include "tests/support/pgtest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <libpq-fe.h>

#include <array>
#include <map>

namespace {

// The batches of the benchmark: key and number of items.
constexpr std::array<std::pair<int, int>, 3> kLotesPagamento = {{{1, 1000}, {2, 10000}, {3, 100000}}};

using ExportRemessa = void (*)(TLotePagamentoEletronico**, TControleRemessa*);
using DBSyncFn = void (*)(void*, pg_conn*, void*);

pg_conn* g_conn = nullptr;
ExportRemessa g_exportacao = nullptr;
// main fills this for each batch before the benchmarks run. A size missing here would be reported
// as 0, since operator[] inserts a zero.
std::map<int, double> g_tempoServidor; // items -> ms

// Turns a benchmark argument into its batch key: 10,000 gives 2. The Arg values must therefore
// appear in kLotesPagamento.
int lotePagamento(int itens)
{
    for (const auto& [chave, n] : kLotesPagamento)
        if (n == itens)
            return chave;
    // 0 is no batch key, so an unlisted size selects none of the loaded batches.
    return 0;
}

void carregaLotes(pg_conn* conn)
{
    // Person type and document number alternate together: even suppliers are 'J' with 14 digits,
    // odd ones 'F' with 11. The three batches share account 10 and the payment date.
    skorv::test::execOrDie(conn, QStringLiteral(R"(
UPDATE skorv.config_skorv SET validar_cnpj_cpf = 1;
INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES (1, 'Orvalis Alimentos Ltda', '11222333000181');
INSERT INTO skorv_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) VALUES
  (237, 'Banco Bradesco S.A.', 'CNAB 500', '/tmp/skorv_remessa/'), (341, 'Itaú Unibanco S.A.', 'CNAB 240', '/tmp/skorv_remessa/');
INSERT INTO skorv_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco, codigo_agencia, digito_agencia, numero_conta, digito_conta)
  VALUES (10, 1, 237, '3456', '7', '0012345', '8');
INSERT INTO skorv_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa, identificacao_empresa, conta_complementar, sequencial_paga_eletronico)
  VALUES (10, '/tmp/', '123456', '1234', 0);
INSERT INTO skorv_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, cidade, cep, uf)
  SELECT n, 'Fornecedor ' || n, CASE WHEN n % 2 = 0 THEN 'J' ELSE 'F' END,
         CASE WHEN n % 2 = 0 THEN '12.345.678/0001-95' ELSE '529.982.247-25' END, 'Rua ' || n, 'São Paulo', '01310-100', 'SP'
    FROM generate_series(1, 200) n;
INSERT INTO skorv_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento)
  VALUES (1, 1, 1, 10, '16/12/2024'), (2, 2, 1, 10, '16/12/2024'), (3, 3, 1, 10, '16/12/2024');
)"));
    // Batches take consecutive key ranges: 1 to 1,000, then 1,001 to 11,000, then 11,001 to
    // 111,000. Overlapping ranges would repeat keys between batches.
    int primeiro = 1;
    for (const auto& [lote, itens] : kLotesPagamento) {
        // One n serves as the key of the title, its payment mode and its item, which ties the
        // three rows together. For n = 2 the title is worth 102 and the mode row 112, always 10
        // more; even n use mode '01' at bank 237, odd n '03' at bank 341.
        skorv::test::execOrDie(conn, QStringLiteral(R"(
INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
    data_vencimento_original, data_vencimento, valor, multa, mora_diaria, desconto, abatimento, despesas, desconto_diario, origem, tipo_conta)
  SELECT n, 1, 1 + n % 200, CAST(n AS VARCHAR), '01/12/2024', '06/12/2024', '06/12/2024', 100 + n % 997,
         2.5, 0.35, 0, 0, 0, 0, 'M', '01'
    FROM generate_series(%1, %2) n;
INSERT INTO skorv_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, modalidade_pagamento,
    codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor,
    conta_corrente_fornecedor, digito_conta_fornecedor, tipo_conta, tipo_documento, campo_livre, finalidade_doc, codigo_indice)
  SELECT n, n, 110 + n % 997, CASE WHEN n % 2 = 0 THEN '01' ELSE '03' END, 237, CASE WHEN n % 2 = 0 THEN 237 ELSE 341 END,
         1234, '5', 10000 + n, '4', '1', '01', 'C', '01', 1
    FROM generate_series(%1, %2) n;
INSERT INTO skorv_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade)
  SELECT n, %3, n, n FROM generate_series(%1, %2) n;
)").arg(primeiro).arg(primeiro + itens - 1).arg(lote));
        primeiro += itens;
    }
    // Refreshes the planner's statistics after the bulk load, so the item query is planned on the
    // real table sizes when it is timed.
    skorv::test::execOrDie(conn, QStringLiteral("ANALYZE skorv_fin.titulo_pagar; ANALYZE skorv_fin.titulo_pagar_modalidade; "
                                                "ANALYZE skorv_fin.item_pagamento_eletronico; ANALYZE skorv_mat.fornecedor"));
}

// guardados: the batch's items come from bench_itens, without the host's query.
void BM_Pagfor500(benchmark::State& state, bool guardados)
{
    const int itens = int(state.range(0));
    const int chave = lotePagamento(itens);
    // One line per item and two more for the file: 1,000 items give 1,002 lines, and at 502 bytes
    // each the check below expects 503,004 bytes.
    const qint64 linhas = itens + 2;
    QTemporaryDir pasta;
    const QString diretorio = pasta.path() + u'/';
    // The removal and the size check both look for this exact name. Its 1412 agrees with the day
    // and month of SKORV_CLOCK in main, so look at both when changing either.
    const QString arquivo = diretorio + QStringLiteral("PG141200.REM");
    // The export call blocks, so its messages must be answered from within its own event loop. A
    // timer at interval 0 fires whenever that loop has no other events waiting.
    QTimer resposta;
    QObject::connect(&resposta, &QTimer::timeout, remessa_bench::confirmaMensagens);
    resposta.start(0);
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the batches back to 'A' with no file name, undoing the booking of the previous
        // iteration.
        skorv::test::execOrDie(g_conn, QStringLiteral("UPDATE skorv_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL"));
        // A file left by the previous iteration would have the right size and let a run that wrote
        // nothing pass.
        QFile::remove(arquivo);
        TLotePagamentoEletronico lote;
        MontaLotePagamento(lote, chave, diretorio);
        // Replaced after MontaLotePagamento has filled the batch, so this query is the one in
        // place when the export starts.
        if (guardados)
            lote.SQLArquivo = remessa_bench::sqlItensGuardados();
        TControleRemessa controle;
        TLotePagamentoEletronico* variavel = &lote;
        state.ResumeTiming();

        g_exportacao(&variavel, &controle);

        state.PauseTiming();
        // size() is 0 for a file that does not exist, so a missing file fails here too.
        if (QFileInfo(arquivo).size() != linhas * 502)
            state.SkipWithError("the file was not written whole");
        state.ResumeTiming();
    }
    remessa_bench::contadores(state, itens, linhas);
    // Left out for the stored rows, where the host's query does not run.
    if (!guardados)
        state.counters["server_ms"] = g_tempoServidor[itens];
}
// Real time counts the waiting on the server and the disk, which this process's CPU time would
// leave out.
BENCHMARK_CAPTURE(BM_Pagfor500, ConsultaDoHost, false)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pagfor500, ItensGuardados, true)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Set before anything runs, so each run sees the same date: two days before the payment date
    // and eight after the titles fall due.
    qputenv("SKORV_CLOCK", "14/12/2024 10:30:00");
    QApplication app(argc, argv);
    g_conn = skorv::test::connectTestDatabase();
    carregaLotes(g_conn);
    skorv::db::Database base(QStringLiteral("Data_Base"));
    base.attach(g_conn);
    for (const auto& [lote, itens] : kLotesPagamento)
        g_tempoServidor[itens] = remessa_bench::tempoServidor(lote);
    // The ItensGuardados cases read these rows, so they must be stored before the benchmarks
    // start. The keys repeat those of kLotesPagamento and have to follow it.
    remessa_bench::guardaItens(g_conn, {1, 2, 3});
    void* biblioteca = dlopen(BANKPLUG_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    // The library gets the host's connection before the export is looked up and called.
    reinterpret_cast<DBSyncFn>(dlsym(biblioteca, "DBSync"))(nullptr, g_conn, nullptr);
    g_exportacao = reinterpret_cast<ExportRemessa>(dlsym(biblioteca, "ex_gera_pagamento_eletronico_bradesco"));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs before dlclose, which would unmap its code, and before the shared connection is closed.
    reinterpret_cast<void (*)()>(dlsym(biblioteca, "LibExit"))();
    dlclose(biblioteca);
    PQfinish(g_conn);
    return 0;
}
