#pragma once

#include "forms/C_DetailGrid5.h"
#include "platform/db/query.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/gridview.h"

class TF_ContratoCambio;
class TF_ContratoCambioDetalheMovimento;
class TF_ContratoCambioDetalheOrdemPagamento;
class DespesasContrato;
class InvoicesContrato;
class DesagioContrato;
class OrdensPagamentoContrato;
class TitulosPagarContrato;

/// The record editor of one foreign-exchange contract ("Detalhes do
/// Contrato de Câmbio"): its controls are bound to the list's row, which it
/// changes in place; saving runs the list's checks and update statements.
/// The tabs of expenses, invoices, deságio, payment orders and titles are
/// kept by helpers of their own.
class TF_ContratoCambioDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ContratoCambioDetalhe(TF_ContratoCambio* AOwner);
    ~TF_ContratoCambioDetalhe() override;

    TF_ContratoCambio* Lista;

    skorv::ui::Panel* Panel1;
    skorv::ui::DBEdit* edtNumeroContrato;
    skorv::ui::DBEdit* edtBanco;
    skorv::ui::SpeedButton* btnBanco;
    skorv::ui::DBEdit* edtContaCorrente;
    skorv::ui::SpeedButton* btnContaCorrente;
    skorv::ui::DBRadioGroup* rgOperacao;
    skorv::ui::PageControl* PageControl1;
    skorv::ui::TabSheet* tsGeral;
    skorv::ui::TabSheet* tsLiberacaoCredito;
    skorv::ui::TabSheet* tsDespesasFinanceiras;
    skorv::ui::TabSheet* tsInvoicesVinculadas;
    skorv::ui::TabSheet* tsDesagio;
    skorv::ui::TabSheet* tsOrdensPagamento;
    skorv::ui::TabSheet* tsTitulosPagar;
    skorv::ui::DBDateEdit* edtDataContrato;
    skorv::ui::DBNumEdit* edtValorContrato;
    skorv::ui::DBNumEdit* edtCotacao;
    skorv::ui::DBNumEdit* edtValorReais;
    skorv::ui::DBEdit* edtMoeda;
    skorv::ui::SpeedButton* btnMoeda;
    skorv::ui::DBEdit* edtProdutoFinanceiro;
    skorv::ui::SpeedButton* btnProdutoFinanceiro;
    skorv::ui::Label* lblContaContabil;
    skorv::ui::DBEdit* edtContaContabil;
    skorv::ui::SpeedButton* btnContaContabil;
    skorv::ui::DBEdit* edtHistorico;
    skorv::ui::SpeedButton* btnHistorico;
    skorv::ui::DBDateEdit* edtDataLiberacao;
    skorv::ui::DBEdit* edtObjetoCusto;
    skorv::ui::SpeedButton* btnObjetoCusto;
    skorv::ui::Label* lblValorContratoCC;
    skorv::ui::Label* lblValorDesagio;
    skorv::ui::Label* lblValorLiquido;
    skorv::ui::DBNumEdit* edtValorDesagio;

    skorv::db::Query* Q_ContaContabil;
    skorv::db::Query* Q_ProdutoFinanceiro;
    skorv::ui::DataSource* DS_Empresa;

    /// The configuration's unified chart of accounts (1), read at every show.
    int plano_contas_unificado = 0;
    /// The running total of the contract's payment-order links.
    double vValorTotalOrdensPagamento = 0;

    TF_ContratoCambioDetalheMovimento* F_ContratoCambioDetalheMovimento = nullptr;
    TF_ContratoCambioDetalheOrdemPagamento* F_ContratoCambioDetalheOrdemPagamento = nullptr;
    DespesasContrato* Despesas = nullptr;
    InvoicesContrato* Invoices = nullptr;
    DesagioContrato* Desagio = nullptr;
    OrdensPagamentoContrato* OrdensPagamento = nullptr;
    TitulosPagarContrato* TitulosPagar = nullptr;

    /// The contract being edited: the list's current row.
    skorv::db::DataSet& Contrato() const;
    /// Whether the contract is in edit or insert state.
    bool Editando() const;
    /// Saves the contract (post with the list's checks, apply, commit) when
    /// it is in one of the states given, then puts it back into edit when
    /// `reabre` is set; a refused check stops the caller with its message.
    void GravaContrato(bool emInsercao, bool emEdicao, bool reabre);

    void AtualizaTotalMovimento();
    void atribuirCifraMoeda();
    void atualizaValorCambio();
    void atualizaValoresMovimentoBancario();
    void verifica_conta_contabil(const QString& codigo_empenho);
    void alimentaInformacoesProduto();
    void atribuirCifraMovimentoBancario();
    void LimpaCamposProdutoFinanceiro();
    bool ValidaPrenchimentoCamposProdutoFinanceiro();

    /// What the last account rules read: the account's cost-centre flag and
    /// its number of cost objects (0 when not read).
    int PossuiCentroCusto() const;
    int PossuiObjetoCusto() const;
    /// Whether a cost object is an active one listed for the account the
    /// account rules last read.
    bool ObjetoCustoPermitido(const QString& codigo_objeto_custo) const;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void PageControl1Change(QObject* Sender);
    void rgOperacaoClick(QObject* Sender);
    void btnBancoClick(QObject* Sender);
    void btnMoedaClick(QObject* Sender);
    void btnContaCorrenteClick(QObject* Sender);
    void btnContaContabilClick(QObject* Sender);
    void btnHistoricoClick(QObject* Sender);
    void btnObjetoCustoClick(QObject* Sender);
    void btnProdutoFinanceiroClick(QObject* Sender);
    void edtBancoExit(QObject* Sender);
    void edtMoedaExit(QObject* Sender);
    void edtValorContratoExit(QObject* Sender);
    void edtCotacaoExit(QObject* Sender);
    void edtDataContratoExit(QObject* Sender);
    void edtContaCorrenteExit(QObject* Sender);
    void edtContaContabilExit(QObject* Sender);
    void edtHistoricoExit(QObject* Sender);
    void edtObjetoCustoExit(QObject* Sender);
    void edtProdutoFinanceiroExit(QObject* Sender);
    void edtValorDesagioExit(QObject* Sender);

private:
    skorv::db::Field& campo(const char* nome) const;
    /// Stores a lookup's answer in a field and runs the field's exit rule;
    /// nothing when the dialog was closed without a value.
    bool guardaPesquisa(const QVariant& valor, const char* nome);
    /// Reads the valid product for the contract (`id` 0: any).
    bool abreProduto(double id);
    void ajustaEstadoControles();
    void travaControle(QWidget* controle, bool travado);
};
