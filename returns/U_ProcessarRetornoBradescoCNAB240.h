#pragma once

// ValorSomenteNumeros belongs to this unit; it is declared with the reader.
#include "returns/LeitorBradescoCNAB240.h"

class TProcessamentoRetorno;

/// Reads Bradesco's CNAB 240 payment return into the host's return screen. `tela` is the address of the
/// host's variable that holds the screen. Errors, the refusal of a file and the silent abort reach the
/// caller.
void ProcessarRetornoBradescoCNAB240(TProcessamentoRetorno** tela);
