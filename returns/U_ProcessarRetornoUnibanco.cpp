/*
 * Runs the shared return process with a LeitorUnibanco500, created anew for each call.
 */
#include "returns/U_ProcessarRetornoUnibanco.h"

#include "returns/LeitorUnibanco500.h"
#include "returns/ProcessamentoRetorno.h"

void ProcessarRetornoUnibanco(TProcessamentoRetorno** tela)
{
    skorv::retorno::LeitorUnibanco500 leitor;
    skorv::retorno::ProcessaRetorno(**tela, leitor);
}
