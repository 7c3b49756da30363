#pragma once

#include "forms/U_Relatorio_Default.h"
#include "platform/db/query.h"

namespace skorv::report {
class Label;
} // namespace skorv::report

/// The validation-log report of a remittance run, on the report base: the
/// title, then the company, batch and payment date in bold (the writer fills
/// them), and one line per row that the run logged: key, title number,
/// supplier code and name, and the message (wrapped when long). Rows of other
/// runs never show.
class TF_Relatorio_Log_Remessa_Pagfor : public TF_Relatorio_Default {
    Q_OBJECT
public:
    /// `execucao` is the run's number in the log.
    explicit TF_Relatorio_Log_Remessa_Pagfor(double execucao, QObject* AOwner = nullptr);
    ~TF_Relatorio_Log_Remessa_Pagfor() override;

    skorv::db::Query Q_Relatorio;
    skorv::report::Label* QRLabel2 = nullptr;  ///< company
    skorv::report::Label* QRLabel11 = nullptr; ///< batch key
    skorv::report::Label* QRLabel3 = nullptr;  ///< payment date

    /// Re-opens Q_Relatorio, shows the pages in the preview and returns when
    /// the user closes it.
    void Mostra();

protected:
    void localizaElementos() override;
};

namespace remessa {

/// Wires this report to the remittance runs (remessa::DefineRelatorioLog);
/// the library's start-up calls it once.
void LigaRelatorioLogRemessa();

} // namespace remessa
