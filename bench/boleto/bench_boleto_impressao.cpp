// 1,000 boletos over every bank filled, laid out and written into one PDF
// through the report layer. Targets: at least 100 boletos per second on one
// core, and under 20 KB per boleto in the file (logos and fonts once).
#include "boleto/BolRegistro.h"
#include "boleto/BolTitulo.h"
#include "boleto/impressao/BolImpressao.h"
#include "boleto/impressao/BolLayout.h"
#include "platform/core/clock.h"
#include "platform/report/output.h"
#include "platform/report/pagemodel.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace skorv::boleto;

// With 1,000 titles, the index modulo 28 gives the first 20 banks 36 titles each and the other
// eight 35.
const char* const kBancos[] = {"001", "004", "021", "033", "094", "104", "212", "224", "237", "246",
                               "275", "329", "341", "347", "356", "399", "409", "422", "453", "457",
                               "479", "604", "643", "653", "707", "745", "748", "756"};

// Fills the printed parts too, such as names, addresses and instructions, because the whole page
// is laid out. For i = 5 the bank is 104, the agency 1005, the account 10035 with digit 5, the due
// date 6 July 2025 and the amount 16.85.
std::vector<std::unique_ptr<TBolTitulo>> titulos(int quantos)
{
    std::vector<std::unique_ptr<TBolTitulo>> lista;
    for (int i = 0; i < quantos; ++i) {
        auto t = std::make_unique<TBolTitulo>();
        auto& ced = t->Cedente;
        auto& conta = ced.ContaBancaria;
        conta.Banco.SetCodigo(QString::fromLatin1(kBancos[i % std::size(kBancos)]));
        conta.CodigoAgencia = QString::number(1000 + i % 9000);
        conta.DigitoAgencia = QString::number(i % 10);
        conta.PostoAgencia = QStringLiteral("05");
        conta.NumeroConta = QString::number(10000 + i * 7 % 90000);
        conta.DigitoConta = QString::number(i % 9);
        conta.ImprimirDigitoBoleto = i % 2;
        ced.CodigoCedente = QString::number(123456 + i % 1000);
        ced.DigitoCodigoCedente = QString::number(i % 10);
        ced.CodigoConvenio = QStringLiteral("1234567");
        ced.CodigoEmpresaBanco = QStringLiteral("87654321");
        ced.Nome = QStringLiteral("Comércio de Peças Exemplo Ltda");
        ced.TipoInscricao = tiPessoaJuridica;
        ced.NumeroCPFCGC = QStringLiteral("12345678000195");
        ced.EnderecoCedente = QStringLiteral("Rua das Acácias, 250 - Centro - Curitiba/PR");
        ced.LinhaDigitavelRecibPagador = QStringLiteral("1");
        t->Sacado.Nome = QStringLiteral("Cliente %1 da Silva").arg(i);
        // The LL suffixes keep the sum in 64 bits, as the base alone exceeds 32. The result has 11
        // digits for every title made here, up to 10007911081 for i = 999.
        t->Sacado.NumeroCPFCGC = QString::number(10000000000LL + i * 7919LL);
        t->Sacado.Endereco.Rua = QStringLiteral("Avenida Brasil");
        t->Sacado.Endereco.Numero = QString::number(i + 1);
        t->Sacado.Endereco.Bairro = QStringLiteral("Centro");
        t->Sacado.Endereco.Cidade = QStringLiteral("São Paulo");
        t->Sacado.Endereco.Estado = QStringLiteral("SP");
        t->Sacado.Endereco.CEP = QStringLiteral("01430001");
        t->Carteira = QString::number(10 + i % 90);
        t->NossoNumero = QString::number(1000000 + i);
        t->NumeroDocumento = QStringLiteral("%1/1").arg(5000 + i);
        t->DataDocumento = QDate(2025, 6, 1);
        // Due dates run from 1 July to 29 August 2025, all later than the date the benchmark pins
        // the clock to.
        t->DataVencimento = QDate(2025, 7, 1).addDays(i % 60);
        t->ValorDocumento = skorv::money::Currency::fromDouble(10.0 + i * 1.37);
        t->DataJuliana = QStringLiteral("1575");
        t->Parcela = QStringLiteral("1");
        // Every fifth title, starting with the first, is marked as not registered.
        t->CobrancaRegistrada = i % 5 ? 1 : 0;
        t->GeraObsevacaoPadraoVariaveis = 1;
        t->ValorMoraJuros = skorv::money::Currency::fromDouble(0.25);
        t->Instrucoes = {QStringLiteral("Não receber após 30 dias do vencimento.")};
        lista.push_back(std::move(t));
    }
    return lista;
}

// Every page of every boleto, in order, in one page model.
skorv::report::PageModel paginas(const std::vector<std::unique_ptr<TBolTitulo>>& lista)
{
    skorv::report::PageModel todas;
    for (const auto& t : lista) {
        const skorv::report::PageModel p = impressao::TBolImpressao::LayoutPreenchido(*t)->generate();
        // The first boleto decides the page size of the whole document. Testing the page size as
        // well as the pages keeps the model from being replaced again once a size is set, even if
        // it still has no pages.
        if (todas.isEmpty() && todas.pageSize().isEmpty())
            todas = skorv::report::PageModel(p.pageSize(), QStringLiteral("Boletos"));
        // addPage returns a reference to the new page, and the assignment copies the boleto's page
        // into it, so nothing depends on p after this pass.
        for (const skorv::report::Page& pagina : p.pages())
            todas.addPage() = pagina;
    }
    return todas;
}

// Lays out all the titles again on each call, writes the file and reads its size back from disk,
// so one call covers the whole path from title to PDF.
qint64 tamanhoPdf(const std::vector<std::unique_ptr<TBolTitulo>>& lista, const QString& arquivo)
{
    skorv::report::exportPdf(paginas(lista), arquivo);
    return QFileInfo(arquivo).size();
}

void BM_BoletosEmUmPdf(benchmark::State& state)
{
    RegistraClassesBancos();
    // Fixes the current date and time, so that output depending on them does not vary from run to
    // run.
    skorv::clock::pin(QDateTime(QDate(2025, 6, 15), QTime(10, 0)));
    const auto lista = titulos(1000);
    const QString arquivo = QStringLiteral(SKORV_BINARY_DIR "/bench/boleto/boletos.pdf");
    qint64 tamanho = 0;
    // The titles are ready by now; each timed pass repeats the layout, the export and the size
    // check, and overwrites the same file.
    for (auto _ : state)
        tamanho = tamanhoPdf(lista, arquivo);

    // Written after the timed loop, this single-boleto file shows how much of the size is fixed
    // cost, such as fonts.
    const auto um = titulos(1);
    const qint64 tamanhoUm = tamanhoPdf(um, QStringLiteral(SKORV_BINARY_DIR "/bench/boleto/boleto.pdf"));
    state.counters["boletos/s"] = benchmark::Counter(double(lista.size()) * state.iterations(),
                                                     benchmark::Counter::kIsRate);
    // Spreads the whole file over all boletos, shared parts included.
    state.counters["KB/boleto"] = double(tamanho) / 1024.0 / double(lista.size());
    // Leaves out the shared parts by subtracting the one-boleto file and dividing by the 999
    // others. If the files were 10,050 KB and 60 KB, this would give 9,990 / 999 = 10 KB for each
    // further boleto.
    state.counters["KB/boleto a mais"] = double(tamanho - tamanhoUm) / 1024.0 / double(lista.size() - 1);
}
// Three fixed passes, so 3,000 boletos are laid out and written in the timed part.
BENCHMARK(BM_BoletosEmUmPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Fonts and pictures need an application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the environment variable has to be set
    // before it. The need for this object is also why main is written out instead of using
    // BENCHMARK_MAIN.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
