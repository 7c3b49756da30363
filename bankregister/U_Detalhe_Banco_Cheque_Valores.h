#pragma once

#include "bankregister/DetalheBancoCheque.h"

/// Where the cheque printer prints o valor em algarismos.
class TF_Detalhe_Banco_Cheque_Valores : public DetalheBancoCheque {
    Q_OBJECT
public:
    explicit TF_Detalhe_Banco_Cheque_Valores(QWidget* AOwner = nullptr);
};
