#pragma once

#include "forms/dialogs.h"
#include "platform/db/memdataset.h"
#include "platform/db/params.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/dbctrlgrid.h"
#include "platform/ui/form.h"

#include <QPointer>

/// Filter dialog of the browse forms with a grid view: rows of criteria
/// (connector, field, operator, one or two values) rewrite the list query's
/// criterion part, every typed value travelling as a bound parameter; the
/// statement is tried before the list is reopened with it.
///
/// The criteria are edited in a control grid, one panel of controls per
/// criterion.
class TF_FiltroGlobal2 : public skorv::ui::Form {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* AOwner = nullptr);
    ~TF_FiltroGlobal2() override;

    skorv::ui::Panel* Panel_ToolBar;
    skorv::ui::Panel* Panel_TopToolBar;
    skorv::ui::ToolBar* ToolBar1;
    skorv::ui::Bevel* Bevel_Panel;
    skorv::ui::SpeedButton* B_OK;
    skorv::ui::SpeedButton* B_Cancela;
    skorv::ui::Panel* Panel1;
    QWidget* DBNavigator1;
    skorv::ui::SpeedButton* nbInsert;
    skorv::ui::SpeedButton* nbDelete;
    skorv::ui::DBComboBox* DBComboBox3;
    skorv::ui::DBComboBox* DBComboBox1;
    skorv::ui::DBComboBox* DBComboBox2;
    skorv::ui::DBEdit* DBEdit1;
    skorv::ui::DBEdit* DBEdit2;
    skorv::ui::DBCtrlGrid* DBCtrlGrid1;
    skorv::db::MemDataSet* Q_Criterio;
    skorv::db::UpdateSql Upd_Criterio;
    skorv::ui::DataSource* DS_Criterio;
    skorv::db::Query* QryTeste;

    /// The last Filtro applied a new selection.
    bool OK = false;

    /// Shows the criteria (the caller has filled Q_Criterio); on OK with a
    /// valid selection rewrites and reopens `MTable` and sets OK.
    void Filtro(skorv::db::Query& MTable);

    void B_OK1Click(QObject* Sender);
    void B_Cancela1Click(QObject* Sender);
    void Q_CriterioAfterInsert(skorv::db::DataSet& DataSet);
    void DBEdit2Click(QObject* Sender);
    void DBEdit1Click(QObject* Sender);
    void DBComboBox2Change(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Valor {
        QString nome;
        QVariant valor;
        bool data = false;
    };
    bool TestaCriterio(const QStringList& sql, const QList<Valor>& valores);
    void ligaParametros(skorv::db::Query& consulta, const QList<Valor>& valores) const;

    skorv::db::Params ParametersValues;
    QString CampoDefault;
};

namespace skorv::forms {
/// Makes TF_EntryGrid5 use TF_FiltroGlobal2 (run at library start-up).
void RegistraFiltroGlobal2();
} // namespace skorv::forms
