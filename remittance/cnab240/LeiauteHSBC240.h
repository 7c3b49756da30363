/*
 * Lays out the lines of a payment file for one bank as constant field tables, from the file header
 * through the lote header and detail segments to the lote trailer. The bank code is a literal in
 * each table, so it can't be changed by the data supplied. Several amounts have 13 digits where
 * the other banks' tables use 15, with blanks in front to keep the last digit in the same column.
 * The tables are written out in full, without a shared opening block, so a change to the common
 * columns 1-14 of the segments must be repeated in each one.
 */
#pragma once

#include "remittance/cnab240/Leiaute240.h"

// The records of bank 399; its file trailer is the FEBRABAN one.
namespace remessa::cnab240::hsbc {

using skorv::fixedwidth::alpha;
using skorv::fixedwidth::blanks;
using skorv::fixedwidth::constant;
using skorv::fixedwidth::literal;
using skorv::fixedwidth::numeric;
using skorv::fixedwidth::zeros;

// The company's registration type is fixed at "2", so only the 14-digit number is supplied. The
// company's identification takes just six columns, 33-38, and blanks fill 39-52, the rest of the
// space that the Brasil table gives to its agreement code. From 164 to 177 the texts follow one
// another without a gap: 3, 5, 3 and 3 characters. Lengthening one would run into the next.
inline constexpr auto HeaderArquivo = std::to_array<Field>({
    literal("codigo_banco", 1, "399"),
    literal("lote", 4, "0000"),
    literal("tipo_registro", 8, "0"),
    blanks(9, 9),
    literal("tipo_inscricao_empresa", 18, "2"),
    numeric("cnpj_empresa", 19, 14),
    numeric("identificacao_empresa", 33, 6),
    blanks(39, 14),
    numeric("codigo_agencia", 53, 5),
    blanks(58, 1),
    numeric("numero_conta_HSBC", 59, 12),
    alpha("digito_conta_HSBC", 71, 1),
    blanks(72, 1),
    alpha("razao_social_empresa", 73, 30),
    alpha("nome_banco", 103, 30),
    blanks(133, 10),
    literal("remessa", 143, "1"),
    numeric("data_geracao", 144, 8),
    numeric("hora_geracao", 152, 6),
    numeric("numero_pagamento", 158, 6),
    literal("versao_leiaute", 164, "020"),
    literal("densidade", 167, "01600"),
    literal("uso_banco", 172, "CPG"),
    literal("ano_2000", 175, "Y2K"),
    blanks(178, 3),
    blanks(181, 11),
    blanks(192, 49),
});
static_assert(LeiauteValido(HeaderArquivo));

// Bank, registration type and layout version are literals, so lotes of different kinds differ here
// by purpose and payment method in columns 10-13. The branch and account repeat the columns of the
// file header, 53-71, and need the same values if both are to name one account.
inline constexpr auto HeaderLote = std::to_array<Field>({
    literal("codigo_banco", 1, "399"),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "1"),
    literal("operacao", 9, "C"),
    numeric("finalidade_doc", 10, 2),
    numeric("modalidade_pagamento", 12, 2),
    literal("versao_leiaute_lote", 14, "020"),
    blanks(17, 1),
    literal("tipo_inscricao_empresa", 18, "2"),
    numeric("cnpj_empresa", 19, 14),
    numeric("identificacao_empresa", 33, 6),
    blanks(39, 14),
    numeric("codigo_agencia", 53, 5),
    blanks(58, 1),
    numeric("numero_conta_HSBC", 59, 12),
    alpha("digito_conta_HSBC", 71, 1),
    blanks(72, 1),
    alpha("razao_social_empresa", 73, 30),
    blanks(103, 40),
    alpha("endereco", 143, 30),
    blanks(173, 5),
    blanks(178, 15),
    alpha("cidade", 193, 20),
    numeric("cep", 213, 5),
    numeric("complemento_cep", 218, 3),
    alpha("uf", 221, 2),
    literal("indicativo", 223, "N"),
    blanks(224, 17),
});
static_assert(LeiauteValido(HeaderLote));

// The account and its check digit share one 13-column text field, 30-42, so they must be joined
// before they are supplied. The date in 94-101 is named data_vencimento, while the Brasil, Itau
// and Santander tables name data_pagamento there. "R$" has two characters in a three-column field,
// which is why it uses constant with an explicit width; a literal would leave column 104
// uncovered. The amount's 13 digits start at 122 and end at 134, as a 15-digit amount from 120
// would.
inline constexpr auto SegmentoA = std::to_array<Field>({
    literal("codigo_banco", 1, "399"),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "3"),
    numeric("sequencial", 9, 5),
    literal("segmento", 14, "A"),
    literal("tipo_movimento", 15, "0"),
    literal("codigo_movimento", 16, "00"),
    alpha("CODIGO_COMPENSACAO", 18, 3),
    numeric("codigo_banco_fornecedor", 21, 3),
    numeric("codigo_agencia_fornecedor", 24, 5),
    blanks(29, 1),
    alpha("conta_corrente_HSBC", 30, 13),
    blanks(43, 1),
    alpha("razao_social_favorecido", 44, 30),
    alpha("sequencial_item_pagamento", 74, 16),
    blanks(90, 4),
    numeric("data_vencimento", 94, 8),
    constant("moeda", 102, 3, "R$"),
    blanks(105, 17),
    numeric("valor_pagamento", 122, 13),
    literal("aviso", 135, "N"),
    blanks(136, 30),
    blanks(166, 12),
    blanks(178, 40),
    blanks(218, 12),
    literal("finalidade", 230, "0"),
    blanks(231, 10),
});
static_assert(LeiauteValido(SegmentoA));

// Ends its data at column 127: the due date and amounts that the Brasil and Santander tables place
// from 128 on are a single blank run of 113 columns here. The postal code is still split 5 and 3,
// but both parts are text.
inline constexpr auto SegmentoB = std::to_array<Field>({
    literal("codigo_banco", 1, "399"),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "3"),
    numeric("sequencial", 9, 5),
    literal("segmento", 14, "B"),
    blanks(15, 3),
    numeric("tipo_inscricao_favorecido", 18, 1),
    numeric("cnpj_favorecido", 19, 14),
    alpha("endereco_fornecedor", 33, 30),
    blanks(63, 5),
    blanks(68, 15),
    alpha("BAIRRO_FORNECEDOR", 83, 15),
    alpha("CIDADE_FORNECEDOR", 98, 20),
    alpha("CEP_FORNECEDOR", 118, 5),
    alpha("complemento_cep_fornecedor", 123, 3),
    alpha("UF_FORNECEDOR", 126, 2),
    blanks(128, 113),
});
static_assert(LeiauteValido(SegmentoB));

// Carries the social security payment data. The period in 58-63 has six digits, so a full
// eight-digit date doesn't fit. The tax amount and the addition are each 15 wide, separated by 15
// zeros in 79-93.
inline constexpr auto SegmentoD = std::to_array<Field>({
    literal("codigo_banco", 1, "399"),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "3"),
    numeric("sequencial", 9, 5),
    literal("segmento", 14, "D"),
    blanks(15, 25),
    numeric("cnpj_favorecido", 40, 14),
    numeric("CODIGO_PARAMETRO_PAG_INSS", 54, 4),
    numeric("competencia", 58, 6),
    numeric("valor_tributo", 64, 15),
    zeros(79, 15),
    numeric("valor_acrescimo", 94, 15),
    blanks(109, 132),
});
static_assert(LeiauteValido(SegmentoD));

// Columns 18-61 hold the 44-digit barcode taken apart: bank 3, currency 1, check digit 1, due-date
// factor 4, amount 10 and free field 25, which add up to 44. The parts must stay in this order,
// since read in sequence they are the barcode. The amounts after it are two blanks plus 13 digits,
// for example blanks in 100-101 and the nominal value in 102-114.
inline constexpr auto SegmentoJ = std::to_array<Field>({
    literal("codigo_banco", 1, "399"),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "3"),
    numeric("sequencial", 9, 5),
    literal("segmento", 14, "J"),
    literal("tipo_movimento", 15, "0"),
    literal("codigo_movimento", 16, "00"),
    numeric("codigo_banco_fornecedor", 18, 3),
    literal("moeda", 21, "9"),
    exato("DIGITO_CODIGO_BARRA", 22, 1),
    numeric("fator_vencimento", 23, 4),
    numeric("valor_documento", 27, 10),
    alpha("campo_livre", 37, 25),
    alpha("razao_social_favorecido", 62, 30),
    numeric("DATA_VENCIMENTO", 92, 8),
    blanks(100, 2),
    numeric("valor_nominal", 102, 13),
    blanks(115, 2),
    numeric("valor_desconto", 117, 13),
    blanks(130, 2),
    numeric("valor_acrescimo", 132, 13),
    numeric("data_pagamento", 145, 8),
    blanks(153, 2),
    numeric("valor_pagamento", 155, 13),
    blanks(168, 2),
    zeros(170, 13),
    alpha("sequencial_item_pagamento", 183, 20),
    blanks(203, 20),
    blanks(223, 2),
    literal("aviso", 225, "N"),
    blanks(226, 15),
});
static_assert(LeiauteValido(SegmentoJ));

// The total starts at 27, after three blanks, and ends at 41; the Itau lote trailers start their
// first total at 24. Using one table for the other bank would shift the amount.
inline constexpr auto TrailerLote = std::to_array<Field>({
    literal("codigo_banco", 1, "399"),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "5"),
    blanks(9, 9),
    numeric("quantidade_registros", 18, 6),
    blanks(24, 3),
    numeric("valor_total", 27, 15),
    blanks(42, 1),
    alpha("quantidade_moeda", 43, 15),
    blanks(58, 183),
});
static_assert(LeiauteValido(TrailerLote));

} // namespace remessa::cnab240::hsbc
