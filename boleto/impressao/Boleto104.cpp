/*
 * Describes the layout of bank 104 as differences from the shared grid: added elements, one logo,
 * reworded captions and omitted components. The tables depend on each other, since an added
 * element can replace one that is omitted.
 */
#include "boleto/impressao/Boleto104.h"

#include "boleto/impressao/BolLayoutGrade.h"

namespace skorv::boleto::impressao {
namespace {

using enum Peca;

constexpr Logo kLogos[] = {
    {"104", "imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3", "caixa"},
};

// txtLinhaDigitavel4 takes the place of the receipt's txtLinhaDigitavel, which kOmitidos removes;
// keep the two entries in step or the line has two components there.
constexpr Elemento kProprios[] = {
    {Valor, "txtLinhaDigitavel4", nullptr, 240, 12, 480, 18, bRecibo, Fonte::Linha, Alinha::Direita},
    {Memo, "QRMemo1",
     "Atendimento ao cliente: procure sua agência ou os canais de atendimento do banco.\n"
     "Pessoas com deficiência auditiva ou de fala: use o canal de acessibilidade do banco.\n"
     "Ouvidoria: quando a resposta do atendimento não resolver, procure a ouvidoria do banco.",
     3, 362, 534, 34, bRecibo, Fonte::Pequena},
};

constexpr Legenda kLegendas[] = {
    {"lblReciboPagador", bRecibo, "Recibo do Pagador"},
    {"lblDescontoAbatimento", bInferiores, "(-) Desconto"},
    {"lblOutrasDeducoes", bInferiores, "(-) Outras Deduções/Abatimentos"},
    {"lblMoraMulta", bInferiores, "(+) Mora/Multa/Juros"},
    {"lblEspecieMoeda", bInferiores, "Espécie Moeda"},
};

// The CIP label and its line go together. lblReciboSacado gives way to lblReciboPagador, captioned
// in kLegendas.
constexpr Omissao kOmitidos[] = {
    {"lblCIP", bInferiores},
    {"linCIP", bInferiores},
    {"lblReciboSacado", bRecibo},
    {"txtLinhaDigitavel", bRecibo},
};

} // namespace

TBoleto104::TBoleto104()
    : TBolLayout({grade::Cabecalho(), grade::Grade(), grade::Entrega(), kProprios, kLogos, kLegendas, kOmitidos})
{
    bandDetalhe.beforePrint = [this](report::Band& Sender, bool& PrintBand) {
        bandDetalheBeforePrint(Sender, PrintBand);
    };
}

} // namespace skorv::boleto::impressao
