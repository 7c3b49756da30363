#include "hostapi/DigitosInscricao.h"

namespace hostapi {

QVector<int> DigitosInscricao(const QString& texto, int quantidade)
{
    QVector<int> d;
    for (QChar c : texto) {
        if (c >= u'0' && c <= u'9')
            d << (c.unicode() - u'0');
        else if (c != u'.' && c != u'-' && c != u'/' && c != u' ')
            return {};
    }
    return d.size() == quantidade ? d : QVector<int>();
}

int DigitoVerificadorInscricao(const QVector<int>& digitos, const int* pesos, int n)
{
    int soma = 0;
    for (int i = 0; i < n; ++i)
        soma += digitos[i] * pesos[i];
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

} // namespace hostapi
