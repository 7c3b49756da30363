/*
 * Runs the shared return process with LeitorCNAB240, the reader ProcessarRetornoCNAB240 also uses.
 */
#include "returns/U_ProcessarRetornoBrasil.h"

#include "returns/LeitorCNAB240.h"
#include "returns/ProcessamentoRetorno.h"

void ProcessarRetornoBrasil(TProcessamentoRetorno** tela)
{
    skorv::retorno::LeitorCNAB240 leitor;
    skorv::retorno::ProcessaRetorno(**tela, leitor);
}
