// The return-file entries of bankplug. Each takes the address of the host's
// variable that holds its return screen and hands it to the reader of its
// bank; errors, the refusal of a remittance file and the silent abort reach
// the host's call as exceptions.
#include "platform/core/errors.h"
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

extern "C" {

SKORV_EXPORT void ex_processar_retorno_cnab240(TProcessamentoRetorno** tela)
{
    ProcessarRetornoCNAB240(tela);
}

SKORV_EXPORT void ex_processar_retorno_brasil(TProcessamentoRetorno** tela)
{
    ProcessarRetornoBrasil(tela);
}

SKORV_EXPORT void ex_processar_retorno_bradescocnab240(TProcessamentoRetorno** tela)
{
    ProcessarRetornoBradescoCNAB240(tela);
}

SKORV_EXPORT void ex_processar_retorno_hsbc(TProcessamentoRetorno** tela)
{
    ProcessarRetornoHSBC(tela);
}

SKORV_EXPORT void ex_processar_retorno_itau(TProcessamentoRetorno** tela)
{
    ProcessarRetornoItau(tela);
}

SKORV_EXPORT void ex_processar_retorno_real(TProcessamentoRetorno** tela)
{
    ProcessarRetornoREAL(tela);
}

SKORV_EXPORT void ex_processar_retorno_santander(TProcessamentoRetorno** tela)
{
    ProcessarRetornoSantander(tela);
}

SKORV_EXPORT void ex_processar_retorno_bradesco(TProcessamentoRetorno** tela)
{
    ProcessarRetornoBradesco(tela);
}

SKORV_EXPORT void ex_processar_retorno_safra(TProcessamentoRetorno** tela)
{
    ProcessarRetornoSafra(tela);
}

SKORV_EXPORT void ex_processar_retorno_unibanco(TProcessamentoRetorno** tela)
{
    ProcessarRetornoUnibanco(tela);
}

} // extern "C"
