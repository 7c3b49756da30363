#pragma once

// Shorthands for the rows of the tabs' control tables: most rows are a
// caption and an edit in a cell of a panel laid out as a grid. Rows with
// items (radio groups, check boxes) are written out in full, since a list of
// items must live in the table itself.

#include "modalities/DefinicaoAba.h"

namespace skorv::modalidades::tabela {

using ui::Align;
using ui::Control;
using ui::Layout;

/// A tab sheet of a page control, its children stacked top to bottom (or
/// in grid cells).
constexpr Control Pagina(const char* nome, const char* pai, const char* legenda, Layout disposicao = Layout::Column)
{
    return {.name = nome, .cls = "TTabSheet", .parent = pai, .caption = legenda, .layout = disposicao, .margin = 4};
}

/// A page control that takes the room left in its parent.
constexpr Control Paginas(const char* nome, const char* pai)
{
    return {.name = nome, .cls = "TPageControl", .parent = pai, .stretch = 1};
}

/// A panel stacked in its parent, its children in grid cells.
constexpr Control Painel(const char* nome, const char* pai, int altura = 0)
{
    return {.name = nome, .cls = "TPanel", .parent = pai, .at = {.height = altura}, .layout = Layout::Grid, .margin = 2};
}

/// A panel in a cell of a grid parent, its own children in grid cells.
constexpr Control PainelCelula(const char* nome, const char* pai, int linha, int coluna, int colunas = 1)
{
    return {.name = nome, .cls = "TPanel", .parent = pai, .cell = {linha, coluna, 1, colunas}, .layout = Layout::Grid,
            .margin = 0};
}

/// A caption.
constexpr Control Rotulo(const char* pai, const char* legenda, int linha, int coluna, const char* nome = nullptr)
{
    return {.name = nome, .cls = "TLabel", .parent = pai, .caption = legenda, .cell = {linha, coluna}};
}

/// An edit of a field of the row, `largura` pixels wide.
constexpr Control Edita(const char* nome, const char* pai, const char* campo, int linha, int coluna, int largura,
                        int tamanho = 0, bool maiusculas = false, const char* classe = "TDBEdit")
{
    return {.name = nome, .cls = classe, .parent = pai, .field = campo, .at = {.width = largura},
            .cell = {linha, coluna}, .length = tamanho, .upperCase = maiusculas};
}

/// An edit that no field backs (barcode entry), `tamanho` characters at most.
constexpr Control Livre(const char* nome, const char* pai, int linha, int coluna, int largura, int tamanho,
                        int colunas = 1)
{
    return {.name = nome, .cls = "TEdit", .parent = pai, .at = {.width = largura}, .cell = {linha, coluna, 1, colunas},
            .length = tamanho};
}

/// A memo of a field of the row.
constexpr Control MemoCampo(const char* nome, const char* pai, const char* campo, int linha, int coluna, int colunas,
                       int altura, const char* classe = "TcxDBMemo")
{
    return {.name = nome, .cls = classe, .parent = pai, .field = campo, .at = {.height = altura},
            .cell = {linha, coluna, 1, colunas}};
}

/// The text of a field, read-only.
constexpr Control Texto(const char* nome, const char* pai, const char* campo, int linha, int coluna, int largura,
                        const char* fonte = nullptr)
{
    return {.name = nome, .cls = "TDBText", .parent = pai, .source = fonte, .field = campo, .at = {.width = largura},
            .cell = {linha, coluna}};
}

/// A label that handlers fill (names of banks and barcode types).
constexpr Control Nome(const char* nome, const char* pai, int linha, int coluna, int largura, const char* legenda = "")
{
    return {.name = nome, .cls = "TLabel", .parent = pai, .caption = legenda, .at = {.width = largura},
            .cell = {linha, coluna}};
}

/// A flat button: lookups ("..."), the bank register ("+"), erasing.
constexpr Control Botao(const char* nome, const char* pai, const char* legenda, const char* dica, int linha, int coluna)
{
    return {.name = nome, .cls = "TSpeedButton", .parent = pai, .caption = legenda, .at = {.width = 24, .height = 22},
            .cell = {linha, coluna}, .hint = dica};
}

/// A reader LED bound to the editor's serial port.
constexpr Control Led(const char* nome, const char* pai, int linha, int coluna)
{
    return {.name = nome, .cls = "TComLed", .parent = pai, .cell = {linha, coluna}, .link = "ComPortLeitor"};
}

/// The control grid of a barcode layout's fields, with its description and
/// value controls.
constexpr Control Grade(const char* nome, const char* pai, int linha, int coluna, int colunas)
{
    return {.name = nome, .cls = "TDBCtrlGrid", .parent = pai, .source = "DS_Grid", .at = {.height = 132},
            .cell = {linha, coluna, 1, colunas}, .rows = 4};
}
constexpr Control DescricaoGrade(const char* nome, const char* grade)
{
    return {.name = nome, .cls = "TDBText", .parent = grade, .source = "DS_Grid", .field = "DESCRICAO_CAMPO",
            .at = {6, 6, 230, 18}};
}
constexpr Control ValorGrade(const char* nome, const char* grade)
{
    return {.name = nome, .cls = "TDBEdit", .parent = grade, .source = "DS_Grid", .field = "VALOR_CAMPO",
            .at = {240, 3, 260, 22}};
}

/// Room below the rows of a grid panel.
constexpr Control Fim(const char* pai, int linha)
{
    return {.parent = pai, .cell = {linha, 0}, .rowStretch = 1};
}

/// Room after the columns of a grid panel.
constexpr Control Sobra(const char* pai, int coluna)
{
    return {.parent = pai, .cell = {0, coluna}, .stretch = 1};
}

// The steps of the rules, by what they do.
constexpr Passo Mostra(const char* alvo) { return {.acao = Acao::Visivel, .alvo = alvo}; }
constexpr Passo Esconde(const char* alvo) { return {.acao = Acao::Visivel, .alvo = alvo, .sim = false}; }
constexpr Passo Habilita(const char* alvo) { return {.acao = Acao::Habilitado, .alvo = alvo}; }
constexpr Passo Desabilita(const char* alvo) { return {.acao = Acao::Habilitado, .alvo = alvo, .sim = false}; }
constexpr Passo Editavel(const char* alvo) { return {.acao = Acao::Editavel, .alvo = alvo}; }
constexpr Passo SoLeitura(const char* alvo) { return {.acao = Acao::Editavel, .alvo = alvo, .sim = false}; }
constexpr Passo ItemAtivo(const char* alvo, int item) { return {.acao = Acao::ItemHabilitado, .alvo = alvo, .numero = item}; }
constexpr Passo Ativa(const char* pagina) { return {.acao = Acao::Ativa, .alvo = pagina}; }
constexpr Passo Legenda(const char* alvo, const char* texto) { return {.acao = Acao::Legenda, .alvo = alvo, .valor = texto}; }
constexpr Passo Tamanho(const char* alvo, int tamanho) { return {.acao = Acao::Tamanho, .alvo = alvo, .numero = tamanho}; }
constexpr Passo Seleciona(const char* alvo, int item) { return {.acao = Acao::Seleciona, .alvo = alvo, .numero = item}; }
constexpr Passo Plana(const char* alvo) { return {.acao = Acao::Fonte, .alvo = alvo}; }
constexpr Passo Campo(const char* campo, const char* valor) { return {.acao = Acao::Campo, .alvo = campo, .valor = valor}; }
constexpr Passo CampoVazio(const char* campo, const char* valor) { return {.acao = Acao::CampoSeVazio, .alvo = campo, .valor = valor}; }
constexpr Passo Limpa(const char* campos) { return {.acao = Acao::Limpa, .alvo = campos}; }
constexpr Passo Sai(const char* controle) { return {.acao = Acao::Saida, .alvo = controle}; }
constexpr Passo Clica(const char* controle) { return {.acao = Acao::Clique, .alvo = controle}; }
constexpr Passo Rotina(const char* nome) { return {.acao = Acao::Rotina, .alvo = nome}; }
constexpr Passo Recarrega() { return {.acao = Acao::Recarrega}; }
constexpr Passo CodBar(const char* modo) { return {.acao = Acao::CodBarOuBlocos, .valor = modo}; }
constexpr Passo CodBarPeloRadio(const char* radio) { return {.acao = Acao::CodBarOuBlocos, .alvo = radio}; }
constexpr Passo Lembra() { return {.acao = Acao::Lembra}; }
constexpr Passo EsqueceBoleto(const char* codigo) { return {.acao = Acao::EsqueceBoleto, .alvo = codigo}; }
constexpr Passo EsqueceTipo(const char* rotulos, const char* salvo = nullptr)
{
    return {.acao = Acao::EsqueceTipo, .alvo = rotulos, .valor = salvo};
}
constexpr Passo Informa(const char* titulo, const char* texto) { return {.acao = Acao::Mensagem, .alvo = titulo, .valor = texto}; }

} // namespace skorv::modalidades::tabela
