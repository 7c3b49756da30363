#pragma once

#include <QByteArray>
#include <QString>

/// The workstation's printer port: a printer device, or a file standing in
/// for it. The environment setting SKORV_PRINTER_PORT names it; without it
/// the parallel port /dev/lp0. Bytes are appended as they come, as a printer
/// receives job after job; no shell is involved.
namespace skorv::textprint {

/// The port that the environment names, or /dev/lp0.
QString printerPort();

/// Sends the bytes to the port. Raises "Não foi possível enviar o arquivo
/// para a porta <port>: <reason>" when it cannot be opened or written.
void sendToPrinterPort(const QByteArray& bytes);

/// Sends a file's bytes to the port; a file that cannot be read raises the
/// same error with the file's reason.
void sendFileToPrinterPort(const QString& path);

} // namespace skorv::textprint
