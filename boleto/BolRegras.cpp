#include "boleto/BolRegras.h"

#include "boleto/BolRotinas.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"

namespace skorv::boleto::regras {

int DigitoEm(const QString& texto, qsizetype i)
{
    const QChar c = texto[i];
    if (c < u'0' || c > u'9')
        throw EInvalidInteger(QString(c));
    return c.unicode() - u'0';
}

QString AnoAtual()
{
    return QString::number(clock::today().year() % 100).rightJustified(2, u'0');
}

QString DigitoRegraP(const QString& texto)
{
    const int r = Modulo11(texto, 7, true).toInt();
    if (r == 0)
        return QStringLiteral("0");
    if (r == 1)
        return QStringLiteral("P");
    return QString::number(11 - r);
}

QString Modulo11Safra(const QString& texto, int base, bool resto)
{
    const int r = Modulo11(texto, base, true).toInt();
    if (resto)
        return QString::number(r);
    if (r == 0)
        return QStringLiteral("1");
    if (r == 1)
        return QStringLiteral("0");
    return QString::number(11 - r);
}

void RecusaRemessa(const QString& codigo, const QString& nome)
{
    throw Exception(QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2")
                        .arg(codigo, nome));
}

void RecusaRetorno(const QString& codigo, const QString& nome)
{
    throw Exception(QStringLiteral("Processamento de arquivo retorno não está disponível para o banco %1 - %2")
                        .arg(codigo, nome));
}

} // namespace skorv::boleto::regras
