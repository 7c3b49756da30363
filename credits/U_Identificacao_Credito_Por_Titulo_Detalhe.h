#pragma once

#include "credits/EditorItemCredito.h"

/// Editor of the chosen title's work row in the settlement by several
/// credits: how the title is settled (gross or net, additions and discounts
/// with their accounts). It writes nothing: its save posts the work row and
/// hands the amounts back to the settlement.
class TF_Identificacao_Credito_Por_Titulo_Detalhe : public EditorItemCredito {
    Q_OBJECT
public:
    TF_Identificacao_Credito_Por_Titulo_Detalhe(QWidget* AOwner, ContextoItem contexto);

    void B_GravaClick(QObject* Sender) override;

protected:
    /// A gross value above the title's open value of today is refused.
    void depoisDeSairBruto() override;
};
