#pragma once

#include <QFlags>
#include <QString>
#include <QVector>

namespace skorv::textprint {

/// Font attributes of one text (combined with `|`).
enum class Fonte { negrito = 0x1, comp12 = 0x2, comp17 = 0x4, comp20 = 0x8 };
Q_DECLARE_FLAGS(Fontes, Fonte)

/// Line spacing: six or eight lines per inch.
enum class LinhasPorPolegada { Seis, Oito };

/// Default pitch of the page: characters per inch.
enum class TamanhoFonte { S10cpp, S12cpp, S17cpp, S20cpp };

/// One text placed on a page; row and column count from 1.
struct TextoPosicionado {
    int linha = 0;
    int coluna = 0;
    QString texto;
    Fontes fontes;
    friend bool operator==(const TextoPosicionado&, const TextoPosicionado&) = default;
};

/// The page settings of a document.
struct ConfiguracaoPagina {
    int linhas = 66;
    int colunas = 80;
    LinhasPorPolegada lpp = LinhasPorPolegada::Seis;
    TamanhoFonte fonte = TamanhoFonte::S10cpp;
    /// Accented letters print as their plain letters.
    bool transliterar = true;
};

/// A closed document: its settings and its pages, each holding its texts in
/// the order they were placed.
struct DocumentoTexto {
    ConfiguracaoPagina pagina;
    QVector<QVector<TextoPosicionado>> paginas;
};

/// Short text of a set of attributes for logs: "negrito,comp12"; empty for none.
QString nomesFontes(Fontes fontes);
/// "S12cpp" and the like.
QString nomeTamanhoFonte(TamanhoFonte fonte);

} // namespace skorv::textprint

Q_DECLARE_OPERATORS_FOR_FLAGS(skorv::textprint::Fontes)
