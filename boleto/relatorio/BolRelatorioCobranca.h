#pragma once

#include "boleto/BolCobranca.h"
#include "boleto/BolTipos.h"

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace skorv::report {
class PageModel;
}

namespace skorv::boleto {

// The collection report: the file's name, number, date, layout and kind, then
// one block per title with its occurrence, numbers, dates, amounts, payee,
// payer and instructions. The lines are laid out 80 columns wide, so the
// printed pages use a fixed-pitch font, one printed line per report line.
class TBolRelatorioCobranca : public IBolRelatorioCobranca {
public:
    QStringList GerarRelatorio(const TBolCobranca& ACobranca) const override;

    // The report laid out on A4 pages. Errors of the bank rules (a bank
    // without rules names no bank) reach the caller.
    report::PageModel Paginas(const TBolCobranca& ACobranca) const;
    // Writes the pages into the PDF file NomeArquivoPDF, replacing it.
    void GerarPDF(const TBolCobranca& ACobranca, const QString& NomeArquivoPDF) const;
    // Prints the pages on the printer, in the range it was given.
    void Imprimir(const TBolCobranca& ACobranca, QPrinter& Impressora) const;
    // Shows the pages in a modal preview window (with printing); returns
    // when the window is closed.
    void Visualizar(const TBolCobranca& ACobranca, QWidget* Parent = nullptr) const;

    // What the report calls an occurrence.
    static QString TextoOcorrencia(TTipoOcorrencia ATipoOcorrencia);
};

} // namespace skorv::boleto
