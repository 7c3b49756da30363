#pragma once

#include "platform/report/datasetpipeline.h"
#include "platform/report/pagemodel.h"
#include "platform/report/report.h"

class TF_Titulo_Pagar_Detalhe;

namespace skorv::report {
class DBText;
class Image;
class Label;
} // namespace skorv::report

/// The printed payment history of one title (A4 portrait, margins 6.35 mm):
/// the title in the header, one line per payment, reversal or settlement,
/// and the original, settled, updated and open amounts in the summary.
class TRelatorioHistoricoPagamento {
public:
    explicit TRelatorioHistoricoPagamento(TF_Titulo_Pagar_Detalhe& tela);
    ~TRelatorioHistoricoPagamento();
    TRelatorioHistoricoPagamento(const TRelatorioHistoricoPagamento&) = delete;
    TRelatorioHistoricoPagamento& operator=(const TRelatorioHistoricoPagamento&) = delete;

    skorv::report::DataSetPipeline Q_BaixaPipeline;
    skorv::report::DataSetPipeline Q_TituloPipeline;
    skorv::report::DataSetPipeline Q_ResumoPipeline;
    skorv::report::Report RB_Relatorio;
    skorv::report::Image* ppImageLogo = nullptr;
    skorv::report::Label* ppLabelLiquidado1 = nullptr;
    skorv::report::DBText* ppDBTextLiquidado1 = nullptr;
    skorv::report::Label* ppLabelLiquidado2 = nullptr;
    skorv::report::DBText* ppDBTextLiquidado2 = nullptr;
    skorv::report::Label* ppLabelAtualizado = nullptr;
    skorv::report::DBText* ppDBTextAtualizado = nullptr;
    skorv::report::Label* ppLabelEmAberto = nullptr;
    skorv::report::DBText* ppDBTextEmAberto = nullptr;

    /// The summary as the screen shows it: without the first foreign line
    /// the report drops its second "Liquidado" and the first takes the
    /// national caption; without the national line it drops its first and
    /// the second takes the foreign caption; the lines below move up.
    void ajustaResumo(bool semEstrangeira1, bool semNacional, const QString& legendaNacional,
                      const QString& legendaEstrangeira1);
    /// The current company's logo on a logo that shows and was not loaded
    /// (tag 0); a failure leaves it empty.
    void RB_RelatorioBeforePrint();
    skorv::report::PageModel Gera();

private:
    int logoTag_ = 0;
};
