/*
 * Lays out header, detail and trailer lines of 400 characters as tables that RegistroRemessa reads
 * in order, one value per entry. All three end with a six-character sequence number at 395. A
 * detail line has the same fields whatever form the payment takes, so a writer must still give a
 * value for those its form does not use.
 */
#pragma once

#include "remittance/RegistroRemessa.h"

// The paying bank's 400-character supplier-payment layout: header "0", one
// detail "1" per item (credit, cheque or bill-payment form) and trailer "9".
namespace remessa::safra400 {

inline constexpr auto Z = Preenche::Zeros;
inline constexpr auto B = Preenche::Brancos;
inline constexpr auto F = Preenche::Nada;

// Only Z and B entries are filled, so an F text such as literal_servico must arrive with its
// trailing blanks, 15 characters in all.
inline constexpr auto Header = std::to_array<Campo>({
    {"tipo_registro", 1, 1, F},
    {"codigo_remessa", 2, 1, F},
    {"literal_remessa", 3, 7, F},
    {"codigo_servico", 10, 2, F},
    {"literal_servico", 12, 15, F},
    {"codigo_empresa", 27, 8, Z},
    {"tipo_empresa", 35, 1, F},
    {"brancos1", 36, 2, B},
    {"agencia", 38, 7, Z},
    {"brancos2", 45, 2, B},
    {"nome_empresa", 47, 30, B},
    {"codigo_banco", 77, 3, Z},
    {"nome_banco", 80, 15, B},
    {"data_gravacao", 95, 6, F},
    {"brancos3", 101, 1, B},
    {"brancos4", 102, 2, B},
    {"brancos5", 104, 284, B},
    {"tipo_processamento", 388, 1, F},
    {"numero_remessa", 389, 6, Z},
    {"sequencial", 395, 6, F},
});
static_assert(LeiauteContiguo(Header, 400));

// The amounts valor_titulo, valor_desconto, valor_acrescimo and valor_pagamento are F fields of
// 13: the writer brings them to full width itself, 1234 as 0000000001234. An empty value in an F
// field adds nothing, so an unused codigo_barras still needs 44 characters to keep the later
// fields in place.
inline constexpr auto Detalhe = std::to_array<Campo>({
    {"tipo_registro", 1, 1, F},
    {"tipo_inscricao_empresa", 2, 2, Z},
    {"cnpj_empresa", 4, 14, Z},
    {"codigo_empresa", 18, 8, Z},
    {"brancos1", 26, 3, B},
    {"agencia", 29, 7, Z},
    {"brancos2", 36, 2, B},
    {"uso_empresa", 38, 25, B},
    {"inscricao_favorecido", 63, 14, Z},
    {"tipo_documento", 77, 3, B},
    {"numero_documento", 80, 10, B},
    {"codigo_moeda", 90, 1, F},
    {"brancos3", 91, 16, B},
    {"tipo_inscricao_favorecido", 107, 1, B},
    {"tipo_operacao", 108, 1, F},
    {"codigo_ocorrencia", 109, 2, Z},
    {"numero_titulo_empresa", 111, 10, Z},
    {"data_vencimento", 121, 6, F},
    {"valor_titulo", 127, 13, F},
    {"modalidade_pagamento", 140, 3, B},
    {"banco_favorecido", 143, 3, Z},
    {"agencia_favorecido", 146, 7, Z},
    {"zeros1", 153, 3, F},
    {"conta_favorecido", 156, 10, Z},
    {"brancos4", 166, 20, B},
    {"agencia_pagadora", 186, 7, Z},
    {"nosso_numero", 193, 16, F},
    {"codigo_ispb", 209, 8, F},
    {"brancos5", 217, 31, B},
    {"banco_cobrador", 248, 3, Z},
    {"valor_desconto", 251, 13, F},
    {"nome_favorecido", 264, 30, B},
    {"brancos6", 294, 10, B},
    {"codigo_barras", 304, 44, F},
    {"valor_acrescimo", 348, 13, F},
    {"data_pagamento", 361, 6, F},
    {"valor_pagamento", 367, 13, F},
    {"moeda", 380, 4, F},
    {"brancos7", 384, 8, B},
    {"digito_agencia_favorecido", 392, 1, B},
    {"brancos8", 393, 2, B},
    {"sequencial", 395, 6, Z},
});
static_assert(LeiauteContiguo(Detalhe, 400));

// The totals are zero-filled to 15 places by the record, unlike the detail's amounts: 1234 becomes
// 000000000001234.
inline constexpr auto Trailer = std::to_array<Campo>({
    {"tipo_registro", 1, 1, F},
    {"brancos1", 2, 123, B},
    {"valor_total", 125, 15, Z},
    {"brancos2", 140, 109, B},
    {"total_acrescimos", 249, 15, Z},
    {"brancos3", 264, 82, B},
    {"total_descontos", 346, 15, Z},
    {"brancos4", 361, 4, B},
    {"valor_total_pago", 365, 15, Z},
    {"brancos5", 380, 15, B},
    {"sequencial", 395, 6, Z},
});
static_assert(LeiauteContiguo(Trailer, 400));

} // namespace remessa::safra400
