#pragma once

#include "credits/ContaCorrente.h"
#include "credits/DadosCredito.h"
#include "forms/C_EntryGrid2.h"

#include <QPointer>
#include <QVariant>
#include <memory>

class TF_Identificacao_Credito_Detalhe;

namespace skorv::ui {
class CheckBox;
class DBLookupComboBox;
class DataSource;
class DateEdit;
class Edit;
class Label;
} // namespace skorv::ui

/// The register of the unidentified credits of a company's bank accounts:
/// by account, period and status; manual entry, identification of the
/// current credit, reversal and its undo, and the two reports. Its current
/// credit, its company and the switch plano_contas_unificado are what the
/// other credit screens read.
class TF_Identificacao_Credito : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Identificacao_Credito(QWidget* AOwner = nullptr);
    ~TF_Identificacao_Credito() override;

    skorv::db::Query* Q_Empresa;
    skorv::ui::DataSource* DS_Empresa;
    skorv::db::Query* Q_Identificao_Credito;
    skorv::db::UpdateSql* UpdateSQL1;
    skorv::ui::DataSource* DataSource1;
    skorv::ui::DBLookupComboBox* DBLookupComboBox1;
    skorv::ui::Edit* Edit2;
    skorv::ui::Label* Label14;
    skorv::ui::Label* Label3;
    skorv::ui::Label* Label11;
    skorv::ui::Label* Label4;
    skorv::ui::Label* Label12;
    skorv::ui::DateEdit* cxDateEdit1;
    skorv::ui::DateEdit* cxDateEdit2;
    skorv::ui::CheckBox* CheckBox1;
    skorv::ui::CheckBox* CheckBox2;
    skorv::ui::CheckBox* CheckBox3;
    skorv::ui::SpeedButton* b_executa;
    skorv::ui::SpeedButton* bEstornar;
    skorv::ui::DBGrid* DBGrid1;
    /// The identification editor, created with the register and freed with it.
    TF_Identificacao_Credito_Detalhe* F_Identificacao_Credito_Detalhe = nullptr;

    /// The chosen account: -1 none valid, 0 all accounts, else its key.
    double sequencial_conta_corrente = -1;
    double sequencial_agencia = 0;
    int indice_conta = 0;
    QString indice_descr;
    /// The account picked in the lookup (Null when the number was typed).
    QVariant v_sequencialConta;
    /// The account number as it stood after the last accepted exit.
    QString new_value;
    bool pEstornar = true;
    /// 1: the credit forms speak of ledger accounts instead of commitments.
    int plano_contas_unificado = 0;

    /// The company chosen in the combo.
    QVariant Empresa() const;
    /// The rules of the register's credits.
    DadosCredito& Dados() { return *dados_; }

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender);
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    void btnPorTituloClick(QObject* Sender);
    void bEstornarClick(QObject* Sender);
    void b_executaClick(QObject* Sender);
    void b_ContaClick(QObject* Sender);
    void Edit2Exit(QObject* Sender);
    void Edit2KeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);
    void CheckBox1Click(QObject* Sender);
    void CheckBox2Click(QObject* Sender);
    void CheckBox3Click(QObject* Sender);
    void DBLookupComboBox1Change(QObject* Sender);
    void DBGrid1TitleClick(skorv::ui::GridColumn* Column);

private:
    void Q_Identificao_CreditoBeforeOpen(skorv::db::DataSet& DataSet);
    void Q_Identificao_CreditoAfterOpen(skorv::db::DataSet& DataSet);
    void Q_Identificao_CreditoAfterInsert(skorv::db::DataSet& DataSet);
    void Q_Identificao_CreditoAfterScroll(skorv::db::DataSet& DataSet);
    void CliqueCheck(int desmarcada);
    void MostraConta(const ContaCorrente* conta, bool todas);

    std::unique_ptr<DadosCredito> dados_;
    ContaCorrente conta_;
};

/// The register while the host's last call of its export made it.
extern QPointer<TF_Identificacao_Credito> F_Identificacao_Credito;
