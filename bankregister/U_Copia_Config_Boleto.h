#pragma once

#include "forms/C_Filter.h"

#include <QVariant>

namespace skorv::ui {
class Label;
class SpinEdit;
} // namespace skorv::ui

/// Copies one barcode type with its fields to another bank (or to the same
/// one). The caller gives the source bank and type and their labels.
class TF_Copia_Config_Boleto : public TFilter {
    Q_OBJECT
public:
    explicit TF_Copia_Config_Boleto(QWidget* AOwner = nullptr);

    QVariant codigoBancoOrigem;
    QVariant idTipoCodBarOrigem;
    skorv::ui::Label* L_BancoOrigem;
    skorv::ui::Label* L_TipoCodBarOrigem;
    skorv::ui::SpinEdit* edtBanco;
    skorv::ui::Label* lblNomeBanco;

    void B_OKClick(QObject* Sender) override;
    void b_bancoClick(QObject* Sender);
    void edtBancoExit(QObject* Sender);
    void edtBancoKeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);
};
