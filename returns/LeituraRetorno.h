#pragma once

#include "returns/LeitorRetorno.h"

#include <functional>

namespace skorv::retorno {

class ArquivoRetorno;

/// Takes one row as it is built: its ID and the columns the reader set.
using RecebeLinha = std::function<void(int id, const ValoresLinha& linha)>;

/// The part of the return run that needs neither the database nor the
/// screen: from the file's header to the last row. Runs the reader's header
/// step, reads every line of the loop (so that a malformed line stops the run
/// before any row exists), hands all the keys to the localizer at once, then
/// builds the rows in file order, numbering them by the count of records
/// read. False, with no row, when the header shows a remittance.
bool leRetorno(const ArquivoRetorno& arquivo, LeitorRetorno& leitor, LocalizadorItens& localizador,
               EstadoTela& estado, const RecebeLinha& recebe);

} // namespace skorv::retorno
