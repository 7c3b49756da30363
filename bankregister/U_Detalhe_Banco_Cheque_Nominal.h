#pragma once

#include "bankregister/DetalheBancoCheque.h"

/// Where the cheque printer prints o favorecido.
class TF_Detalhe_Banco_Cheque_Nominal : public DetalheBancoCheque {
    Q_OBJECT
public:
    explicit TF_Detalhe_Banco_Cheque_Nominal(QWidget* AOwner = nullptr);
};
