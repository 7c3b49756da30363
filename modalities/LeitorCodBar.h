#pragma once

#include "platform/ui/comport.h"

namespace skorv::db {
class DataSet;
}

namespace skorv::modalidades {

/// The serial reader's settings from a workstation's peripheral row
/// (`porta_leitor`, `bits_segundos_leitor`, `bits_dados_leitor`,
/// `Bits_Parada_leitor`, `Paridade_leitor`, `Controle_Fluxo_leitor`). A
/// speed or data-bit count the reader does not offer, and an unknown flow
/// control, keep what `anterior` has; an unknown parity is space and a stop
/// count other than 1 and 1.5 is two.
ui::SerialSettings ConfiguracaoDoLeitor(db::DataSet& parametros, const ui::SerialSettings& anterior);

} // namespace skorv::modalidades
