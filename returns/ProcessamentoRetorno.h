#pragma once

class TProcessamentoRetorno;

namespace skorv::retorno {

class LeitorRetorno;
class LocalizadorItens;

/// The return run that every reader shares: empties the result rows, reads
/// the file named by Edit2, lets the reader tell its lines apart and read
/// them, looks the items up, posts one row per matched record and sets the
/// confirmation kind, the caption and the process button as the reader says.
///
/// Every line is read before any item is looked up or any row posted, and
/// an error on the way (a malformed line, a database error) leaves the
/// result empty rather than half filled. A file header that shows a remittance is refused
/// with a warning and the silent abort. Errors propagate to the caller.
void ProcessaRetorno(TProcessamentoRetorno& tela, LeitorRetorno& leitor, LocalizadorItens& localizador);

/// The same, looking the items up on Data_Base.
void ProcessaRetorno(TProcessamentoRetorno& tela, LeitorRetorno& leitor);

} // namespace skorv::retorno
