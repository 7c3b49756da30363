#pragma once

#include <QString>

// The message boxes of a remittance run, each with one OK button. They go
// through the platform's message service, so an unattended run answers them.
namespace remessa {

void Informa(const QString& texto);
void Adverte(const QString& texto);
void Erro(const QString& texto);

} // namespace remessa
