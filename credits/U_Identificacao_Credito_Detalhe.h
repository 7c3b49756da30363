#pragma once

#include "forms/C_DetailGrid2.h"

#include <memory>

class AbaCheques;
class AbaTitulos;
class DadosDevolucao;
class DadosIdentificacao;
class TF_Identificacao_Credito;
class TF_Identificacao_Credito_Detalhe_Devolucao;

namespace skorv::db {
class Query;
class UpdateSql;
} // namespace skorv::db
namespace skorv::ui {
class DBEdit;
class DBGrid;
class DBRadioGroup;
class DataSource;
class DateEdit;
class Label;
class PageControl;
class Panel;
class SpeedButton;
class TabSheet;
} // namespace skorv::ui

/// The identification of one credit of the register: its header (typed only
/// while the credit is new), the totals of what identifies it and their
/// limit, the identification date, and the tabs of titles, cheques and
/// credit returns. It edits the register's current row.
class TF_Identificacao_Credito_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Identificacao_Credito_Detalhe(TF_Identificacao_Credito* AOwner);
    ~TF_Identificacao_Credito_Detalhe() override;

    /// The register whose current row is the credit.
    TF_Identificacao_Credito* Registro;

    skorv::db::Query* Q_Total;
    skorv::db::Query* Q_Total_Cheque;
    skorv::db::Query* Q_Total_Devolucao;
    skorv::db::Query* Q_ValidaConta;
    skorv::db::Query* Q_DevolucaoCredito;
    skorv::db::UpdateSql* Upd_DevolucaoCredito;
    skorv::ui::DataSource* DS_Total;
    skorv::ui::DataSource* DS_Total_Cheque;
    skorv::ui::DataSource* DS_Total_Devolucao;
    skorv::ui::DataSource* DS_DevolucaoCredito;
    skorv::ui::DBRadioGroup* DBRadioGroup1;
    skorv::ui::DBEdit* DBEdit1;
    skorv::ui::DBEdit* DBEdit2;
    skorv::ui::DBEdit* DBEdit3;
    skorv::ui::DBEdit* DBEdit4;
    skorv::ui::DBEdit* DBEdit8;
    skorv::ui::DBEdit* cxDBDateEdit1;
    skorv::ui::DBEdit* DbCliente;
    skorv::ui::SpeedButton* b_Historico;
    skorv::ui::SpeedButton* b_Especie;
    skorv::ui::SpeedButton* b_tipo_baixa;
    skorv::ui::SpeedButton* b_PesquisaCliente;
    skorv::ui::Panel* pnlCliente;
    skorv::ui::Panel* PnlDataAlteracao;
    skorv::ui::Label* lValorPendente;
    skorv::ui::PageControl* PageControl1;
    skorv::ui::TabSheet* TabSheet1;
    skorv::ui::TabSheet* TabSheet2;
    skorv::ui::TabSheet* TabSheet3;
    skorv::ui::DateEdit* cxDateEdit1;
    skorv::ui::DateEdit* cxDateEdit2;
    skorv::ui::DBGrid* DBGrid2;
    /// The "Títulos" and "Cheques" tabs with their item editors.
    AbaTitulos* Titulos = nullptr;
    AbaCheques* Cheques = nullptr;
    /// The return editor, created with this form and freed with it.
    TF_Identificacao_Credito_Detalhe_Devolucao* F_Identificacao_Credito_Detalhe_Devolucao = nullptr;

    /// Titles + cheques + returns + the amount being posted, as last computed.
    double ValorTotal() const;
    /// 1 while a title is being added through the title editor.
    int baixa_detalhes = 0;
    /// The credit comes from a payment-order item under the export control.
    bool vMostraOrdemVenda = false;

    /// Reads the totals again; answers `valor` plus all of them and shows the pending value.
    double CalculaTotais(double valor);
    /// True (after saying so) when `valor` more would exceed the credit.
    bool ExcedeValorCredito(double valor);
    /// Sets or clears the credit's identification date by its totals.
    void AtualizaDataIdentificacao();
    /// The header is typed only while the credit is being inserted.
    void HabilitaCamposCredito();
    /// Saves a credit being typed before an item is added, fetches its
    /// movement, and puts it back into edit.
    void GravaCreditoAntesDoItem();
    /// The rules of the identification frame and of the returns.
    DadosIdentificacao& Frame() { return *frame_; }
    DadosDevolucao& Devolucoes() { return *devolucoes_; }

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, skorv::ui::CloseAction& Action) override;
    void B_NovoClick(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    void Grava() override;
    void DBRadioGroup1Click(QObject* Sender);
    void b_HistoricoClick(QObject* Sender);
    void DBEdit4Exit(QObject* Sender);
    void b_EspecieClick(QObject* Sender);
    void b_tipo_baixaClick(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
    void b_PesquisaClienteClick(QObject* Sender);
    void DbClienteExit(QObject* Sender);
    void EditKeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);
    void PageControl1Change(QObject* Sender);
    void b_addDevolucaoClick(QObject* Sender);
    void b_delDevolucaoClick(QObject* Sender);
    void Adiciona2Click(QObject* Sender);
    void Exclui2Click(QObject* Sender);

private:
    bool editandoCredito() const;
    void escreve(const QString& campo, const QVariant& valor);

    std::unique_ptr<DadosIdentificacao> frame_;
    std::unique_ptr<DadosDevolucao> devolucoes_;
};
