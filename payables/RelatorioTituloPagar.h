#pragma once

#include "platform/report/datasetpipeline.h"
#include "platform/report/pagemodel.h"
#include "platform/report/report.h"

#include <QImage>

class TF_Titulo_Pagar;

namespace skorv::report {
class CheckBox;
class Image;
class Label;
} // namespace skorv::report

/// The listing of the titles the list shows (A4 portrait, margins 6.35 mm):
/// the situation boxes the list was run with, the company chosen, one line
/// per title and the totals of the four amounts.
class TRelatorioTituloPagar {
public:
    explicit TRelatorioTituloPagar(TF_Titulo_Pagar& lista);
    ~TRelatorioTituloPagar();
    TRelatorioTituloPagar(const TRelatorioTituloPagar&) = delete;
    TRelatorioTituloPagar& operator=(const TRelatorioTituloPagar&) = delete;

    skorv::report::DataSetPipeline Q_Relatorio;
    skorv::report::Report ppRelatorio;
    skorv::report::CheckBox* ppCheckBoxAbertos = nullptr;
    skorv::report::CheckBox* ppCheckBoxLiquidados = nullptr;
    skorv::report::CheckBox* ppCheckBoxVencidos = nullptr;
    skorv::report::CheckBox* ppCheckBoxPagFor = nullptr;
    skorv::report::Label* ppLabelEmpresa = nullptr;
    skorv::report::Label* ppLabelUsuario = nullptr;
    skorv::report::Image* ppImageLogo = nullptr;

    /// The logo, once per list instance (errors ignored), and the user label.
    void ppRelatorioBeforePrint();
    skorv::report::PageModel Gera();

private:
    TF_Titulo_Pagar& lista_;
};
