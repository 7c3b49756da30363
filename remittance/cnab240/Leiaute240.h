/*
 * Describes the records of a CNAB 240 payment file as compile-time tables of fields, each with a
 * start position counted from 1 and a width. A table given to EscritorCnab240::Novo becomes a
 * template that is prepared once and reused. Parts shared by several records are joined with
 * junta, and LeiauteValido tests the finished layouts during the build. The tables are inline, so
 * each has one address across the program, and Novo recognises layouts by that address. The names
 * numero_lote and sequencial matter too, because the writer rewrites those fields by name in kept
 * detail lines.
 */
#pragma once

#include "remittance/cnab240/Registro240.h"

// The FEBRABAN CNAB 240 payment records as the generic writer fills them,
// position by position. The bank writers reuse those whose positions they
// share and declare their own where the bank's manual draws the line
// elsewhere.
namespace remessa::cnab240::febraban {

using skorv::fixedwidth::alpha;
using skorv::fixedwidth::blanks;
using skorv::fixedwidth::literal;
using skorv::fixedwidth::numeric;
using skorv::fixedwidth::zeros;

// The lote number is fixed at 0000 and the record type at 0, which sets this record apart from
// those of the lotes. The fields run without a gap from 1 to 240, the last two blank areas
// covering 192-211 and 212-240.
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
    numeric("VERSAO_LEIAUTE_ARQUIVO_PAGFOR", 164, 3),
    numeric("DENSIDADE_GRAVACAO_PAGFOR", 167, 5),
    alpha("indicador_pix", 172, 20),
    blanks(192, 20),
    blanks(212, 29),
});
static_assert(LeiauteValido(HeaderArquivo));

// finalidade_doc has two digits here but five in segment A, so a purpose above 99 would fit the
// segment and not this header. The postal code is split into five digits and three.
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
    blanks(173, 5),
    blanks(178, 15),
    alpha("cidade", 193, 20),
    numeric("cep", 213, 5),
    numeric("complemento_cep", 218, 3),
    alpha("uf", 221, 2),
    alpha("forma_pagamento", 223, 2),
    blanks(225, 16),
});
static_assert(LeiauteValido(HeaderLote));

// numero_lote takes four digits and sequencial five, so a lote above 9999 or a sequence above
// 99999 does not fit, and RepeteRegistros then refuses the kept lines. The fillers at 105, 135,
// 155 and 163 have no name, so no value can be set for them by name.
inline constexpr auto SegmentoA = std::to_array<Field>({
    numeric("codigo_banco", 1, 3),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "3"),
    numeric("sequencial", 9, 5),
    literal("segmento", 14, "A"),
    literal("tipo_movimento", 15, "0"),
    literal("codigo_movimento", 16, "00"),
    numeric("CODIGO_COMPENSACAO", 18, 3),
    numeric("codigo_banco_fornecedor", 21, 3),
    numeric("codigo_agencia_fornecedor", 24, 5),
    alpha("digito_agencia_fornecedor", 29, 1),
    numeric("conta_corrente", 30, 12),
    alpha("digito_conta_corrente", 42, 1),
    alpha("digito_conta_corrente_2", 43, 1),
    alpha("razao_social_favorecido", 44, 30),
    alpha("seu_numero", 74, 20),
    numeric("data_pagamento", 94, 8),
    literal("moeda", 102, "BRL"),
    zeros(105, 15),
    numeric("valor_pagamento", 120, 15),
    blanks(135, 20),
    zeros(155, 8),
    zeros(163, 15),
    alpha("informacao_2", 178, 40),
    numeric("COMP_TIPO_SERVICO", 218, 2),
    numeric("finalidade_doc", 220, 5),
    alpha("tipo_conta", 225, 2),
    blanks(227, 3),
    literal("aviso", 230, "0"),
    blanks(231, 10),
});
static_assert(LeiauteValido(SegmentoA));

/// Positions 1-226 of segment B: the favoured party's address and the amounts.
inline constexpr auto BFavorecido = std::to_array<Field>({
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
    zeros(196, 15),
    blanks(211, 15),
    literal("aviso", 226, "0"),
});

// The shared part ends at 226 and these two fillers close the record: zeros at 227-232 and blanks
// at 233-240. A layout with other contents there can join its own tail to BFavorecido.
inline constexpr auto SegmentoB = junta(BFavorecido, std::to_array<Field>({zeros(227, 6), blanks(233, 8)}));
static_assert(LeiauteValido(SegmentoB));

// data_vencimento starts at 92 as in segment O, but here position 100 begins valor_titulo and the
// payment date comes only at 145, so the two tables cannot stand in for each other.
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
    alpha("seu_numero", 183, 20),
    alpha("nosso_numero", 203, 20),
    numeric("codigo_indice", 223, 2),
    blanks(225, 6),
    blanks(231, 10),
});
static_assert(LeiauteValido(SegmentoJ));

/// Positions 1-131 of segment J-52: the payer and the favoured party.
inline constexpr auto J52Partes = std::to_array<Field>({
    numeric("codigo_banco", 1, 3),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "3"),
    numeric("sequencial", 9, 5),
    literal("segmento", 14, "J"),
    alpha("tipo_movimento", 15, 1),
    numeric("codigo_movimento", 16, 2),
    literal("identificacao", 18, "52"),
    numeric("tipo_inscricao_pagador", 20, 1),
    numeric("CNPJ_CPF_PAGADOR", 21, 15),
    alpha("RAZAO_SOCIAL_PAGADOR", 36, 40),
    numeric("tipo_inscricao_favorecido", 76, 1),
    numeric("CNPJ_FAVORECIDO", 77, 15),
    alpha("RAZAO_SOCIAL_FAVORECIDO", 92, 40),
});

/// Positions 132-240 of segment J-52 for a boleto: its drawer.
inline constexpr auto J52Sacador = std::to_array<Field>({
    numeric("tipo_inscricao_sacador", 132, 1),
    numeric("CNPJ_CPF_SACADOR", 133, 15),
    alpha("RAZAO_SOCIAL_SACADOR", 148, 40),
    blanks(188, 53),
});

// Shares its segment letter with SegmentoJ; the literal 52 at 18-19, where that record has its bar
// code, tells them apart. The CNPJ fields are 15 wide here against 14 in the headers, and the
// movement fields take values instead of being literals.
inline constexpr auto SegmentoJ52 = junta(J52Partes, J52Sacador);
static_assert(LeiauteValido(SegmentoJ52));

/// Positions 1-110 of segment N, common to every tax.
inline constexpr auto NComum = std::to_array<Field>({
    numeric("codigo_banco", 1, 3),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "3"),
    numeric("sequencial", 9, 5),
    literal("segmento", 14, "N"),
    literal("tipo_movimento", 15, "0"),
    literal("codigo_movimento", 16, "00"),
    alpha("seu_numero", 18, 20),
    blanks(38, 20),
    alpha("nome_contribuinte", 58, 30),
    numeric("data_pagamento", 88, 8),
    numeric("valor_pagamento", 96, 15),
});

// Closes the N records at 231-240, so each tax part before it has to end at 230. The DARF part
// does so with 18 blanks from 213.
inline constexpr auto NFinal = std::to_array<Field>({blanks(231, 10)});

/// Positions 111-134: the revenue code, the contributor and the tax's code.
inline constexpr auto Contribuinte = std::to_array<Field>({
    alpha("codigo_receita_tributo", 111, 6),
    numeric("tipo_contribuinte", 117, 2),
    numeric("id_contribuinte", 119, 14),
    alpha("codigo_tributo", 133, 2),
});

// Follows Contribuinte, which ends at 134. valor_multa comes before valor_juros here, while the
// GARE and DARJ parts have them the other way round.
inline constexpr auto TributoDarf = std::to_array<Field>({
    numeric("exercicio", 135, 8),
    alpha("numero_referencia_tributo", 143, 17),
    numeric("valor_principal", 160, 15),
    numeric("valor_multa", 175, 15),
    numeric("valor_juros", 190, 15),
    numeric("data_vencimento", 205, 8),
    blanks(213, 18),
});

// exercicio has six digits here against eight in the DARF parts, so the next field starts at 141
// instead of 143.
inline constexpr auto TributoGps = std::to_array<Field>({
    numeric("exercicio", 135, 6),
    numeric("valor_tributo", 141, 15),
    numeric("valor_outras_entidades", 156, 15),
    zeros(171, 15),
    blanks(186, 45),
});

// Has no due date field, unlike the DARF part. The percentage is only seven digits wide and ends
// at 164; the three amounts after it fill 165-209.
inline constexpr auto TributoDarfSimples = std::to_array<Field>({
    numeric("exercicio", 135, 8),
    numeric("valor_receita_bruta_acumulada", 143, 15),
    numeric("percentual_receita_bruta", 158, 7),
    numeric("valor_principal", 165, 15),
    numeric("valor_multa", 180, 15),
    numeric("valor_juros", 195, 15),
    blanks(210, 21),
});

/// GARE (and the other state taxes of the same form).
inline constexpr auto TributoGare = std::to_array<Field>({
    numeric("data_vencimento", 135, 8),
    numeric("inscricao_estadual_tributo", 143, 12),
    numeric("codigo_divida_ativa", 155, 13),
    numeric("exercicio", 168, 6),
    numeric("numero_parcela_notificacao", 174, 13),
    numeric("valor_receita", 187, 15),
    numeric("valor_juros", 202, 14),
    numeric("valor_multa", 216, 14),
    blanks(230, 1),
});

/// DARJ: its positions 133-230 follow the contributor without a tax code.
inline constexpr auto ContribuinteDarj = std::to_array<Field>({
    alpha("codigo_receita_tributo", 111, 6),
    numeric("tipo_contribuinte", 117, 2),
    numeric("id_contribuinte", 119, 14),
});

// Starts at 133, two positions before the other tax parts, because ContribuinteDarj has no
// codigo_tributo. Joined to Contribuinte instead, it would overlap it at 133-134.
inline constexpr auto TributoDarj = std::to_array<Field>({
    numeric("inscricao_estadual_tributo", 133, 8),
    numeric("numero_titulo", 141, 16),
    numeric("valor_principal", 157, 15),
    zeros(172, 15),
    numeric("valor_juros", 187, 15),
    numeric("valor_multa", 202, 15),
    numeric("data_vencimento", 217, 8),
    numeric("exercicio", 225, 6),
});

// The parts are joined in position order: 1-110, 111-134, 135-230 and 231-240. Another tax needs
// only its own middle part, provided it keeps to those limits.
inline constexpr auto SegmentoNDarf = junta(NComum, Contribuinte, TributoDarf, NFinal);
inline constexpr auto SegmentoNGps = junta(NComum, Contribuinte, TributoGps, NFinal);
inline constexpr auto SegmentoNDarfSimples = junta(NComum, Contribuinte, TributoDarfSimples, NFinal);
// valor_juros and valor_multa have 14 digits in this record, one fewer than valor_receita, so a
// 15-digit amount fits the main field but not these two.
inline constexpr auto SegmentoNGare = junta(NComum, Contribuinte, TributoGare, NFinal);
inline constexpr auto SegmentoNDarj = junta(NComum, ContribuinteDarj, TributoDarj, NFinal);
// The joined records are tested and not their parts, since a part covers only a stretch of the 240
// positions.
static_assert(LeiauteValido(SegmentoNDarf));
static_assert(LeiauteValido(SegmentoNGps));
static_assert(LeiauteValido(SegmentoNDarfSimples));
static_assert(LeiauteValido(SegmentoNGare));
static_assert(LeiauteValido(SegmentoNDarj));

// codigo_barra_boleto is an alpha field, while segment J has a numeric codigo_barras of the same
// place and width, so code that fills one by name does not fill the other.
inline constexpr auto SegmentoO = std::to_array<Field>({
    numeric("codigo_banco", 1, 3),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "3"),
    numeric("sequencial", 9, 5),
    literal("segmento", 14, "O"),
    literal("tipo_movimento", 15, "0"),
    literal("codigo_movimento", 16, "00"),
    alpha("codigo_barra_boleto", 18, 44),
    alpha("razao_social_favorecido", 62, 30),
    numeric("data_vencimento", 92, 8),
    numeric("data_pagamento", 100, 8),
    numeric("valor_pagamento", 108, 15),
    alpha("seu_numero", 123, 20),
    alpha("nosso_numero", 143, 20),
    blanks(163, 68),
    blanks(231, 10),
});
static_assert(LeiauteValido(SegmentoO));

// The two 80-wide areas at 17-96 and 97-176 stay blank. After the literal 01 at 177 come nine
// digits and two more for the lacre, and blanks from 190 to the end.
inline constexpr auto SegmentoW = std::to_array<Field>({
    numeric("codigo_banco", 1, 3),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "3"),
    numeric("sequencial", 9, 5),
    literal("segmento", 14, "W"),
    literal("complemento_registro", 15, "1"),
    literal("uso_informacoes", 16, "1"),
    blanks(17, 80),
    blanks(97, 80),
    literal("identificador_tributo", 177, "01"),
    numeric("numero_lacre_conect_social", 179, 9),
    numeric("digito_lacre_conect_social", 188, 2),
    blanks(190, 51),
});
static_assert(LeiauteValido(SegmentoW));

/// Segment W as the banks that identify the FGTS payment write it.
inline constexpr auto SegmentoWFgts = std::to_array<Field>({
    numeric("codigo_banco", 1, 3),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "3"),
    numeric("sequencial", 9, 5),
    literal("segmento", 14, "W"),
    literal("complemento_registro", 15, "1"),
    literal("uso_informacoes", 16, "1"),
    blanks(17, 80),
    blanks(97, 80),
    literal("identificador_tributo", 177, "01"),
    alpha("codigo_receita_tributo", 179, 6),
    alpha("tipo_contribuinte", 185, 2),
    alpha("id_contribuinte", 187, 14),
    alpha("id_fgts", 201, 16),
    numeric("numero_lacre_conect_social", 217, 9),
    numeric("digito_lacre_conect_social", 226, 2),
    blanks(228, 13),
});
// Differs from SegmentoW only from 179 on: the contributor's fields and id_fgts take 38 positions,
// which moves numero_lacre_conect_social from 179 to 217 while the record still ends at 240.
static_assert(LeiauteValido(SegmentoWFgts));

// valor_total has 18 digits, three more than valor_pagamento in the segments, which leaves room
// for a thousand items at full width. The writer's ContagemLote() already includes this trailer,
// so nothing has to be added for it.
inline constexpr auto TrailerLote = std::to_array<Field>({
    numeric("codigo_banco", 1, 3),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "5"),
    blanks(9, 9),
    numeric("quantidade_registros", 18, 6),
    numeric("valor_total", 24, 18),
    zeros(42, 18),
    alpha("numero_aviso", 60, 6),
    blanks(66, 165),
    blanks(231, 10),
});
static_assert(LeiauteValido(TrailerLote));

// The literals 9999 and 9 mark the end of the file as 0000 and 0 mark its start. EscreveArquivo
// counts this record in the control before it calls TrailerArquivo, so a total read from there
// includes the trailer itself.
inline constexpr auto TrailerArquivo = std::to_array<Field>({
    numeric("codigo_banco", 1, 3),
    literal("lote", 4, "9999"),
    literal("tipo_registro", 8, "9"),
    blanks(9, 9),
    numeric("quantidade_lotes", 18, 6),
    numeric("quantidade_registros", 24, 6),
    alpha("quantidade_contas", 30, 6),
    blanks(36, 205),
});
static_assert(LeiauteValido(TrailerArquivo));

} // namespace remessa::cnab240::febraban
