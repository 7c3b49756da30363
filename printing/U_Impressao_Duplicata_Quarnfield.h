#pragma once

class TImpressaoDuplicata;

/// The duplicatas of the invoices selected on the host's invoice screen
/// (SKORV.CLAUSULA_IN, key 0), in the layout of the client firm Quarnfield:
/// "Dup.txt" in the current folder, one pre-printed form of 36 lines per
/// title between the printer's condensed-print codes, sent to the printer
/// port; each title printed is marked so (situacao_duplicata 'G' to 'I')
/// without committing, so the host's transaction decides. When the screen's
/// SQL finds no invoice and the screen's shipment holds invoices, the
/// alternative SQL of shipments is used for this call (the screen's own SQL
/// is left as it was). Errors reach the caller; the port is not written
/// after a file or database error.
void ImpressaoDuplicataQuarnfield(TImpressaoDuplicata** tela);
