#pragma once

#include "credits/EditorItemCredito.h"

/// Editor of the chosen cheque's work row in the settlement by several
/// credits. It writes nothing: its save checks that every addition and
/// discount has an account, posts the work row and hands the amounts back
/// to the settlement.
class TF_Identificacao_Credito_Por_Cheque_Detalhe : public EditorItemCredito {
    Q_OBJECT
public:
    TF_Identificacao_Credito_Por_Cheque_Detalhe(QWidget* AOwner, ContextoItem contexto);

    void B_GravaClick(QObject* Sender) override;
};
