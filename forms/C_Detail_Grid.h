#pragma once

#include "platform/db/dataset.h"
#include "platform/ui/form.h"

#include <QPointer>

/// A light OK / Cancel editor that posts straight into the caller's data
/// set, with no transaction of its own. operation: 'N' new, 'A' change,
/// 'C' view.
class TF_Detail_Grid : public skorv::ui::Form {
    Q_OBJECT
public:
    explicit TF_Detail_Grid(QWidget* AOwner = nullptr);

    skorv::ui::Panel* Panel_ToolBar;
    skorv::ui::Panel* Panel_TopToolBar;
    skorv::ui::ToolBar* ToolBar1;
    skorv::ui::Bevel* Bevel_Panel;
    skorv::ui::SpeedButton* B_OK;
    skorv::ui::SpeedButton* B_Cancela;

    QChar operation;
    QWidget* FirstTabField = nullptr;

    virtual void FormActivate(QObject* Sender);
    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);
    void NovoRegistro(skorv::db::DataSet* CurrentTable);
    void AlteraRegistro(skorv::db::DataSet* CurrentTable);
    void ConsultaRegistro(skorv::db::DataSet* CurrentTable);
    virtual void FormClose(QObject* Sender, skorv::ui::CloseAction& Action);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);

private:
    void focaPrimeiro();
    QPointer<skorv::db::DataSet> MainTable;
    QPointer<QWidget> ObjectField;
    QString ObjectFieldClass;
    bool press_ok = false;
};
