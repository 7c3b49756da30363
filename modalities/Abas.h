/*
 * Declares the tab definitions as external constants so that one list can point at them; without
 * extern, a const at namespace scope would be private to each file that includes this.
 */
#pragma once

#include "modalities/DefinicaoAba.h"

namespace skorv::modalidades {

// The tabs' definitions, one file each.
extern const DefinicaoAba kAbaBrasil;
extern const DefinicaoAba kAbaSantander;
extern const DefinicaoAba kAbaBanrisul;
extern const DefinicaoAba kAbaBradesco;
extern const DefinicaoAba kAbaBradescoCNAB240;
extern const DefinicaoAba kAbaItau;
extern const DefinicaoAba kAbaReal;
extern const DefinicaoAba kAbaHSBC;
extern const DefinicaoAba kAbaUnibanco;
extern const DefinicaoAba kAbaSafra;
extern const DefinicaoAba kAbaSofisa;
extern const DefinicaoAba kAbaCitibank;
extern const DefinicaoAba kAbaSicoob;

} // namespace skorv::modalidades
