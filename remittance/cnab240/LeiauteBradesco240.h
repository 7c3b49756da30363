#pragma once

#include "remittance/cnab240/Leiaute240.h"

// The records of bank 237 that are drawn otherwise than the FEBRABAN ones:
// segment B (its last positions blank) and the PIX forms of segments B and
// J-52.
namespace remessa::cnab240::bradesco {

using skorv::fixedwidth::alpha;
using skorv::fixedwidth::blanks;
using skorv::fixedwidth::literal;
using skorv::fixedwidth::numeric;

inline constexpr auto SegmentoB = junta(febraban::BFavorecido, std::to_array<Field>({blanks(227, 14)}));
static_assert(LeiauteValido(SegmentoB));

/// Segment B of a PIX payment: the key type, the key and the PIX data.
inline constexpr auto SegmentoBPix = std::to_array<Field>({
    numeric("codigo_banco", 1, 3),
    numeric("numero_lote", 4, 4),
    literal("tipo_registro", 8, "3"),
    numeric("sequencial", 9, 5),
    literal("segmento", 14, "B"),
    alpha("TIPO_CHAVE", 15, 3),
    numeric("tipo_inscricao_favorecido", 18, 1),
    numeric("cnpj_favorecido", 19, 14),
    alpha("PIX_QRCODE", 33, 30),
    alpha("INFORMACAO_PIX", 63, 65),
    alpha("CHAVE_PIX", 128, 99),
    blanks(227, 14),
});
static_assert(LeiauteValido(SegmentoBPix));

/// Segment J-52 of a PIX payment: the QR code and the key after the parties.
inline constexpr auto SegmentoJ52Pix = junta(febraban::J52Partes, std::to_array<Field>({
    alpha("PIX_QRCODE", 132, 79),
    alpha("CHAVE_PIX", 211, 30),
}));
static_assert(LeiauteValido(SegmentoJ52Pix));

} // namespace remessa::cnab240::bradesco
