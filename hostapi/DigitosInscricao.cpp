#include "hostapi/DigitosInscricao.h"

namespace hostapi {

bool DigitosInscricao(const QString& texto, int quantidade, Digitos& digitos)
{
    // Every item of a remittance is checked: no list to grow, digit by digit.
    int n = 0;
    for (QChar c : texto) {
        if (c >= u'0' && c <= u'9') {
            if (n == quantidade || n == int(digitos.size()))
                return false;
            digitos[std::size_t(n++)] = c.unicode() - u'0';
        } else if (c != u'.' && c != u'-' && c != u'/' && c != u' ') {
            return false;
        }
    }
    return n == quantidade;
}

int DigitoVerificadorInscricao(const Digitos& digitos, const int* pesos, int n)
{
    int soma = 0;
    for (int i = 0; i < n; ++i)
        soma += digitos[std::size_t(i)] * pesos[i];
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

} // namespace hostapi
