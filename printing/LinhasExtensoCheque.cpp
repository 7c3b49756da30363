#include "printing/LinhasExtensoCheque.h"

namespace {

struct Varredura {
    QString linha;
    int parada = 0;         // the position where the scan stopped
    bool terminou = false;  // the words ended (and the line was closed)
};

// Walks the words from `inicio`: characters are copied; the first empty
// position is skipped; the second one fills with "*" up to `limitePreenche`
// and closes the line with ")".
Varredura varre(const QString& palavras, const QString& prefixo, int inicio, int limiteVarre, int limitePreenche)
{
    Varredura v;
    v.linha = prefixo;
    int r = inicio;
    int vazias = 0;
    while (r <= limiteVarre && vazias <= 1) {
        if (r <= palavras.size()) {
            v.linha += palavras.at(r - 1);
            vazias = 0;
        } else if (vazias == 0) {
            vazias = 1;
        } else {
            if (r + 1 <= limitePreenche) {
                v.linha += QString(limitePreenche - r, u'*');
                r = limitePreenche + 1;
            }
            v.linha += u')';
            vazias = 2;
            v.terminou = true;
        }
        ++r;
    }
    v.parada = r;
    return v;
}

QString estrelas(int quantidade)
{
    return quantidade > 0 ? QString(quantidade, u'*') : QString();
}

} // namespace

LinhasExtenso LinhasExtensoCheque(const QString& extenso, int imprimirValorExtenso, const QString& valorFormatado)
{
    LinhasExtenso l;
    Varredura primeira;
    Varredura segunda;
    if (imprimirValorExtenso == 0) {
        primeira = varre(extenso, QStringLiteral("("), 1, 55, 55);
        if (primeira.terminou)
            l.linha2 = u'(' + estrelas(111 - primeira.parada) + u')';
        else
            segunda = varre(extenso, QString(), 56, 110, 110);
    } else {
        const int n = int(valorFormatado.size());
        primeira = varre(extenso, u'(' + valorFormatado + QStringLiteral(")("), 1, 52 - n, 52 - n);
        if (primeira.terminou)
            l.linha2 = u'(' + estrelas(111 - n - primeira.parada) + u')';
        else
            segunda = varre(extenso, QString(), 53 - n, 110, 107 - n);
    }
    l.linha1 = primeira.linha;
    if (!primeira.terminou)
        l.linha2 = segunda.linha;
    // Both scans together reach position 110 of the words.
    l.cabe = extenso.size() <= 110;
    return l;
}
