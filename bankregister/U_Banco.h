#pragma once

#include "forms/C_EntryGrid2.h"

#include <QPointer>
#include <memory>

class DadosBanco;
class TF_Banco_Detalhe;

namespace skorv::ui {
class DataSource;
} // namespace skorv::ui

/// The list of the banks. Its data source is the one the bank editor and the
/// cheque-coordinate dialogs are bound to, so the list lives while they are open.
class TF_Banco : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco(QWidget* AOwner = nullptr);
    ~TF_Banco() override;

    skorv::db::Query* Q_Banco;
    skorv::db::UpdateSql* UpdateSQL1;
    skorv::ui::DataSource* DS_Banco;
    skorv::ui::DBGrid* DBGrid1;
    /// The bank editor, created with the list and freed with it.
    TF_Banco_Detalhe* F_Banco_Detalhe = nullptr;

    void FormCreate(QObject* Sender) override;
    void FormDestroy(QObject* Sender);
    void B_NovoClick(QObject* Sender);
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    void DBGrid1TitleClick(skorv::ui::GridColumn* Column);

private:
    std::unique_ptr<DadosBanco> dados_;
};

/// The bank list while it exists.
extern QPointer<TF_Banco> F_Banco;

/// Opens the bank list modally for `dono` (may be null) and frees it when it
/// closes, also after an error: the way other screens reach the register.
void MostraCadastroBancos(QWidget* dono);
