#pragma once

#include "bankregister/DetalheBancoCheque.h"

/// Where the cheque printer prints a segunda linha do valor por extenso.
class TF_Detalhe_Banco_Cheque_Extenso2 : public DetalheBancoCheque {
    Q_OBJECT
public:
    explicit TF_Detalhe_Banco_Cheque_Extenso2(QWidget* AOwner = nullptr);
};
