#include "returns/LeitorRetorno.h"

namespace skorv::retorno {

LeitorRetorno::~LeitorRetorno() = default;

const QString& nomeCodigo(int indice)
{
    static const QString nomes[5] = {QStringLiteral("IR1"), QStringLiteral("IR2"), QStringLiteral("IR3"),
                                     QStringLiteral("IR4"), QStringLiteral("IR5")};
    return nomes[indice];
}

bool algumCodigo(const QStringView (&codigos)[5], QStringView codigo)
{
    for (QStringView c : codigos)
        if (c == codigo)
            return true;
    return false;
}

QString textoChave(const QVariant& numero)
{
    if (numero.isNull())
        return {};
    const double d = numero.toDouble();
    if (d > -9e15 && d < 9e15)
        return QString::number(qint64(d));
    return QString::number(d, 'f', 0);
}

} // namespace skorv::retorno
