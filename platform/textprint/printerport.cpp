/*
 * Resolves the port name from the environment at each call and writes a whole job to it in one go.
 * Open, write and close failures all leave through one helper as the same kind of error.
 */
#include "platform/textprint/printerport.h"

#include "platform/core/errors.h"

#include <QFile>

namespace skorv::textprint {
namespace {

[[noreturn]] void falha(const QString& porta, const QString& motivo)
{
    throw Exception(QStringLiteral("Não foi possível enviar o arquivo para a porta ") + porta + QStringLiteral(": ")
                    + motivo);
}

} // namespace

QString printerPort()
{
    const QString porta = qEnvironmentVariable("SKORV_PRINTER_PORT");
    return porta.isEmpty() ? QStringLiteral("/dev/lp0") : porta;
}

void sendToPrinterPort(const QByteArray& bytes)
{
    const QString porta = printerPort();
    QFile dispositivo(porta);
    // Append keeps earlier jobs when the port is a plain file, which WriteOnly alone would
    // truncate.
    if (!dispositivo.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        falha(porta, dispositivo.errorString());
    // A short write counts as a failure too.
    if (dispositivo.write(bytes) != bytes.size())
        falha(porta, dispositivo.errorString());
    dispositivo.close();
    if (dispositivo.error() != QFileDevice::NoError)
        falha(porta, dispositivo.errorString());
}

void sendFileToPrinterPort(const QString& path)
{
    QFile arquivo(path);
    if (!arquivo.open(QIODevice::ReadOnly))
        falha(printerPort(), arquivo.errorString());
    // The file is read completely before the port is opened, so a read error sends nothing.
    const QByteArray bytes = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError)
        falha(printerPort(), arquivo.errorString());
    sendToPrinterPort(bytes);
}

} // namespace skorv::textprint
