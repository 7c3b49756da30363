#pragma once

#include "forms/C_Form.h"
#include "printing/CopiasCheque.h"
#include "printing/ImpressaoCheque.h"

#include <QPointer>
#include <QVector>

class TExtenso;
class TF_Impressao_Cheque_Modifica_Orvalis;
namespace skorv::db {
class Query;
class TableDataSet;
} // namespace skorv::db
namespace skorv::textprint {
class TextPrinter;
} // namespace skorv::textprint
namespace skorv::ui {
class DBEdit;
class DBGrid;
class DataSource;
class Edit;
class GroupBox;
struct GridColumn;
class Label;
class Panel;
class SpinEdit;
} // namespace skorv::ui

/// "Impressão dos Cheques": the cheques not yet printed, gathered into the
/// work table WORK_CHEQUE of the connected database user when the screen
/// opens; the user picks bank, agency and account, trims the list, corrects
/// payees, and prints faces, back sides, copies, receipts and the list of
/// issued cheques. Printing a face issues the cheque. One screen per
/// database user at a time: the work table is the user's.
class TF_Impressao_Cheque_Orvalis : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Impressao_Cheque_Orvalis(QWidget* AOwner = nullptr);
    ~TF_Impressao_Cheque_Orvalis() override;

    skorv::ui::Panel* Panel1;
    skorv::ui::Panel* Panel2;
    skorv::ui::Panel* Panel3;
    skorv::ui::Label* Label1;
    skorv::ui::Label* Label2;
    skorv::ui::Label* Label3;
    skorv::ui::Label* Label4;
    skorv::ui::Label* Label5;
    skorv::ui::Label* Label6;
    /// Bank code, its lookup and name.
    skorv::ui::SpinEdit* SpinEdit1;
    skorv::ui::SpeedButton* b_conta;
    skorv::ui::Edit* Edit2;
    /// Agency code, its lookup and name.
    skorv::ui::Edit* Edit1;
    skorv::ui::SpeedButton* SpeedButton3;
    skorv::ui::Edit* Edit3;
    /// Account number, its lookup and name, and "Executa a consulta".
    skorv::ui::SpinEdit* SpinEdit2;
    skorv::ui::SpeedButton* SpeedButton4;
    skorv::ui::Edit* Edit4;
    skorv::ui::SpeedButton* b_executa;
    /// "Numeração de Cheques": "Inicial" and "Final".
    skorv::ui::GroupBox* GroupBox1;
    skorv::ui::SpinEdit* SpinEdit3;
    skorv::ui::SpinEdit* SpinEdit4;
    skorv::ui::SpeedButton* B_Print;
    skorv::ui::SpeedButton* b_verso;
    skorv::ui::SpeedButton* SpeedButton1;
    skorv::ui::SpeedButton* b_relacao;
    skorv::ui::SpeedButton* SpeedButton2;
    skorv::ui::SpeedButton* B_selecionar;
    skorv::ui::DBGrid* DBGrid1;
    skorv::ui::SpeedButton* b_adiciona;
    skorv::ui::SpeedButton* b_modifica;
    skorv::ui::SpeedButton* b_exclui;
    /// "Valor Total".
    skorv::ui::DBEdit* DBEdit1;

    skorv::db::TableDataSet* TB_Work_Cheque;
    skorv::ui::DataSource* DS_Work_Cheque;
    skorv::db::TableDataSet* TB_Banco;
    skorv::db::Query* Q_Total;
    skorv::ui::DataSource* DS_Total;
    TExtenso* Extenso1;
    skorv::textprint::TextPrinter* RDprint1;
    TF_Impressao_Cheque_Modifica_Orvalis* F_Impressao_Cheque_Modifica_Orvalis = nullptr;

    /// Key of the chosen account; 0 while none is chosen.
    qint64 seq_conta = 0;
    /// The movement keys of the last print run or list, separated by ",".
    QString clausula_in_movimento;

    void FormCreate(QObject* Sender) override;
    void FormClose(QObject* Sender, skorv::ui::CloseAction& Action);
    /// Bank, agency and account steps (leaving their fields).
    void SpinEdit1Exit(QObject* Sender);
    void Edit1Exit(QObject* Sender);
    void SpinEdit2Exit(QObject* Sender);
    /// Lookups of bank, agency and account.
    void b_contaClick(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);
    void SpeedButton4Click(QObject* Sender);
    void b_executaClick(QObject* Sender);
    void b_adicionaClick(QObject* Sender);
    void b_modificaClick(QObject* Sender);
    void b_excluiClick(QObject* Sender);
    void DBGrid1DblClick(QObject* Sender);
    void DBGrid1TitleClick(skorv::ui::GridColumn* Column);
    void B_selecionarClick(QObject* Sender);
    /// The print run behind "&Cheque".
    void B_PrintClick(QObject* Sender);
    void b_versoClick(QObject* Sender);
    /// Copies to "Cheque.txt" and the printer port.
    void SpeedButton1Click(QObject* Sender);
    /// List of issued cheques of the range.
    void b_relacaoClick(QObject* Sender);
    /// Receipts of the selected cheques.
    void SpeedButton2Click(QObject* Sender);

    /// The faces of the chosen cheques, numbered from "Inicial".
    void Imprime_Cheque(const QVector<ChequeEscolhido>& cheques);
    /// The back side of every cheque of the list.
    void Impressao_Verso();
    /// The cheque face and back-side printing of the screen (Q_Cheque...).
    ImpressaoCheque& Impressao() { return impressao_; }
    /// The copies of the screen (Q_Impressao).
    CopiasCheque& Copias() { return copias_; }

    /// Work rows of the list, in document order.
    QVector<ChequeDaLista> ListaDeCheques();
    /// Movement keys of the rows selected in the grid, in document order.
    QVector<qint64> ChequesSelecionados();

private:
    void aplicaFiltro();
    void ajustaBotoes();
    void abreTotal();
    void reabreLista();
    void procuraBanco();
    void relacao(const QVector<qint64>& movimentos);
    void liberaTabela();

    ImpressaoCheque impressao_;
    CopiasCheque copias_;
    qint64 sequencialAgencia_ = 0;
    bool reservada_ = false;
};

extern QPointer<TF_Impressao_Cheque_Orvalis> F_Impressao_Cheque_Orvalis;
