#pragma once

#include "bankregister/DetalheBancoCheque.h"

/// Where the cheque printer prints a cidade e a data.
class TF_Detalhe_Banco_Cheque_Data : public DetalheBancoCheque {
    Q_OBJECT
public:
    explicit TF_Detalhe_Banco_Cheque_Data(QWidget* AOwner = nullptr);
};
