/*
 * Hands out the tab definitions as one fixed list; the array is static because the returned span
 * only points into it.
 */
#include "modalities/Abas.h"

namespace skorv::modalidades {

std::span<const DefinicaoAba* const> Abas()
{
    static const DefinicaoAba* const abas[] = {
        &kAbaBrasil, &kAbaSantander, &kAbaBanrisul, &kAbaBradesco,  &kAbaBradescoCNAB240, &kAbaItau,   &kAbaReal,
        &kAbaHSBC,   &kAbaUnibanco,  &kAbaSafra,    &kAbaSofisa,    &kAbaCitibank,        &kAbaSicoob,
    };
    return abas;
}

} // namespace skorv::modalidades
