#pragma once

class TProcessamentoRetorno;

/// Reads Unibanco's payment return in 500-character records into the host's return screen. `tela` is
/// the address of the host's variable that holds the screen. Errors, the refusal of a file and the
/// silent abort reach the caller.
void ProcessarRetornoUnibanco(TProcessamentoRetorno** tela);
