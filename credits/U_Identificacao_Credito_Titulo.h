#pragma once

#include "credits/EditorItemCredito.h"

/// Editor of one title receipt of a credit's identification (a row of the
/// identification's title query): in mode 0 a new title settled with the
/// amounts the parameters let the user type, whose save links the receipt to
/// the credit; in mode 1 a change of its accounts, or the quick settlement
/// saved without showing the editor.
class TF_Identificacao_Credito_Titulo : public EditorItemCredito {
    Q_OBJECT
public:
    TF_Identificacao_Credito_Titulo(QWidget* AOwner, ContextoItem contexto);

    skorv::ui::Label* Label45;
    skorv::ui::Label* DBText13;

    /// The gross value of the row when the editor showed, and after the last recalculation.
    double Old_ValorBruto = 0;
    double New_ValorBruto = 0;

    /// The commit step installed at each show: links a new receipt (mode 0,
    /// a save) to the register's current credit, then runs AposLigacao.
    void GravaCreditoIdentificadoTitulo(quint8 Codigo);
    /// What the identification does in the same transaction once a new
    /// title is linked (identification date, first customer, instruction).
    std::function<void()> AposLigacao;

protected:
    void depoisDeMostrar() override;
    void depoisDeRecalcular() override;
};
