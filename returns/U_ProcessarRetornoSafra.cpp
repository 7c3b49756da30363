/*
 * Runs the shared return process with a LeitorSafra400 that lives for one call.
 */
#include "returns/U_ProcessarRetornoSafra.h"

#include "returns/LeitorSafra400.h"
#include "returns/ProcessamentoRetorno.h"

void ProcessarRetornoSafra(TProcessamentoRetorno** tela)
{
    skorv::retorno::LeitorSafra400 leitor;
    skorv::retorno::ProcessaRetorno(**tela, leitor);
}
