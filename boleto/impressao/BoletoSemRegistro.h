#pragma once

#include "boleto/impressao/BolLayout.h"

namespace skorv::boleto::impressao {

// The layout of bank 399's collection without registration: the payee and
// payer under their older names, the installment in place of the CIP box
// and the payee's address on the payer's receipt.
class TBoletoSemRegistro : public TBolLayout {
public:
    TBoletoSemRegistro();
};

} // namespace skorv::boleto::impressao
