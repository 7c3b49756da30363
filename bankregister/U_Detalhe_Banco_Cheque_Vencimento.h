#pragma once

#include "bankregister/DetalheBancoCheque.h"

/// Where the cheque printer prints the due date, and the text before it.
class TF_Detalhe_Banco_Cheque_Vencimento : public DetalheBancoCheque {
    Q_OBJECT
public:
    explicit TF_Detalhe_Banco_Cheque_Vencimento(QWidget* AOwner = nullptr);
};
