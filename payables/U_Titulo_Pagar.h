#pragma once

#include "forms/C_EntryGrid2.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/datasource.h"

#include <QImage>
#include <memory>

class QPrintDialog;
class QPrinter;
class QRadioButton;
class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_DataPagamento;

namespace skorv::payables {
class RegrasTituloPagar;
}

/// The browse form of the payable titles. Besides its window it owns what
/// every editor of a payable title works on: the title query Q_TituloPagar
/// (whose events run the posting rules) and the title detail
/// F_Titulo_Pagar_Detalhe.
///
/// A caller that does not show the window (the exchange-contract screens)
/// copies the query's SQL into SQL_INICIAL_Filtro, opens Q_Empresa, sets the
/// parameters `chave`, `empresa`, `Usuario`, `aberto`, `liquidado` and
/// `vencido`, opens or inserts into Q_TituloPagar and shows the detail.
class TF_Titulo_Pagar : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar(QWidget* AOwner = nullptr);
    ~TF_Titulo_Pagar() override;

    skorv::db::Query* Q_TituloPagar;
    skorv::db::UpdateSql UpdateSQL1;
    skorv::ui::DataSource* DS_TituloPagar;
    skorv::db::Query* Q_Empresa;
    skorv::ui::DataSource* DS_Empresa;
    skorv::db::Query* Q_BloqueiaAlteracaoTitulo;
    skorv::db::Query* Q_Ocorrencias;
    skorv::db::Query* Q_ValidaEmpresa;

    skorv::ui::SpeedButton* B_Recibo;
    skorv::ui::SpeedButton* b_solicitacao;
    skorv::ui::DBLookupComboBox* Combo_Empresa;
    skorv::ui::ComboBox* ComboBox1;
    skorv::ui::ComboBox* ComboBox2;
    skorv::ui::Edit* Word_Search;
    skorv::ui::Button* B_Pesquisa;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    skorv::ui::CheckBox* CheckBox1;
    skorv::ui::CheckBox* CheckBox2;
    skorv::ui::CheckBox* CheckBox3;
    skorv::ui::CheckBox* CheckBox4;
    skorv::ui::DBGrid* DBGrid1;
    skorv::ui::Image* Image1;
    skorv::ui::Image* Image2;
    QPrintDialog* PrintDialog1;

    /// "O" after creation, "T" once the window is shown.
    QString v_origem;
    /// The design-time SQL of Q_TituloPagar; the search restores it.
    QString sql_titulo_pagar;
    TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;
    TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento = nullptr;

    /// True only for a row being inserted, of an origin beginning with "D",
    /// while the accounting parameter gives a window of days for the issue date.
    bool habilitarDataEmissao(skorv::db::DataSet* dataSet);
    /// Writes `log` into the audit log when the configuration asks for it
    /// (errors ignored), then empties it.
    void Registra_Log_Skorv(QString& log, const QString& action, const QString& form);

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    void FormKeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);
    void B_PesquisaClick(QObject* Sender);
    void Combo_EmpresaCloseUp(QObject* Sender);
    void ComboBox1Change(QObject* Sender);
    void CheckBox2Click(QObject* Sender);
    void CheckBox4Click(QObject* Sender);
    void B_NovoClick(QObject* Sender);
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    void b_solicitacaoClick(QObject* Sender);
    /// Payment receipts of the selected titles, on the screen for the button, else on the printer.
    void B_ReciboClick(QObject* Sender);
    void Q_TituloPagarBeforeOpen(skorv::db::DataSet& DataSet);
    void Q_TituloPagarAfterOpen(skorv::db::DataSet& DataSet);

    /// The printer that PrintDialog1 sets up.
    QPrinter* Impressora() const { return impressora_.get(); }
    /// The current company's logo, read once per list.
    QImage Logotipo();

private:
    void pintaCelula(QPainter* painter, const QRect& rect, skorv::ui::GridColumn* coluna,
                     const QStyleOptionViewItem& estado);
    bool RestringeAoCriador();
    void parametrosDaPesquisa(int chave);

    std::unique_ptr<QPrinter> impressora_;
    QImage logotipo_;
    bool logotipoLido_ = false;
    std::unique_ptr<skorv::payables::RegrasTituloPagar> regras_;
};

/// The single list instance that the title screens read the current title through.
extern TF_Titulo_Pagar* F_Titulo_Pagar;
