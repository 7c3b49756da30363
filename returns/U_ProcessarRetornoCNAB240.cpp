/*
 * Runs the shared return process with a LeitorCNAB240 made for this call.
 */
#include "returns/U_ProcessarRetornoCNAB240.h"

#include "returns/LeitorCNAB240.h"
#include "returns/ProcessamentoRetorno.h"

void ProcessarRetornoCNAB240(TProcessamentoRetorno** tela)
{
    skorv::retorno::LeitorCNAB240 leitor;
    skorv::retorno::ProcessaRetorno(**tela, leitor);
}
