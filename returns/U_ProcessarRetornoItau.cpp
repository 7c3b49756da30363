/*
 * Passes a new LeitorItau and the host's screen to ProcessaRetorno.
 */
#include "returns/U_ProcessarRetornoItau.h"

#include "returns/LeitorItau.h"
#include "returns/ProcessamentoRetorno.h"

void ProcessarRetornoItau(TProcessamentoRetorno** tela)
{
    skorv::retorno::LeitorItau leitor;
    skorv::retorno::ProcessaRetorno(**tela, leitor);
}
