/*
 * Describes the layout of bank 021 as tables laid over the shared grid and hands them to
 * TBolLayout, which does the building.
 */
#include "boleto/impressao/Boleto021.h"

#include "boleto/impressao/BolLayoutGrade.h"

namespace skorv::boleto::impressao {
namespace {

using enum Peca;

constexpr Logo kLogos[] = {
    {"021", "imgNomeBancoEntregaBanestes", "imgNomeBancoBanestes1", "imgNomeBancoBanestes2", "imgNomeBancoBanestes3",
     "banestes"},
};

// The receipt's field has a name of its own, ending in 1, while the other two bands share one. On
// the slip it is right-aligned, running from 410 for 310 units to end at 720.
constexpr Elemento kProprios[] = {
    {Valor, "txtChaveASBACE1", nullptr, 3, 362, 534, 11, bRecibo, Fonte::Pequena},
    {Valor, "txtChaveASBACE", nullptr, 3, 309, 400, 11, bRegistro, Fonte::Pequena},
    {Valor, "txtChaveASBACE", nullptr, 410, 338, 310, 11, bFicha, Fonte::Pequena, Alinha::Direita},
};

constexpr Legenda kLegendas[] = {
    {"lblLocalPagamento", bInferiores,
     "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"},
};

// The logo already shows the bank's name.
constexpr Omissao kOmitidos[] = {
    {"txtNomeBanco", bTodas},
};

} // namespace

TBoleto021::TBoleto021()
    : TBolLayout({grade::Cabecalho(), grade::Grade(), grade::Entrega(), kProprios, kLogos, kLegendas, kOmitidos})
{
    bandDetalhe.beforePrint = [this](report::Band& Sender, bool& PrintBand) {
        bandDetalheBeforePrint(Sender, PrintBand);
    };
}

} // namespace skorv::boleto::impressao
