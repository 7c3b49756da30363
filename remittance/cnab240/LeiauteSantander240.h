/*
 * Sets out the lines of a payment file as constant field tables with the bank code fixed. Most
 * detail segments join a common 17-column opening to a body of their own, while segment B is
 * written in full. Tax records go a step further: a 110-column start, a contributor part, a tax
 * block and the closing part, with the blocks taken from the febraban tables except for vehicle
 * taxes. The pieces must meet without a gap or overlap, and each complete record is passed to
 * LeiauteValido at compile time. Values reach the columns only later, when a record is written.
 */
#pragma once

#include "remittance/cnab240/Leiaute240.h"

// The records of bank 033. Segment J-52, the lote and file trailers and the
// tax blocks of segment N for GPS, DARF, DARF Simples and GARE are drawn as
// the FEBRABAN ones.
namespace remessa::cnab240::santander {

using skorv::fixedwidth::alpha;
using skorv::fixedwidth::blanks;
using skorv::fixedwidth::constant;
using skorv::fixedwidth::literal;
using skorv::fixedwidth::numeric;
using skorv::fixedwidth::zeros;

// The agreement code and both check digits are numeric, unlike in the Brasil table, where they are
// text; a check digit that is a letter doesn't fit this declaration. The bank's name uses constant
// because its 15 characters are shorter than the 30-column field, and a literal would end at 117.
inline constexpr auto HeaderArquivo = std::to_array<Field>({
    literal("codigo_banco", 1, "033"),
    literal("lote", 4, "0000"),
    literal("tipo_registro", 8, "0"),
    blanks(9, 9),
    numeric("tipo_inscricao_empresa", 18, 1),
    numeric("cnpj_empresa", 19, 14),
    numeric("codigo_convenio_santander", 33, 20),
    numeric("codigo_agencia", 53, 5),
    numeric("digito_agencia", 58, 1),
    numeric("numero_conta", 59, 12),
    numeric("digito_conta", 71, 1),
    blanks(72, 1),
    alpha("razao_social_empresa", 73, 30),
    constant("nome_banco", 103, 30, "Banco Santander"),
    blanks(133, 10),
    literal("remessa", 143, "1"),
    numeric("data_geracao", 144, 8),
    numeric("hora_geracao", 152, 6),
    numeric("numero_pagamento", 158, 6),
    literal("versao_leiaute", 164, "060"),
    zeros(167, 5),
    blanks(172, 20),
    blanks(192, 20),
    blanks(212, 19),
    blanks(231, 10),
});
static_assert(LeiauteValido(HeaderArquivo));

// Keeps the agreement, branch and account in the same columns as the file header, 33-71. The
// layout version in 14-16 is supplied for each lote, while the file's version is fixed, so it can
// vary with the kind of payment.
inline constexpr auto HeaderLote = std::to_array<Field>({
    literal("codigo_banco", 1, "033"),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "1"),
    literal("operacao", 9, "C"),
    numeric("finalidade_doc", 10, 2),
    numeric("modalidade_pagamento", 12, 2),
    numeric("versao_leiaute_lote", 14, 3),
    blanks(17, 1),
    numeric("tipo_inscricao_empresa", 18, 1),
    numeric("cnpj_empresa", 19, 14),
    numeric("codigo_convenio_santander", 33, 20),
    numeric("codigo_agencia", 53, 5),
    numeric("digito_agencia", 58, 1),
    numeric("numero_conta", 59, 12),
    numeric("digito_conta", 71, 1),
    blanks(72, 1),
    alpha("razao_social_empresa", 73, 30),
    blanks(103, 40),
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

/// Positions 1-17 of segments A, I, J, N and O.
inline constexpr auto Inicio = std::to_array<Field>({
    literal("codigo_banco", 1, "033"),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "3"),
    numeric("sequencial", 9, 5),
    alpha("segmento", 14, 1),
    literal("tipo_movimento", 15, "0"),
    literal("codigo_movimento", 16, "00"),
});

// Carries two amounts: the one ordered, at 120, and valor_real_pagamento at 163, each 15 digits.
// Brasil and Itau write zeros in that second place. The payee's account digits are text although
// the account itself is numeric, so a letter is possible in columns 42 and 43. Free text of 40
// characters follows at 178.
inline constexpr auto SegmentoA = junta(Inicio, std::to_array<Field>({
    numeric("codigo_compensacao", 18, 3),
    numeric("codigo_banco_fornecedor", 21, 3),
    numeric("codigo_agencia_fornecedor", 24, 5),
    blanks(29, 1),
    numeric("conta_corrente", 30, 12),
    alpha("digito_conta_corrente", 42, 1),
    alpha("digito_conta_corrente_2", 43, 1),
    alpha("razao_social_favorecido", 44, 30),
    alpha("sequencial_item_pagamento", 74, 20),
    numeric("data_pagamento", 94, 8),
    literal("moeda", 102, "BRL"),
    zeros(105, 15),
    numeric("valor_pagamento", 120, 15),
    numeric("nosso_numero", 135, 20),
    zeros(155, 8),
    numeric("valor_real_pagamento", 163, 15),
    alpha("OBSERVACAO_PAGFOR", 178, 40),
    blanks(218, 12),
    literal("aviso", 230, "0"),
    blanks(231, 10),
}));
static_assert(LeiauteValido(SegmentoA));

// Doesn't use Inicio, since columns 15-17 are blank here and not the movement literals. The postal
// code is a single eight-digit field, 118-125, so it is supplied whole and not cut 5 and 3 as in
// the lote header. After the amounts comes a sending time of four digits, two fewer than
// hora_geracao in the file header.
inline constexpr auto SegmentoB = std::to_array<Field>({
    literal("codigo_banco", 1, "033"),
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
    numeric("CEP_FORNECEDOR", 118, 8),
    alpha("UF_FORNECEDOR", 126, 2),
    numeric("data_vencimento", 128, 8),
    numeric("valor_documento", 136, 15),
    numeric("valor_abatimento", 151, 15),
    numeric("valor_desconto", 166, 15),
    numeric("valor_mora", 181, 15),
    numeric("valor_multa", 196, 15),
    numeric("hora_envio", 211, 4),
    blanks(215, 11),
    literal("codigo_historico", 226, "0183"),
    literal("aviso", 230, "0"),
    blanks(231, 1),
    blanks(232, 1),
    blanks(233, 8),
});
static_assert(LeiauteValido(SegmentoB));

// The description is a fixed text of 16 characters in a 40-column field, so nothing from the
// payment can alter it. The agreement code has 9 digits here and 20 in the headers; a value that
// fills the header field can't be used unchanged.
inline constexpr auto SegmentoI = junta(Inicio, std::to_array<Field>({
    blanks(18, 15),
    alpha("razao_social_empresa", 33, 40),
    constant("historico", 73, 40, "OCT identificada"),
    numeric("valor_pagamento", 113, 15),
    numeric("data_pagamento", 128, 8),
    alpha("sequencial_item_pagamento", 136, 20),
    numeric("identificacao_empresa", 156, 20),
    numeric("codigo_convenio_santander", 176, 9),
    blanks(185, 46),
    blanks(231, 10),
}));
static_assert(LeiauteValido(SegmentoI));

// Discount and addition are zeros in 115-144, so a difference between title and payment isn't
// explained in this record. The nominal value has its own place after the amount paid, at 168.
// Columns 183-222 hold two references of 20 each, the item's sequence and the company's
// identification.
inline constexpr auto SegmentoJ = junta(Inicio, std::to_array<Field>({
    numeric("CODIGO_BARRA_BOLETO", 18, 44),
    alpha("razao_social_favorecido", 62, 30),
    numeric("data_vencimento", 92, 8),
    numeric("valor_titulo", 100, 15),
    zeros(115, 15),
    zeros(130, 15),
    numeric("data_pagamento", 145, 8),
    numeric("valor_pagamento", 153, 15),
    numeric("valor_nominal", 168, 15),
    alpha("sequencial_item_pagamento", 183, 20),
    numeric("identificacao_empresa", 203, 20),
    blanks(223, 2),
    blanks(225, 6),
    blanks(231, 10),
}));
static_assert(LeiauteValido(SegmentoJ));

// The barcode has 44 digits, so a typed line of 48 must first lose its check digits. There is one
// amount only, at 108, and both dates come before it.
inline constexpr auto SegmentoO = junta(Inicio, std::to_array<Field>({
    numeric("CODIGO_BARRA_BOLETO", 18, 44),
    alpha("nome_contribuinte", 62, 30),
    numeric("data_vencimento", 92, 8),
    numeric("data_pagamento", 100, 8),
    numeric("valor_pagamento", 108, 15),
    alpha("sequencial_item_pagamento", 123, 20),
    numeric("identificacao_empresa", 143, 20),
    blanks(163, 68),
    blanks(231, 10),
}));
static_assert(LeiauteValido(SegmentoO));

/// Positions 1-110 of segment N.
inline constexpr auto NComum = junta(Inicio, std::to_array<Field>({
    alpha("seu_numero", 18, 20),
    numeric("identificacao_empresa", 38, 20),
    alpha("nome_contribuinte", 58, 30),
    numeric("data_pagamento", 88, 8),
    numeric("valor_pagamento", 96, 15),
}));

/// Positions 133-162 of the vehicle taxes.
inline constexpr auto Veiculo = std::to_array<Field>({
    alpha("codigo_tributo", 133, 2),
    numeric("exercicio", 135, 4),
    numeric("renavam", 139, 9),
    alpha("unidade_federativa", 148, 2),
    numeric("codigo_municipio", 150, 5),
    numeric("placa", 155, 7),
    alpha("numero_parcela_notificacao", 162, 1),
});

// Covers columns 111-132 and stops before the tax code, because Veiculo begins with that code at
// 133. Together the two run on from NComum, which ends at 110, to column 162.
inline constexpr auto ContribuinteVeiculo = std::to_array<Field>({
    alpha("codigo_receita_tributo", 111, 6),
    numeric("tipo_contribuinte", 117, 2),
    numeric("id_contribuinte", 119, 14),
});

// NComum is the one of this namespace, with the company's identification in 38-57; the qualified
// parts come from the shared tables. The order of the arguments is the order of the columns:
// start, contributor, tax, end.
inline constexpr auto SegmentoNGps = junta(NComum, febraban::Contribuinte, febraban::TributoGps, febraban::NFinal);
// Differs from the GPS record only in its third part, so the supplier's reference, payment date
// and amount stay in the same columns for both.
inline constexpr auto SegmentoNDarf = junta(NComum, febraban::Contribuinte, febraban::TributoDarf, febraban::NFinal);
// A table of its own is needed because DARF Simples has a different tax block from DARF; the tax
// being paid must select between them.
inline constexpr auto SegmentoNDarfSimples =
    junta(NComum, febraban::Contribuinte, febraban::TributoDarfSimples, febraban::NFinal);
// The state tax also goes through the shared contributor part, where the Itau tables use their own
// shorter one.
inline constexpr auto SegmentoNGare = junta(NComum, febraban::Contribuinte, febraban::TributoGare, febraban::NFinal);
/// Licensing (26): "1" and the new RENAVAM.
inline constexpr auto SegmentoNLicenciamento = junta(NComum, ContribuinteVeiculo, Veiculo, std::to_array<Field>({
    literal("licenciamento", 163, "1"),
    numeric("novo_renavam", 164, 12),
    blanks(176, 55),
}), febraban::NFinal);
/// IPVA (25) and DPVAT (27): the new RENAVAM.
inline constexpr auto SegmentoNVeiculo = junta(NComum, ContribuinteVeiculo, Veiculo, std::to_array<Field>({
    numeric("novo_renavam", 163, 12),
    blanks(175, 56),
}), febraban::NFinal);
// These checks look at joined records, since a partial table can't fill a line. They catch a part
// that was changed in the shared header as well as one changed here.
static_assert(LeiauteValido(SegmentoNGps));
static_assert(LeiauteValido(SegmentoNDarf));
static_assert(LeiauteValido(SegmentoNDarfSimples));
static_assert(LeiauteValido(SegmentoNGare));
// The new RENAVAM starts at 164 here and at 163 in the record below, because the "1" takes a
// column first. The blanks make up for it: 1 + 12 + 55 = 68 and 12 + 56 = 68, both ending at 230.
// Using the wrong form would shift the number by one column.
static_assert(LeiauteValido(SegmentoNLicenciamento));
static_assert(LeiauteValido(SegmentoNVeiculo));

} // namespace remessa::cnab240::santander
