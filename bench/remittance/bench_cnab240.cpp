// Generic CNAB 240 remittances of 1,000, 10,000 and 100,000 items: four lotes
// (credits, DOCs, boletos and TEDs), two records an item. Each case prints
// the time per item and per file line; neither may grow with the size.
//
// BM_Cnab240Escritor: the writer alone, from lotes whose items have been
// read: every record built and written, the counts and totals kept. Target:
// at most 1 us per file line.
//
// BM_Cnab240Exportacao: the whole remittance as the host calls it, through
// ex_gera_pagamento_eletronico_cnab240 with the host's own item query: the
// items read and checked, the file written, checked and booked. Target:
// 100,000 items under 3 s with TZ unset, and TZ=UTC (run the program again
// under it) within 10 % of that. The counter server_ms is the server's own
// time for the host's item query (EXPLAIN ANALYZE, median of three); the
// export runs again on the rows that query gives stored in a table
// (ItensGuardados), which leaves the server's time out.
#include "bench/remittance/remessa_bench.h"
#include "host/remessa_host.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "remittance/ArquivoRemessa.h"
#include "remittance/cnab240/U_GeraPagamentoEletronicoCNAB240.h"
#include "tests/support/pgtest.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <libpq-fe.h>

#include <array>
#include <map>
#include <memory>

namespace {

constexpr const char* kModalidades[] = {"01", "03", "30", "41"};
constexpr int kLotes = 4;
// The batches of the benchmark: key and number of items.
constexpr std::array<std::pair<int, int>, 3> kLotesPagamento = {{{1, 1000}, {2, 10000}, {3, 100000}}};

using ExportRemessa = void (*)(TLotePagamentoEletronico**, TControleRemessa*);
using DBSyncFn = void (*)(void*, pg_conn*, void*);

pg_conn* g_conn = nullptr;
ExportRemessa g_exportacao = nullptr;
std::map<int, double> g_tempoServidor; // items -> ms

int lotePagamento(int itens)
{
    for (const auto& [chave, n] : kLotesPagamento)
        if (n == itens)
            return chave;
    return 0;
}

// File header, a header and a trailer per lote, two records per item, file trailer.
qint64 linhas(int itens) { return 2 + 2 * kLotes + 2 * qint64(itens); }

void carregaLotes(pg_conn* conn)
{
    skorv::test::execOrDie(conn, QStringLiteral(R"(
INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social, cnpj, endereco, cidade, cep, uf)
  VALUES (1, 'Orvalis Alimentos Ltda', '11222333000181', 'Rua das Flores, 100', 'São Paulo', '01310-100', 'SP');
INSERT INTO skorv_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor)
  VALUES (748, 'Banco Cooperativo Sicredi S.A.', 'CNAB 240', '/tmp/skorv_remessa/', '089', '01600'), (341, 'Itaú Unibanco S.A.', 'CNAB 240', '/tmp/skorv_remessa/', NULL, NULL);
INSERT INTO skorv_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco, codigo_agencia, digito_agencia, numero_conta, digito_conta)
  VALUES (10, 1, 748, '0716', '5', '12345', '67');
INSERT INTO skorv_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa, identificacao_empresa, codigo_convenio_pagamento, sequencial_paga_eletronico)
  VALUES (10, '/tmp/', '445566', 'SIC0716A', 0);
INSERT INTO skorv_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, bairro, cidade, cep, uf)
  SELECT n, 'Fornecedor Ação ' || n, CASE WHEN n % 2 = 0 THEN 'J' ELSE 'F' END,
         CASE WHEN n % 2 = 0 THEN '12.345.678/0001-95' ELSE '529.982.247-25' END, 'Rua ' || n, 'Centro', 'São Paulo', '01310-100', 'SP'
    FROM generate_series(1, 500) n;
INSERT INTO skorv_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento)
  VALUES (1, 1, 1, 10, '2024-12-16'), (2, 2, 1, 10, '2024-12-16'), (3, 3, 1, 10, '2024-12-16');
)"));
    int primeiro = 1;
    for (const auto& [lote, itens] : kLotesPagamento) {
        skorv::test::execOrDie(conn, QStringLiteral(R"(
INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
    data_vencimento_original, data_vencimento, valor, multa, mora_diaria, desconto, tipo_desconto, data_desconto, abatimento, despesas,
    desconto_diario, origem)
  SELECT n, 1, 1 + n % 500, 'NF ' || n, '2024-12-01', '2024-12-20', '2024-12-20', 100 + n % 997,
         0, 0, 2.5, 'P', '2024-12-20', 0, 0, 0, 'M'
    FROM generate_series(%1, %2) n;
INSERT INTO skorv_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, modalidade_pagamento,
    codigo_banco_modalidade, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor,
    codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, finalidade_doc,
    codigo_compensacao, campo_livre, digito_codigo_barra, fator_vencimento, valor_documento, codigo_indice,
    razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador)
  SELECT n, n, 100 + n % 997, (ARRAY['01', '03', '30', '41'])[1 + n % 4], 748, 'Favorecido ' || n, 'J', '98765432000198', 341,
         1234, '5', 10000 + n, '4', '20', '018', '1570012345678120987654321', '3', '9936', 100 + n % 997, 1,
         'Orvalis Alimentos Ltda', 'J', '11222333000181'
    FROM generate_series(%1, %2) n;
INSERT INTO skorv_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade)
  SELECT n, %3, n, n FROM generate_series(%1, %2) n;
)").arg(primeiro).arg(primeiro + itens - 1).arg(lote));
        primeiro += itens;
    }
    skorv::test::execOrDie(conn, QStringLiteral("ANALYZE skorv_fin.titulo_pagar; ANALYZE skorv_fin.titulo_pagar_modalidade; "
                                                "ANALYZE skorv_fin.item_pagamento_eletronico; ANALYZE skorv_mat.fornecedor"));

    // The rows of the host's item query, stored once, for the writer alone.
    remessa_bench::guardaItens(conn, {1, 2, 3});
}

// The four lotes of a batch, their items read before the file is written.
class LotesLidos : public remessa::cnab240::FonteLotes {
public:
    explicit LotesLidos(int lotePagamento)
    {
        for (int i = 0; i < kLotes; ++i) {
            itens_[i].setSqlText(QStringLiteral("SELECT * FROM bench_itens V WHERE LOTE_BENCH = %1 AND "
                                                "V.MODALIDADE_PAGAMENTO = '%2' ORDER BY V.TIPO, V.SEQUENCIAL_ITEM_PAGAMENTO")
                                     .arg(lotePagamento)
                                     .arg(QLatin1StringView(kModalidades[i])));
            itens_[i].open();
        }
    }

    void Reinicia()
    {
        atual_ = -1;
        primeiro_.fill(true);
    }

    bool Proximo(remessa::cnab240::LoteCnab240& lote) override
    {
        if (++atual_ >= kLotes)
            return false;
        lote = {atual_ + 1, QString::fromLatin1(kModalidades[atual_]), QStringLiteral("20"), kLotes};
        return true;
    }

    skorv::db::DataSet& Itens() override { return itens_[atual_]; }

    bool ProximoItem() override
    {
        skorv::db::Query& itens = itens_[atual_];
        if (primeiro_[atual_])
            itens.first();
        else
            itens.next();
        primeiro_[atual_] = false;
        return !itens.eof();
    }

private:
    std::array<skorv::db::Query, kLotes> itens_;
    std::array<bool, kLotes> primeiro_{};
    int atual_ = -1;
};

void BM_Cnab240Escritor(benchmark::State& state)
{
    const int itens = int(state.range(0));
    QTemporaryDir pasta;
    const QString arquivo = pasta.path() + QStringLiteral("/PG141200.REM");
    TLotePagamentoEletronico lote;
    MontaLotePagamento(lote, lotePagamento(itens), pasta.path() + u'/');
    LotesLidos lotes(lotePagamento(itens));
    for (auto _ : state) {
        state.PauseTiming();
        TControleRemessa controle;
        lotes.Reinicia();
        state.ResumeTiming();

        remessa::cnab240::EscritorCNAB240 escritor(lote, controle);
        ArquivoRemessa.abre(arquivo);
        escritor.EscreveArquivo(lotes);

        // Closing makes the file durable: the disk's time, not the writer's.
        state.PauseTiming();
        ArquivoRemessa.fecha();
        if (QFileInfo(ArquivoRemessa.nome()).size() != linhas(itens) * 242
            || controle.QuantidadeRegistrosRemessa != double(linhas(itens)))
            state.SkipWithError("the file was not written whole");
        QFile::remove(ArquivoRemessa.nome());
        state.ResumeTiming();
    }
    remessa_bench::contadores(state, itens, linhas(itens));
}
BENCHMARK(BM_Cnab240Escritor)->Arg(1000)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cnab240Escritor)->Arg(10000)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cnab240Escritor)->Arg(100000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// guardados: the batch's items come from bench_itens, without the host's query.
void BM_Cnab240Exportacao(benchmark::State& state, bool guardados)
{
    const int itens = int(state.range(0));
    const int chave = lotePagamento(itens);
    QTemporaryDir pasta;
    const QString arquivo = pasta.path() + QStringLiteral("/PG141200.REM");
    QTimer resposta;
    QObject::connect(&resposta, &QTimer::timeout, remessa_bench::confirmaMensagens);
    resposta.start(0);
    for (auto _ : state) {
        state.PauseTiming();
        skorv::test::execOrDie(g_conn, QStringLiteral("UPDATE skorv_fin.pagamento_eletronico SET situacao = 'A', "
                                                      "nome_arquivo = NULL"));
        QFile::remove(arquivo);
        TLotePagamentoEletronico lote;
        MontaLotePagamento(lote, chave, pasta.path() + u'/');
        if (guardados)
            lote.SQLArquivo = remessa_bench::sqlItensGuardados();
        TControleRemessa controle;
        TLotePagamentoEletronico* variavel = &lote;
        state.ResumeTiming();

        g_exportacao(&variavel, &controle);

        state.PauseTiming();
        if (QFileInfo(arquivo).size() != linhas(itens) * 242)
            state.SkipWithError("the file was not written whole");
        else if (skorv::test::scalar(g_conn, QStringLiteral("SELECT situacao FROM skorv_fin.pagamento_eletronico "
                                                            "WHERE sequencial_pagamento = %1")
                                                 .arg(chave))
                 != u"E")
            state.SkipWithError("the batch was not booked");
        state.ResumeTiming();
    }
    remessa_bench::contadores(state, itens, linhas(itens));
    if (!guardados)
        state.counters["server_ms"] = g_tempoServidor[itens];
}
BENCHMARK_CAPTURE(BM_Cnab240Exportacao, ConsultaDoHost, false)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Cnab240Exportacao, ItensGuardados, true)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SKORV_CLOCK", "14/12/2024 10:30:00");
    QApplication app(argc, argv);
    g_conn = skorv::test::connectTestDatabase();
    skorv::db::Database base(QStringLiteral("Data_Base"));
    base.attach(g_conn);
    carregaLotes(g_conn);
    for (const auto& [lote, itens] : kLotesPagamento)
        g_tempoServidor[itens] = remessa_bench::tempoServidor(lote);

    void* biblioteca = dlopen(BANKPLUG_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    reinterpret_cast<DBSyncFn>(dlsym(biblioteca, "DBSync"))(nullptr, g_conn, nullptr);
    g_exportacao = reinterpret_cast<ExportRemessa>(dlsym(biblioteca, "ex_gera_pagamento_eletronico_cnab240"));

    const char* tz = std::getenv("TZ");
    benchmark::AddCustomContext("TZ", tz ? tz : "(unset)");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    reinterpret_cast<void (*)()>(dlsym(biblioteca, "LibExit"))();
    dlclose(biblioteca);
    PQfinish(g_conn);
    return 0;
}
