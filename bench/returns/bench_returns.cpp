// Reading a 100,000-record return: a CNAB 240 file of 100,000 payments
// (segments A and B, 200,000 detail lines in 100 lotes) read by the generic
// reader into the host's return screen, every record matched against 100,000
// batch items in the database. Target: under 2 seconds for the whole run.
// A second case reads the same file without the database or the screen, to
// show how the time divides.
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

namespace {

constexpr int kRegistros = 100000;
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

const QString& arquivo()
{
    static QTemporaryDir dir;
    static const QString caminho = [] {
        const QString c = dir.filePath(QStringLiteral("retorno_100000.ret"));
        QFile f(c);
        f.open(QIODevice::WriteOnly);
        const auto grava = [&f](const QString& l) { f.write(l.toLatin1() + "\r\n"); };
        grava(registro({{1, "001"}, {4, "0000"}, {8, "0"}, {143, "2"}}));
        for (int item = 1; item <= kRegistros; ++item) {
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
            if (item % kPorLote == 0)
                grava(registro({{1, "001"}, {4, z(lote, 4)}, {8, "5"}}));
        }
        grava(registro({{1, "001"}, {4, "9999"}, {8, "9"}}));
        return c;
    }();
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

void BM_RetornoCnab240_100000Registros(benchmark::State& state)
{
    skorv::db::Database dataBase(QStringLiteral("Data_Base"));
    dataBase.attach(conexao());
    const QString caminho = arquivo();
    for (auto _ : state) {
        TProcessamentoRetorno tela;
        tela.Edit2.Text = caminho;
        skorv::retorno::LeitorCNAB240 leitor;
        skorv::retorno::ProcessaRetorno(tela, leitor);
        if (tela.Q_Retorno.recordCount() != kRegistros)
            state.SkipWithError("not every record matched");
    }
    state.SetItemsProcessed(state.iterations() * kRegistros);
    dataBase.detach();
}
BENCHMARK(BM_RetornoCnab240_100000Registros)->Unit(benchmark::kMillisecond)->MinTime(3);

// Every key found, in memory: the file, the parsing and the rows alone.
class TodosEncontrados : public skorv::retorno::LocalizadorItens {
public:
    void localiza(const std::vector<skorv::retorno::BuscaItem>&) override {}
    const skorv::retorno::ItemEncontrado* encontrado(const skorv::retorno::BuscaItem&) const override { return &item_; }

private:
    skorv::retorno::ItemEncontrado item_{5001.0, 7001.0, {}};
};

void BM_LeituraCnab240_100000RegistrosSemBanco(benchmark::State& state)
{
    const QString caminho = arquivo();
    for (auto _ : state) {
        const skorv::retorno::ArquivoRetorno a(caminho);
        skorv::retorno::LeitorCNAB240 leitor;
        TodosEncontrados itens;
        skorv::retorno::EstadoTela estado;
        int linhas = 0;
        skorv::retorno::leRetorno(a, leitor, itens, estado,
                                  [&linhas](int, const skorv::retorno::ValoresLinha&) { ++linhas; });
        benchmark::DoNotOptimize(linhas);
    }
    state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_LeituraCnab240_100000RegistrosSemBanco)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

BENCHMARK_MAIN();
