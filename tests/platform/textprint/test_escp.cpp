#include "platform/textprint/escp.h"

#include <gtest/gtest.h>

using namespace skorv::textprint;

namespace {

QByteArray b(const char* s, int n) { return QByteArray(s, n); }

TEST(EscP, PlacesTextsByRowAndColumnWithTheirPitchAndWeight)
{
    DocumentoTexto doc;
    doc.pagina.linhas = 24;
    doc.pagina.colunas = 82;
    doc.pagina.lpp = LinhasPorPolegada::Oito;
    doc.pagina.fonte = TamanhoFonte::S12cpp;
    // Placed out of order: rows and columns decide, not the order of the calls.
    doc.paginas = {{{3, 11, QStringLiteral("B"), {}},
                    {1, 1, QStringLiteral("A"), Fonte::negrito | Fonte::comp12},
                    {3, 1, QStringLiteral("C"), Fonte::comp17}},
                   {}};

    QByteArray esperado;
    esperado += b("\x1b@", 2);                 // reset
    esperado += b("\x1b" "0", 2);              // 1/8 inch
    esperado += b("\x1b" "C\x18", 3);          // 24 lines a page
    esperado += b("\x1bM\x12", 3);             // elite, not condensed
    // row 1: column 1 bold in 12 cpi
    esperado += b("\x1b$\x00\x00", 4) + b("\x1bM\x12", 3) + b("\x1b" "E", 2) + "A" + b("\x1b" "F", 2) + "\r\n";
    esperado += "\r\n";                        // row 2 empty
    // row 3: column 1 condensed, column 11 at 10 columns of 1/12 inch = 50/60
    esperado += b("\x1b$\x00\x00", 4) + b("\x1bP\x0f", 3) + "C";
    esperado += b("\x1b$\x32\x00", 4) + b("\x1bM\x12", 3) + "B" + "\r\n";
    esperado += "\x0c";                        // end of page 1
    esperado += "\x0c";                        // page 2, empty
    esperado += b("\x1b@", 2);

    EXPECT_EQ(renderEscP(doc).toHex(' '), esperado.toHex(' '));
}

TEST(EscP, PositionsBeyondOneByteAndLongPagesKeepTheirBytes)
{
    DocumentoTexto doc;
    doc.pagina.linhas = 200;   // ESC C takes at most 127 lines: no page length then
    doc.pagina.colunas = 240;
    doc.paginas = {{{1, 201, QStringLiteral("Z"), Fonte::comp20}}};
    const QByteArray bytes = renderEscP(doc);
    EXPECT_FALSE(bytes.contains(b("\x1b" "C", 2)));
    // column 201 at 10 cpi: 200 * 6 = 1200 = 0x04B0
    EXPECT_TRUE(bytes.contains(b("\x1b$\xb0\x04", 4) + b("\x1bM\x0f", 3) + "Z"));
}

TEST(EscP, TransliteratesAccentsOnlyWhenAsked)
{
    EXPECT_EQ(textoImpresso(QStringLiteral("AÇÃO São Paulo ñ º"), true), QStringLiteral("ACAO Sao Paulo n º"));
    EXPECT_EQ(textoImpresso(QStringLiteral("AÇÃO"), false), QStringLiteral("AÇÃO"));

    DocumentoTexto doc;
    doc.pagina.transliterar = false;
    doc.paginas = {{{1, 1, QStringLiteral("Ç"), {}}}};
    EXPECT_TRUE(renderEscP(doc).contains('\xc7')); // Windows-1252 Ç
}

} // namespace
