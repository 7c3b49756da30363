/*
 * Recomputes both check digits of a CPF and compares them with the typed ones.
 */
#include "hostapi/TCheckCPF.h"

#include "hostapi/DigitosInscricao.h"

bool TCheckCPF::valid() const
{
    return valido(texto_);
}

bool TCheckCPF::valido(const QString& cpf)
{
    hostapi::Digitos d;
    if (!hostapi::DigitosInscricao(cpf, 11, d))
        return false;
    static constexpr int pesos1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int pesos2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    // For 111444777 the sum is 162, remainder 8, digit 3; the second sum includes that 3.
    return hostapi::DigitoVerificadorInscricao(d, pesos1, 9) == d[9]
        && hostapi::DigitoVerificadorInscricao(d, pesos2, 10) == d[10];
}
