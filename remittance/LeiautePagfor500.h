/*
 * Describes the three record kinds as constant tables that RegistroRemessa walks entry by entry,
 * filling each value by the entry's rule. Each table covers 500 positions and keeps the sequence
 * number in the last six, 495 to 500. Resizing one field means shifting the entries after it and
 * taking the difference from another, or the build stops.
 */
#pragma once

#include "remittance/RegistroRemessa.h"

// The paying bank's 500-character supplier-payment layout: header "0", one
// detail "1" per item and trailer "9".
namespace remessa::pagfor500 {

inline constexpr auto Z = Preenche::Zeros;
inline constexpr auto B = Preenche::Brancos;
// No fill: a value shorter than its field would pull the rest of the line to the left.
inline constexpr auto F = Preenche::Nada;

// sequencial is written as given here but zero-filled in Detalhe and Trailer: a header value of
// "1" would leave the line five characters short, so all six must be passed.
inline constexpr auto Header = std::to_array<Campo>({
    {"tipo_registro", 1, 1, F},
    {"codigo_comunicacao", 2, 8, Z},
    {"tipo_inscricao", 10, 1, F},
    {"cnpj_empresa", 11, 15, Z},
    {"razao_social", 26, 40, B},
    {"tipo_servico", 66, 2, F},
    {"codigo_origem", 68, 1, F},
    {"numero_remessa", 69, 5, Z},
    {"numero_retorno", 74, 5, Z},
    {"data_gravacao", 79, 8, F},
    {"hora_gravacao", 87, 6, F},
    {"densidade", 93, 5, B},
    {"unidade_densidade", 98, 3, B},
    {"identificacao_modulo", 101, 5, B},
    {"tipo_processamento", 106, 1, F},
    {"reservado_empresa", 107, 74, B},
    {"reservado_banco", 181, 80, B},
    {"reservado", 261, 234, B},
    {"sequencial", 495, 6, F},
});
static_assert(LeiauteContiguo(Header, 500));

// Fields marked F need full-width values, such as 15 characters for inscricao_favorecido and 40
// for informacoes_complementares. valor_documento has 10 places where valor_pagamento has 15: 11
// digits there push everything behind them one place to the right.
inline constexpr auto Detalhe = std::to_array<Campo>({
    {"tipo_registro", 1, 1, F},
    {"tipo_inscricao", 2, 1, F},
    {"inscricao_favorecido", 3, 15, F},
    {"nome_favorecido", 18, 30, B},
    {"endereco", 48, 40, B},
    {"cep", 88, 8, Z},
    {"banco_favorecido", 96, 3, Z},
    {"agencia", 99, 5, Z},
    {"digito_agencia", 104, 1, B},
    {"conta_corrente", 105, 13, Z},
    {"digito_conta", 118, 2, B},
    {"numero_pagamento", 120, 16, B},
    {"carteira", 136, 3, Z},
    {"nosso_numero", 139, 12, Z},
    {"seu_numero", 151, 15, B},
    {"data_vencimento", 166, 8, Z},
    {"data_emissao", 174, 8, Z},
    {"data_limite_desconto", 182, 8, Z},
    {"zero", 190, 1, F},
    {"fator_vencimento", 191, 4, Z},
    {"valor_documento", 195, 10, Z},
    {"valor_pagamento", 205, 15, Z},
    {"valor_desconto", 220, 15, Z},
    {"valor_acrescimo", 235, 15, Z},
    {"tipo_documento", 250, 2, Z},
    {"numero_documento", 252, 10, Z},
    {"serie_documento", 262, 2, B},
    {"modalidade_pagamento", 264, 2, Z},
    {"data_efetivacao", 266, 8, Z},
    {"moeda", 274, 3, B},
    {"situacao_agendamento", 277, 2, F},
    {"informacao_retorno", 279, 10, B},
    {"tipo_movimento", 289, 1, F},
    {"codigo_movimento", 290, 2, F},
    {"horario_consulta_saldo", 292, 4, B},
    {"saldo_disponivel", 296, 15, B},
    {"valor_taxa_prefixada", 311, 15, B},
    {"reservado1", 326, 6, B},
    {"sacador_avalista", 332, 40, B},
    {"reservado2", 372, 1, F},
    {"nivel_informacao_retorno", 373, 1, F},
    {"informacoes_complementares", 374, 40, F},
    {"codigo_area_empresa", 414, 2, F},
    {"uso_empresa", 416, 35, B},
    {"reservado3", 451, 22, B},
    {"codigo_lancamento", 473, 5, F},
    {"reservado4", 478, 1, F},
    {"tipo_conta_fornecedor", 479, 1, Z},
    {"conta_complementar", 480, 7, Z},
    {"reservado5", 487, 8, B},
    {"sequencial", 495, 6, Z},
});
static_assert(LeiauteContiguo(Detalhe, 500));

// reservado spans 25 to 494 so that sequencial lands at 495.
inline constexpr auto Trailer = std::to_array<Campo>({
    {"tipo_registro", 1, 1, F},
    {"quantidade_registros", 2, 6, Z},
    {"total_valores", 8, 17, Z},
    {"reservado", 25, 470, B},
    {"sequencial", 495, 6, Z},
});
static_assert(LeiauteContiguo(Trailer, 500));

} // namespace remessa::pagfor500
