#pragma once

#include "boleto/impressao/BolLayout.h"

namespace skorv::boleto::impressao {

// The layout of bank 104: its logo in every band, no CIP box, the typeable
// line always on the payer's receipt and the bank's service memo there.
class TBoleto104 : public TBolLayout {
public:
    TBoleto104();
};

} // namespace skorv::boleto::impressao
