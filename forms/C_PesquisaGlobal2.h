#pragma once

#include "forms/C_PesquisaGlobalBusca.h"
#include "platform/db/query.h"
#include "platform/ui/datasource.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"

#include <QRadioButton>
#include <QVariant>
#include <QVariantHash>

/// Lookup dialog over an SQL text that it wraps itself: the user picks the
/// column, the comparison and the letter case and types a value, which
/// travels as a bound parameter; the answer is one column of the chosen row.
class TF_PesquisaGlobal2 : public skorv::ui::Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* AOwner = nullptr);
    ~TF_PesquisaGlobal2() override;

    skorv::ui::Panel* Panel_ToolBar;
    skorv::ui::Panel* Panel_TopToolBar;
    skorv::ui::ToolBar* ToolBar1;
    skorv::ui::Bevel* Bevel_Panel;
    skorv::ui::SpeedButton* B_OK;
    skorv::ui::SpeedButton* B_Cancela;
    skorv::ui::SpeedButton* B_Tabela;
    skorv::ui::Panel* Panel1;
    skorv::ui::SpeedButton* B_Pesquisa;
    skorv::ui::ComboBox* ComboBox1;
    skorv::ui::ComboBox* ComboBox2;
    skorv::ui::Edit* Word_Search;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioMaiuscula;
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

    /// Shows the rows of `SQL`; column `ResultField` (from 1) of the chosen
    /// row, or Null when the user cancels. `DefaultField` and
    /// `DefaultOperator` are positions (from 1) in the column and comparison
    /// lists. The query is closed on return.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
    /// As Open, with the caller's own parameters of `SQL` bound by name
    /// before the rows are read.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QVariantHash& Parametros);
    /// The comparison part of the search condition; the value is bound to
    /// the query's search parameter, never written into the text.
    QString Predicado(const QString& operador, const QString& valor);

    void B_PesquisaClick(QObject* Sender);
    void B_OKClick(QObject* Sender);
    void B_CancelaClick(QObject* Sender);
    void FormShow(QObject* Sender);
    void DBGrid1DblClick(QObject* Sender);
    void DBGrid1TitleClick(skorv::ui::GridColumn* Column);
    void Pesquisar1Click(QObject* Sender);
    void OK1Click(QObject* Sender);
    void Cancela1Click(QObject* Sender);
    void Localizar1Click(QObject* Sender);

private:
    QString valorPredicado_;
};

/// The library-wide instance (from start-up to LibExit).
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
