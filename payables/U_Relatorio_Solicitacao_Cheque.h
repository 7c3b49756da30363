#pragma once

#include "platform/db/query.h"
#include "platform/report/datasetpipeline.h"
#include "platform/report/report.h"

class QPrinter;

/// The cheque request of selected titles: A4 portrait over the titles whose
/// keys wait under one key of the IN-list table; its layout has no bands of
/// its own, so what it prints is the blank request form.
class TF_Relatorio_Solicitacao_Cheque {
public:
    /// `chaveClausulaIn`: the IN-list key that holds the titles' keys.
    explicit TF_Relatorio_Solicitacao_Cheque(int chaveClausulaIn);
    ~TF_Relatorio_Solicitacao_Cheque();
    TF_Relatorio_Solicitacao_Cheque(const TF_Relatorio_Solicitacao_Cheque&) = delete;
    TF_Relatorio_Solicitacao_Cheque& operator=(const TF_Relatorio_Solicitacao_Cheque&) = delete;

    skorv::db::Query Q_Relatorio;
    skorv::report::Report QuickRep1;

    /// Opens the titles and prints on `printer`; raises when the printer
    /// cannot be started.
    void Imprime(QPrinter& printer);

private:
    skorv::report::DataSetPipeline pipeline_;
};
