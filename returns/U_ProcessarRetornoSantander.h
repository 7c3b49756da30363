#pragma once

class TProcessamentoRetorno;

/// Reads Santander's CNAB 240 payment return into the host's return screen. `tela` is the address of
/// the host's variable that holds the screen. Errors, the refusal of a file and the silent abort reach
/// the caller.
void ProcessarRetornoSantander(TProcessamentoRetorno** tela);
