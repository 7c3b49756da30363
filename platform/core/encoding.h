#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

/// Bank files are written in Windows-1252, the single-byte code page of the
/// original workstations. One encoder serves every writer and reader.
namespace skorv::encoding {

/// Each character becomes one byte; a character the code page cannot hold
/// becomes "?".
QByteArray toCp1252(const QString& text);
QString fromCp1252(const QByteArray& bytes);

/// The UTF-8 text `utf8` (as the database sends it) in Windows-1252, one
/// byte per character, in place of what `out` held: exactly
/// toCp1252(QString::fromUtf8(utf8)). False, with `out` left undefined,
/// when a character has no byte of its own in the code page (toCp1252 would
/// write "?" for it) or the bytes are no valid UTF-8; the text then has to
/// go the QString way.
bool utf8ToCp1252(std::string_view utf8, std::string& out);

} // namespace skorv::encoding
