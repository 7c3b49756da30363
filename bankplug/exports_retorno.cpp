// The return-file entries of bankplug, one per bank's reader. Each takes the
// address of the host's variable that holds its return screen; the refusal
// of a remittance file reaches the host's call as an exception too.
#include "bankplug/exports_entradas.h"
#include "returns/U_ProcessarRetornoBradesco.h"
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"
#include "returns/U_ProcessarRetornoBrasil.h"
#include "returns/U_ProcessarRetornoCNAB240.h"
#include "returns/U_ProcessarRetornoHSBC.h"
#include "returns/U_ProcessarRetornoItau.h"
#include "returns/U_ProcessarRetornoREAL.h"
#include "returns/U_ProcessarRetornoSafra.h"
#include "returns/U_ProcessarRetornoSantander.h"
#include "returns/U_ProcessarRetornoUnibanco.h"

SKORV_ENTRADA_RETORNO(ex_processar_retorno_cnab240, ProcessarRetornoCNAB240)
SKORV_ENTRADA_RETORNO(ex_processar_retorno_brasil, ProcessarRetornoBrasil)
SKORV_ENTRADA_RETORNO(ex_processar_retorno_bradescocnab240, ProcessarRetornoBradescoCNAB240)
SKORV_ENTRADA_RETORNO(ex_processar_retorno_hsbc, ProcessarRetornoHSBC)
SKORV_ENTRADA_RETORNO(ex_processar_retorno_itau, ProcessarRetornoItau)
SKORV_ENTRADA_RETORNO(ex_processar_retorno_real, ProcessarRetornoREAL)
SKORV_ENTRADA_RETORNO(ex_processar_retorno_santander, ProcessarRetornoSantander)
SKORV_ENTRADA_RETORNO(ex_processar_retorno_bradesco, ProcessarRetornoBradesco)
SKORV_ENTRADA_RETORNO(ex_processar_retorno_safra, ProcessarRetornoSafra)
SKORV_ENTRADA_RETORNO(ex_processar_retorno_unibanco, ProcessarRetornoUnibanco)
