#pragma once

#include "boleto/impressao/BolLayoutTabela.h"

// The rows the four layouts share: the bank header of every band, the box
// grid of the three lower bands and the delivery receipt, with the page and
// band measures they were drawn for.
namespace skorv::boleto::impressao::grade {

// A4 portrait in form pixels and the margins around the bands.
inline constexpr int LarguraPagina = 794;
inline constexpr int AlturaPagina = 1123;
inline constexpr int MargemLateral = 37;
inline constexpr int MargemVertical = 19;
inline constexpr int LarguraBanda = LarguraPagina - 2 * MargemLateral;

// Band heights. The payer's receipt fills the upper part of the page, so
// that with the default bands the compensation band starts at the height
// the picture of it is cut from.
inline constexpr int AlturaEntrega = 206;
inline constexpr int AlturaRecibo = 701;
inline constexpr int AlturaRegistro = 326;
inline constexpr int AlturaFicha = 382;

// How far the grid sits below its place in the payer's receipt.
inline constexpr int DeslocamentoRecibo = 0;
inline constexpr int DeslocamentoRegistro = -2;
inline constexpr int DeslocamentoFicha = 0;

// The bank box, where the logos go.
inline constexpr short LogoX = 2, LogoY = 2, LogoW = 164, LogoH = 28;
// A logo printed beside the bank's name keeps to the box's right end.
inline constexpr short LogoNomeX = 120, LogoNomeY = 3, LogoNomeW = 44, LogoNomeH = 26;

std::span<const Elemento> Cabecalho();
std::span<const Elemento> Grade();
std::span<const Elemento> Entrega();

} // namespace skorv::boleto::impressao::grade
