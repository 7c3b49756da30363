/*
 * Describes, as compile-time tables, where each value sits in the 240-column lines of a payment
 * file. A field is a start column counted from 1 plus a width, or plus a fixed text whose length
 * is the width. The tables hold no payment data; the values come from the code that uses them.
 * Headers and detail records share the bank code in columns 1-3 and the record type in column 8,
 * while columns 4-7 tie a detail to its lote. A static_assert stops the build when LeiauteValido
 * rejects a complete record, so widening one field means adjusting its neighbours.
 */
#pragma once

#include "remittance/cnab240/Leiaute240.h"

// The records of bank 001 where they are drawn otherwise than the FEBRABAN
// ones; the lote trailer, file trailer, segments J-52, O, W (FGTS form) and
// the forms of segment N are those of Leiaute240.h. Bank 356 writes the same
// records.
namespace remessa::cnab240::brasil {

using skorv::fixedwidth::alpha;
using skorv::fixedwidth::blanks;
using skorv::fixedwidth::literal;
using skorv::fixedwidth::numeric;
using skorv::fixedwidth::zeros;

// Columns 4-7 are fixed at "0000" because this record stands outside the lotes, whose own records
// carry a number there. The layout version in 164-166 is a value to be supplied, not a literal as
// in the HSBC, Itau and Santander file headers. Both account check digits have a column of their
// own, 71 and 72, directly after the 12-digit account in 59-70.
inline constexpr auto HeaderArquivo = std::to_array<Field>({
    numeric("codigo_banco", 1, 3),
    literal("lote", 4, "0000"),
    literal("tipo_registro", 8, "0"),
    blanks(9, 9),
    numeric("tipo_inscricao_empresa", 18, 1),
    numeric("cnpj_empresa", 19, 14),
    alpha("codigo_convenio_pagamento", 33, 20),
    numeric("codigo_agencia", 53, 5),
    alpha("digito_agencia", 58, 1),
    numeric("numero_conta", 59, 12),
    alpha("digito_conta", 71, 1),
    alpha("digito_conta_2", 72, 1),
    alpha("razao_social_empresa", 73, 30),
    alpha("nome_banco", 103, 30),
    blanks(133, 10),
    literal("remessa", 143, "1"),
    numeric("data_geracao", 144, 8),
    numeric("hora_geracao", 152, 6),
    numeric("numero_pagamento", 158, 6),
    numeric("versao_leiaute", 164, 3),
    zeros(167, 5),
    blanks(172, 54),
    alpha("reservado_banco", 226, 3),
    blanks(229, 12),
});
static_assert(LeiauteValido(HeaderArquivo));

// The postal code is split over two adjacent fields, so 01310100 must be supplied as 01310 for
// columns 213-217 and 100 for 218-220. The lote layout version is also a supplied value, which
// lets lotes of different kinds share this table.
inline constexpr auto HeaderLote = std::to_array<Field>({
    numeric("codigo_banco", 1, 3),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "1"),
    literal("operacao", 9, "C"),
    numeric("finalidade_doc", 10, 2),
    numeric("modalidade_pagamento", 12, 2),
    numeric("versao_leiaute_lote", 14, 3),
    blanks(17, 1),
    numeric("tipo_inscricao_empresa", 18, 1),
    numeric("cnpj_empresa", 19, 14),
    alpha("codigo_convenio_pagamento", 33, 20),
    numeric("codigo_agencia", 53, 5),
    alpha("digito_agencia", 58, 1),
    numeric("numero_conta", 59, 12),
    alpha("digito_conta", 71, 1),
    alpha("digito_conta_2", 72, 1),
    alpha("razao_social_empresa", 73, 30),
    blanks(103, 40),
    alpha("endereco", 143, 30),
    blanks(173, 20),
    alpha("cidade", 193, 20),
    numeric("cep", 213, 5),
    numeric("complemento_cep", 218, 3),
    alpha("uf", 221, 2),
    blanks(223, 18),
});
static_assert(LeiauteValido(HeaderLote));

// The literals "0" and "00" fill columns 15-17, so the first supplied value after the segment
// letter starts at 18. The payee's bank, branch and account are text fields here, although the
// company's own branch and account in the headers are numeric. The amount takes 15 columns,
// 120-134; the zeros in 155-177 keep the widths of a date (8) and an amount (15).
inline constexpr auto SegmentoA = std::to_array<Field>({
    numeric("codigo_banco", 1, 3),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "3"),
    numeric("sequencial", 9, 5),
    literal("segmento", 14, "A"),
    literal("tipo_movimento", 15, "0"),
    literal("codigo_movimento", 16, "00"),
    alpha("codigo_compensacao", 18, 3),
    alpha("codigo_banco_fornecedor", 21, 3),
    alpha("codigo_agencia_fornecedor", 24, 5),
    alpha("digito_agencia_fornecedor", 29, 1),
    alpha("conta_corrente", 30, 12),
    alpha("digito_conta_corrente", 42, 1),
    alpha("digito_conta_corrente_2", 43, 1),
    alpha("razao_social_favorecido", 44, 30),
    alpha("sequencial_item_pagamento", 74, 20),
    numeric("data_pagamento", 94, 8),
    literal("moeda", 102, "BRL"),
    zeros(105, 15),
    numeric("valor_pagamento", 120, 15),
    blanks(135, 20),
    zeros(155, 8),
    zeros(163, 15),
    blanks(178, 52),
    literal("aviso", 230, "0"),
    blanks(231, 10),
});
static_assert(LeiauteValido(SegmentoA));

// Complements segment A with the payee's registration, address and document amounts. Five amounts
// of 15 columns follow the due date back to back: 136, 151, 166, 181 and 196, ending at 210.
// Changing the width of one moves the start of those after it.
inline constexpr auto SegmentoB = std::to_array<Field>({
    numeric("codigo_banco", 1, 3),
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
    numeric("cep_fornecedor", 118, 5),
    alpha("complemento_cep_fornecedor", 123, 3),
    alpha("UF_FORNECEDOR", 126, 2),
    numeric("data_vencimento", 128, 8),
    numeric("valor_documento", 136, 15),
    numeric("valor_abatimento", 151, 15),
    numeric("valor_desconto", 166, 15),
    numeric("valor_mora", 181, 15),
    numeric("valor_multa", 196, 15),
    blanks(211, 15),
    alpha("aviso", 226, 1),
    blanks(227, 14),
});
static_assert(LeiauteValido(SegmentoB));

// The barcode is one 44-digit field in columns 18-61, whereas the HSBC table cuts the same columns
// into six parts. Title value, discount and addition come before the payment date, and the amount
// paid comes after it, at 153.
inline constexpr auto SegmentoJ = std::to_array<Field>({
    numeric("codigo_banco", 1, 3),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "3"),
    numeric("sequencial", 9, 5),
    literal("segmento", 14, "J"),
    literal("tipo_movimento", 15, "0"),
    literal("codigo_movimento", 16, "00"),
    numeric("codigo_barras", 18, 44),
    alpha("razao_social_favorecido", 62, 30),
    numeric("data_vencimento", 92, 8),
    numeric("valor_titulo", 100, 15),
    numeric("valor_desconto", 115, 15),
    numeric("valor_acrescimo", 130, 15),
    numeric("data_pagamento", 145, 8),
    numeric("valor_pagamento", 153, 15),
    zeros(168, 15),
    alpha("sequencial_item_pagamento", 183, 20),
    alpha("nosso_numero", 203, 20),
    alpha("codigo_indice", 223, 2),
    blanks(225, 16),
});
static_assert(LeiauteValido(SegmentoJ));

/// Vehicle taxes (IPVA, licensing, DPVAT) after the contributor block.
inline constexpr auto TributoVeiculo = std::to_array<Field>({
    numeric("exercicio", 135, 4),
    numeric("renavam", 139, 9),
    alpha("unidade_federativa", 148, 2),
    numeric("codigo_municipio", 150, 5),
    numeric("placa", 155, 7),
    alpha("numero_parcela_notificacao", 162, 1),
    alpha("licenciamento", 163, 1),
    blanks(164, 67),
});

// Joins four partial tables into one record. The vehicle block covers columns 135-230, so the
// parts before it have to end at 134 and NFinal has to start at 231. The block has no check of its
// own; a wrong column in it shows up only in the assertion on the joined record.
inline constexpr auto SegmentoNVeiculo =
    junta(febraban::NComum, febraban::Contribuinte, TributoVeiculo, febraban::NFinal);
static_assert(LeiauteValido(SegmentoNVeiculo));

} // namespace remessa::cnab240::brasil
