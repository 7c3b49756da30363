#pragma once

#include "forms/C_DetailGrid5.h"
#include "platform/ui/datacontrols.h"

class TF_ContratoCambioDetalhe;

/// The link of one payment-order item to the contract ("Detalhes Ordens de
/// Pagamento"), on the contract editor's payment-order query, which checks
/// the linked amounts when the row is posted.
class TF_ContratoCambioDetalheOrdemPagamento : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ContratoCambioDetalheOrdemPagamento(TF_ContratoCambioDetalhe* AOwner);

    TF_ContratoCambioDetalhe* Detalhe;
    /// The payment-order number last accepted.
    QString numeroOrdemPagamentoOld;

    skorv::ui::DBEdit* edtOrdemPagamento;
    skorv::ui::SpeedButton* btnOrdemPagamento;
    skorv::ui::DBEdit* edtValorVinculado;
    skorv::ui::DataSource* DS_Ordem;

    void FormShow(QObject* Sender) override;
    void btnOrdemPagamentoClick(QObject* Sender);
    void edtOrdemPagamentoExit(QObject* Sender);

private:
    /// The items that may be linked: of the sales orders whose invoices are
    /// applied to this contract, not linked to it by another row.
    QString sqlItens(const QString& colunas, const QString& condicao) const;
    QList<std::pair<QString, QVariant>> parametros() const;
    void localiza(const QString& condicao, const std::pair<QString, QVariant>& valor);
    skorv::db::Field& campo(const char* nome) const;
};
