#pragma once

#include "forms/C_DetailGrid2.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/datasource.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/gridview.h"

#include <memory>

class TF_Titulo_Pagar;

namespace skorv::payables {
class AbasTitulo;
class RateioTitulo;
class OrigemTitulo;
class CabecalhoTitulo;
class CustoTitulo;
class HistoricoPagamentoTitulo;
class ValoresTituloDetalhe;
} // namespace skorv::payables

/// The modal editor of one payable title: the current row of the title
/// list's query. A header panel over twelve tabs; the controls are made from
/// tables, the rules of the amounts, the header lookups, the cost totals and
/// the payment history live in helpers that share this screen's members.
///
/// Callers set `AtivaOuDesativa` before showing it (true: the title may be
/// changed in full) and may lock the controls they own (`RG_Origem`,
/// `DBEdit2`, `b_Fornecedor`, `B_Novo`, `Novo1`, `b_parcela`, `B_Grava`,
/// `Grava1`, `Panel1`, `TabSheet1`, `DBEdit7`).
class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    /// `lista` is the title list whose query this editor edits; it owns the editor.
    explicit TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar* lista);
    ~TF_Titulo_Pagar_Detalhe() override;

    TF_Titulo_Pagar* Lista() const { return lista_; }

    // Data of the screen. DS_TituloPagar shows the list's current title.
    skorv::ui::DataSource* DS_TituloPagar;
    skorv::db::Query* Q_Custo_Titulo_Pagar;
    skorv::db::UpdateSql Upd_Custo_Titulo_Pagar;
    skorv::ui::DataSource* DS_Custo_Titulo_Pagar;
    skorv::db::Query* Q_Total_Custo;
    skorv::ui::DataSource* DS_Total_Custo;
    skorv::db::Query* Q_ValorAtualizado;
    skorv::db::Query* Q_Cotacao;
    skorv::ui::DataSource* DS_Cotacao;
    skorv::db::Query* Q_Baixa;
    skorv::ui::DataSource* DS_Baixa;
    skorv::db::Query* Q_ConfigSkorv;
    skorv::db::Query* Q_Resumo;
    skorv::ui::DataSource* DS_Resumo;
    skorv::db::Query* Q_HistoricoCancelamento;
    skorv::ui::DataSource* DS_HistoricoCancelamento;
    skorv::db::Query* Q_Aux;
    skorv::db::Query* Q_Conversao;
    /// Sources of the modality rows, occurrences and attachments of the
    /// title; the grids of those tabs show whatever data set is put in them.
    skorv::ui::DataSource* DS_Titulo_Modalidade;
    skorv::ui::DataSource* DS_HistoricoOcorrencia;
    skorv::ui::DataSource* DS_TituloPagarAnexos;

    // Header.
    skorv::ui::Panel* Panel1;
    skorv::ui::DBText* DBText1;
    skorv::ui::DBEdit* DBEdit13;
    skorv::ui::SpeedButton* B_Local;
    skorv::ui::DBEdit* DBEdit20;
    skorv::ui::SpeedButton* b_Empresa;
    skorv::ui::DBEdit* DBEdit15;
    skorv::ui::SpeedButton* B_Especie;
    skorv::ui::DBEdit* DBEdit1;
    skorv::ui::DBEdit* DBEdit2;
    skorv::ui::SpeedButton* b_Fornecedor;
    skorv::ui::Label* Label40;
    skorv::ui::DBEdit* DBEdit18;
    skorv::ui::SpeedButton* B_Contrato;
    skorv::ui::Label* lblDocumento;
    skorv::ui::DBEdit* dbdtDocumento;
    skorv::ui::SpeedButton* b_Matricula;
    skorv::ui::DBRadioGroup* RG_Origem;
    skorv::ui::Label* Label32;
    skorv::ui::Label* Label46;
    skorv::ui::DBText* DBText32;
    QWidget* ToolButton1;
    skorv::ui::SpeedButton* b_parcela;

    skorv::ui::PageControl* PageControl1;
    skorv::ui::TabSheet* TabSheet1;
    skorv::ui::TabSheet* TabSheet2;
    skorv::ui::TabSheet* tbFavorecido;
    skorv::ui::TabSheet* TabSheet4;
    skorv::ui::TabSheet* TabSheet3;
    skorv::ui::TabSheet* TabSheet5;
    skorv::ui::TabSheet* tabAnexos;
    skorv::ui::TabSheet* TabSheet6;
    skorv::ui::TabSheet* TabSheet7;
    skorv::ui::TabSheet* tbs_Conversao;
    skorv::ui::TabSheet* tabTitulosAdiantamento;
    skorv::ui::TabSheet* tbHistoricoCancelamentoBaixa;

    // "Documento".
    skorv::ui::Label* Label6;
    skorv::ui::DBDateEdit* DBDateEdit1;
    skorv::ui::DBDateEdit* DBDateEdit2;
    skorv::ui::DBDateEdit* DBDateEdit3;
    skorv::ui::DBEdit* DBEdit4;
    skorv::ui::SpeedButton* b_indice;
    skorv::ui::DBNumEdit* DBEdit7;
    skorv::ui::DBNumEdit* dbMultaPerc;
    skorv::ui::DBNumEdit* DBEdit8;
    skorv::ui::DBNumEdit* dbMoraPerc;
    skorv::ui::DBNumEdit* DBEdit9;
    skorv::ui::DBNumEdit* DBEdit12;
    skorv::ui::DBNumEdit* dbEdtTaxaBoleto;
    skorv::ui::DBNumEdit* DBCalcEditDesconto;
    skorv::ui::DBComboBox* DBComboBox1;
    skorv::ui::DBDateEdit* DBDateEdit4;
    skorv::ui::DBNumEdit* DBEdit16;
    skorv::ui::DBEdit* DBEdit10;
    skorv::ui::SpeedButton* b_Banco;
    skorv::ui::DBEdit* DBEdit11;
    skorv::ui::DBNumEdit* DBEdit14;
    skorv::ui::Label* Label45;
    skorv::ui::DBText* DBText28;
    skorv::ui::Panel* pnlFechamentoCambio;
    skorv::ui::DBDateEdit* cxDBDateEdit1;
    skorv::ui::DBNumEdit* DBEdit3;
    skorv::ui::PageControl* pgcObservacao;
    skorv::ui::TabSheet* tbsObservacaoPagar;
    skorv::ui::TabSheet* tbsObservacaoPagamentoEletronico;
    skorv::ui::DBMemo* edmObservacao;
    skorv::ui::DBMemo* edmObservacaoPagEletronico;

    // "Distribuição Financeira".
    skorv::ui::SpeedButton* b_adiciona;
    skorv::ui::SpeedButton* b_modifica;
    skorv::ui::SpeedButton* b_exclui;
    skorv::ui::DBText* DBText12;
    skorv::ui::DBGrid* DBGrid2;
    skorv::ui::Panel* Panel12;
    skorv::ui::Edit* Edit2;
    skorv::ui::SpeedButton* SpeedButton4;
    skorv::ui::SpeedButton* SpeedButton5;
    skorv::ui::Label* Label44;

    // "Favorecido".
    skorv::ui::DBEdit* edtFavorecido;
    skorv::ui::SpeedButton* btnFavorecido;
    skorv::ui::Label* lblCNPJ;
    skorv::ui::DBEdit* txtCNPJ;

    // "Modalidade Pagamento", "Ocorrências", "Anexos": the tabs' commands.
    skorv::ui::SpeedButton* SpeedButton1;
    skorv::ui::SpeedButton* SpeedButton2;
    skorv::ui::SpeedButton* SpeedButton3;
    skorv::ui::DBGrid* DBGrid3;
    skorv::ui::SpeedButton* b_add_ocorrencia;
    skorv::ui::SpeedButton* b_del_ocorrencia;
    skorv::ui::DBGrid* DBGrid4;
    skorv::ui::CxGrid* cxGridAnexos;

    // "Histórico Pagamento".
    skorv::ui::DBGrid* DBGrid1;
    skorv::ui::Panel* Panel3;
    skorv::ui::Panel* pLegenda;
    skorv::ui::Panel* pMoedaNacional;
    skorv::ui::Panel* pCotacao;
    skorv::ui::Panel* pMoedaEstrangeira;
    skorv::ui::Label* lbMoedaNacional;
    skorv::ui::Label* lbMoedaEstrangeira;
    skorv::ui::Label* LbNacional;
    skorv::ui::DBText* DBText8;
    skorv::ui::Label* LbEstrangeira1;
    skorv::ui::DBText* DBText9;
    skorv::ui::Label* LbEstrangeira2;
    skorv::ui::DBText* DBText10;
    skorv::ui::Label* Label_EmAberto;
    skorv::ui::DBText* DBText11;
    skorv::ui::SpeedButton* b_imprimir;
    skorv::ui::PopupMenu* PopupMenu5;
    skorv::ui::MenuItem* Imprime2;

    // "Hist. Cancelamento Baixa".
    skorv::ui::DBGrid* DBGrid8;

    /// True: the title may be changed in full; false: only what
    /// AtivaDesativaControle leaves open. Set by the caller before showing.
    bool AtivaOuDesativa = false;
    /// While false the origin item "Adiantamento" stays disabled.
    bool AdiantamentoFornecedorDetalhe = false;
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    int gerou_parcela = 0;
    int oldOrigem = 0;
    QString sql_baixa;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, skorv::ui::CloseAction& Action) override;
    void B_GravaClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void PageControl1Change(QObject* Sender);
    void FormKeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);

    /// Enables the controls for the active or the restricted mode.
    void AtivaDesativaControle();
    /// How an exchange contract shows a discount title it adds: the origin,
    /// supplier, "&Novo" and installments locked and hidden, the rest open.
    void TravaNovoTituloDoContrato();
    /// How an exchange contract shows a discount title it opens: the save
    /// and new commands hidden, `Panel1` disabled, the header and
    /// "Documento" editable (save shown again) unless the title was
    /// created automatically.
    void TravaTituloDoContrato(bool automatico);
    /// Saves without closing and leaves the row in edit state; no
    /// transaction of its own and no commit hook.
    void Gravar(skorv::db::DataSet* MainTable);
    /// Of the origin items 0 to 6 only "Outras Despesas" stays enabled for
    /// a stand-alone or forecast title, while the list window shows.
    void desabilita_origem_avulso();
    /// The net value and the updated value of a title being edited.
    void Calcula_Valor_Liquido();
    /// Cost lines from the entry invoice behind the title.
    void GeraCustoTituloPagar();
    /// Refuses a title whose species requires its cost distribution to add up
    /// to its value, when it does not (to the cent).
    void Verifica_Rateio();
    /// The net value of the current title today.
    double ValorLiquidoTitulo();

    /// The list's current title (its query).
    skorv::db::Query& Titulo() const;
    /// Edit or insert state of the title.
    bool editandoTitulo() const;
    /// Paints an edit white when enabled and in the button-face colour when not.
    static void pintaPorEstado(QWidget* controle);
    /// For an invoice-origin title: the local company from the collection
    /// parameters of the title's company and user, locking its edit.
    void AjustaLocalCobranca();

private:
    friend class skorv::payables::AbasTitulo;
    friend class skorv::payables::RateioTitulo;
    friend class skorv::payables::OrigemTitulo;
    friend class skorv::payables::CabecalhoTitulo;
    friend class skorv::payables::CustoTitulo;
    friend class skorv::payables::HistoricoPagamentoTitulo;
    friend class skorv::payables::ValoresTituloDetalhe;

    void AjustaDataEmissao();
    void integracaoLegada();
    void prazoMinimo();
    void regraReplicacao();
    void cabecalhoPorAprovacao();
    void reabreComChave(skorv::db::Query& q, const char* parametro);
    bool conversaoDestino();

    TF_Titulo_Pagar* lista_;
    std::unique_ptr<skorv::payables::CabecalhoTitulo> cabecalho_;
    std::unique_ptr<skorv::payables::CustoTitulo> custo_;
    std::unique_ptr<skorv::payables::ValoresTituloDetalhe> valores_;
    std::unique_ptr<skorv::payables::HistoricoPagamentoTitulo> historico_;
    std::unique_ptr<skorv::payables::AbasTitulo> abas_;
    std::unique_ptr<skorv::payables::RateioTitulo> rateio_;
    std::unique_ptr<skorv::payables::OrigemTitulo> origem_;
};
