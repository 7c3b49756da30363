#pragma once

#include "forms/C_DetailGrid2.h"

class TF_Banco_Detalhe;

namespace skorv::ui {
class DBEdit;
} // namespace skorv::ui

/// The editor of one statement-history mapping of a bank: the description
/// the bank's statement shows, how it is searched, and the bank histories
/// used for its credits and debits.
class TF_Banco_Detalhe_Extrato_Bancario : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco_Detalhe_Extrato_Bancario(TF_Banco_Detalhe* AOwner);

    skorv::ui::DBEdit* DBEdit1;
    skorv::ui::DBEdit* DBEdit2;
    skorv::ui::DBEdit* DBEdit3;

    void FormCreate(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void b_bancoClick(QObject* Sender);
    void b_bancoDebClick(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
    void DBEdit2KeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);
    void DBEdit3KeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);

private:
    /// The lookup of the histories whose species has `tipo`; the chosen code
    /// goes into `campo` and the edit's exit check runs.
    void PesquisaHistorico(QChar tipo, const QString& campo, skorv::ui::DBEdit* edit);
    /// Shows the history's description in `descricao`, or refuses it.
    void VerificaHistorico(skorv::ui::DBEdit* edit, QChar tipo, const QString& descricao);
};
