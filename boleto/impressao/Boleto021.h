#pragma once

#include "boleto/impressao/BolLayout.h"

namespace skorv::boleto::impressao {

// The layout of bank 021: its logo in every band and no name label, and the
// barcode's free field as the "CHAVE ASBACE" of the three lower bands.
class TBoleto021 : public TBolLayout {
public:
    TBoleto021();
};

} // namespace skorv::boleto::impressao
