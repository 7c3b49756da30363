#pragma once

#include "platform/db/query.h"
#include "platform/ui/datasource.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"

#include <QRadioButton>
#include <QVariant>
#include <QVariantList>
#include <functional>

/// Lookup dialog over an SQL text that the caller writes whole: the rows in
/// a grid, an optional search box whose text (in upper case, as a pattern of
/// the chosen match mode) is bound to the caller's parameter `WordSearch`,
/// and the chosen row's columns as the answer.
class TF_PesquisaGlobal : public skorv::ui::Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* AOwner = nullptr);
    ~TF_PesquisaGlobal() override;

    skorv::ui::Panel* Panel_ToolBar;
    skorv::ui::Panel* Panel_TopToolBar;
    skorv::ui::ToolBar* ToolBar1;
    skorv::ui::Bevel* Bevel_Panel;
    skorv::ui::SpeedButton* B_OK;
    skorv::ui::SpeedButton* B_Cancela;
    skorv::ui::SpeedButton* B_Tabela;
    skorv::ui::Panel* Panel1;
    skorv::ui::SpeedButton* B_Pesquisa;
    skorv::ui::Label* Label1;
    skorv::ui::Edit* Word_Search;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    skorv::ui::DBGrid* DBGrid1;
    skorv::db::Query* Query;
    skorv::ui::DataSource* DataSource1;
    skorv::ui::PopupMenu* PopupMenu1;
    skorv::ui::MenuItem* Pesquisar1;
    skorv::ui::MenuItem* N1;
    skorv::ui::MenuItem* OK1;
    skorv::ui::MenuItem* Cancela1;
    skorv::ui::PopupMenu* PopupMenu2;
    skorv::ui::MenuItem* Pesquisar2;

    /// Column (from 1) whose value Open returns.
    int ResultField = 1;
    /// Shows the search box and binds its pattern to the parameter WordSearch.
    bool WordSearch = false;
    /// Every column of the row chosen by the last OK.
    QVariantList Results;

    /// Shows the dialog; the value of column ResultField of the chosen row,
    /// or Null when the user cancels. The query is closed on return.
    QVariant Open();
    /// Column `index` (from 1) of the row chosen by the last OK.
    QVariant GetResults(int index) const;

    void B_PesquisaClick(QObject* Sender);
    void B_OKClick(QObject* Sender);
    void B_CancelaClick(QObject* Sender);
    void FormShow(QObject* Sender);
    void DBGrid3D1DblClick(QObject* Sender);
    void DBGrid1DblClick(QObject* Sender);
    void Pesquisar1Click(QObject* Sender);
    void OK1Click(QObject* Sender);
    void Cancela1Click(QObject* Sender);
    void DBGrid1TitleClick(skorv::ui::GridColumn* Column);
    void Pesquisar2Click(QObject* Sender);

private:
    void ligaPadrao();
};

/// Sorts the query behind a data grid by the clicked column; each further
/// click on the same column toggles ascending and descending. A text that
/// the database refuses brings the previous order back after "Erro no filtro!".
void AlternaOrdemGrid(skorv::ui::DBGrid* Grid, skorv::ui::GridColumn* Column);

/// The library-wide instance (from start-up to LibExit).
extern TF_PesquisaGlobal* F_PesquisaGlobal;

/// Runs F_PesquisaGlobal over a new text: the result column, whether the
/// search box shows (its pattern goes to `:WordSearch`), and the caller's
/// own parameters set by `parametros`. The chosen row's result column, or
/// Null when the user cancels.
QVariant PesquisaGlobal(const QString& SQL, int ResultField, bool WordSearch,
                        const std::function<void(skorv::db::Query& Query)>& parametros = {});
