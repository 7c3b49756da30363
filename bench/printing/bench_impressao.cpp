// Printing targets: the Bradesco boleto export prints 1,000 titles and
// stores their numbers in under one second, through the bankplug export on
// the host's data set and text printer (the document goes to a file
// standing in for the printer port); the cheque screen opens over 20,000
// unprinted cheques and shows one account's 2,000 in under 300 ms.
#include "frame/plugin/ExibeFormulario.h"
#include "host/impressao_host.h"
#include "hostapi/TRDprint.h"
#include "platform/db/database.h"
#include "platform/db/memdataset.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/spinedit.h"
#include "printing/U_Impressao_Cheque_Orvalis.h"
#include "tests/support/pgtest.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <libpq-fe.h>

namespace {

// Sets the rows loaded, the keys handed to the export and the count its check expects, so the
// three move together.
constexpr int kTitulos = 1000;
constexpr int kContas = 10;
// The loader makes kContas * kChequesPorConta = 20,000 cheques and spreads them by 1 + n % 10.
// Account 1 gets n = 10, 20, up to 20,000, exactly the 2,000 that the screen benchmark expects.
constexpr int kChequesPorConta = 2000;

using ExportBoleto = void (*)(skorv::db::DataSet**, TRDprint**);
using DBSyncFn = void (*)(void*, pg_conn*, void*);

pg_conn* g_conn = nullptr;
ExportBoleto g_bradesco = nullptr;

void carregaTitulos(pg_conn* conn)
{
    // arg() fills the lowest-numbered marker first: %1 titles, %2 accounts, %3 cheques per
    // account. The space in n % 997 keeps the modulus from being read as a marker. Foreign keys
    // stay within the rows inserted before them: 1 + n % 100 gives clients 1 to 100. Title 1 gets
    // the number '000001-1' and the value 11.
    skorv::test::execOrDie(conn, QStringLiteral(R"(
INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social, cnpj, cidade) VALUES (1, 'Orvalis Alimentos Ltda', '11222333000181', 'São Paulo');
INSERT INTO skorv_fin.especie_cobranca (id_especie_cobranca, descricao, valor_minimo_boleto, taxa_adicional, observacao)
  VALUES (1, 'CARTEIRA', 50.00, 2.50, 'Especie: duplicata mercantil');
INSERT INTO skorv_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, cep, uf)
  SELECT n, 'Cliente ' || n, 'J', '12.345.678/0001-95', 'Rua ' || n, '10', 'Centro', 'Campinas', '13010-000', 'SP'
    FROM generate_series(1, 100) n;
INSERT INTO skorv_fin.banco (codigo_banco, nome, sequencial_conta_corrente) VALUES (237, 'Banco Bradesco S.A.', 1);
INSERT INTO skorv_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (100, 237, '3456', 'Centro');
INSERT INTO skorv_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco, codigo_agencia,
    numero_conta, sequencial_agencia, nome)
  SELECT n, 1, 237, '3456', CAST(1000 + n AS varchar), 100, 'Conta ' || n FROM generate_series(1, %2) n;
INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa,
    codigo_especie_movimento, documento, nominal, valor, data, imprime_recibo)
  SELECT n, 1 + n % %2, 1, 'CHE', '-', 'Favorecido ' || (n % 997), 10 + n % 1000, '16/12/2024', 1
    FROM generate_series(1, %2 * %3) n;
INSERT INTO skorv_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, data_emissao, data_vencimento, valor,
    desconto, codigo_cliente, codigo_representante, id_especie_cobranca, codigo_empresa, situacao, situacao_duplicata)
  SELECT n, lpad(CAST(n AS varchar), 6, '0') || '-1', '16/12/2024', '15/01/2025', 10 + n % 997, 0, 1 + n % 100, 30, 1, 1, 'A', 'G'
    FROM generate_series(1, %1) n;
)").arg(kTitulos).arg(kContas).arg(kChequesPorConta));
    skorv::test::execOrDie(conn, QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(1)"));
}

void BM_BradescoMilTitulos(benchmark::State& state)
{
    // The folder lives until the function returns, so the file named in SKORV_PRINTER_PORT has a
    // place to go in every iteration and is removed with it.
    QTemporaryDir pasta;
    qputenv("SKORV_PRINTER_PORT", pasta.filePath(QStringLiteral("lp0")).toUtf8());
    QList<double> chaves;
    for (int n = 1; n <= kTitulos; ++n)
        chaves << n;
    for (auto _ : state) {
        state.PauseTiming();
        // The check below counts titles at 'I'. Without this reset, a later run that numbered
        // nothing would still pass on the rows of the run before.
        skorv::test::execOrDie(g_conn, QStringLiteral("UPDATE skorv_fin.titulo_receber SET situacao = 'A', numero_titulo_banco = NULL"));
        skorv::db::MemDataSet dados;
        CarregaBoletosNotaSaida(dados, 1, chaves);
        TRDprint impressora;
        impressora.OnSetup = [](TRDprint&) { return true; };
        // The export takes the address of a pointer, so each object needs a pointer variable of
        // its own.
        skorv::db::DataSet* variavelDados = &dados;
        TRDprint* variavelImpressora = &impressora;
        state.ResumeTiming();

        g_bradesco(&variavelDados, &variavelImpressora);

        state.PauseTiming();
        // Counts over the whole table, which works because carregaTitulos loads exactly kTitulos
        // titles and no others.
        if (skorv::test::scalar(g_conn, QStringLiteral("select count(*) from skorv_fin.titulo_receber where situacao = 'I'"))
            != QString::number(kTitulos))
            state.SkipWithError("not every title was numbered");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_BradescoMilTitulos)->Unit(benchmark::kMillisecond)->Iterations(5);

// From the export's creation of the screen (the work table rebuilt from
// every unprinted cheque) to the list of the bank's default account shown.
void BM_TelaChequeVinteMil(benchmark::State& state)
{
    for (auto _ : state) {
        TF_Impressao_Cheque_Orvalis* tela = skorv::plugin::CriaFormulario(F_Impressao_Cheque_Orvalis);
        tela->Show();
        // 237 is the bank loaded by carregaTitulos, with account 1 as its default. Setting the
        // value is followed by the exit handler, as when a user types the bank and leaves the
        // field, before the button is clicked.
        tela->SpinEdit1->setValue(237);
        skorv::ui::runExit(tela->SpinEdit1);
        tela->b_executa->Click();
        // Events still queued by the click are handled inside the timed part, so the time includes
        // showing the list.
        QCoreApplication::processEvents();

        state.PauseTiming();
        if (tela->TB_Work_Cheque->recordCount() != kChequesPorConta)
            state.SkipWithError("the list does not show the account's cheques");
        // Closing and deleting are untimed, and the next iteration creates the screen afresh.
        tela->Close();
        delete tela;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TelaChequeVinteMil)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_conn = skorv::test::connectTestDatabase();
    carregaTitulos(g_conn);
    skorv::db::Database base(QStringLiteral("Data_Base"));
    base.attach(g_conn);
    // RTLD_NOW resolves the library's symbols here, so an unresolved function fails at load and
    // not in the middle of a timed run.
    void* biblioteca = dlopen(BANKPLUG_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    // Gives the library the same connection the host uses, before any export is called.
    reinterpret_cast<DBSyncFn>(dlsym(biblioteca, "DBSync"))(nullptr, g_conn, nullptr);
    g_bradesco = reinterpret_cast<ExportBoleto>(dlsym(biblioteca, "ex_imprime_boletos_nota_saida_bradesco"));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // LibExit has to run while the library is still mapped, and the connection handed over through
    // DBSync is closed after that.
    reinterpret_cast<void (*)()>(dlsym(biblioteca, "LibExit"))();
    dlclose(biblioteca);
    PQfinish(g_conn);
    return 0;
}
