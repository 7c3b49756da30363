// The screen entries of bankplug.
#include "credits/U_Identificacao_Credito.h"
#include "frame/plugin/ExibeFormulario.h"

SKORV_ENTRADA_TELA(Ex_F_Identificacao_Credito, TF_Identificacao_Credito, F_Identificacao_Credito)
