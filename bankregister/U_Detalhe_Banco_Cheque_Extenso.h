#pragma once

#include "bankregister/DetalheBancoCheque.h"

/// Where the cheque printer prints a primeira linha do valor por extenso.
class TF_Detalhe_Banco_Cheque_Extenso : public DetalheBancoCheque {
    Q_OBJECT
public:
    explicit TF_Detalhe_Banco_Cheque_Extenso(QWidget* AOwner = nullptr);
};
