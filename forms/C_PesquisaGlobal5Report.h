#pragma once

#include "forms/C_PesquisaGlobalBusca.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "platform/ui/datasource.h"
#include "platform/ui/gridview.h"
#include "platform/ui/form.h"

#include <QRadioButton>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

/// What the caller of TF_PesquisaGlobal5Report.Open fills in beforehand;
/// the dialog puts the defaults back after every use.
struct TParametrosPesquisa {
    QString Sql;
    /// Column (from 1) whose values come back; with multiple selection
    /// counted after the leading SEL column.
    QVariant ResultField = 1;
    /// Position (from 1) of the search column in the column list.
    QVariant DefaultField = 2;
    /// Position (from 1) of the comparison in the comparison list.
    QVariant DefaultOperator = 3;
    /// Name (upper case) of a 0/1 column that flags active rows.
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    /// Marks through a leading SEL column (the SQL's first column).
    bool utilizaMultiplasSelecao = false;
};

/// Lookup dialog on a grid view: the fifth variant's search, an optional
/// active / inactive filter, and optional multiple selection; it answers a
/// list of values.
class TF_PesquisaGlobal5Report : public skorv::ui::Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* AOwner = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    skorv::ui::Panel* Panel_ToolBar;
    skorv::ui::Panel* Panel_TopToolBar;
    skorv::ui::ToolBar* ToolBar1;
    skorv::ui::Bevel* Bevel_Panel;
    skorv::ui::SpeedButton* B_OK;
    skorv::ui::SpeedButton* B_Cancela;
    skorv::ui::SpeedButton* B_Tabela;
    skorv::ui::SpeedButton* B_Localiza;
    skorv::ui::Panel* Panel1;
    skorv::ui::ComboBox* ComboBox1;
    skorv::ui::ComboBox* ComboBox2;
    skorv::ui::Edit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    skorv::ui::Panel* pnlAtivo;
    skorv::ui::CheckBox* chkAtivos;
    skorv::ui::CheckBox* chkInativos;
    skorv::ui::Panel* pnlMultiplasSelecao;
    skorv::ui::SpeedButton* btnSelecionarTodos;
    skorv::ui::SpeedButton* btnDesmarcarTodos;
    skorv::ui::SpeedButton* btnInverterSelecao;
    skorv::ui::CxGrid* cxGrid1;
    skorv::ui::CxGridTableView* cxGrid1DBTableView1;
    skorv::ui::ViewColumn* grdColunSelecionado;
    skorv::ui::ViewColumn* grdAtivo;
    skorv::db::Query* Query;
    skorv::db::UpdateSql UPD_Query;
    skorv::ui::DataSource* DataSource1;
    skorv::ui::PopupMenu* PopupMenu1;
    skorv::ui::MenuItem* Pesquisar1;
    skorv::ui::MenuItem* N1;
    skorv::ui::MenuItem* OK1;
    skorv::ui::MenuItem* Cancela1;
    skorv::ui::PopupMenu* PopupMenu2;
    skorv::ui::MenuItem* Localizar1;

    TParametrosPesquisa parametrosPesquisa;

    /// Shows the rows of parametrosPesquisa.Sql; the chosen values as text
    /// (a new list owned by the caller), or nothing when the user cancels.
    std::unique_ptr<QStringList> Open();
    /// The comparison part of the search condition; the value is bound to
    /// the query's search parameter, never written into the text.
    QString Predicado(const QString& operador, const QString& valor);

    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    void B_LocalizaClick(QObject* Sender);
    void B_OKClick(QObject* Sender);
    void B_CancelaClick(QObject* Sender);
    void chkAtivosClick(QObject* Sender);
    void cxGrid1DBTableView1DblClick(QObject* Sender);
    void SelecionarTodosClick(QObject* Sender);
    void DesmarcarTodosClick(QObject* Sender);
    void InverterSelecaoClick(QObject* Sender);

    /// Whether the row (from 0) is drawn as inactive.
    bool linhaInativa(int row) const;

private:
    void restauraParametros();
    void montaSql();
    void marca(int modo);
    void leAtivos();

    QString valorPredicado_;
    QVector<bool> inativas_;
};

/// The library-wide instance (lives until the library unloads).
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
