#pragma once

#include "forms/C_Print_Form.h"

#include <QPointer>

/// "Impressão de Recibos": previews or prints the receipts of the cheques
/// selected on the cheque screen. Both buttons run B_ImprimeClick, which
/// tells them apart by the button pressed.
class TF_Relatorio_Recibo : public TF_Print_Form {
    Q_OBJECT
public:
    explicit TF_Relatorio_Recibo(QWidget* AOwner = nullptr);

    void B_ImprimeClick(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
};

extern QPointer<TF_Relatorio_Recibo> F_Relatorio_Recibo;
