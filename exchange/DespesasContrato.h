#pragma once

#include "platform/db/query.h"
#include "platform/db/updatesql.h"

#include <QObject>

class TF_ContratoCambioDetalhe;

namespace skorv::ui {
class CxGridTableView;
class DataSource;
class Label;
} // namespace skorv::ui

/// The tab "Despesas Financeiras" of the contract editor: the contract's
/// financial expenses with the totals of its bank movements and expenses in
/// the contract currency, added, changed and deleted through the expense
/// dialog under checks that keep the expenses within the contract value.
class DespesasContrato : public QObject {
    Q_OBJECT
public:
    explicit DespesasContrato(TF_ContratoCambioDetalhe* editor);
    ~DespesasContrato() override;

    skorv::db::Query* Q_MovimentoContrato;
    skorv::db::UpdateSql UPD_MovimentoContrato;
    skorv::db::Query* Q_ValidaValorMovimento;
    skorv::ui::DataSource* DS_MovimentoContrato;
    skorv::ui::DataSource* DS_ValidaValorMovimento;
    skorv::ui::CxGridTableView* cxGridDespesasDBTableView1;

    /// The tab became active: reopens the expenses, captions the totals
    /// with the contract's currency and reopens the totals.
    void AbaAtivada();
    /// Reopens the totals of the contract's movements, none left out.
    void AtualizaTotais();

    void btnDespesaIncluirClick(QObject* Sender);
    void btnDespesaAlterarClick(QObject* Sender);
    void btnDespesaExcluirClick(QObject* Sender);

private:
    void abreDespesas();
    void abreTotais(double deixaFora);
    void preparaDialogo();
    void novaDespesa(skorv::db::DataSet& despesa);
    void validaDespesa(skorv::db::DataSet& despesa);
    void formataRodape(skorv::db::DataSet& despesa);

    TF_ContratoCambioDetalhe* editor_;
};
