#pragma once

#include "forms/C_DetailGrid2.h"

#include <memory>

class DadosDetalheBanco;
class TF_Banco;
class TF_Banco_Detalhe_Extrato_Bancario;
class TF_TipoCodBar;

namespace skorv::db {
class Query;
class UpdateSql;
} // namespace skorv::db
namespace skorv::ui {
struct GridColumn;
class DBCheckBox;
class DBEdit;
class DBGrid;
class DataSource;
class PageControl;
class TabSheet;
} // namespace skorv::ui

/// The editor of one bank: its identification, electronic payment settings,
/// cheque layout (the parts of the drawn cheque open their coordinate
/// dialogs), barcode types, statement histories and financial products.
/// Its controls are bound to the bank list's data source.
class TF_Banco_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco_Detalhe(TF_Banco* AOwner);
    ~TF_Banco_Detalhe() override;

    skorv::db::Query* Q_TipoCodBar;
    skorv::db::UpdateSql* Upd_TipoCodBar;
    skorv::ui::DataSource* DS_TipoCodBar;
    skorv::db::Query* Q_HistConcBanco;
    skorv::db::UpdateSql* Upd_HistConcBanco;
    skorv::ui::DataSource* DS_HistConcBanco;
    skorv::db::Query* Q_ProdutoFinanceiro;
    skorv::db::UpdateSql* Upd_BancoProdutoFinanceiro;
    skorv::ui::DataSource* DS_ProdutosFinanceiros;
    skorv::ui::DBEdit* DBEdit1;
    skorv::ui::DBEdit* DBEdit2;
    skorv::ui::DBCheckBox* DBCheckBox1;
    skorv::ui::PageControl* PageControl1;
    skorv::ui::TabSheet* TS_ExtratoBancario;
    skorv::ui::DBGrid* DBGrid2;
    skorv::ui::DBGrid* DBGrid3;
    skorv::ui::DBGrid* DBGrid4;
    /// The barcode-type editor and the statement-history editor, owned by this editor.
    TF_TipoCodBar* F_TipoCodBar = nullptr;
    TF_Banco_Detalhe_Extrato_Bancario* F_Banco_Detalhe_Extrato_Bancario = nullptr;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void DBEdit1Enter(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
    void DBEdit6KeyPress(QObject* Sender, QChar& Key);
    // Cheque tab.
    void b_valorClick(QObject* Sender);
    void b_extenso1Click(QObject* Sender);
    void b_extenso2Click(QObject* Sender);
    void b_nominalClick(QObject* Sender);
    void b_cidadeClick(QObject* Sender);
    void b_anoClick(QObject* Sender);
    void btVencimentoClick(QObject* Sender);
    // Barcode types.
    void bt_AdicionaTpCodBarClick(QObject* Sender);
    void bt_ModificaTpCodBarClick(QObject* Sender);
    void bt_ExcluirTpCodBarClick(QObject* Sender);
    void b_copiaTpCodBarClick(QObject* Sender);
    void AdicionaTpCodBar1Click(QObject* Sender);
    void ModificaTpCodBar1Click(QObject* Sender);
    void ExcluiTpCodBar1Click(QObject* Sender);
    void CopiaTpCodBar1Click(QObject* Sender);
    void DBGrid2TitleClick(skorv::ui::GridColumn* Column);
    // Statement histories.
    void b_AdicionaHistClick(QObject* Sender);
    void b_ModificaHistClick(QObject* Sender);
    void b_ExcluiHistClick(QObject* Sender);
    void AdicionaHist1Click(QObject* Sender);
    void ModificaHist1Click(QObject* Sender);
    void ExcluiHist1Click(QObject* Sender);
    void DBGrid3TitleClick(skorv::ui::GridColumn* Column);
    // Financial products.
    void b_AdicionaProdutoClick(QObject* Sender);
    void b_ExcluiProdutoClick(QObject* Sender);

private:
    bool ExisteHomologacaoBoleto(const QVariant& codigoBanco) const;
    void HabilitaIdentificacaoBanco(bool habilita);
    /// Saves a bank being edited and puts it back into edit, so that a child
    /// row always refers to a stored bank.
    void GravaBancoAntesDoFilho();
    void EditaBanco();
    template <typename Dialogo>
    void MostraCoordenadas();

    std::unique_ptr<DadosDetalheBanco> dados_;
    bool primeiraAbertura_ = true;
    QVariant codigoAoEntrar_;
};
