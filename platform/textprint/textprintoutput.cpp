/*
 * Chooses where printing goes: straight to the port, or through a recorder that writes a log file
 * and may pass the calls on to the port.
 */
#include "platform/textprint/textprintoutput.h"

#include "platform/core/errors.h"
#include "platform/textprint/printerport.h"
#include "platform/textprint/recordingoutput.h"

#include <QFile>

namespace skorv::textprint {

TextPrintOutput::~TextPrintOutput() = default;

void PortOutput::fechado(const DocumentoTexto& /*documento*/, const QByteArray& bytes, bool impresso)
{
    if (impresso)
        sendToPrinterPort(bytes);
}

std::shared_ptr<TextPrintOutput> saidaPadrao()
{
    const QString registro = qEnvironmentVariable("SKORV_PRINT_LOG");
    if (registro.isEmpty())
        return std::make_shared<PortOutput>();
    auto gravacao = std::make_shared<RecordingOutput>(
        qEnvironmentVariableIsEmpty("SKORV_PRINTER_PORT") ? nullptr : std::make_shared<PortOutput>());
    // Holds its own copy of the path, since the callback outlives this function.
    gravacao->aoRegistrar = [registro](const QString& linha) {
        // The file is opened and closed for each line. A failure raises, which stops the printer
        // call being logged.
        QFile f(registro);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write((linha + u'\n').toUtf8()) < 0)
            throw Exception(QStringLiteral("Não foi possível gravar o registro de impressão ") + registro
                            + QStringLiteral(": ") + f.errorString());
    };
    return gravacao;
}

} // namespace skorv::textprint
