#pragma once

class TF_Titulo_Pagar_Detalhe;

namespace skorv::db {
class DataSet;
}

namespace skorv::payables {

/// The cost distribution of the title on the detail: its lines and their
/// totals on the tab, the sum rule that refuses a title whose distribution
/// does not add up to its value, and the lines generated from the entry
/// invoice behind the title.
class CustoTitulo {
public:
    explicit CustoTitulo(TF_Titulo_Pagar_Detalhe& tela);

    /// Gives the queries their texts and events.
    void prepara();
    /// The title's lines and totals again.
    void reabre();

    void Q_Custo_Titulo_PagarAfterOpen(db::DataSet& DataSet);
    void Q_Total_CustoAfterOpen(db::DataSet& DataSet);

    void Verifica_Rateio();
    void GeraCustoTituloPagar();

private:
    void reabreTotais();

    TF_Titulo_Pagar_Detalhe& tela_;
    bool gerando_ = false;
};

} // namespace skorv::payables
