#pragma once

#include "forms/C_Filter.h"
#include "frame/Extenso.h"
#include "platform/db/query.h"
#include "platform/ui/editors.h"

#include <QList>
#include <QSet>
#include <memory>

namespace skorv::report {
class Band;
class DataSetPipeline;
class Report;
} // namespace skorv::report

/// The titles the list prints receipts for: the keys of the selected rows,
/// and the current row's key, company and number.
struct SelecaoRecibo {
    QList<double> chaves;
    double chaveAtual = 0;
    double empresaAtual = 0;
    QString numeroAtual;
};

/// The payment receipts of the payable-title list: a small dialog that asks
/// for the payment date (two layouts use it), the queries over the titles
/// of IN-list key 0, the six layouts and what they compute while printing.
/// The configuration IMPRIME_RECIBO_PAGAR chooses the layout.
class TF_Titulo_Pagar_DataPagamento : public TFilter {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_DataPagamento(QWidget* AOwner = nullptr);
    ~TF_Titulo_Pagar_DataPagamento() override;

    skorv::ui::Label* Label1;
    skorv::ui::DateEdit* data_pagamento;
    TExtenso* Extenso1;

    skorv::db::Query* Q_Empresa_Report;
    skorv::db::Query* Q_Firma;
    skorv::db::Query* Q_Recibo;
    skorv::db::Query* Q_HistoricoPagamento;
    skorv::db::Query* Q_FormaPagamento;
    skorv::db::Query* Q_Pagamento;
    skorv::db::Query* Q_Recibo_layoutA;

    std::unique_ptr<skorv::report::Report> ppReport1;
    std::unique_ptr<skorv::report::Report> ppReport2;
    std::unique_ptr<skorv::report::Report> ppReport3;
    std::unique_ptr<skorv::report::Report> ppReport4;
    std::unique_ptr<skorv::report::Report> ppReport5;
    std::unique_ptr<skorv::report::Report> ppRLayout_F;

    /// The amount the layouts with payment history print, worked out while printing.
    double v_valor_titulo = 0;
    /// Passed to the queries as LISTA_VALOR_LIQUIDADO.
    QString v_lista_valor_liquidado;

    void B_OKClick(QObject* Sender) override;
    void FormCreate(QObject* Sender);
    void Q_ReciboBeforeOpen(skorv::db::DataSet& DataSet);
    void Q_FormaPagamentoBeforeOpen(skorv::db::DataSet& DataSet);
    void ppReportBeforePrint(skorv::report::Report& Report);
    void ppDetailBand1BeforePrint(skorv::report::Band& Band, bool& Print);
    void ppGroupHeaderBand2BeforePrint(skorv::report::Band& Band, bool& Print);
    void ppDetailBand3BeforePrint(skorv::report::Band& Band, bool& Print);
    void ppDetailBand5BeforePrint(skorv::report::Band& Band, bool& Print);
    void ppGroupHeaderBand4BeforePrint(skorv::report::Band& Band, bool& Print);
    void ppDetailBand6BeforePrint(skorv::report::Band& Band, bool& Print);

    /// Steps of the list's receipts before the report runs: the selection
    /// refusal, IN-list key 0, the company, the layout, the date dialog of
    /// two layouts, the receipts and the payment refusal. The report to run,
    /// or null when the user stopped (refusals abort).
    skorv::report::Report* PreparaRecibos(const SelecaoRecibo& selecao);
    /// Prepares and runs the receipts: on the screen in the preview, or on the printer.
    void ImprimeRecibos(const SelecaoRecibo& selecao, bool tela);

private:
    void reabrePagamento();
    QString extenso(double valor) const;
    void historico(skorv::report::Report& report, int copias, bool primeirasQuatro);

    std::unique_ptr<skorv::report::DataSetPipeline> plRecibo_;
    std::unique_ptr<skorv::report::DataSetPipeline> plEmpresa_;
    std::unique_ptr<skorv::report::DataSetPipeline> plFirma_;
    std::unique_ptr<skorv::report::DataSetPipeline> plPagamento_;
    std::unique_ptr<skorv::report::DataSetPipeline> plForma_;
    std::unique_ptr<skorv::report::DataSetPipeline> plLayoutA_;
    QSet<const void*> logosCarregados_;
};
