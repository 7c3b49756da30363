// Barcode and typeable line for 10,000 titles spread over every bank.
// Target: at least 500,000 titles per second on one core.
#include "boleto/BolRegistro.h"
#include "boleto/BolTitulo.h"
#include "platform/core/money.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace skorv::boleto;

// Titles take their bank by index modulo 28, the length of this list. With 10,000 titles the first
// four banks get 358 each and the others 357.
const char* const kBancos[] = {"001", "004", "021", "033", "094", "104", "212", "224", "237", "246",
                               "275", "329", "341", "347", "356", "399", "409", "422", "453", "457",
                               "479", "604", "643", "653", "707", "745", "748", "756"};

// Derives each varying value from the index, so every run works on the same data. For i = 30 the
// bank is 021 (30 % 28 = 2), the agency 1030, the account 10210 with digit 3, the due date 31
// January 2025 and the amount 51.10.
std::vector<std::unique_ptr<TBolTitulo>> titulos(int quantos)
{
    std::vector<std::unique_ptr<TBolTitulo>> lista;
    lista.reserve(quantos);
    for (int i = 0; i < quantos; ++i) {
        auto t = std::make_unique<TBolTitulo>();
        auto& conta = t->Cedente.ContaBancaria;
        conta.Banco.SetCodigo(QString::fromLatin1(kBancos[i % std::size(kBancos)]));
        conta.CodigoAgencia = QString::number(1000 + i % 9000);
        conta.DigitoAgencia = QString::number(i % 10);
        conta.PostoAgencia = QStringLiteral("05");
        // The product is taken before the remainder, so the number stays between 10000 and 99999
        // and has five digits.
        conta.NumeroConta = QString::number(10000 + i * 7 % 90000);
        conta.DigitoConta = QString::number(i % 9);
        conta.TipoContrato = QStringLiteral("01");
        conta.NumeroContrato = QString::number(123456 + i);
        conta.DigitoContrato = QStringLiteral("3");
        t->Cedente.CodigoCedente = QString::number(123456 + i % 1000);
        t->Cedente.DigitoCodigoCedente = QString::number(i % 10);
        t->Cedente.CodigoConvenio = QStringLiteral("1234567");
        t->Cedente.CodigoEmpresaBanco = QStringLiteral("87654321");
        t->Carteira = QString::number(10 + i % 90);
        t->NossoNumero = QString::number(1000000 + i);
        t->DataVencimento = QDate(2025, 1, 1).addDays(i % 400);
        t->ValorDocumento = skorv::money::Currency::fromDouble(10.0 + i * 1.37);
        t->DataJuliana = QStringLiteral("1575");
        t->Parcela = QStringLiteral("1");
        lista.push_back(std::move(t));
    }
    return lista;
}

void BM_CodigoBarraELinhaDigitavel(benchmark::State& state)
{
    // The bank classes are registered before any title receives its bank code.
    RegistraClassesBancos();
    // Built outside the timed loop, so only the barcode and line calculation is measured.
    const auto lista = titulos(10000);
    for (auto _ : state) {
        for (const auto& t : lista) {
            const TBolCobCodBar codigo = t->CodigoBarra();
            // Keeps the compiler from dropping a result that nothing else reads.
            benchmark::DoNotOptimize(codigo.LinhaDigitavel());
        }
    }
    // Counts titles rather than passes, which makes the reported items per second comparable with
    // the target.
    state.SetItemsProcessed(state.iterations() * std::int64_t(lista.size()));
}
BENCHMARK(BM_CodigoBarraELinhaDigitavel)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
