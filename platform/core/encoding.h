#pragma once

#include <QByteArray>
#include <QString>

/// Bank files are written in Windows-1252, the single-byte code page of the
/// original workstations. One encoder serves every writer and reader.
namespace skorv::encoding {

/// Each character becomes one byte; a character the code page cannot hold
/// becomes "?".
QByteArray toCp1252(const QString& text);
QString fromCp1252(const QByteArray& bytes);

} // namespace skorv::encoding
