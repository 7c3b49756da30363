#include "platform/textprint/textprintoutput.h"

#include "platform/textprint/printerport.h"

namespace skorv::textprint {

TextPrintOutput::~TextPrintOutput() = default;

void PortOutput::fechado(const DocumentoTexto& /*documento*/, const QByteArray& bytes, bool impresso)
{
    if (impresso)
        sendToPrinterPort(bytes);
}

} // namespace skorv::textprint
