/*
 * Describes the layout for bank 399's unregistered collection as tables over the shared grid.
 * Additions, captions and omissions work in pairs, so a change to one table usually needs a look
 * at the others.
 */
#include "boleto/impressao/BoletoSemRegistro.h"

#include "boleto/impressao/BolLayoutGrade.h"

namespace skorv::boleto::impressao {
namespace {

using enum Peca;

constexpr Logo kLogos[] = {
    {"399", "imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3", "hsbc", true},
};

// lblParcela is a box that carries its value component, txtParcela, in the last column. The
// payee's street and city lines sit 11 units apart, at 362 and 373, matching their height of 11 so
// that they do not overlap.
constexpr Elemento kProprios[] = {
    {Texto, "lblCNR", "CNR - COBRANÇA NÃO REGISTRADA", 240, 0, 480, 11, bRecibo, Fonte::Pequena, Alinha::Direita},
    {Caixa, "lblParcela", "Parcela", 90, 114, 50, 0, bInferiores, Fonte::Valor, Alinha::Centro, "txtParcela"},
    {Texto, "lblParaUsoBanco", "Para Uso do Banco", 540, 340, 180, 11, bRecibo, Fonte::Pequena},
    {Valor, "txtCedenteRuaNumeroComplementoBairro", "RUA / NÚMERO / COMPLEMENTO / BAIRRO", 3, 362, 534, 11, bRecibo,
     Fonte::Pequena},
    {Valor, "txtCedenteCEPEstado", "CEP    CIDADE    ESTADO", 3, 373, 534, 11, bRecibo, Fonte::Pequena},
};

constexpr Legenda kLegendas[] = {
    {"lblNomeCedente", bTodas, "Cedente"},
    {"lblAgenciaCodigoCedente", bTodas, "Agência/Código Cedente"},
    {"lblSacado", bInferiores, "Sacado"},
    {"lblSacadoNome", bEntrega, "Sacado"},
    {"lblSacadoCPFCGC", bInferiores, "CPF/CNPJ do Sacado"},
    {"lblReciboSacado", bRecibo, "Recibo do Sacado"},
    {"lblDataDocumento", bInferiores, "Data de Emissão"},
    {"lblCheque3", bRecibo, "banco sacado."},
};

// lblCIP makes way for lblParcela. The receipt keeps lblReciboSacado as its title, so
// lblReciboPagador is dropped, the reverse of the choice made for bank 104.
constexpr Omissao kOmitidos[] = {
    {"lblCIP", bInferiores},
    {"txtEnderecoCedente", bInferiores},
    {"txtLinhaDigitavel", bRecibo},
    {"lblReciboPagador", bRecibo},
};

} // namespace

TBoletoSemRegistro::TBoletoSemRegistro()
    : TBolLayout({grade::Cabecalho(), grade::Grade(), grade::Entrega(), kProprios, kLogos, kLegendas, kOmitidos})
{
}

} // namespace skorv::boleto::impressao
