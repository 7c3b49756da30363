/*
 * Turns a closed document into one byte stream. Each page is sorted into rows and walked from the
 * top, with a counter of the current row that emits the line feeds for skipped rows. Every text
 * carries its own position, pitch and weight commands, so none depends on what was printed before
 * it. The column and width functions measure in 1/60 inch and are shared with the code that checks
 * whether a text fits, so check and print agree.
 */
#include "platform/textprint/escp.h"

#include "platform/core/encoding.h"

#include <algorithm>
#include <cmath>

namespace skorv::textprint {
namespace {

constexpr char ESC = 0x1B;
constexpr char SI = 0x0F;  // condensed on
constexpr char DC2 = 0x12; // condensed off
constexpr char CR = 0x0D;
constexpr char LF = 0x0A;
constexpr char FF = 0x0C;

double caracteresPorPolegada(TamanhoFonte fonte)
{
    switch (fonte) {
    case TamanhoFonte::S12cpp: return 12.0;
    case TamanhoFonte::S17cpp: return 17.14;
    case TamanhoFonte::S20cpp: return 20.0;
    case TamanhoFonte::S10cpp: break;
    }
    return 10.0;
}

// Pitch as the printer knows it: elite or pica, condensed or not.
QByteArray codigoPasso(bool elite, bool condensado)
{
    // Both halves are sent each time, because condensed mode stays on until DC2 ends it. 17 per
    // inch is pica condensed, 20 is elite condensed.
    QByteArray b;
    b += ESC;
    b += elite ? 'M' : 'P';
    b += condensado ? SI : DC2;
    return b;
}

QByteArray passoPadrao(TamanhoFonte fonte)
{
    switch (fonte) {
    case TamanhoFonte::S12cpp: return codigoPasso(true, false);
    case TamanhoFonte::S17cpp: return codigoPasso(false, true);
    case TamanhoFonte::S20cpp: return codigoPasso(true, true);
    case TamanhoFonte::S10cpp: break;
    }
    return codigoPasso(false, false);
}

QByteArray passoDoTexto(Fontes fontes, TamanhoFonte padrao)
{
    // With several pitch flags set the narrowest wins. larguraCaractere tests them in the same
    // order; if the two differed, texts would be measured in one pitch and printed in another.
    if (fontes & Fonte::comp20)
        return codigoPasso(true, true);
    if (fontes & Fonte::comp17)
        return codigoPasso(false, true);
    if (fontes & Fonte::comp12)
        return codigoPasso(true, false);
    return passoPadrao(padrao);
}

QByteArray posicaoAbsoluta(int coluna, TamanhoFonte padrao)
{
    // The low byte goes first. Column 67 at 12 per inch starts at 66 * 5 = 330 units, 0x014A, sent
    // as 0x4A 0x01.
    const int unidades = int(std::lround(inicioColuna(coluna, padrao)));
    QByteArray b;
    b += ESC;
    b += '$';
    b += char(unidades & 0xFF);
    b += char((unidades >> 8) & 0xFF);
    return b;
}

QByteArray linha(const QVector<TextoPosicionado>& textos, const ConfiguracaoPagina& pagina)
{
    QByteArray b;
    for (const TextoPosicionado& t : textos) {
        b += posicaoAbsoluta(t.coluna, pagina.fonte);
        b += passoDoTexto(t.fontes, pagina.fonte);
        const bool negrito = t.fontes.testFlag(Fonte::negrito);
        if (negrito) {
            b += ESC;
            b += 'E';
        }
        b += encoding::toCp1252(textoImpresso(t.texto, pagina.transliterar));
        // Bold ends with its text; otherwise it would run on into the next one.
        if (negrito) {
            b += ESC;
            b += 'F';
        }
    }
    return b;
}

} // namespace

double inicioColuna(int coluna, TamanhoFonte padrao)
{
    // Columns count from 1, so column 1 gives 0; column 3 at 12 per inch gives 2 * 60 / 12 = 10.
    return (coluna - 1) * 60.0 / caracteresPorPolegada(padrao);
}

double larguraCaractere(Fontes fontes, TamanhoFonte padrao)
{
    if (fontes & Fonte::comp20)
        return 60.0 / caracteresPorPolegada(TamanhoFonte::S20cpp);
    if (fontes & Fonte::comp17)
        return 60.0 / caracteresPorPolegada(TamanhoFonte::S17cpp);
    if (fontes & Fonte::comp12)
        return 60.0 / caracteresPorPolegada(TamanhoFonte::S12cpp);
    return 60.0 / caracteresPorPolegada(padrao);
}

QString textoImpresso(const QString& texto, bool transliterar)
{
    if (!transliterar)
        return texto;
    // Decomposition splits "ç" into "c" and a combining cedilla, which the loop then drops. A
    // letter without a decomposition passes unchanged.
    const QString decomposto = texto.normalized(QString::NormalizationForm_D);
    QString plano;
    plano.reserve(texto.size());
    for (QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing)
            plano += c;
    return plano;
}

QByteArray renderEscP(const DocumentoTexto& documento)
{
    const ConfiguracaoPagina& pagina = documento.pagina;
    QByteArray b;
    b += ESC;
    b += '@';
    b += ESC;
    b += pagina.lpp == LinhasPorPolegada::Oito ? '0' : '2';
    // The length travels in one byte; outside this range the command is left out and the printer
    // keeps its own page length.
    if (pagina.linhas >= 1 && pagina.linhas <= 127) {
        b += ESC;
        b += 'C';
        b += char(pagina.linhas);
    }
    b += passoPadrao(pagina.fonte);

    for (const auto& textos : documento.paginas) {
        QVector<TextoPosicionado> ordenados = textos;
        // Left to right within a row; texts on the same place keep their order.
        std::stable_sort(ordenados.begin(), ordenados.end(), [](const auto& a, const auto& c) {
            return a.linha != c.linha ? a.linha < c.linha : a.coluna < c.coluna;
        });
        // Row the paper stands on. Texts on rows 2 and 5 give one line feed, row 2 with its own
        // line end, two more feeds, then row 5.
        int atual = 1;
        auto it = ordenados.cbegin();
        while (it != ordenados.cend()) {
            const int linhaTexto = it->linha;
            for (; atual < linhaTexto; ++atual) {
                b += CR;
                b += LF;
            }
            QVector<TextoPosicionado> daLinha;
            for (; it != ordenados.cend() && it->linha == linhaTexto; ++it)
                daLinha.append(*it);
            b += linha(daLinha, pagina);
            b += CR;
            b += LF;
            ++atual;
        }
        b += FF;
    }
    // Resets again, so the pitch and spacing of this document do not reach the next job.
    b += ESC;
    b += '@';
    return b;
}

} // namespace skorv::textprint
