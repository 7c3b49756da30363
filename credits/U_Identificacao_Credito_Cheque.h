#pragma once

#include "credits/EditorItemCredito.h"

/// Editor of one cheque movement of a credit's identification (a row of the
/// identification's cheque query): in mode 0 a new cheque whose save links
/// it to the credit; in mode 1 a change of its accounts, or the quick add
/// saved without showing the editor. A movement dated before the cheque's
/// last movement is saved only with a valid date.
class TF_Identificacao_Credito_Cheque : public EditorItemCredito {
    Q_OBJECT
public:
    TF_Identificacao_Credito_Cheque(QWidget* AOwner, ContextoItem contexto);

    /// The key of the cheque found by the identification's last search.
    std::function<QVariant()> ChequeSelecionado;

    /// The commit step installed at each show: links a new cheque (mode 0,
    /// a save) to the register's current credit.
    void GravaCreditoIdentificadoCheque(quint8 Codigo);
    /// Links the cheque of the current row to the credit, whatever the mode.
    void LigaCheque();
    /// True when the row's date may stand against the cheque's last
    /// movement; asks for a valid date while it may not.
    bool VerificaDataMovimento();

    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;

protected:
    void depoisDeMostrar() override;
};
