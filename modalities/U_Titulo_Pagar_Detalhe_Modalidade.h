#pragma once

#include "forms/C_DetailGrid2.h"
#include "modalities/CodigoBarras.h"
#include "modalities/DefinicaoAba.h"
#include "payables/EditorModalidade.h"
#include "platform/ui/screenbuilder.h"

#include <memory>

namespace skorv::db {
class Query;
class UpdateSql;
} // namespace skorv::db
namespace skorv::ui {
class ComDataPacket;
class ComPort;
class DataSource;
class DBEdit;
class DBComboBox;
class PageControl;
} // namespace skorv::ui
namespace skorv::modalidades {
class GrupoBoleto;
class GrupoTributo;
class LigacoesAba;
class RegrasTela;
} // namespace skorv::modalidades

/// The modal editor of one payment-modality row of a payable title: one tab
/// per paying bank, only the row's bank's tab shown, built from the tabs'
/// tables and run by the rule engine. It edits the title detail's modality
/// rows through the detail's data source, and reaches the title through the
/// detail's title source.
class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2, public skorv::payables::EditorModalidade {
    Q_OBJECT
public:
    /// `AOwner` is the title detail: its `DS_Titulo_Modalidade` and
    /// `DS_TituloPagar` are the editor's data.
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(QWidget* AOwner);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    skorv::ui::DataSource* DS_Titulo_Modalidade;
    skorv::ui::DataSource* DS_TituloPagar;
    skorv::db::Query* Q_Grid;
    skorv::db::UpdateSql* Upd_Grid;
    skorv::ui::DataSource* DS_Grid;
    skorv::ui::ComPort* ComPortLeitor;
    skorv::ui::ComDataPacket* ComDataPacketLeitor;
    skorv::db::Query* Q_ParametroPerifericos;
    skorv::db::Query* Q_EmpresaLocal;
    skorv::db::Query* Q_ModalidadePagFor;
    skorv::db::Query* Q_FinalidadeDocPagto;
    skorv::db::Query* Q_CompTipoServicoPagto;
    skorv::db::Query* Q_FinalidadeTedPagto;
    skorv::ui::DataSource* DS_EmpresaLocal;
    skorv::ui::DataSource* DS_ModalidadePagFor;
    skorv::ui::DataSource* DS_FinalidadeDocPagto;
    skorv::ui::DataSource* DS_CompTipoServicoPagto;
    skorv::ui::DataSource* DS_FinalidadeTedPagto;
    skorv::ui::PageControl* PageControl1;
    skorv::ui::DBEdit* DBEdit2;
    skorv::ui::SpeedButton* B_AtualizaCadForn;
    skorv::ui::SpeedButton* B_Leitor;
    skorv::ui::DBEdit* DBEdit1;
    skorv::ui::DBComboBox* DBComboBox1;

    /// The supplier bank for which the default barcode type was last chosen.
    double NovoCodBanco = 0;

    // The paying bank's remittance layout ("CNAB 240" selects the Bradesco
    // CNAB 240 tab for bank 237).
    QString leiaute_pagfor() const override { return leiaute_pagfor_; }
    void setLeiaute_pagfor(const QString& leiaute) { leiaute_pagfor_ = leiaute; }

    // The record-editor entries on the detail's rows.
    QWidget* tela() override { return this; }
    void NovoRegistro(skorv::db::DataSet* linhas) override;
    void AlteraRegistro(skorv::db::DataSet* linhas) override;
    void ExcluiRegistro(skorv::db::DataSet* linhas) override;
    QWidget* campoValor() override;
    QWidget* campoModalidade() override;
    void SetaValorCampoBoleto() override { SetaValorCampoBoleto(true); }

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void Grava() override;
    void B_GravaClick(QObject* Sender) override;
    /// Shows the paying bank's tab only and runs the rules.
    void MostraTabBanco();
    void DBEdit2Exit(QObject* Sender);
    void DBEdit2KeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);
    void SpeedButton6Click(QObject* Sender);
    /// Opens the bank register.
    void SpeedButton5Click(QObject* Sender);
    void B_AtualizaCadFornClick(QObject* Sender);
    void AtualizaContaFornecedor();
    void PageControl1Change(QObject* Sender);

    /// The rules of the row's paying bank and modality code.
    void AjustaTelaModalidade();
    /// Reopens the four per-bank lists for the paying bank.
    void AbreListasBanco();
    /// Banco do Brasil's form of launching for the entry its list shows.
    void AplicaFormaLancamentoBB();

    /// Splits the shown tab's barcode edit into the row by the bank's layout.
    void SetarCodBarraBoleto();
    /// Grid values back into the row: all rows, or the current one.
    void SetaValorCampoBoleto(bool todosCampos);
    /// Rebuilds the barcode-field grid for the row's type and layout kind.
    void CarregaCamposCodBar();
    /// The bank's default barcode type; 0 when it has none.
    double TipoCodBarPadrao(double banco);
    /// Makes the barcode ("B") or the four blocks editable on the
    /// bills-and-taxes page of the row's bank.
    void MostraCodBarOuBlocos(const QString& modo);
    /// Reopens the serial reader with this workstation's settings.
    void ConfiguraLeitorCodBar();
    void ComDataPacketLeitorPacket(QObject* Sender, const QString& Str);
    void B_LeitorClick(QObject* Sender);
    void Q_GridBeforeInsert(skorv::db::DataSet& DataSet);
    void Q_GridBeforeScroll(skorv::db::DataSet& DataSet);
    void Q_GridAfterScroll(skorv::db::DataSet& DataSet);

    /// A component of the editor by name; raises when there is none.
    QObject* controle(const QString& nome) const;
    template <typename T>
    T* controle(const char* nome) const
    {
        return controles_.get<T>(QString::fromUtf8(nome));
    }
    /// The tab of the row's paying bank (237 by the layout); null for none.
    const skorv::modalidades::DefinicaoAba* abaDaLinha() const;
    /// A bank's name in the register (empty when there is none).
    static QString nomeBanco(const QVariant& banco);
    /// The payable title being edited (the title list's current row).
    skorv::db::DataSet& titulo() const;
    /// The row, which must be open.
    skorv::db::DataSet& linha() const;
    bool editandoLinha() const;

private:
    friend class skorv::modalidades::GrupoBoleto;
    friend class skorv::modalidades::GrupoTributo;
    friend class skorv::modalidades::LigacoesAba;
    friend class skorv::modalidades::RegrasTela;

    void constroi();
    void entrada(skorv::db::DataSet* linhas);
    /// The supplier's bank for the row: the row's stored one, the
    /// supplier's, or its entity's first active account's; invalid when the
    /// title has no supplier.
    QVariant bancoDoFornecedor() const;
    void padraoFornecedor();
    void travaFavorecido();

    QString leiaute_pagfor_;
    QString V_ModalidadePagamento;
    QString SQL_TipoDocUnb;
    QString SQL_FilialCitiBank;
    QString SQL_Boleto;
    skorv::ui::ScreenControls controles_;
    std::unique_ptr<skorv::modalidades::RegrasTela> regras_;
    std::unique_ptr<skorv::modalidades::GrupoBoleto> boleto_;
    std::unique_ptr<skorv::modalidades::GrupoTributo> tributo_;
    std::unique_ptr<skorv::modalidades::LigacoesAba> ligacoes_;
};

/// Sets the title detail's factory of modality editors; the library's
/// start-up calls it once.
void RegistraEditorModalidade();
