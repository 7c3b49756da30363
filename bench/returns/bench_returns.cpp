// CNAB 240 returns of 1,000, 10,000 and 100,000 payments (segments A and B,
// in lotes of 1,000), each case printing the time per payment and per file
// line, which may not grow with the size.
//
// BM_RetornoCnab240: the whole run as the export makes it, the file read by
// the generic reader into the host's return screen, every record matched
// against the batch items in the database. Target: 100,000 payments under
// 0.6 s.
// BM_LeituraCnab240: the parse step alone, from the lines of a file already
// read to the rows, every key found in memory. Target: at most 1 us per
// payment.
// BM_ArquivoRetorno: reading the file and splitting it into lines.
#include "hostapi/TProcessamentoRetorno.h"
#include "platform/db/database.h"
#include "returns/ArquivoRetorno.h"
#include "returns/LeitorCNAB240.h"
#include "returns/LeituraRetorno.h"
#include "returns/ProcessamentoRetorno.h"
#include "tests/support/pgtest.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <map>

namespace {

constexpr int kPorLote = 1000;

QString registro(std::initializer_list<std::pair<int, QString>> campos)
{
    QString s(240, u' ');
    for (const auto& [pos, texto] : campos)
        s.replace(pos - 1, texto.size(), texto);
    return s;
}

QString z(qint64 v, int n)
{
    return QStringLiteral("%1").arg(v, n, 10, QChar(u'0'));
}

// Header and trailer of the file, a header and a trailer per lote, two lines a payment.
qint64 linhas(int pagamentos)
{
    return 2 + 2 * ((pagamentos + kPorLote - 1) / kPorLote) + 2 * qint64(pagamentos);
}

const QString& arquivo(int pagamentos)
{
    static QTemporaryDir dir;
    static std::map<int, QString> caminhos;
    QString& caminho = caminhos[pagamentos];
    if (!caminho.isEmpty())
        return caminho;
    caminho = dir.filePath(QStringLiteral("retorno_%1.ret").arg(pagamentos));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    const auto grava = [&f](const QString& l) { f.write(l.toLatin1() + "\r\n"); };
    grava(registro({{1, "001"}, {4, "0000"}, {8, "0"}, {143, "2"}}));
    for (int item = 1; item <= pagamentos; ++item) {
        const int lote = (item - 1) / kPorLote + 1;
        if ((item - 1) % kPorLote == 0)
            grava(registro({{1, "001"}, {4, z(lote, 4)}, {8, "1"}, {10, "20"}, {12, "01"}}));
        const int seq = 2 * ((item - 1) % kPorLote) + 1;
        grava(registro({{1, "001"}, {4, z(lote, 4)}, {8, "3"}, {9, z(seq, 5)}, {14, "A"}, {15, "000"},
                        {21, "341"}, {24, "01234"}, {29, "5"}, {30, z(item, 12)}, {42, "7"},
                        {44, QStringLiteral("FORNECEDOR %1").arg(item)}, {74, u'D' + z(item, 10)},
                        {94, "15032024"}, {120, z(item * 10, 15)}, {155, "15032024"}, {163, z(item * 10, 15)},
                        {231, item % 10 ? "00" : "BD"}}));
        grava(registro({{1, "001"}, {4, z(lote, 4)}, {8, "3"}, {9, z(seq + 1, 5)}, {14, "B"}}));
        if (item % kPorLote == 0 || item == pagamentos)
            grava(registro({{1, "001"}, {4, z(lote, 4)}, {8, "5"}}));
    }
    grava(registro({{1, "001"}, {4, "9999"}, {8, "9"}}));
    return caminho;
}

PGconn* conexao()
{
    static PGconn* conn = [] {
        PGconn* c = skorv::test::connectTestDatabase();
        skorv::test::execOrDie(c, QStringLiteral(
            "insert into skorv_fin.pagamento_eletronico (sequencial_pagamento) values (1);"
            "insert into skorv_fin.item_pagamento_eletronico"
            "  (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade)"
            "  select g, 1, 500000 + g, 700000 + g from generate_series(1, 100000) as g;"
            "analyze skorv_fin.item_pagamento_eletronico;"));
        return c;
    }();
    return conn;
}

void contadores(benchmark::State& state, int pagamentos)
{
    const double iteracoes = double(state.iterations());
    state.SetItemsProcessed(state.iterations() * pagamentos);
    state.counters["per_item"]
        = benchmark::Counter(iteracoes * pagamentos, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["per_line"] = benchmark::Counter(iteracoes * double(linhas(pagamentos)),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RetornoCnab240(benchmark::State& state)
{
    const int pagamentos = int(state.range(0));
    skorv::db::Database dataBase(QStringLiteral("Data_Base"));
    dataBase.attach(conexao());
    const QString caminho = arquivo(pagamentos);
    for (auto _ : state) {
        TProcessamentoRetorno tela;
        tela.Edit2.Text = caminho;
        skorv::retorno::LeitorCNAB240 leitor;
        skorv::retorno::ProcessaRetorno(tela, leitor);
        if (tela.Q_Retorno.recordCount() != pagamentos)
            state.SkipWithError("not every record matched");
    }
    contadores(state, pagamentos);
    dataBase.detach();
}
BENCHMARK(BM_RetornoCnab240)->Arg(1000)->Arg(10000)->Arg(100000)->MinTime(2)->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Every key found, in memory: the parsing and the rows alone.
class TodosEncontrados : public skorv::retorno::LocalizadorItens {
public:
    void localiza(const std::vector<skorv::retorno::BuscaItem>&) override {}
    const skorv::retorno::ItemEncontrado* encontrado(const skorv::retorno::BuscaItem&) const override { return &item_; }

private:
    skorv::retorno::ItemEncontrado item_{5001.0, 7001.0, {}};
};

void BM_LeituraCnab240(benchmark::State& state)
{
    const int pagamentos = int(state.range(0));
    const skorv::retorno::ArquivoRetorno a(arquivo(pagamentos));
    for (auto _ : state) {
        skorv::retorno::LeitorCNAB240 leitor;
        TodosEncontrados itens;
        skorv::retorno::EstadoTela estado;
        int linhasLidas = 0;
        skorv::retorno::leRetorno(a, leitor, itens, estado,
                                  [&linhasLidas](int, const skorv::retorno::ValoresLinha&) { ++linhasLidas; });
        if (linhasLidas != pagamentos)
            state.SkipWithError("not every record became a row");
    }
    contadores(state, pagamentos);
}
BENCHMARK(BM_LeituraCnab240)->Arg(1000)->Arg(10000)->Arg(100000)->MinTime(2)->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_ArquivoRetorno(benchmark::State& state)
{
    const int pagamentos = int(state.range(0));
    const QString caminho = arquivo(pagamentos);
    for (auto _ : state) {
        const skorv::retorno::ArquivoRetorno a(caminho);
        if (a.quantidadeLinhas() != linhas(pagamentos))
            state.SkipWithError("wrong line count");
    }
    contadores(state, pagamentos);
}
BENCHMARK(BM_ArquivoRetorno)->Arg(1000)->Arg(10000)->Arg(100000)->MinTime(1)->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
