#pragma once

#include "forms/C_PesquisaGlobalBusca.h"
#include "platform/db/query.h"
#include "platform/ui/datasource.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"

#include <QRadioButton>
#include <QVariant>

/// Lookup dialog as TF_PesquisaGlobal2 with an initial order, a hidden
/// ROWID column, and a search that answers at once when it finds exactly
/// one row.
class TF_PesquisaGlobal5 : public skorv::ui::Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* AOwner = nullptr);
    ~TF_PesquisaGlobal5() override;

    skorv::ui::Panel* Panel_ToolBar;
    skorv::ui::Panel* Panel_TopToolBar;
    skorv::ui::ToolBar* ToolBar1;
    skorv::ui::Bevel* Bevel_Panel;
    skorv::ui::SpeedButton* B_OK;
    skorv::ui::SpeedButton* B_Cancela;
    skorv::ui::SpeedButton* B_Tabela;
    skorv::ui::SpeedButton* B_Localiza;
    skorv::ui::Panel* Panel1;
    skorv::ui::Edit* Word_Search;
    skorv::ui::ComboBox* ComboBox1;
    skorv::ui::ComboBox* ComboBox2;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    skorv::ui::DBGrid* DBGrid1;
    skorv::db::Query* Query;
    skorv::ui::DataSource* DataSource1;
    skorv::ui::PopupMenu* PopupMenu1;
    skorv::ui::MenuItem* Pesquisar1;
    skorv::ui::MenuItem* N1;
    skorv::ui::MenuItem* OK1;
    skorv::ui::MenuItem* Cancela1;
    skorv::ui::PopupMenu* PopupMenu2;
    skorv::ui::MenuItem* Localizar1;

    /// Values of parameters of the caller's SQL, by name: bound at the next
    /// Open and forgotten when it returns.
    skorv::db::Params Parametros;

    /// As TF_PesquisaGlobal2::Open; `OrderField` (may be empty) names the
    /// column of the initial order.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField = QString());
    /// The comparison part of the search condition; the value is bound to
    /// the query's search parameter, never written into the text.
    QString Predicado(const QString& operador, const QString& valor);

    void B_LocalizaClick(QObject* Sender);
    void B_OKClick(QObject* Sender);
    void B_CancelaClick(QObject* Sender);
    void FormShow(QObject* Sender);
    void QueryAfterOpen(skorv::db::DataSet& DataSet);
    void DBGrid1DblClick(QObject* Sender);
    void DBGrid1TitleClick(skorv::ui::GridColumn* Column);
    void Word_SearchChange(QObject* Sender);
    void Pesquisar1Click(QObject* Sender);
    void OK1Click(QObject* Sender);
    void Cancela1Click(QObject* Sender);
    void Localizar1Click(QObject* Sender);

private:
    QString valorPredicado_;
    pgStyle estilo_ = pgWordSearch;
};

/// The library-wide instance (from start-up to LibExit).
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
