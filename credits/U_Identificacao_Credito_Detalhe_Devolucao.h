#pragma once

#include "forms/C_DetailGrid2.h"

class TF_Identificacao_Credito_Detalhe;

namespace skorv::ui {
class DBEdit;
class Label;
} // namespace skorv::ui

/// The editor of one return of a credit: the account debited, the debit
/// history and species, the document, the payee, the commitment (or ledger
/// account), the date and the value.
class TF_Identificacao_Credito_Detalhe_Devolucao : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Identificacao_Credito_Detalhe_Devolucao(TF_Identificacao_Credito_Detalhe* AOwner);

    skorv::ui::DBEdit* DBEdit3;
    skorv::ui::DBEdit* DBEdit5;
    skorv::ui::DBEdit* DBEdit6;
    skorv::ui::DBEdit* DBEdtEmpenho;
    skorv::ui::Label* lbEmpenho;

    void FormShow(QObject* Sender) override;
    void b_ContaClick(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
    void b_historicoClick(QObject* Sender);
    void DBEdit5Exit(QObject* Sender);
    void b_especieClick(QObject* Sender);
    void b_empenhoClick(QObject* Sender);
    void DBEdtEmpenhoExit(QObject* Sender);
    void EditKeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);

private:
    void escreve(const QString& campo, const QVariant& valor);
    TF_Identificacao_Credito_Detalhe* identificacao_;
};
