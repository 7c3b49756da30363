#pragma once

#include "platform/db/query.h"
#include "platform/report/datasetpipeline.h"
#include "platform/report/pagemodel.h"
#include "platform/report/report.h"

namespace skorv::report {
class Image;
class Label;
} // namespace skorv::report

/// The validation-log report of a remittance run (A4 portrait): the company
/// logo and the title, the company, batch and payment date, then one line
/// per row that the run logged: key, title number, supplier code and name,
/// and the message (wrapped when long). Rows of other runs never show.
class TF_Relatorio_Log_Remessa_Pagfor {
public:
    /// `execucao` is the run's number in the log.
    explicit TF_Relatorio_Log_Remessa_Pagfor(double execucao);
    ~TF_Relatorio_Log_Remessa_Pagfor();

    skorv::db::Query Q_Relatorio;
    skorv::report::Image* QRImage1 = nullptr;
    skorv::report::Label* QRLabel1 = nullptr;  ///< title
    skorv::report::Label* QRLabel2 = nullptr;  ///< company
    skorv::report::Label* QRLabel11 = nullptr; ///< batch key
    skorv::report::Label* QRLabel3 = nullptr;  ///< payment date

    skorv::report::Report& relatorio() { return relatorio_; }
    /// Re-opens Q_Relatorio and lays the pages out.
    skorv::report::PageModel Gera();
    /// Shows the pages in the preview and returns when the user closes it.
    void Mostra();

private:
    void monta();

    skorv::report::DataSetPipeline pipeline_;
    skorv::report::Report relatorio_;
    bool logotipoLido_ = false;
};
