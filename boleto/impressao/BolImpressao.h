#pragma once

#include "boleto/BolTitulo.h"

#include <memory>

namespace skorv::boleto::impressao {

class TBolLayout;

// The printed boleto of a title: the layout chosen by the payee account's
// bank, shown, printed, saved as PDF in the temporary folder or drawn as a
// picture. Each operation creates its layout, fills it, uses it and frees it.
class TBolImpressao : public IBolImpressaoTitulo {
public:
    void Visualizar(TBolTitulo& ATitulo) const override;
    void Imprimir(TBolTitulo& ATitulo) const override;
    // Writes the PDF whole or not at all; a PDF written stays when the print
    // or preview after it fails.
    QString GerarPDF(TBolTitulo& ATitulo, const QString& Operacao, const QString& OrigemGeracao,
                     QStringList& MensagemInstrucao) const override;
    // The first page of TBoleto at 96 dots per inch, one bit per pixel.
    QImage ImagemBoleto(TBolTitulo& ATitulo) const override;
    // The compensation band cut out of ImagemBoleto and stretched to the
    // picture's width.
    QImage ImagemFichaCompensacao(TBolTitulo& ATitulo) const override;

    // The layout that serves the title's bank, filled from the title:
    // TBoletoSemRegistro for 399 without registration, TBoleto104 for 104,
    // TBoleto021 for 021, TBoleto for every other bank.
    static std::unique_ptr<TBolLayout> LayoutPreenchido(TBolTitulo& ATitulo);
    // "Tit", nosso número, document number, the digits of the current date
    // and time, ".pdf". A "/", "\" or NUL of the numbers becomes "_", so the
    // name never leaves its folder.
    static QString NomeArquivoPDF(const TBolTitulo& ATitulo);

private:
    // The first printer whose name holds "PDF" becomes the layout's printer.
    static void SelecionaImpressoraPDF(TBolLayout& ALayout);
};

// Registers TBolImpressao as the printing of every title; each library's
// start-up calls it.
void RegistraImpressaoBoletos();

} // namespace skorv::boleto::impressao
