/*
 * Lets a LeitorREAL, made per call, drive the shared return process.
 */
#include "returns/U_ProcessarRetornoREAL.h"

#include "returns/LeitorREAL.h"
#include "returns/ProcessamentoRetorno.h"

void ProcessarRetornoREAL(TProcessamentoRetorno** tela)
{
    skorv::retorno::LeitorREAL leitor;
    skorv::retorno::ProcessaRetorno(**tela, leitor);
}
