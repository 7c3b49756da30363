/*
 * Hands the host's screen and a fresh LeitorBradescoCNAB240 to the shared return process.
 */
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"

#include "returns/LeitorBradescoCNAB240.h"
#include "returns/ProcessamentoRetorno.h"

void ProcessarRetornoBradescoCNAB240(TProcessamentoRetorno** tela)
{
    skorv::retorno::LeitorBradescoCNAB240 leitor;
    skorv::retorno::ProcessaRetorno(**tela, leitor);
}
