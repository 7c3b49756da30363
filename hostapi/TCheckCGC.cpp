/*
 * Recomputes both check digits of a CNPJ and compares them with the typed ones.
 */
#include "hostapi/TCheckCGC.h"

#include "hostapi/DigitosInscricao.h"

bool TCheckCGC::valid() const
{
    return valido(texto_);
}

bool TCheckCGC::valido(const QString& cnpj)
{
    hostapi::Digitos d;
    if (!hostapi::DigitosInscricao(cnpj, 14, d))
        return false;
    static constexpr int pesos1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int pesos2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    // For 112223330001 the sum is 102, remainder 3, digit 8; the second sum includes that 8.
    return hostapi::DigitoVerificadorInscricao(d, pesos1, 12) == d[12]
        && hostapi::DigitoVerificadorInscricao(d, pesos2, 13) == d[13];
}
