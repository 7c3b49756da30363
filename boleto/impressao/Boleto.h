#pragma once

#include "boleto/impressao/BolLayout.h"

namespace skorv::boleto::impressao {

// The general layout, for every bank without a layout of its own: the
// logos of sixteen banks in their bank boxes.
class TBoleto : public TBolLayout {
public:
    TBoleto();
};

} // namespace skorv::boleto::impressao
