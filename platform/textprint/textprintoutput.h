#pragma once

#include "platform/textprint/textdocument.h"

#include <QByteArray>
#include <memory>

namespace skorv::textprint {

/// Where a text printer's calls and closed documents go. The printer reports
/// each call as it happens; a closed document arrives with its ESC/P bytes.
class TextPrintOutput {
public:
    virtual ~TextPrintOutput();

    virtual void aberto(const ConfiguracaoPagina& /*pagina*/) {}
    virtual void setup(bool /*confirmado*/) {}
    virtual void texto(const TextoPosicionado& /*texto*/) {}
    virtual void novaPagina() {}
    /// The document was closed; `impresso` is false when the set-up dialog
    /// was cancelled (nothing is sent then and `bytes` is empty).
    virtual void fechado(const DocumentoTexto& documento, const QByteArray& bytes, bool impresso) = 0;
    /// The document was dropped without printing.
    virtual void cancelado() {}
};

/// Sends every printed document to the printer port (printerport.h).
class PortOutput : public TextPrintOutput {
public:
    void fechado(const DocumentoTexto& documento, const QByteArray& bytes, bool impresso) override;
};

/// The output a new printer starts with. Normally the printer port. When
/// the environment setting SKORV_PRINT_LOG names a file, every call is
/// appended to it as a line (see RecordingOutput) and the documents go to
/// the port only when SKORV_PRINTER_PORT is set as well: the log stands in
/// for a printer.
std::shared_ptr<TextPrintOutput> saidaPadrao();

} // namespace skorv::textprint
