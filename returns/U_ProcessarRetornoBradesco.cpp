/*
 * Runs the shared return process with a LeitorPagfor500, looking items up on the database.
 */
#include "returns/U_ProcessarRetornoBradesco.h"

#include "returns/LeitorPagfor500.h"
#include "returns/ProcessamentoRetorno.h"

void ProcessarRetornoBradesco(TProcessamentoRetorno** tela)
{
    skorv::retorno::LeitorPagfor500 leitor;
    skorv::retorno::ProcessaRetorno(**tela, leitor);
}
