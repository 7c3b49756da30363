#pragma once

#include "host/host_run.h"

/// Runs one return export (ex_processar_retorno_...) the way the host's
/// return screen does: builds the screen with the file named by the first
/// export argument in its path edit, calls the export with the address of the
/// variable that holds the screen, and prints the confirmation kind, the
/// caption, the state of the process button and every result row, one line
/// each, columns separated by ";". Errors of the export propagate.
int runReturnExport(const HostRun& run, void* exportSymbol);
