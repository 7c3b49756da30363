#pragma once

#include "hostapi/TCheckCGC.h"
#include "hostapi/TCheckCPF.h"
#include "hostapi/TOpenDialog.h"

/// The host's remittance control, handed to every remittance export with the
/// payment batch: the file dialog for a name that is taken, the CNPJ and CPF
/// validators, and the running totals and record counts that the writers
/// keep and the file check compares. The host creates it with everything at
/// 0; the library writes into it and never frees it.
///
/// The run's operations (the validation log, the file check, the field
/// padding) are the library's own routines working on this object's data.
class TControleRemessa {
public:
    TOpenDialog OpenDialog1;
    TCheckCGC CheckCGC1;
    TCheckCPF CheckCPF1;

    double SomaValoresRemessa = 0;
    double ValorTotalRemessa = 0;
    double QuantidadeRegistrosControle = 0;
    double QuantidadeRegistrosRemessa = 0;
};
