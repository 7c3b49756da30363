#pragma once

#include "platform/db/query.h"
#include "platform/db/updatesql.h"

#include <QObject>

class TF_ContratoCambioDetalhe;

namespace skorv::ui {
class CxGridTableView;
class DataSource;
} // namespace skorv::ui

/// The tab "Ordens Pagamento" of the contract editor: items of payment
/// orders linked to the contract, each with the amount it takes, within the
/// contract value and within the item's own amount.
class OrdensPagamentoContrato : public QObject {
    Q_OBJECT
public:
    explicit OrdensPagamentoContrato(TF_ContratoCambioDetalhe* editor);
    ~OrdensPagamentoContrato() override;

    skorv::db::Query* Q_OrdensPagamento;
    skorv::db::UpdateSql UPD_OrdensPagamento;
    skorv::db::Query* Q_SaldoOrdemPagamentoItem;
    skorv::ui::DataSource* DS_OrdensPagamento;
    skorv::ui::CxGridTableView* cxGridOrdensDBTableView1;

    /// Reopens the links and sets the editor's running total.
    void Abre();

    void btnOrdemIncluirClick(QObject* Sender);
    void btnOrdemAlterarClick(QObject* Sender);
    void btnOrdemExcluirClick(QObject* Sender);

private:
    /// Reopens the links and goes back to a link (by key).
    void reabre(const QVariant& chave);
    void novaLigacao(skorv::db::DataSet& ligacao);
    void validaLigacao(skorv::db::DataSet& ligacao);

    TF_ContratoCambioDetalhe* editor_;
};
