#pragma once

#include "forms/C_DetailGrid2.h"
#include "platform/db/query.h"
#include "platform/ui/datacontrols.h"

#include <QPointer>
#include <functional>

/// One line of a title's cost distribution: the amount, the commitment (a
/// ledger account in the unified chart of accounts), the cost object, an
/// observation and the accounting history, each code checked on leaving
/// its edit.
class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    /// The detail's sources of the lines and their totals, and its title.
    TF_Titulo_Pagar_Detalhe_Custo(QWidget* AOwner, skorv::ui::DataSource* DS_Custo_Titulo_Pagar,
                                  skorv::ui::DataSource* DS_Total_Custo, skorv::db::DataSet* titulo);

    skorv::ui::DBText* DBText1;
    skorv::ui::DBText* DBText2;
    skorv::ui::DBEdit* DBEdit1;
    skorv::ui::GroupBox* GroupBox1;
    skorv::ui::Label* Label3;
    skorv::ui::DBEdit* DBEdit3;
    skorv::ui::SpeedButton* b_empenho;
    skorv::ui::DBText* DBText3;
    skorv::ui::DBEdit* DBEdit2;
    skorv::ui::SpeedButton* b_objeto;
    skorv::ui::DBText* DBText4;
    skorv::ui::Label* L_Conta_Contabil;
    skorv::ui::DBMemo* DBMemo1;
    skorv::ui::Panel* Panelhistorico;
    skorv::ui::DBEdit* DBEdit4;
    skorv::ui::SpeedButton* btn_historico;
    skorv::ui::DBText* DBText5;

    /// The ledger account of the line's commitment for the title's company.
    skorv::db::Query Q_ContaContabil;
    /// 1 in the unified chart of accounts; read at every showing.
    int plano_contas_unificado = 0;
    /// Reopens the totals (the detail's).
    std::function<void()> reabreTotais;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, skorv::ui::CloseAction& Action) override;
    void B_GravaClick(QObject* Sender) override;
    void b_empenhoClick(QObject* Sender);
    void b_objetoClick(QObject* Sender);
    void btn_historicoClick(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void DBEdit4Exit(QObject* Sender);
    void DBEditKeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);
    /// The account of `codigo_empenho` decides whether the line's cost
    /// object is fixed, free or none.
    void verifica_conta_contabil(double codigo_empenho);
    void verifica_conta_contabil(const QString& codigo_empenho);

private:
    double empresa() const;
    /// The line: the editor's table when it is open, else the detail's lines.
    skorv::db::DataSet& linha() const;
    void linhaEmEdicao();
    void mostraConta();
    QPointer<skorv::db::DataSet> titulo_;
    QPointer<skorv::ui::DataSource> linhas_;
};
