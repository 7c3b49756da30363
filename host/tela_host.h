#pragma once

#include "host/host_run.h"

/// Runs a screen export (Ex_F_..., ex_impressao_cheque_...) the way the
/// host's menu calls it: with 0 and the modal flag of --modal. A modal
/// screen runs its loop inside the call; after a modeless one the event loop
/// runs until every window it opened is closed. With --screenshot, the first
/// window that shows is saved as a PNG picture and closed. Returns 0 when the
/// screen ran (and the picture was written), 2 when no picture could be made.
/// Errors of the export propagate.
int runScreenExport(const HostRun& run, void* exportSymbol);
