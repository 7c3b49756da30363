#pragma once

#include <QString>

class TLotePagamentoEletronico;
struct HostRun;

/// Prepares the host's payment batch for a remittance export, as the host's
/// batch screen does for the batch the user selected: the header and the
/// account parameters open, the items' base SQL in SQLArquivo and Q_Arquivo,
/// the day counter and the lote groups ready. Every query runs on the
/// database "Data_Base" of the calling program. `diretorio`, when not empty,
/// stands in for the account's remittance directory (the stand-in writes
/// where it is told).
void MontaLotePagamento(TLotePagamentoEletronico& lote, double sequencialPagamento, const QString& diretorio = {});

/// Runs a remittance export the way the host's batch screen calls it.
/// Arguments after "--": the batch key, then any number of "--arquivo PATH",
/// the answers of the file dialog in order (none left: the dialog is
/// cancelled). Messages of the library are printed and answered with OK; a
/// log report is printed and closed. Returns 0 when the batch was booked,
/// 1 when the run ended without booking, 2 on a wrong call.
int runRemittanceExport(const HostRun& run, void* exportSymbol);
