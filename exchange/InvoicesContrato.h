#pragma once

#include "platform/db/query.h"

#include <QObject>

class TF_ContratoCambioDetalhe;

namespace skorv::ui {
class CxGridTableView;
class DataSource;
} // namespace skorv::ui

/// The tab "Invoices Vinculadas" of the contract editor: the export
/// invoices applied to the contract with their settlement figures and
/// exchange variation, and the actions that open the invoice-link list to
/// add, change or delete a link.
class InvoicesContrato : public QObject {
    Q_OBJECT
public:
    explicit InvoicesContrato(TF_ContratoCambioDetalhe* editor);

    skorv::db::Query* Q_ValoresAplicados;
    skorv::ui::DataSource* DS_ValoresAplicados;
    skorv::ui::CxGridTableView* cxGridInvoicesDBTableView1;

    /// Reopens the links with the contract's key, value, operation and currency.
    void Abre();
    /// Captions the value column and the totals with the contract currency's symbol.
    void AtribuiCifra();
    /// Runs an action of the invoice-link list for this contract: 0 new,
    /// 1 change, 2 delete.
    void AbreMovimentosInvoice(int acao);

private:
    TF_ContratoCambioDetalhe* editor_;
};
