#pragma once

#include "hostapi/TRDprint.h"

namespace skorv::db {
class DataSet;
} // namespace skorv::db

// Pre-printed boletos for the receivable titles of outgoing invoices, one
// page per row of the host's data set (TBoletoNotaSaida rows), on the host's
// printer component. The titles are numbered at the bank from the row's
// numero_primeiro_boleto on, in data-set order; the numbers are stored (with
// SITUACAO 'I') once the document went out, and committed together, with
// all work pending on the host's connection. A cancelled set-up dialog
// prints and numbers nothing; an error drops the document and numbers
// nothing. Each routine takes the addresses of the host's two variables.

void ImprimeBoletosNotaSaidaBancoDoBrasil(skorv::db::DataSet** dados, TRDprint** impressora);
void ImprimeBoletosNotaSaidaBradesco(skorv::db::DataSet** dados, TRDprint** impressora);
void ImprimeBoletosNotaSaidaCredinosp(skorv::db::DataSet** dados, TRDprint** impressora);
void ImprimeBoletosNotaSaidaReal(skorv::db::DataSet** dados, TRDprint** impressora);
/// The boleto made for the client firm Molvera.
void ImpressaoBoletoMolvera(skorv::db::DataSet** dados, TRDprint** impressora);
