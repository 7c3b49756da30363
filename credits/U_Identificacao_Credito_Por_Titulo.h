#pragma once

#include "credits/DadosPorTitulo.h"
#include "forms/C_Form.h"

#include <QDate>
#include <QPointer>

#include <memory>

namespace skorv::ui {
class ComboBox;
class DataSource;
class DateEdit;
class DBGrid;
class DBLookupComboBox;
class Edit;
class GroupBox;
class Label;
class PageControl;
class TabSheet;
class Button;
struct GridColumn;
} // namespace skorv::ui

class TF_Identificacao_Credito_Por_Titulo_Detalhe;
class TF_Identificacao_Credito_Por_Cheque_Detalhe;

/// What the settlement takes from the credit register.
struct RegistroCreditos {
    /// The company chosen in the register.
    std::function<QVariant()> empresa;
    /// Presses the register's execute button (its list is read again).
    std::function<void()> executa;
};

/// Settlement of one receivable title or one pre-dated cheque by several
/// pending credits of a bank account: the user chooses the item, attaches
/// the credits whose used amounts together pay its net value, may adjust
/// how the item is settled in its editor, and saves; the additions and
/// discounts are spread over the credits.
class TF_Identificacao_Credito_Por_Titulo : public TF_Single_Form {
    Q_OBJECT
public:
    TF_Identificacao_Credito_Por_Titulo(QWidget* AOwner, RegistroCreditos registro);
    ~TF_Identificacao_Credito_Por_Titulo() override;

    skorv::ui::SpeedButton* SpeedButton3;
    skorv::ui::DBLookupComboBox* DBLookupComboBox2;
    skorv::ui::Edit* Edit1;
    skorv::ui::SpeedButton* b_conta;
    skorv::ui::Label* lblNomeConta;
    skorv::ui::Label* lblCodigoBanco;
    skorv::ui::Label* lblNomeBanco;
    skorv::ui::Label* lblCodigoAgencia;
    skorv::ui::Label* lblNomeAgencia;
    skorv::ui::DateEdit* DataInicial;
    skorv::ui::DateEdit* DataFinal;
    skorv::ui::SpeedButton* b_executa;
    skorv::ui::PageControl* PageControl1;
    skorv::ui::TabSheet* TabSheet1;
    skorv::ui::TabSheet* TabSheet2;
    skorv::ui::ComboBox* ComboBox1;
    skorv::ui::Edit* edPesquisa;
    skorv::ui::SpeedButton* b_titulos;
    skorv::ui::Button* b_baixar;
    skorv::ui::Button* b_baixardetalhe;
    skorv::ui::ComboBox* ComboBox2;
    skorv::ui::Edit* ePesqCheque;
    skorv::ui::SpeedButton* b_Cheque;
    skorv::ui::Edit* edBanco;
    skorv::ui::Edit* edAgencia;
    skorv::ui::Edit* edConta;
    skorv::ui::Button* b_baixarCh;
    skorv::ui::Button* b_baixardetalheCh;
    skorv::ui::Label* lblTotalCreditos;
    skorv::ui::DBGrid* DBGrid1;
    skorv::ui::DBGrid* DBGrid2;
    skorv::ui::Button* btnAdiciona;
    skorv::ui::Button* btnRemove;
    skorv::ui::DataSource* DS_Titulo;
    skorv::ui::DataSource* DS_Cheque;

    DadosPorTitulo Dados;
    TF_Identificacao_Credito_Por_Titulo_Detalhe* F_Identificacao_Credito_Por_Titulo_Detalhe;
    TF_Identificacao_Credito_Por_Cheque_Detalhe* F_Identificacao_Credito_Por_Cheque_Detalhe;

    /// The base date of the values (the movement date of the register's current credit).
    QDate Data_Base() const { return FData_Base; }
    void SetData_Base(const QDate& data);

    /// The chosen account: 0 for all, -1 after a number that is no account.
    double sequencial_conta_corrente = -1;
    double tituloEscolhido = 0;
    double chequeEscolhido = 0;
    QString numero_titulo;
    QString codigo_especie;
    QDate vencimento;
    QDate datadia;
    double valor = 0;
    double valor_aberto = 0;
    double valorabertodia = 0;
    double valor_bruto = 0;
    double valor_liquido = 0;
    double valor_liquido_titulo = 0;
    double valor_liquido_cheque = 0;
    LiquidacaoItem liquidacao;

    /// Sets the company combo to a company.
    void EscolheEmpresa(const QVariant& empresa);
    /// Refresh the chosen item's figures (reading it anew when it changed) and its labels.
    void AtualizaDadosTitulo();
    void AtualizaDadosCheque();
    /// Clears the screen after a settlement.
    void LimpaCampos();
    void AtualizaTotalCreditos();

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, skorv::ui::CloseAction& Action);
    void Edit1Exit(QObject* Sender);
    void Edit1KeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);
    void b_contaClick(QObject* Sender);
    void b_executaClick(QObject* Sender);
    void PageControl1Change(QObject* Sender);
    void edPesquisaChange(QObject* Sender);
    void edPesquisaExit(QObject* Sender);
    void edPesquisaKeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);
    void b_titulosClick(QObject* Sender);
    void b_baixarClick(QObject* Sender);
    void b_baixardetalheClick(QObject* Sender);
    void ComboBox2Change(QObject* Sender);
    void edContaExit(QObject* Sender);
    void ePesqChequeChange(QObject* Sender);
    void ePesqChequeExit(QObject* Sender);
    void ePesqChequeKeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);
    void b_ChequeClick(QObject* Sender);
    void b_baixarChClick(QObject* Sender);
    void b_baixardetalheChClick(QObject* Sender);
    void btnAdicionaClick(QObject* Sender);
    void btnRemoveClick(QObject* Sender);
    void DBGrid2Exit(QObject* Sender);
    void DBGrid1TitleClick(skorv::ui::GridColumn* Column);
    void DBGrid2TitleClick(skorv::ui::GridColumn* Column);
    void SpeedButton3Click(QObject* Sender);

private:
    void PesquisaTitulo();
    void PesquisaCheque();
    void mostraValores(bool cheque, bool limpa = false);
    void habilitaGrava();
    QList<QVariant> selecionados(skorv::ui::DBGrid* grade, skorv::db::DataSet& dados);
    void verificaUsado(skorv::db::DataSet& credito);
    void descartaLinhaNova();
    void devolveValores(skorv::db::DataSet& linha, double& liquidoItem);

    RegistroCreditos registro_;
    QDate FData_Base;
    double tituloAberto_ = 0;
    double chequeAberto_ = 0;
};
