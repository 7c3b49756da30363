/*
 * Hands the screen behind `tela` and a new LeitorSantander to the shared process.
 */
#include "returns/U_ProcessarRetornoSantander.h"

#include "returns/LeitorSantander.h"
#include "returns/ProcessamentoRetorno.h"

void ProcessarRetornoSantander(TProcessamentoRetorno** tela)
{
    skorv::retorno::LeitorSantander leitor;
    skorv::retorno::ProcessaRetorno(**tela, leitor);
}
