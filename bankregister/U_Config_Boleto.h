#pragma once

#include "forms/C_DetailGrid2.h"

class TF_TipoCodBar;

namespace skorv::ui {
class DBEdit;
} // namespace skorv::ui

/// The editor of one field of a barcode layout: its order, the column of the
/// payment-modality row that receives it, its position, length and kind.
class TF_Config_Boleto : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Config_Boleto(TF_TipoCodBar* AOwner);

    skorv::ui::DBEdit* DBEdit2;

    void FormCreate(QObject* Sender) override;
    void DBEdit2Exit(QObject* Sender);
    void DBEdit2KeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);
    void B_CampoClick(QObject* Sender);
};
