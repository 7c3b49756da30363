#pragma once

#include <QList>

class QObject;
class TImpressaoDuplicata;
struct HostRun;
namespace skorv::db {
class MemDataSet;
} // namespace skorv::db

/// Fills the host's boleto data set as its invoice print screen does: one
/// row per receivable title of the keys, in their order, each carrying the
/// number of the first boleto. Runs on "Data_Base".
void CarregaBoletosNotaSaida(skorv::db::MemDataSet& dados, double primeiroBoleto, const QList<double>& titulos);

/// Prepares the host's invoice screen for a duplicata export: the duplicata
/// SQL with the invoices under the alias nf, the shipment check and the
/// alternative SQL of shipments, the listed invoices (the first current),
/// the amount-in-words component and a printer of 66 lines by 80 columns
/// whose set-up is confirmed without asking.
void PreparaTelaDuplicata(TImpressaoDuplicata& tela, QObject* extenso, const QList<double>& notas);

/// Boleto exports: arguments after "--" are the first boleto number and the
/// keys of the titles; they print on the host's text printer (set-up
/// confirmed without asking). Returns 0 when done, 2 on a wrong call.
int runBoletoExport(const HostRun& run, void* exportSymbol);

/// Duplicata exports: the keys after "--" (invoices for Quarnfield, titles
/// for Tremadina) go into SKORV.CLAUSULA_IN (key 0 or 2); the export runs in
/// the output folder (the current folder of the call) inside a transaction
/// that is committed when it returns and rolled back when it raises.
int runDuplicataExport(const HostRun& run, void* exportSymbol);
