/*
 * Keeps the shared row tables as constant data and hands them out as spans, which a layout's
 * Modelo carries to TBolLayout. The widest rules run to 720, what a page of 794 leaves between two
 * margins of 37. One row can serve several bands through its bit mask, so an edit here moves the
 * same box in each band the mask names. Component names are the link to the fill, which writes the
 * title's texts by name; looking up a name the layout lacks raises.
 */
#include "boleto/impressao/BolLayoutGrade.h"

namespace skorv::boleto::impressao::grade {
namespace {

using enum Peca;
using F = Fonte;
using A = Alinha;

// Each is a single bit, so R | C is 2 | 8 = 10 and leaves out the registration band's 4. Header
// rows must state their mask, because the default in Elemento is the three lower bands and would
// drop a row from the delivery receipt. On the payer's receipt the heading at y 10 and the
// typeable line at y 12 take the same 480 pixels; for the Geral and Banestes kinds the fill shows
// one and hides the other.
constexpr unsigned R = bRecibo, G = bRegistro, C = bFicha, E = bEntrega;

// Bank box, code box and the band's heading or typeable line.
constexpr Elemento kCabecalho[] = {
    {Valor, "txtNomeBanco", nullptr, 4, 9, 164, 16, bTodas, F::NomeBanco},
    {LinhaV, nullptr, nullptr, 170, 8, 0, 22, bTodas},
    {Valor, "txtCodigoBanco", nullptr, 170, 7, 66, 20, bTodas, F::Codigo, A::Centro},
    {LinhaV, nullptr, nullptr, 236, 8, 0, 22, bTodas},
    {Texto, "lblComprovanteEntrega", "Comprovante de Entrega", 240, 10, 480, 18, E, F::Titulo, A::Direita},
    {Texto, "lblReciboPagador", "Recibo Pagador", 240, 1, 480, 10, R, F::Legenda, A::Direita},
    {Texto, "lblReciboSacado", "Recibo do Pagador", 240, 10, 480, 18, R, F::Titulo, A::Direita},
    {Valor, "txtLinhaDigitavel", nullptr, 240, 12, 480, 18, R | C, F::Linha, A::Direita},
    {Texto, "lblFichaRegistro", "Ficha de Registro", 240, 10, 480, 18, G, F::Titulo, A::Direita},
};

// Serves the guarantor's rows and the rule at y 322 under them. The registration band has its
// authentication note at that height instead. lblAutenticacao stands in the grid three times, but
// its masks R, G and C do not overlap, so each band gets one component of that name. Keep it so:
// lookup goes by name and band suffix, and two components under one name could not be told apart.
constexpr unsigned RC = R | C;

// The box grid of the three lower bands; rows, then the boxes in them.
constexpr Elemento kGrade[] = {
    {Grossa, nullptr, nullptr, 0, 32, 720, 0},
    {LinhaV, nullptr, nullptr, 540, 32, 0, 274},
    {LinhaH, nullptr, nullptr, 0, 60, 720, 0},
    {LinhaH, nullptr, nullptr, 0, 90, 720, 0},
    {LinhaH, nullptr, nullptr, 0, 114, 720, 0},
    {LinhaH, nullptr, nullptr, 0, 138, 720, 0},
    {LinhaH, nullptr, nullptr, 540, 162, 180, 0},
    {LinhaH, nullptr, nullptr, 540, 186, 180, 0},
    {LinhaH, nullptr, nullptr, 540, 210, 180, 0},
    {LinhaH, nullptr, nullptr, 540, 234, 180, 0},
    {LinhaH, nullptr, nullptr, 0, 258, 720, 0},
    {LinhaH, nullptr, nullptr, 540, 282, 180, 0},
    {LinhaH, nullptr, nullptr, 0, 306, 720, 0},
    {LinhaH, nullptr, nullptr, 0, 322, 720, 0, RC},
    {LinhaV, nullptr, nullptr, 110, 90, 0, 24},
    {LinhaV, nullptr, nullptr, 260, 90, 0, 24},
    {LinhaV, nullptr, nullptr, 340, 90, 0, 24},
    {LinhaV, nullptr, nullptr, 390, 90, 0, 24},
    {LinhaV, "linCIP", nullptr, 90, 114, 0, 24},
    {LinhaV, nullptr, nullptr, 140, 114, 0, 24},
    {LinhaV, nullptr, nullptr, 220, 114, 0, 24},
    {LinhaV, nullptr, nullptr, 290, 114, 0, 24},
    {LinhaV, nullptr, nullptr, 410, 114, 0, 24},

    {Caixa, "lblLocalPagamento", "Local de Pagamento", 0, 32, 540, 0, bInferiores, F::Valor, A::Esquerda,
     "txtLocalPagamento"},
    {Caixa, "lblVencimento", "Vencimento", 540, 32, 180, 0, bInferiores, F::Destaque, A::Direita, "txtDataVencimento"},

    {Texto, "lblNomeCedente", "Beneficiário", 3, 61, 44, 9, bInferiores, F::Legenda},
    {Valor, "txtNomeCedente", nullptr, 8, 71, 528, 13},
    {Valor, "txtEnderecoCedente", nullptr, 48, 74, 488, 13},
    {Caixa, "lblAgenciaCodigoCedente", "Agência/Código Beneficiário", 540, 60, 180, 0, bInferiores, F::Valor,
     A::Direita, "txtAgenciaCodigoCedente"},

    {Caixa, "lblDataDocumento", "Data do Documento", 0, 90, 110, 0, bInferiores, F::Valor, A::Esquerda,
     "txtDataDocumento"},
    {Caixa, "lblNumeroDocumento", "Número do Documento", 110, 90, 150, 0, bInferiores, F::Valor, A::Esquerda,
     "txtNumeroDocumento"},
    {Caixa, "lblEspecieDocumento", "Espécie Doc.", 260, 90, 80, 0, bInferiores, F::Valor, A::Centro,
     "txtEspecieDocumento"},
    {Caixa, "lblAceite", "Aceite", 340, 90, 50, 0, bInferiores, F::Valor, A::Centro, "txtAceite"},
    {Caixa, "lblDataProcessamento", "Data do Processamento", 390, 90, 150, 0, bInferiores, F::Valor, A::Esquerda,
     "txtDataProcessamento"},
    {Caixa, "lblNossoNumero", "Nosso Número", 540, 90, 180, 0, bInferiores, F::Destaque, A::Direita,
     "txtNossoNumero"},

    {Caixa, "lblUsoBanco", "Uso do Banco", 0, 114, 90, 0, bInferiores, F::Valor, A::Esquerda, "txtUsoBanco"},
    {Caixa, "lblCIP", "CIP", 90, 114, 50, 0, bInferiores, F::Valor, A::Centro, "txtCIP"},
    {Caixa, "lblCarteira", "Carteira", 140, 114, 80, 0, bInferiores, F::Valor, A::Centro, "txtCarteira"},
    {Caixa, "lblEspecieMoeda", "Espécie", 220, 114, 70, 0, bInferiores, F::Valor, A::Centro, "txtEspecieMoeda"},
    {Caixa, "lblQuantidadeMoeda", "Quantidade", 290, 114, 120, 0, bInferiores, F::Valor, A::Direita,
     "txtQuantidadeMoeda"},
    {Caixa, "lblValorMoeda", "Valor", 410, 114, 130, 0, bInferiores, F::Valor, A::Direita, "txtValorMoeda"},
    {Caixa, "lblValorDocumento", "(=) Valor do Documento", 540, 114, 180, 0, bInferiores, F::Destaque, A::Direita,
     "txtValorDocumento"},

    {Texto, "lblInstrucoes", nullptr, 3, 139, 534, 9, bInferiores, F::Legenda},
    {Memo, "txtInstrucoes", nullptr, 3, 150, 534, 106, bInferiores, F::Pequena},
    {Caixa, "lblDescontoAbatimento", "(-) Desconto/Abatimento", 540, 138, 180, 0, bInferiores, F::Valor, A::Direita,
     "txtValorDescontoAbatimento"},
    {Caixa, "lblOutrasDeducoes", "(-) Outras Deduções", 540, 162, 180, 0, bInferiores, F::Valor, A::Direita,
     "txtValorDescontoAbatimentoB"},
    {Caixa, "lblMoraMulta", "(+) Mora/Multa", 540, 186, 180, 0, bInferiores, F::Valor, A::Direita,
     "txtValorMoraMulta"},
    {Caixa, "lblOutrosAcrescimos", "(+) Outros Acréscimos", 540, 210, 180, 0, bInferiores, F::Valor, A::Direita,
     "txtValorMoraMultaB"},
    {Caixa, "lblValorCobrado", "(=) Valor Cobrado", 540, 234, 180, 0, bInferiores, F::Destaque, A::Direita,
     "txtValorCobrado"},

    {Texto, "lblSacado", "Pagador", 3, 259, 44, 9, bInferiores, F::Legenda},
    {Valor, "txtSacadoNome", nullptr, 50, 260, 486, 13, bInferiores, F::Destaque},
    {Valor, "txtSacadoRuaNumeroComplemento", nullptr, 50, 274, 486, 13},
    {Valor, "txtSacadoCEPBairroCidadeEstado", nullptr, 50, 288, 486, 13},
    {Caixa, "lblSacadoCPFCGC", "CPF/CNPJ do Pagador", 540, 258, 180, 0, bInferiores, F::Valor, A::Direita,
     "txtSacadoCPFCGC"},
    {Caixa, "lblCodigoBaixa", "Código de Baixa", 540, 282, 180, 0, bInferiores, F::Valor, A::Direita,
     "txtCodigoBaixa"},

    {Texto, "lblSacadoAvalista", "Sacador / Avalista ", 3, 309, 80, 9, RC, F::Legenda},
    {Valor, "txtSacadoAvalistaNome", nullptr, 85, 307, 370, 13, RC},
    {Valor, "txtSacadoAvalistaCPFCGC", nullptr, 460, 307, 257, 13, RC, F::Valor, A::Direita},

    {Texto, "lblCheque1", "Recebimento através do cheque núm.                                        do banco", 3,
     325, 534, 11, R, F::Pequena},
    {Texto, "lblCheque2", "Esta quitação só terá validade após o pagamento do cheque pelo", 3, 336, 534, 11, R,
     F::Pequena},
    {Texto, "lblCheque3", "banco pagador.", 3, 347, 534, 11, R, F::Pequena},
    {Texto, "lblAutenticacao", "Autenticação mecânica", 540, 325, 180, 11, R, F::Pequena},
    {Tracejado, nullptr, nullptr, 0, 694, 720, 0, R},

    {Texto, "lblAutenticacao", "Autenticação mecânica", 540, 309, 180, 11, G, F::Pequena},
    {Tracejado, nullptr, nullptr, 0, 320, 720, 0, G},

    {Texto, "lblAutenticacao", "Autenticação mecânica - Ficha de Compensação", 400, 325, 320, 11, C, F::Pequena,
     A::Direita},
    {Figura, "imgCodigoBarras", nullptr, 4, 330, 405, 50, C},
};

// The delivery receipt below its bank header; the motives box on the right.
constexpr Elemento kEntrega[] = {
    {Grossa, nullptr, nullptr, 0, 32, 720, 0, E},
    {LinhaV, nullptr, nullptr, 466, 32, 0, 156, E},
    {LinhaH, nullptr, nullptr, 0, 58, 466, 0, E},
    {LinhaH, nullptr, nullptr, 0, 84, 466, 0, E},
    {LinhaH, nullptr, nullptr, 0, 110, 466, 0, E},
    {LinhaH, nullptr, nullptr, 0, 136, 466, 0, E},
    {LinhaH, nullptr, nullptr, 0, 162, 466, 0, E},
    {LinhaH, nullptr, nullptr, 0, 188, 720, 0, E},
    {LinhaV, nullptr, nullptr, 330, 32, 0, 52, E},
    {LinhaV, nullptr, nullptr, 90, 84, 0, 26, E},
    {LinhaV, nullptr, nullptr, 220, 84, 0, 26, E},
    {LinhaV, nullptr, nullptr, 290, 84, 0, 26, E},
    {LinhaV, nullptr, nullptr, 150, 110, 0, 52, E},
    {LinhaV, nullptr, nullptr, 240, 110, 0, 26, E},
    {LinhaV, nullptr, nullptr, 330, 162, 0, 26, E},

    {Caixa, "lblNomeCedente", "Beneficiário", 0, 32, 330, 0, E, F::Valor, A::Esquerda, "txtNomeCedente"},
    {Caixa, "lblAgenciaCodigoCedente", "Agência/Código Beneficiário", 330, 32, 136, 0, E, F::Valor, A::Direita,
     "txtAgenciaCodigoCedente"},
    {Caixa, "lblSacadoNome", "Pagador", 0, 58, 330, 0, E, F::Valor, A::Esquerda, "txtSacadoNome"},
    {Caixa, "lblNossoNumero", "Nosso Número", 330, 58, 136, 0, E, F::Destaque, A::Direita, "txtNossoNumero"},
    {Caixa, "lblDataVencimento", "Vencimento", 0, 84, 90, 0, E, F::Destaque, A::Esquerda, "txtDataVencimento"},
    {Caixa, "lblNumeroDocumento", "N. do Documento", 90, 84, 130, 0, E, F::Valor, A::Esquerda, "txtNumeroDocumento"},
    {Caixa, "lblEspecieMoeda", "Espécie Moeda", 220, 84, 70, 0, E, F::Valor, A::Centro, "txtEspecieMoeda"},
    {Caixa, "lblValorDocumento", "Valor do Documento", 290, 84, 176, 0, E, F::Destaque, A::Direita,
     "txtValorDocumento"},
    {Caixa, "lblRecebemos", "Recebi(emos) o bloqueto", 0, 110, 150, 0, E},
    {Caixa, "lblDataRecebimento", "Data", 150, 110, 90, 0, E},
    {Caixa, "lblAssinatura", "Assinatura", 240, 110, 226, 0, E},
    {Caixa, "lblDataEntrega", "Data", 0, 136, 150, 0, E},
    {Caixa, "lblEntregador", "Entregador", 150, 136, 316, 0, E},
    {Caixa, "lblLocalPagamento", "Local de Pagamento", 0, 162, 330, 0, E, F::Valor, A::Esquerda, "txtLocalPagamento"},
    {Caixa, "lblDataProcessamento", "Data Processamento", 330, 162, 136, 0, E, F::Valor, A::Direita,
     "txtDataProcessamento"},

    {Texto, "lblMotivos", "Motivos de não entrega(para uso da empresa entregadora)", 474, 35, 244, 9, E, F::Legenda},
    {Texto, "lblMudouSe", "(  ) Mudou-se", 476, 54, 120, 11, E, F::Pequena},
    {Texto, "lblRecusado", "(  ) Recusado", 476, 80, 120, 11, E, F::Pequena},
    {Texto, "lblDesconhecido", "(  ) Desconhecido", 476, 106, 120, 11, E, F::Pequena},
    {Texto, "lblAusente", "(  ) Ausente", 476, 132, 120, 11, E, F::Pequena},
    {Texto, "lblNaoProcurado", "(  ) Não Procurado", 476, 158, 120, 11, E, F::Pequena},
    {Texto, "lblEnderecoInsuficiente", "(  ) Endereço insuficiente", 598, 54, 122, 11, E, F::Pequena},
    {Texto, "lblNaoExisteNumero", "(  ) Não existe n. indicado", 598, 80, 122, 11, E, F::Pequena},
    {Texto, "lblFalecido", "(  ) Falecido", 598, 106, 122, 11, E, F::Pequena},
    {Texto, "lblOutros", "(  ) Outros(anotar no verso)", 598, 132, 122, 11, E, F::Pequena},
    {Tracejado, nullptr, nullptr, 0, 200, 720, 0, E},
};

} // namespace

// The code box fills the 66 pixels between the rules at x 170 and 236. Those rules end at 8 + 22 =
// 30, two above the grid's thick rule at 32; in the registration band the grid's offset of -2
// closes that gap.
std::span<const Elemento> Cabecalho()
{
    // The array has static storage, so the span stays valid for the whole run.
    return kCabecalho;
}

// Rules and boxes are separate rows, so moving a column means changing both: the rule at x 340 is
// the left side of the Aceite box, and its width of 50 ends on the rule at 390. From y 90 down to
// 306 the right-hand column steps by 24. The payee's name at y 71 and address at y 74 overlap as
// built; except for the SemRegistro kind, the fill sets their tops once it knows whether there is
// an address.
std::span<const Elemento> Grade()
{
    // The barcode picture ends at 330 + 50 = 380, two short of the compensation band's height of
    // 382, so a row below it needs a taller band.
    return kGrade;
}

// This band has its own grid of six rows, each 26 high, from y 32 to 188. Boxes without a value
// name, such as the signature, print a caption over an empty space, and the fill has no component
// to write there. The value names repeat those of the lower bands and are kept apart by the
// Entrega suffix; many lower-band names are absent, so the fill handles this band in a method of
// its own.
std::span<const Elemento> Entrega()
{
    // Each row states E, since one left on the default mask would belong to the lower bands.
    return kEntrega;
}

} // namespace skorv::boleto::impressao::grade
