#pragma once

#include "platform/textprint/textprinter.h"

#include <QString>
#include <vector>

/// Where a text of a printer layout starts: at its column, or so that its
/// last character falls in that column.
enum class Ancora { Inicio, Fim };

/// One text of a layout on a text printer: at its row and column (the
/// column moved by `deslocamento` when given), in its fonts, printed only
/// when its condition holds.
template <typename Dados>
struct ItemLeiaute {
    int linha;
    int coluna;
    skorv::textprint::Fontes fontes;
    QString (*conteudo)(const Dados&);
    bool (*condicao)(const Dados&) = nullptr;
    Ancora ancora = Ancora::Inicio;
    int (*deslocamento)(const Dados&) = nullptr;
};

/// Prints the texts of a layout in the order of its table.
template <typename Dados>
void ImprimeLeiaute(skorv::textprint::TextPrinter& impressora, const std::vector<ItemLeiaute<Dados>>& leiaute,
                    const Dados& dados)
{
    for (const auto& item : leiaute) {
        if (item.condicao && !item.condicao(dados))
            continue;
        const QString texto = item.conteudo(dados);
        int coluna = item.coluna + (item.deslocamento ? item.deslocamento(dados) : 0);
        if (item.ancora == Ancora::Fim)
            coluna += 1 - int(texto.size());
        impressora.ImpF(item.linha, coluna, texto, item.fontes);
    }
}
