#pragma once

#include "platform/report/datasetpipeline.h"
#include "platform/report/pagemodel.h"
#include "platform/report/report.h"

class TF_ProcessarContabilizacaoInconsistencia;

namespace skorv::report {
class Label;
} // namespace skorv::report

/// The printed list of the accounting inconsistencies that the list screen
/// shows (A4): title, company and period, one line per inconsistency with
/// its description wrapped in full, and the footer with the emission date
/// and the page number.
class TRelatorioInconsistencia {
public:
    explicit TRelatorioInconsistencia(TF_ProcessarContabilizacaoInconsistencia& lista);
    ~TRelatorioInconsistencia();
    TRelatorioInconsistencia(const TRelatorioInconsistencia&) = delete;
    TRelatorioInconsistencia& operator=(const TRelatorioInconsistencia&) = delete;

    skorv::report::DataSetPipeline Q_Relatorio;
    skorv::report::Report Relatorio;
    skorv::report::Label* pplbEmpresa = nullptr;
    skorv::report::Label* pplbPeriodo = nullptr;

    /// Company and period from the list screen.
    void RelatorioBeforePrint();
    /// Lays out every page.
    skorv::report::PageModel Gera();

private:
    TF_ProcessarContabilizacaoInconsistencia& lista_;
};

/// Makes B_Imprime of the inconsistency list print this report through the
/// system print dialog (run at library start-up).
void RegistraImpressaoInconsistencia();
