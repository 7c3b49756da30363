/*
 * Fixes at compile time where each field of the two record types begins, how wide it is and how a
 * short value is filled. RegistroRemessa takes the values by position, one call per entry, and
 * uses the names only in its error message. A writer must therefore supply the values in table
 * order, and moving an entry means changing the writer's calls in step.
 */
#pragma once

#include "remittance/RegistroRemessa.h"

// The paying bank's payment layout: one 600-character "PAY" record per item
// and a closing 100-character "TRL" record, no header.
namespace remessa::citibank {

inline constexpr auto Z = Preenche::Zeros;
inline constexpr auto B = Preenche::Brancos;
inline constexpr auto F = Preenche::Nada;

// The brancos and zeros entries need a call of their own too; an empty value there fills the whole
// width, ten blanks for brancos1.
inline constexpr auto Pay = std::to_array<Campo>({
    {"tipo_registro", 1, 3, F},
    {"codigo_transacao", 4, 3, F},
    {"conta_debito", 7, 10, Z},
    {"data_pagamento", 17, 6, F},
    {"codigo_compensacao", 23, 3, Z},
    {"referencia_pagamento", 26, 15, Z},
    {"sequencial", 41, 8, Z},
    {"inscricao_favorecido", 49, 14, Z},
    {"moeda", 63, 3, F},
    {"brancos1", 66, 10, B},
    {"valor_pagamento", 76, 15, Z},
    {"zeros1", 91, 6, Z},
    {"brancos2", 97, 30, B},
    {"brancos3", 127, 30, B},
    {"zeros2", 157, 6, Z},
    {"tipo_documento", 163, 2, Z},
    {"codigo_tipo_pagamento", 165, 2, F},
    {"nome_favorecido", 167, 80, B},
    {"endereco_favorecido", 247, 30, B},
    {"cidade_favorecido", 277, 15, B},
    {"uf_favorecido", 292, 2, B},
    {"cep_favorecido", 294, 8, Z},
    {"zeros3", 302, 11, Z},
    {"banco_favorecido", 313, 3, Z},
    {"agencia_favorecido", 316, 4, Z},
    {"brancos4", 320, 4, B},
    {"conta_favorecido", 324, 15, Z},
    {"brancos5", 339, 1, B},
    {"tipo_conta", 340, 2, F},
    {"brancos6", 342, 30, B},
    {"brancos7", 372, 15, B},
    {"brancos8", 387, 2, B},
    {"zeros4", 389, 10, Z},
    {"zeros5", 399, 20, Z},
    {"zeros6", 419, 15, Z},
    {"conta_citibank", 434, 10, Z},
    {"tipo_conta_citibank", 444, 2, F},
    {"filial_destino", 446, 3, Z},
    {"linha_digitavel", 449, 50, Z},
    {"brancos9", 499, 5, B},
    {"brancos10", 504, 45, B},
    {"brancos11", 549, 52, B},
});
// Checks the table, not the values: valor_pagamento at 76 with 15 places must be followed by a
// field at 91.
static_assert(LeiauteContiguo(Pay, 600));

inline constexpr auto Trl = std::to_array<Campo>({
    {"tipo_registro", 1, 3, F},
    {"quantidade_pagamentos", 4, 15, Z},
    {"valor_total", 19, 15, Z},
    {"zeros", 34, 15, Z},
    {"quantidade_registros", 49, 15, Z},
    {"brancos", 64, 37, B},
});
static_assert(LeiauteContiguo(Trl, 100));

} // namespace remessa::citibank
