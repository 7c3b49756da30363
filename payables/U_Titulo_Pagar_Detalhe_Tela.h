#pragma once

class TF_Titulo_Pagar_Detalhe;

namespace skorv::payables {

/// Makes the controls of the title detail from its tables (header, the
/// twelve tabs, the tool-bar additions) on the screen's data sources, which
/// must exist, and points the screen's members at them.
void MontaTelaTituloPagarDetalhe(TF_Titulo_Pagar_Detalhe& tela);

} // namespace skorv::payables
