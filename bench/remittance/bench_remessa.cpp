// A 10,000-item batch written as a PAGFOR 500 file through the bankplug
// export, the whole run included: item checks, writing, file check and
// booking. Target: under one second per file.
#include "host/remessa_host.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/db/database.h"
#include "tests/support/pgtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <libpq-fe.h>

namespace {

constexpr int kItens = 10000;

using ExportRemessa = void (*)(TLotePagamentoEletronico**, TControleRemessa*);
using DBSyncFn = void (*)(void*, pg_conn*, void*);

pg_conn* g_conn = nullptr;
ExportRemessa g_exportacao = nullptr;

void carregaLote(pg_conn* conn)
{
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
INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
    data_vencimento_original, data_vencimento, valor, multa, mora_diaria, desconto, abatimento, despesas, desconto_diario, origem, tipo_conta)
  SELECT n, 1, 1 + n % 200, CAST(n AS VARCHAR), '01/12/2024', '06/12/2024', '06/12/2024', 100 + n % 997,
         2.5, 0.35, 0, 0, 0, 0, 'M', '01'
    FROM generate_series(1, %1) n;
INSERT INTO skorv_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, modalidade_pagamento,
    codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor,
    conta_corrente_fornecedor, digito_conta_fornecedor, tipo_conta, tipo_documento, campo_livre, finalidade_doc, codigo_indice)
  SELECT n, n, 110 + n % 997, CASE WHEN n % 2 = 0 THEN '01' ELSE '03' END, 237, CASE WHEN n % 2 = 0 THEN 237 ELSE 341 END,
         1234, '5', 10000 + n, '4', '1', '01', 'C', '01', 1
    FROM generate_series(1, %1) n;
INSERT INTO skorv_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento)
  VALUES (1, 1, 1, 10, '16/12/2024');
INSERT INTO skorv_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade)
  SELECT n, 1, n, n FROM generate_series(1, %1) n;
)").arg(kItens));
}

// Confirms the message boxes of the run as soon as they are shown.
void confirmaMensagens()
{
    if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        const auto botoes = caixa->buttons();
        if (!botoes.isEmpty())
            botoes.first()->click();
    }
}

void BM_Pagfor500DezMilItens(benchmark::State& state)
{
    QTemporaryDir pasta;
    const QString diretorio = pasta.path() + u'/';
    QTimer resposta;
    QObject::connect(&resposta, &QTimer::timeout, confirmaMensagens);
    resposta.start(0);
    for (auto _ : state) {
        state.PauseTiming();
        skorv::test::execOrDie(g_conn, QStringLiteral("UPDATE skorv_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL"));
        QFile::remove(diretorio + QStringLiteral("PG141200.REM"));
        TLotePagamentoEletronico lote;
        MontaLotePagamento(lote, 1, diretorio);
        TControleRemessa controle;
        TLotePagamentoEletronico* variavel = &lote;
        state.ResumeTiming();

        g_exportacao(&variavel, &controle);

        state.PauseTiming();
        if (QFileInfo(diretorio + QStringLiteral("PG141200.REM")).size() != qint64(kItens + 2) * 502)
            state.SkipWithError("the file was not written whole");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kItens);
}
BENCHMARK(BM_Pagfor500DezMilItens)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SKORV_CLOCK", "14/12/2024 10:30:00");
    QApplication app(argc, argv);
    g_conn = skorv::test::connectTestDatabase();
    carregaLote(g_conn);
    skorv::db::Database base(QStringLiteral("Data_Base"));
    base.attach(g_conn);
    void* biblioteca = dlopen(BANKPLUG_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    reinterpret_cast<DBSyncFn>(dlsym(biblioteca, "DBSync"))(nullptr, g_conn, nullptr);
    g_exportacao = reinterpret_cast<ExportRemessa>(dlsym(biblioteca, "ex_gera_pagamento_eletronico_bradesco"));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    reinterpret_cast<void (*)()>(dlsym(biblioteca, "LibExit"))();
    dlclose(biblioteca);
    PQfinish(g_conn);
    return 0;
}
