#pragma once

#include "forms/C_DetailGrid2.h"

#include <memory>

class DadosTipoCodBar;
class TF_Banco_Detalhe;
class TF_Config_Boleto;

namespace skorv::db {
class Query;
class UpdateSql;
} // namespace skorv::db
namespace skorv::ui {
class CxGridTableView;
class DBEdit;
class DataSource;
} // namespace skorv::ui

/// The editor of one barcode type of a bank with its layout fields, grouped
/// by kind (barcode or typeable line).
class TF_TipoCodBar : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_TipoCodBar(TF_Banco_Detalhe* AOwner);
    ~TF_TipoCodBar() override;

    skorv::db::Query* Q_Config_Boleto;
    skorv::db::UpdateSql* Upd_Config_Boleto;
    skorv::ui::DataSource* DS_Config_Boleto;
    skorv::ui::DBEdit* DBEdit1;
    skorv::ui::CxGridTableView* cxGrid1DBTableView1;
    /// The field editor, owned by this editor.
    TF_Config_Boleto* F_Config_Boleto = nullptr;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    /// The three field buttons, told apart by the sender.
    void ChamaCadastroConfigBoleto(QObject* Sender);

private:
    std::unique_ptr<DadosTipoCodBar> dados_;
};
