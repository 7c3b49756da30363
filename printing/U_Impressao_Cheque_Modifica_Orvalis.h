#pragma once

#include "forms/C_Detail_Grid.h"

namespace skorv::ui {
class DBEdit;
class DataSource;
class Label;
} // namespace skorv::ui

/// Changes the payee of a cheque of the print list: the number and the
/// amount are shown, only "Nominal" is editable.
class TF_Impressao_Cheque_Modifica_Orvalis : public TF_Detail_Grid {
    Q_OBJECT
public:
    /// `DS_Work_Cheque`: the cheque screen's data source of the work table.
    TF_Impressao_Cheque_Modifica_Orvalis(QWidget* AOwner, skorv::ui::DataSource* DS_Work_Cheque);

    skorv::ui::Label* Label1;
    skorv::ui::Label* Label2;
    skorv::ui::Label* Label3;
    skorv::ui::DBEdit* DBEdit1;
    skorv::ui::DBEdit* DBEdit2;
    skorv::ui::DBEdit* DBEdit3;
};
