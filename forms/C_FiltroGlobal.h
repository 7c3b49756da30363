#pragma once

#include "forms/dialogs.h"
#include "platform/db/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QList>
#include <QListWidget>
#include <QPointer>

/// Filter dialog of the browse forms with a plain data grid: the user writes
/// a selection criterion as SQL condition text (helped by the field list and
/// operator buttons) and picks an ordering; the dialog wraps the list's base
/// SQL with them and with the caller's extra condition, and checks the
/// statement against the database before handing it back.
///
/// The criterion is the user's own SQL: it runs only as the condition of the
/// list's single SELECT, through parameterised execution (which takes one
/// statement only), and a criterion that tries to end the statement is
/// refused like any other invalid criterion.
class TF_FiltroGlobal : public skorv::ui::Form {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget* AOwner = nullptr);
    ~TF_FiltroGlobal() override;

    skorv::ui::Panel* Panel_ToolBar;
    skorv::ui::Panel* Panel_TopToolBar;
    skorv::ui::ToolBar* ToolBar1;
    skorv::ui::Bevel* Bevel_Panel;
    skorv::ui::SpeedButton* B_OK;
    skorv::ui::SpeedButton* B_Cancela;
    skorv::ui::PageControl* PageControl1;
    skorv::ui::TabSheet* TabSheet1;
    skorv::ui::TabSheet* TabSheet2;
    QListWidget* ListFieldWhere;
    skorv::ui::Memo* MemoWhere;
    skorv::ui::SpeedButton* SpeedButton1;
    skorv::ui::SpeedButton* SpeedButton2;
    skorv::ui::GroupBox* GroupBox1;
    skorv::ui::SpeedButton* SpeedButton3;
    skorv::ui::SpeedButton* SpeedButton4;
    skorv::ui::SpeedButton* SpeedButton5;
    skorv::ui::SpeedButton* SpeedButton6;
    skorv::ui::SpeedButton* SpeedButton7;
    skorv::ui::SpeedButton* SpeedButton8;
    skorv::ui::SpeedButton* SpeedButton9;
    skorv::ui::SpeedButton* SpeedButton10;
    skorv::ui::SpeedButton* SpeedButton11;
    skorv::ui::SpeedButton* SpeedButton12;
    skorv::ui::SpeedButton* SpeedButton13;
    skorv::ui::SpeedButton* SpeedButton14;
    skorv::ui::SpeedButton* SpeedButton15;
    skorv::ui::SpeedButton* SpeedButton16;
    QListWidget* ListFieldOrder;
    skorv::ui::SpeedButton* B_adiciona;
    skorv::ui::SpeedButton* B_Remove;
    QListWidget* ListFieldOrderSelect;
    skorv::ui::CheckBox* ckDesc;
    skorv::db::Query* Query1;

    /// The statement handed back.
    QString ResultCommand;
    /// The list query's parameters as Filtro found them.
    QList<skorv::forms::ParametroFiltro> ParametersValues;
    int ParametersCount = 0;
    /// The base SQL and the extra condition, set by the caller.
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;

    /// The statement to put into the list query. Shown: OK answers it,
    /// Cancel answers the query's current SQL. Hidden (`Oculto`): OK is
    /// performed at once; a criterion that fails ends with the silent abort
    /// after the filter error.
    QString Filtro(skorv::db::Query& MainTable, bool Oculto);
    /// One comparison of the selected field with a value the user types.
    QString Expressao(const QString& titulo, const QString& operador);
    /// One pattern comparison: 1 starts with, 2 contains, 3 ends with.
    QString ExpressaoLike(int opcao);

    /// The ordering list as comma text, and back.
    QString ordemComoTexto() const;
    void defineOrdem(const QString& commaText);

    void B_OKClick(QObject* Sender);
    void B_CancelaClick(QObject* Sender);
    void B_adicionaClick(QObject* Sender);
    void B_RemoveClick(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void SpeedButton12Click(QObject* Sender);

private:
    QString FormataValorCriterio(const QString& valor);
    QString AjustaOrdemDecrescente(const QString& ordem) const;
    QString campoSelecionado() const;
    void acrescenta(const QString& texto);

    QPointer<skorv::db::Query> MTable;
    QString StrWhere;
};

/// The dialog while a browse form uses it.
extern TF_FiltroGlobal* F_FiltroGlobal;

namespace skorv::forms {

/// A string list as comma text: items joined by commas, an item holding a
/// blank, a comma or a double quote enclosed in double quotes (quotes inside
/// doubled).
QString paraCommaText(const QStringList& itens);
/// Reads comma text: quoted items as written, unquoted items end at a comma
/// or a blank.
QStringList deCommaText(const QString& texto);

/// True when `criterio` holds a semicolon outside literals, quoted names and
/// comments, so it would end the statement it is put into.
bool criterioEncerraComando(const QString& criterio);

/// Makes the browse forms use TF_FiltroGlobal (run at library start-up).
void RegistraFiltroGlobal();

} // namespace skorv::forms
