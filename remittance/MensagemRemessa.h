#pragma once

#include <QString>

// The message boxes of a remittance run, each with one OK button. They go out
// as notices (skorv::notify), which the library's start-up wires to the
// message service, so the writers link no widgets and an unattended run
// answers them.
namespace remessa {

void Informa(const QString& texto);
void Adverte(const QString& texto);
void Erro(const QString& texto);

} // namespace remessa
