#include "payables/NumeracaoParcela.h"

namespace skorv::payables {

NumeracaoParcela NumeracaoParcela::doNumero(const QString& numero)
{
    // Positions count from 1 and a missing "-" is at 0, as the installment
    // numbering has always worked on the stored numbers.
    const QString f = QString(numero).replace(u'/', u'-');
    const int primeiro = f.indexOf(u'-') + 1;
    const int inicio = primeiro + 1;
    const int segundo = primeiro > 0 ? f.indexOf(u'-', primeiro) + 1 : 0;
    const int fim = segundo - 1;
    NumeracaoParcela n;
    n.prefixo = numero.left(qMax(0, inicio - 2));
    n.sufixo = fim > 0 ? numero.mid(fim + 1) : QString();
    QString parte = fim >= inicio ? f.mid(inicio - 1, fim - inicio + 1) : f.mid(inicio - 1);
    parte = parte.trimmed();
    if (parte.isEmpty())
        parte = QStringLiteral("1");
    bool ok = false;
    const qint64 valor = parte.toLongLong(&ok);
    n.contador = ok ? valor : 0;
    return n;
}

QString NumeracaoParcela::numero(int i) const
{
    QString texto = prefixo + u'-' + QString::number(contador + i);
    if (!sufixo.isEmpty())
        texto += u'/' + sufixo;
    return texto;
}

} // namespace skorv::payables
