// The screen entry of payplug: the foreign-exchange contract register.
#include "exchange/U_ContratoCambio.h"
#include "frame/plugin/ExibeFormulario.h"

SKORV_ENTRADA_TELA(Ex_F_ContratoCambio, TF_ContratoCambio, F_ContratoCambio)
