#pragma once

#include "forms/C_DetailGrid5.h"
#include "platform/ui/datacontrols.h"

class TF_ContratoCambioDetalhe;

/// One financial expense of a contract, on the contract editor's expense
/// query: account, date, commitment, history and value. The contract editor
/// stores the row and checks it when it is posted.
class TF_ContratoCambioDetalheMovimento : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ContratoCambioDetalheMovimento(TF_ContratoCambioDetalhe* AOwner);

    TF_ContratoCambioDetalhe* Detalhe;
    /// True while the editor edits a financial expense: histories must then
    /// be of a debit species.
    bool vDespesasFinanceiras = false;

    skorv::ui::DBEdit* DBEdit1;
    skorv::ui::SpeedButton* b_PesquisaConta;
    skorv::ui::DBDateEdit* cxDBDateEdit1;
    skorv::ui::Label* lblEmpenho;
    skorv::ui::DBEdit* DBEdit3;
    skorv::ui::SpeedButton* b_PesquisaEmpenho;
    skorv::ui::DBEdit* DBEdit2;
    skorv::ui::SpeedButton* b_PesquisaHistorico;
    skorv::ui::Label* lblValor;
    skorv::ui::DBNumEdit* cxDBCalcEdit1;
    skorv::ui::DataSource* DS_Despesa;

    void FormShow(QObject* Sender) override;
    void b_PesquisaContaClick(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
    void b_PesquisaHistoricoClick(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void b_PesquisaEmpenhoClick(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);

private:
    skorv::db::Field& campo(const char* nome) const;
    QVariant empresa() const;
    void legendaValor();
};
