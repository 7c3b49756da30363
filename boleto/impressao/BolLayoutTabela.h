#pragma once

#include <span>

// The rows that describe a boleto layout: every box, caption, line and
// picture of a band as data, measured in form pixels (96 to the inch) from
// the band's top-left corner. TBolLayout builds the report from them.
namespace skorv::boleto::impressao {

// The bands of a layout, as bits: a row names the bands that carry it.
enum Banda : unsigned {
    bEntrega = 1,  // delivery receipt, components ending in "Entrega"
    bRecibo = 2,   // payer's receipt, no suffix
    bRegistro = 4, // registration band, suffix "2"
    bFicha = 8,    // compensation band, suffix "3"
};
inline constexpr unsigned bInferiores = bRecibo | bRegistro | bFicha;
inline constexpr unsigned bTodas = bEntrega | bInferiores;

enum class Peca {
    Texto,     // fixed text: a caption or heading
    Valor,     // text the fill writes (the form's text until then)
    Caixa,     // a caption at the top of a box and the value under it
    Memo,      // several lines the fill writes
    Figura,    // a picture the fill sets
    LinhaH,    // horizontal rule from x over w
    LinhaV,    // vertical rule from y over h
    Grossa,    // thick horizontal rule
    Tracejado, // dashed cutting line
    Retangulo, // outline of a box
};

enum class Fonte {
    Legenda,   // box captions
    Pequena,   // fixed notes, instructions
    Valor,     // box values
    Destaque,  // the values a clerk looks for first
    NomeBanco, // the bank's name in its box
    Codigo,    // bank code and check digit
    Titulo,    // band headings
    Linha,     // the typeable line
};

enum class Alinha { Esquerda, Direita, Centro };

struct Elemento {
    Peca peca;
    const char* nome;  // component name before the band's suffix; null for plain rules
    const char* texto; // fixed text or the form's text (UTF-8), or null
    short x, y, w, h;
    unsigned bandas = bInferiores;
    Fonte fonte = Fonte::Valor;
    Alinha alinha = Alinha::Esquerda;
    const char* valor = nullptr; // Caixa: the value's component name, null for a caption alone
};

// The logo pictures of one bank, by band (null where the band has none),
// and the picture's resource file.
struct Logo {
    const char* banco;
    const char* entrega;
    const char* recibo;
    const char* registro;
    const char* ficha;
    const char* arquivo;
    bool comNome = false; // drawn beside the bank's name instead of in its place
};

// A caption that reads otherwise on one layout, in the bands named.
struct Legenda {
    const char* nome; // component name before the band's suffix
    unsigned bandas;
    const char* texto;
};

// A shared row that one layout leaves out of the bands named.
struct Omissao {
    const char* nome;
    unsigned bandas;
};

// Everything one layout is made of. The grid rows, the layout's own rows
// included, move down by each lower band's offset.
struct Modelo {
    std::span<const Elemento> cabecalho;
    std::span<const Elemento> grade;
    std::span<const Elemento> entrega;
    std::span<const Elemento> proprios;
    std::span<const Logo> logos;
    std::span<const Legenda> legendas = {};
    std::span<const Omissao> omitidos = {};
};

} // namespace skorv::boleto::impressao
