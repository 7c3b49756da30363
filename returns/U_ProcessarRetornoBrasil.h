#pragma once

class TProcessamentoRetorno;

/// Reads Banco do Brasil's CNAB 240 payment return into the host's return screen, exactly as the
/// generic reader does. `tela` is the address of the host's variable that holds the screen. Errors,
/// the refusal of a file and the silent abort reach the caller.
void ProcessarRetornoBrasil(TProcessamentoRetorno** tela);
