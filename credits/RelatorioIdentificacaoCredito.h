#pragma once

#include "forms/U_Relatorio_Default.h"

#include <memory>

class TF_Identificacao_Credito;

namespace skorv::db {
class Query;
} // namespace skorv::db
namespace skorv::report {
class DataSetPipeline;
class Label;
class SubReport;
} // namespace skorv::report

/// The register's credits as printed, over the very rows of its list: one
/// line per credit with the totals of value and pending value; the analytic
/// report groups by the credit's movement and prints under each credit the
/// title receipts, the cheque movements and the returns that identify it.
class RelatorioIdentificacaoCredito : public TF_Relatorio_Default {
    Q_OBJECT
public:
    RelatorioIdentificacaoCredito(TF_Identificacao_Credito& registro, bool analitico, QObject* AOwner = nullptr);
    ~RelatorioIdentificacaoCredito() override;

    skorv::db::Query* Q_Rel_Titulo = nullptr;
    skorv::db::Query* Q_Rel_Cheque = nullptr;
    skorv::db::Query* Q_Rel_Devolucao = nullptr;

protected:
    void antesDeImprimir() override;

private:
    void montaBlocos();
    void abreBlocos();

    TF_Identificacao_Credito& registro_;
    skorv::report::Label* usuario_ = nullptr;
    skorv::report::SubReport* titulos_ = nullptr;
    skorv::report::SubReport* cheques_ = nullptr;
    std::vector<std::unique_ptr<skorv::report::DataSetPipeline>> pipelines_;
};
