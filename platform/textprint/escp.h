#pragma once

#include "platform/textprint/textdocument.h"

#include <QByteArray>

namespace skorv::textprint {

/// The ESC/P bytes of a document for a dot-matrix printer: reset, line
/// spacing, page length in lines, default pitch; then, per page, each row
/// down to the last one used, its texts left to right, each placed at its
/// column by absolute position (1/60 inch) in its own pitch and weight, rows
/// ended by CR LF and pages by a form feed. Texts are written in
/// Windows-1252, transliterated first when the settings say so.
QByteArray renderEscP(const DocumentoTexto& documento);

/// Where a column of the default pitch starts, in 1/60 inch from the left edge.
double inicioColuna(int coluna, TamanhoFonte padrao);
/// The width of one character of a text with these attributes, in 1/60 inch.
double larguraCaractere(Fontes fontes, TamanhoFonte padrao);

/// The text as it goes to the printer: accented letters to their plain
/// letters when `transliterar` is on.
QString textoImpresso(const QString& texto, bool transliterar);

} // namespace skorv::textprint
