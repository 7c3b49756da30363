/*
 * Builds the general boleto layout by passing the TBolLayout base a set of parts: the shared
 * header, grid and delivery receipt, plus a logo table keyed by bank code. It brings no elements,
 * captions or omissions of its own, so the shared parts stand unchanged. Once the base is built,
 * the constructor routes the detail band's print event to bandDetalheBeforePrint.
 */
#include "boleto/impressao/Boleto.h"

#include "boleto/impressao/BolLayoutGrade.h"

namespace skorv::boleto::impressao {
namespace {

// Pictures of the banks' names (our own), per band; the delivery receipt has
// none for 033, 707 and 224, which print their names there.
constexpr Logo kLogos[] = {
    {"033", nullptr, "imgNomeBancoSantander", "imgNomeBancoSantander2", "imgNomeBancoSantander3", "santander"},
    {"246", "imgNomeBancoEntregaABC", "imgNomeBancoABC", "imgNomeBancoABC2", "imgNomeBancoABC3", "abc"},
    {"212", "imgNomeBancoEntregaOriginal", "imgNomeBancoOriginal", "imgNomeBancoOriginal2", "imgNomeBancoOriginal3",
     "original"},
    {"399", "imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03", "hsbc", true},
    {"356", "imgNomeBancoEntregaReal", "imgNomeBancoReal", "imgNomeBancoReal2", "imgNomeBancoReal3", "real", true},
    {"748", "imgNomeBancoEntregaSicredi", "imgNomeBancoSicredi", "imgNomeBancoSicredi2", "imgNomeBancoSicredi3",
     "sicredi"},
    {"341", "imgNomeBancoEntregaItau", "imgNomeBancoItau", "imgNomeBancoItau2", "imgNomeBancoItau3", "itau"},
    {"653", "imgNomeBancoEntregaVoiter", "imgNomeBancoVoiter", "imgNomeBancoVoiter2", "imgNomeBancoVoiter3",
     "voiter"},
    {"707", nullptr, "imgNomeBancoDaycoval1", "imgNomeBancoDaycoval2", "imgNomeBancoDaycoval3", "daycoval"},
    {"224", nullptr, "imgNomeBancoFibra1", "imgNomebancoFibra2", "imgNomeBancoFibra3", "fibra"},
    {"756", "imgNomeBancoEntregaSicoob", "imgNomeBancoSicoob", "imgNomeBancoSicoob2", "imgNomeBancoSicoob3",
     "sicoob"},
    {"643", "imgNomeBancoEntregaPine", "imgNomeBancoPine1", "imgNomeBancoPine2", "imgNomeBancoPine3", "pine"},
    {"329", "imgNomeBancoEntregaQI", "imgNomeBancoQI", "imgNomeBancoQI2", "imgNomeBancoQI3", "qi"},
    {"604", "imgNomeBancoEntregaIndustrial", "imgNomeBancoIndustrial", "imgNomeBancoIndustrial2",
     "imgNomeBancoIndustrial3", "industrial"},
    {"457", "imgNomeBancoEntregaUY3", "imgNomeBancoUY3", "imgNomeBancoUY32", "imgNomeBancoUY33", "uy3"},
    {"094", "imgNomeBancoEntregaFinaxis", "imgNomeBancoFinaxis", "imgNomeBancoFinaxis2", "imgNomeBancoFinaxis3",
     "finaxis"},
};

} // namespace

// The parts are positional: header, grid, delivery receipt, own elements, logos, replaced
// captions, omitted components. The empty braces hold places four, six and seven, so a table added
// here must go into its own slot.
TBoleto::TBoleto()
    : TBolLayout({grade::Cabecalho(), grade::Grade(), grade::Entrega(), {}, kLogos, {}, {}})
{
    // The handler captures this object's address, so it is valid only while the layout stays where
    // it was constructed.
    bandDetalhe.beforePrint = [this](report::Band& Sender, bool& PrintBand) {
        bandDetalheBeforePrint(Sender, PrintBand);
    };
}

} // namespace skorv::boleto::impressao
