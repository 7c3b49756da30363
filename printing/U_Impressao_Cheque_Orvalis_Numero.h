#pragma once

#include "forms/C_Filter.h"

#include <QPointer>

namespace skorv::ui {
class Label;
class SpinEdit;
} // namespace skorv::ui

/// Asks the number of the first cheque copy ("Cópia"); OK answers mrOk,
/// Cancela mrCancel.
class TF_Impressao_Cheque_Orvalis_Numero : public TFilter {
    Q_OBJECT
public:
    explicit TF_Impressao_Cheque_Orvalis_Numero(QWidget* AOwner = nullptr);

    skorv::ui::Label* Label1;
    skorv::ui::SpinEdit* SpinEdit1;

    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;
};

extern QPointer<TF_Impressao_Cheque_Orvalis_Numero> F_Impressao_Cheque_Orvalis_Numero;
