#pragma once

#include "platform/textprint/textdocument.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace skorv::textprint {

class TextPrintOutput;

/// Asks the user whether to print on the port named; true to print.
using PerguntaSetup = std::function<bool(const QString& porta)>;

/// Installs the question that Setup asks (a library wires its message
/// service here at start-up; this layer has no widgets). Without one, Setup
/// confirms. Returns the previous question.
PerguntaSetup setSetupQuestion(PerguntaSetup pergunta);

/// A text-mode printer for pre-printed forms on dot-matrix printers: a
/// document of pages addressed by row and column (both from 1, written in
/// any order), each text with optional font attributes, printed as ESC/P
/// when the document is closed.
///
/// A document runs Abrir, then any Imp, ImpF and Novapagina, then Fechar.
/// Setup asks the user to confirm the print; when the user cancels, the
/// document is still ended by Fechar but nothing is printed. Cancelar drops
/// an open document (errors half-way through a document use it). The page
/// settings may change while a document is open; Fechar prints with those
/// in force then.
///
/// Every call is reported to the output (saidaPadrao: the printer port, or
/// the print log that the environment names); tests put a recording output
/// in its place.
class TextPrinter : public QObject {
    Q_OBJECT
public:
    explicit TextPrinter(QObject* owner = nullptr);
    ~TextPrinter() override;

    /// Lines of a page (66 unless set).
    int TamanhoQteLinhas = 66;
    /// Columns of a page in the default pitch (80 unless set).
    int TamanhoQteColunas = 80;
    /// Line spacing (six lines per inch unless set).
    LinhasPorPolegada TamanhoQteLPP = LinhasPorPolegada::Seis;
    /// Default pitch (10 characters per inch unless set).
    TamanhoFonte FonteTamanhoPadrao = TamanhoFonte::S10cpp;
    /// Accented letters print as plain letters (on unless set).
    bool Transliterar = true;

    /// Answers the set-up dialog of this printer instead of the installed
    /// question (an unattended host sets it).
    std::function<bool(TextPrinter&)> OnSetup;

    /// Replaces the output; nullptr restores the output a new printer starts with.
    void setOutput(std::shared_ptr<TextPrintOutput> output);
    TextPrintOutput& output() const { return *output_; }

    /// Starts a document; its first page begins with the first text, so a
    /// document with nothing printed has no page. Raises when one is already open.
    void Abrir();
    /// Asks whether to print (OnSetup, else the installed question); false
    /// when the user cancels, and the document then prints nothing.
    bool Setup();
    /// Text at a row and column in the default font.
    void Imp(int linha, int coluna, const QString& texto);
    /// Text at a row and column with font attributes. Raises when no
    /// document is open, when the row lies outside the page, or when a
    /// printable character would fall past the right edge (measured in the
    /// text's own pitch); blanks past the edge are dropped.
    void ImpF(int linha, int coluna, const QString& texto, Fontes fontes);
    /// Starts the next page.
    void Novapagina();
    /// Ends the document and prints it (unless the set-up was cancelled).
    /// Nothing when no document is open. A printer error propagates; the
    /// document is gone either way.
    void Fechar();
    /// Drops the open document without printing; nothing when none is open.
    void Cancelar();

    bool documentoAberto() const { return documento_.has_value(); }
    /// Pages of the open document so far (0 when none or nothing printed yet).
    int paginas() const;

private:
    ConfiguracaoPagina configuracao() const;
    QString textoNaPagina(const TextoPosicionado& texto) const;

    std::shared_ptr<TextPrintOutput> output_;
    std::optional<DocumentoTexto> documento_;
    bool setupCancelado_ = false;
};

} // namespace skorv::textprint
