/*
 * Runs the shared return process on the host's screen with a LeitorHSBC.
 */
#include "returns/U_ProcessarRetornoHSBC.h"

#include "returns/LeitorHSBC.h"
#include "returns/ProcessamentoRetorno.h"

void ProcessarRetornoHSBC(TProcessamentoRetorno** tela)
{
    skorv::retorno::LeitorHSBC leitor;
    skorv::retorno::ProcessaRetorno(**tela, leitor);
}
