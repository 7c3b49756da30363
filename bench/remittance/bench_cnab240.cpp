// A 100,000-item batch written as a generic CNAB 240 file: four lotes of
// 25,000 items (credits, DOCs, TEDs and boletos, two records each).
//
// BM_Cnab240Arquivo100Mil: the file itself, from lotes whose items have been
// read: every record built, checked and written, the counts and totals kept.
// Target: under two seconds.
//
// BM_Cnab240Execucao100Mil: the whole remittance run for reference: items read
// and checked (each item's records built once more), the lotes read again,
// the file written, checked and booked. The host's item query (titles,
// modalities, suppliers, banks and window totals) takes the server alone
// about two seconds for 100,000 items, at every lote; that cost is the host's,
// so here the batch's item SQL reads the rows that query yields, stored once
// in a table.
#include "host/remessa_host.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "remittance/ArquivoRemessa.h"
#include "remittance/cnab240/U_GeraPagamentoEletronicoCNAB240.h"
#include "tests/support/pgtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <array>
#include <memory>

namespace {

constexpr int kItens = 100000;
constexpr const char* kModalidades[] = {"01", "03", "30", "41"};
constexpr int kLotes = 4;
// File header, a header and a trailer per lote, two records per item, file trailer.
constexpr qint64 kLinhas = 2 + 2 * kLotes + 2 * qint64(kItens);

pg_conn* g_conn = nullptr;

void carregaLote(pg_conn* conn)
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
INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
    data_vencimento_original, data_vencimento, valor, multa, mora_diaria, desconto, tipo_desconto, data_desconto, abatimento, despesas,
    desconto_diario, origem)
  SELECT n, 1, 1 + n % 500, 'NF ' || n, '2024-12-01', '2024-12-20', '2024-12-20', 100 + n % 997,
         0, 0, 2.5, 'P', '2024-12-20', 0, 0, 0, 'M'
    FROM generate_series(1, %1) n;
INSERT INTO skorv_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, modalidade_pagamento,
    codigo_banco_modalidade, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor,
    codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, finalidade_doc,
    codigo_compensacao, campo_livre, digito_codigo_barra, fator_vencimento, valor_documento, codigo_indice,
    razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador)
  SELECT n, n, 100 + n % 997, (ARRAY['01', '03', '30', '41'])[1 + n % 4], 748, 'Favorecido ' || n, 'J', '98765432000198', 341,
         1234, '5', 10000 + n, '4', '20', '018', '1570012345678120987654321', '3', '9936', 100 + n % 997, 1,
         'Orvalis Alimentos Ltda', 'J', '11222333000181'
    FROM generate_series(1, %1) n;
INSERT INTO skorv_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento)
  VALUES (1, 1, 1, 10, '2024-12-16');
INSERT INTO skorv_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade)
  SELECT n, 1, n, n FROM generate_series(1, %1) n;
)").arg(kItens));

    // The rows of the host's item query, stored once.
    TLotePagamentoEletronico lote;
    MontaLotePagamento(lote, 1, QString());
    QString sql = lote.SQLArquivo;
    sql.replace(QStringLiteral(":SEQUENCIAL_PAGAMENTO"), QStringLiteral("1"))
        .replace(QStringLiteral(":DATA_PAGAMENTO"), QStringLiteral("CAST('2024-12-16' AS TIMESTAMP)"));
    skorv::test::execOrDie(conn, QStringLiteral("CREATE TABLE bench_itens AS SELECT 1 AS SEQUENCIAL_PAGAMENTO_LOTE, I.* FROM (")
                                     + sql + QStringLiteral(") I"));
    skorv::test::execOrDie(conn, QStringLiteral("ANALYZE bench_itens"));
}

// The batch as the host builds it, its items read from the stored rows.
std::unique_ptr<TLotePagamentoEletronico> Lote(const QString& diretorio)
{
    auto lote = std::make_unique<TLotePagamentoEletronico>();
    MontaLotePagamento(*lote, 1, diretorio);
    lote->SQLArquivo = QStringLiteral(
        "SELECT * FROM (SELECT * FROM bench_itens WHERE SEQUENCIAL_PAGAMENTO_LOTE = :SEQUENCIAL_PAGAMENTO\n"
        "   AND DATA_PAGAMENTO_SEM_FORMATO = :DATA_PAGAMENTO) V\nORDER BY V.TIPO, V.SEQUENCIAL_ITEM_PAGAMENTO");
    return lote;
}

// Four lotes whose items have been read before the file is written.
class LotesLidos : public remessa::cnab240::FonteLotes {
public:
    LotesLidos()
    {
        for (int i = 0; i < kLotes; ++i) {
            itens_[i].setSqlText(QStringLiteral("SELECT * FROM bench_itens V WHERE V.MODALIDADE_PAGAMENTO = '%1' "
                                                "ORDER BY V.TIPO, V.SEQUENCIAL_ITEM_PAGAMENTO")
                                     .arg(QLatin1StringView(kModalidades[i])));
            itens_[i].open();
        }
    }

    void Reinicia() { atual_ = -1; }

    bool Proximo(remessa::cnab240::LoteCnab240& lote) override
    {
        if (++atual_ >= kLotes)
            return false;
        lote = {atual_ + 1, QString::fromLatin1(kModalidades[atual_]), QStringLiteral("20"), kLotes};
        return true;
    }

    skorv::db::DataSet& Itens() override { return itens_[atual_]; }

private:
    std::array<skorv::db::Query, kLotes> itens_;
    int atual_ = -1;
};

// Confirms the message boxes of the run as soon as they are shown.
void confirmaMensagens()
{
    if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        const auto botoes = caixa->buttons();
        if (!botoes.isEmpty())
            botoes.first()->click();
    }
}

void BM_Cnab240Arquivo100Mil(benchmark::State& state)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.path() + QStringLiteral("/PG141200.REM");
    const auto lote = Lote(pasta.path() + u'/');
    LotesLidos lotes;
    for (auto _ : state) {
        state.PauseTiming();
        TControleRemessa controle;
        lotes.Reinicia();
        state.ResumeTiming();

        remessa::cnab240::EscritorCNAB240 escritor(*lote, controle);
        ArquivoRemessa.abre(arquivo);
        escritor.EscreveArquivo(lotes);
        ArquivoRemessa.fecha();

        state.PauseTiming();
        if (QFileInfo(ArquivoRemessa.nome()).size() != kLinhas * 242 || controle.QuantidadeRegistrosRemessa != double(kLinhas))
            state.SkipWithError("the file was not written whole");
        QFile::remove(ArquivoRemessa.nome());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kItens);
}
BENCHMARK(BM_Cnab240Arquivo100Mil)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Cnab240Execucao100Mil(benchmark::State& state)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.path() + QStringLiteral("/PG141200.REM");
    QTimer resposta;
    QObject::connect(&resposta, &QTimer::timeout, confirmaMensagens);
    resposta.start(0);
    for (auto _ : state) {
        state.PauseTiming();
        skorv::test::execOrDie(g_conn, QStringLiteral("UPDATE skorv_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL"));
        QFile::remove(arquivo);
        auto lote = Lote(pasta.path() + u'/');
        TControleRemessa controle;
        TLotePagamentoEletronico* variavel = lote.get();
        state.ResumeTiming();

        GeraPagamentoEletronicoCNAB240(&variavel, &controle);

        state.PauseTiming();
        if (QFileInfo(arquivo).size() != kLinhas * 242)
            state.SkipWithError("the file was not written whole");
        else if (skorv::test::scalar(g_conn, QStringLiteral("SELECT situacao FROM skorv_fin.pagamento_eletronico")) != u"E")
            state.SkipWithError("the batch was not booked");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kItens);
}
BENCHMARK(BM_Cnab240Execucao100Mil)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SKORV_CLOCK", "14/12/2024 10:30:00");
    QApplication app(argc, argv);
    g_conn = skorv::test::connectTestDatabase();
    skorv::db::Database base(QStringLiteral("Data_Base"));
    base.attach(g_conn);
    carregaLote(g_conn);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PQfinish(g_conn);
    return 0;
}
