#pragma once

#include "forms/C_DetailGrid5.h"
#include "platform/ui/datacontrols.h"

#include <QDate>

class TF_MovimentoContratoCambio;

/// One export invoice applied to a contract ("Detalhes Movimento de
/// Contratos de Câmbio"), later settled with a date, a rate and the nota
/// fiscal of the goods; on the movement list's query, whose save rules it
/// serves with the balances of the invoice and the contract.
class TF_MovimentoContratoCambioDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_MovimentoContratoCambioDetalhe(TF_MovimentoContratoCambio* AOwner);

    TF_MovimentoContratoCambio* Lista;
    /// The contract's currency index.
    QVariant codigo_indice;
    /// The settlement date when the editor opened (or when the settlement
    /// edit was last entered) and when it was last left; invalid when empty.
    QDate oldDataLiquidacao;
    QDate newDataLiquidacao;

    skorv::ui::DBEdit* DBEdit1;
    skorv::ui::SpeedButton* SpeedButton1;
    skorv::ui::DBEdit* DBEdit2;
    skorv::ui::SpeedButton* SpeedButton2;
    skorv::ui::DBDateEdit* cxDBDateEdit1;
    skorv::ui::DBDateEdit* cxDBDateEdit2;
    skorv::ui::Label* lblValor;
    skorv::ui::DBNumEdit* cxDBCalcEdit1;
    skorv::ui::DBNumEdit* cxDBCalcEdit2;
    skorv::ui::DBCheckBox* DBCheckBox1;
    skorv::ui::DBEdit* edtNotaFiscal;
    skorv::ui::SpeedButton* btnNotaFiscal;
    skorv::ui::SpeedButton* B_DesfazLiquidacao;
    skorv::db::Query* Q_Total;
    skorv::db::Query* Q_Invoice;
    skorv::db::Query* Q_Parametro;
    skorv::db::Query* Q_Cotacao;

    /// Reopens the balances of the invoice and the contract for the row.
    void AbreTotal();
    /// Empties the settlement of the row and writes it at once.
    void DesfazLiquidacao();

    void FormShow(QObject* Sender) override;
    void DBEdit1Exit(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void btnNotaFiscalClick(QObject* Sender);
    void edtNotaFiscalExit(QObject* Sender);
    void cxDBDateEdit1Exit(QObject* Sender);
    void cxDBDateEdit2Enter(QObject* Sender);
    void cxDBDateEdit2Exit(QObject* Sender);
    void B_DesfazLiquidacaoClick(QObject* Sender);

private:
    skorv::db::Field& campo(const char* nome) const;
    void editavel(QWidget* controle, bool sim);
    void propoeValor(const char* saldoInvoice);
    void liquidacaoDesfeita();
};
