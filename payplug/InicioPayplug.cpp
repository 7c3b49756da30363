// The start-up of what only payplug carries: the title detail reaches the
// payment-modality editor through the factory set here. Compiled into the
// library itself, like the shared exports, so that the linker keeps it.
#include "modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace {

__attribute__((constructor)) void iniciaPayplug()
{
    RegistraEditorModalidade();
}

} // namespace
