/*
 * Builds the lines of a payment file from constant field tables, most of the detail records by
 * joining shared pieces: an opening of 17 columns, a body for the kind of payment, and for taxes a
 * common ending from column 166. Pieces are listed in ascending column order and must meet
 * exactly, which the static_assert on each complete record guards through LeiauteValido. The kind
 * of payment decides which segment B, segment N and lote trailer applies, so these have to be
 * chosen together. A change to a shared piece reaches each record built from it.
 */
#pragma once

#include "remittance/cnab240/Leiaute240.h"

// The records of bank 341, PIX included. Segment J-52 is the FEBRABAN one
// (positions 15-17 "000") or, for a PIX QR code, carries the code and key;
// the file trailer is the FEBRABAN one.
namespace remessa::cnab240::itau {

using skorv::fixedwidth::alpha;
using skorv::fixedwidth::blanks;
using skorv::fixedwidth::constant;
using skorv::fixedwidth::literal;
using skorv::fixedwidth::numeric;
using skorv::fixedwidth::zeros;

// The layout version sits in columns 15-17, ahead of the registration type, not at 164 as in the
// other file headers here. The single account digit goes in column 72 and 71 stays blank; the
// tables that have one digit for HSBC and Santander use 71 instead. Columns 158-166, which
// elsewhere hold the file's number and version, are zeros.
inline constexpr auto HeaderArquivo = std::to_array<Field>({
    literal("codigo_banco", 1, "341"),
    literal("lote", 4, "0000"),
    literal("tipo_registro", 8, "0"),
    blanks(9, 6),
    literal("versao_leiaute", 15, "080"),
    numeric("tipo_inscricao_empresa", 18, 1),
    numeric("cnpj_empresa", 19, 14),
    blanks(33, 20),
    numeric("codigo_agencia", 53, 5),
    blanks(58, 1),
    numeric("numero_conta", 59, 12),
    blanks(71, 1),
    numeric("digito_conta", 72, 1),
    alpha("razao_social_empresa", 73, 30),
    constant("nome_banco", 103, 30, "BANCO ITAU SA"),
    blanks(133, 10),
    literal("remessa", 143, "1"),
    numeric("data_geracao", 144, 8),
    numeric("hora_geracao", 152, 6),
    zeros(158, 9),
    zeros(167, 5),
    blanks(172, 69),
});
static_assert(LeiauteValido(HeaderArquivo));

// Account columns follow the file header, with the check digit again in 72. The lote layout is
// fixed at "040" for whatever kind of payment uses this table. Columns 173-177 are zeros, not
// blanks, so the gap between street and city can't be merged into one blank run.
inline constexpr auto HeaderLote = std::to_array<Field>({
    literal("codigo_banco", 1, "341"),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "1"),
    literal("operacao", 9, "C"),
    numeric("finalidade_doc", 10, 2),
    numeric("modalidade_pagamento", 12, 2),
    literal("versao_leiaute_lote", 14, "040"),
    blanks(17, 1),
    numeric("tipo_inscricao_empresa", 18, 1),
    numeric("cnpj_empresa", 19, 14),
    blanks(33, 20),
    numeric("codigo_agencia", 53, 5),
    blanks(58, 1),
    numeric("numero_conta", 59, 12),
    blanks(71, 1),
    numeric("digito_conta", 72, 1),
    alpha("razao_social_empresa", 73, 30),
    blanks(103, 30),
    blanks(133, 10),
    alpha("endereco", 143, 30),
    zeros(173, 5),
    blanks(178, 15),
    alpha("cidade", 193, 20),
    numeric("cep", 213, 5),
    numeric("complemento_cep", 218, 3),
    alpha("uf", 221, 2),
    blanks(223, 8),
    blanks(231, 10),
});
static_assert(LeiauteValido(HeaderLote));

/// Positions 1-17 of every detail record but segment B.
inline constexpr auto Inicio = std::to_array<Field>({
    literal("codigo_banco", 1, "341"),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "3"),
    numeric("sequencial", 9, 5),
    alpha("segmento", 14, 1),
    literal("tipo_movimento", 15, "000"),
});

// Unlike the Brasil table, bank and account aren't followed by separate branch and digit fields:
// columns 24-43 are one 20-character text, which must arrive already arranged. The payee's
// registration number is in this record too, at 204-217, besides the one in segment B. The shared
// opening leaves the segment letter open, so "A" has to be supplied with the other values; the
// tables that don't use that opening fix the letter themselves.
inline constexpr auto SegmentoA = junta(Inicio, std::to_array<Field>({
    alpha("camara", 18, 3),
    alpha("codigo_banco_fornecedor", 21, 3),
    alpha("conta_favorecido", 24, 20),
    alpha("razao_social_favorecido", 44, 30),
    alpha("sequencial_item_pagamento", 74, 20),
    numeric("data_pagamento", 94, 8),
    literal("moeda", 102, "009"),
    alpha("codigo_ispb", 105, 15),
    numeric("valor_pagamento", 120, 15),
    blanks(135, 15),
    blanks(150, 5),
    zeros(155, 8),
    zeros(163, 15),
    blanks(178, 18),
    blanks(196, 2),
    zeros(198, 6),
    numeric("cnpj_favorecido", 204, 14),
    blanks(218, 2),
    blanks(220, 5),
    blanks(225, 5),
    literal("aviso", 230, "0"),
    blanks(231, 10),
}));
static_assert(LeiauteValido(SegmentoA));

/// Positions 1-127 of segment B: the favoured party and its address.
inline constexpr auto BEndereco = std::to_array<Field>({
    literal("codigo_banco", 1, "341"),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "3"),
    numeric("sequencial", 9, 5),
    literal("segmento", 14, "B"),
    alpha("tipo_chave", 15, 3),
    numeric("tipo_inscricao_favorecido", 18, 1),
    numeric("cnpj_favorecido", 19, 14),
    alpha("endereco_fornecedor", 33, 30),
    blanks(63, 5),
    blanks(68, 15),
    alpha("BAIRRO_FORNECEDOR", 83, 15),
    alpha("CIDADE_FORNECEDOR", 98, 20),
    numeric("CEP_FORNECEDOR", 118, 8),
    alpha("UF_FORNECEDOR", 126, 2),
});

/// Segment B of a payment: the supplier's e-mail, or the PIX key.
inline constexpr auto SegmentoB = junta(BEndereco, std::to_array<Field>({
    alpha("CHAVE_PIX", 128, 100),
    blanks(228, 3),
    blanks(231, 10),
}));
// Both forms of segment B start with the same 127 columns and differ from 128 on. This one spends
// 100 columns, 128-227, on a single text, so an e-mail and a key can't both be carried by one
// record. The type in columns 15-17 belongs to the shared part and so exists in the tax form as
// well.
static_assert(LeiauteValido(SegmentoB));

/// Segment B after a tax: the GARE's telephone, additions and fees.
inline constexpr auto SegmentoBTributo = junta(BEndereco, std::to_array<Field>({
    alpha("FONE_FORNECEDOR", 128, 11),
    alpha("valor_acrescimo", 139, 14),
    alpha("valor_honorario", 153, 14),
    blanks(167, 74),
}));
// The additions and fees are text fields of 14 columns, not numeric ones, so their digits must be
// supplied in the form the line needs. They end at 166, and 74 blanks complete the 240 columns.
static_assert(LeiauteValido(SegmentoBTributo));

inline constexpr auto SegmentoJ = junta(Inicio, std::to_array<Field>({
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
    blanks(203, 13),
    blanks(216, 15),
    blanks(231, 10),
}));
static_assert(LeiauteValido(SegmentoJ));

/// Segment J-52 of a PIX QR code: the code and the key after the parties.
inline constexpr auto SegmentoJ52Pix = junta(febraban::J52Partes, std::to_array<Field>({
    alpha("PIX_QRCODE", 132, 77),
    alpha("CHAVE_PIX", 209, 32),
}));
// The split between code and key differs by bank: 77 and 32 columns here, 79 and 30 in the
// Bradesco table. Both sum to 109, columns 132-240, so exchanging the tables would pass the length
// check yet put the key two columns off.
static_assert(LeiauteValido(SegmentoJ52Pix));

// Takes the typed line of 48 characters, not the 44-digit barcode that the Santander segment O
// uses. The four extra characters are the check digits of the four 11-digit blocks, 4 x 12 = 48.
// The later fields therefore start four columns further on, with the contributor's name at 66.
inline constexpr auto SegmentoO = junta(Inicio, std::to_array<Field>({
    alpha("linha_digitavel_boleto", 18, 48),
    alpha("nome_contribuinte", 66, 30),
    numeric("data_vencimento", 96, 8),
    literal("moeda", 104, "REA"),
    numeric("valor_titulo", 107, 15),
    numeric("valor_pagamento", 122, 15),
    numeric("data_pagamento", 137, 8),
    zeros(145, 15),
    blanks(160, 15),
    alpha("sequencial_item_pagamento", 175, 20),
    blanks(195, 21),
    blanks(216, 15),
    blanks(231, 10),
}));
static_assert(LeiauteValido(SegmentoO));

/// Positions 166-240 of segment N, after every tax's block.
inline constexpr auto NFinal = std::to_array<Field>({
    alpha("nome_contribuinte", 166, 30),
    alpha("sequencial_item_pagamento", 196, 20),
    blanks(216, 15),
    blanks(231, 10),
});

// Has its own contributor columns instead of NContribuinte, because here the number starts at 30,
// after the payment code and the six-digit period. NFinal without a qualifier is the one in this
// namespace, which starts at 166; the body must end at 165, as the 50 blanks from 116 do. The
// febraban table of the same name is a different ending.
inline constexpr auto SegmentoNGps = junta(Inicio, std::to_array<Field>({
    literal("tributo", 18, "01"),
    numeric("codigo_parametro_pag_inss", 20, 4),
    numeric("exercicio", 24, 6),
    numeric("id_contribuinte", 30, 14),
    numeric("valor_tributo", 44, 14),
    numeric("valor_acrescimo", 58, 14),
    zeros(72, 14),
    numeric("valor_pagamento", 86, 14),
    numeric("data_pagamento", 100, 8),
    blanks(108, 8),
    blanks(116, 50),
}), NFinal);
static_assert(LeiauteValido(SegmentoNGps));

/// Positions 18-38 of the federal and state taxes: tax, revenue code,
/// contributor type and number.
inline constexpr auto NContribuinte = std::to_array<Field>({
    alpha("tributo", 18, 2),
    alpha("codigo_receita_tributo", 20, 4),
    numeric("tipo_contribuinte", 24, 1),
    numeric("id_contribuinte", 25, 14),
});

// The period is an eight-digit value here, against six digits in the GPS and GARE bodies.
// Principal, the zeros at 78, addition and total are four 14-column places in a row, 64-119. The
// zeros hold the place that DARF Simples uses for the penalty, while the place at 92 carries an
// addition in this form and interest in that one.
inline constexpr auto SegmentoNDarf = junta(Inicio, NContribuinte, std::to_array<Field>({
    numeric("exercicio", 39, 8),
    numeric("numero_referencia_tributo", 47, 17),
    numeric("valor_principal", 64, 14),
    zeros(78, 14),
    numeric("valor_acrescimo", 92, 14),
    numeric("valor_pagamento", 106, 14),
    numeric("data_vencimento", 120, 8),
    numeric("data_pagamento", 128, 8),
    blanks(136, 30),
}), NFinal);
static_assert(LeiauteValido(SegmentoNDarf));

// Replaces the 17-digit reference of the plain DARF with accumulated gross revenue (9), a
// percentage (4) and blanks (4). Since 9 + 4 + 4 = 17, the amounts start at 64 in both forms and
// the rest of the record keeps its columns.
inline constexpr auto SegmentoNDarfSimples = junta(Inicio, NContribuinte, std::to_array<Field>({
    numeric("exercicio", 39, 8),
    numeric("valor_receita_bruta_acumulada", 47, 9),
    numeric("percentual_receita_bruta", 56, 4),
    blanks(60, 4),
    numeric("valor_principal", 64, 14),
    numeric("valor_multa", 78, 14),
    numeric("valor_juros", 92, 14),
    numeric("valor_pagamento", 106, 14),
    numeric("data_vencimento", 120, 8),
    numeric("data_pagamento", 128, 8),
    blanks(136, 30),
}), NFinal);
static_assert(LeiauteValido(SegmentoNDarfSimples));

// Interest comes before the penalty here, at 97 and 111, the reverse of DARF Simples, where the
// penalty is at 78 and interest at 92. Both are 14-digit fields, so swapping them would still
// compile and produce a line of the right length with the amounts exchanged.
inline constexpr auto SegmentoNGare = junta(Inicio, NContribuinte, std::to_array<Field>({
    numeric("inscricao_estadual_tributo", 39, 12),
    numeric("codigo_divida_ativa", 51, 13),
    numeric("exercicio", 64, 6),
    numeric("numero_parcela_notificacao", 70, 13),
    numeric("valor_receita", 83, 14),
    numeric("valor_juros", 97, 14),
    numeric("valor_multa", 111, 14),
    numeric("valor_pagamento", 125, 14),
    numeric("data_vencimento", 139, 8),
    numeric("data_pagamento", 147, 8),
    blanks(155, 11),
}), NFinal);
static_assert(LeiauteValido(SegmentoNGare));

// Writes out columns 18-38 itself because 20-23 are blank here, where NContribuinte has the
// revenue code. The amounts are tax, discount and payment at 67, 81 and 95, with the discount in a
// field of its own.
inline constexpr auto SegmentoNVeiculo = junta(Inicio, std::to_array<Field>({
    alpha("tributo", 18, 2),
    blanks(20, 4),
    numeric("tipo_contribuinte", 24, 1),
    numeric("id_contribuinte", 25, 14),
    numeric("exercicio", 39, 4),
    numeric("renavam", 43, 9),
    alpha("unidade_federativa", 52, 2),
    numeric("codigo_municipio", 54, 5),
    numeric("placa", 59, 7),
    alpha("numero_parcela_notificacao", 66, 1),
    numeric("valor_tributo", 67, 14),
    numeric("valor_desconto", 81, 14),
    numeric("valor_pagamento", 95, 14),
    numeric("data_vencimento", 109, 8),
    numeric("data_pagamento", 117, 8),
    blanks(125, 41),
}), NFinal);
static_assert(LeiauteValido(SegmentoNVeiculo));

/// Positions 1-23 of the lote trailer; the totals follow by the lote's kind.
inline constexpr auto TrailerInicio = std::to_array<Field>({
    literal("codigo_banco", 1, "341"),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "5"),
    blanks(9, 9),
    numeric("quantidade_registros", 18, 6),
});

// Shared end of the three lote trailers; the totals of each kind must therefore stop, with their
// blanks, at column 230.
inline constexpr auto TrailerFinal = std::to_array<Field>({blanks(231, 10)});

// The payment total is 18 digits wide, 24-41, three more than a single 15-digit payment in the
// details, which leaves room for the sum of many payments. The 18 zeros after it fill 42-59.
inline constexpr auto TrailerLote = junta(TrailerInicio, std::to_array<Field>({
    numeric("valor_total", 24, 18),
    zeros(42, 18),
    blanks(60, 171),
}), TrailerFinal);
static_assert(LeiauteValido(TrailerLote));

// The second total is 15 wide, not 18, so the blanks start at 57 and number 174 instead of 171.
inline constexpr auto TrailerLoteO = junta(TrailerInicio, std::to_array<Field>({
    numeric("valor_total", 24, 18),
    numeric("valor_total_moeda", 42, 15),
    blanks(57, 174),
}), TrailerFinal);
static_assert(LeiauteValido(TrailerLoteO));

// Splits the sum into four 14-digit totals: principal, other entities, additions and the overall
// total at 66. The overall total is thus not in column 24, where the two other trailers have it,
// and choosing the wrong trailer would put principal in its place.
inline constexpr auto TrailerLoteN = junta(TrailerInicio, std::to_array<Field>({
    numeric("valor_principal", 24, 14),
    numeric("valor_outras_entidades", 38, 14),
    numeric("valor_acrescimos", 52, 14),
    numeric("valor_total", 66, 14),
    blanks(80, 151),
}), TrailerFinal);
static_assert(LeiauteValido(TrailerLoteN));

} // namespace remessa::cnab240::itau
