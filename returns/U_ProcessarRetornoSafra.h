#pragma once

class TProcessamentoRetorno;

/// Reads Safra's supplier-payment return in 400-character records into the host's return screen. `tela`
/// is the address of the host's variable that holds the screen. Errors, the refusal of a file and the
/// silent abort reach the caller.
void ProcessarRetornoSafra(TProcessamentoRetorno** tela);
