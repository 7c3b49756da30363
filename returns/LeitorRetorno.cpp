/*
 * Small helpers shared by the bank readers: column names for occurrence codes, a search among a
 * record's five codes, and keys as text.
 */
#include "returns/LeitorRetorno.h"

#include <charconv>

namespace skorv::retorno {

LeitorRetorno::~LeitorRetorno() = default;

const QString& nomeCodigo(int indice)
{
    // Built once and handed out by reference; the caller keeps the index within 0 to 4.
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
    // Within this range the double fits a qint64, and the cast drops any fraction.
    if (d > -9e15 && d < 9e15) {
        // The digits as QString::number gives them, without its formatting machinery.
        char digitos[24];
        const auto fim = std::to_chars(digitos, digitos + sizeof digitos, qint64(d)).ptr;
        return QString::fromLatin1(digitos, fim - digitos);
    }
    return QString::number(d, 'f', 0);
}

} // namespace skorv::retorno
