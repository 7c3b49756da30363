#include "returns/LocalizadorItens.h"

#include "returns/CamposLinha.h"

#include <QVarLengthArray>

namespace skorv::retorno {

BuscaItem BuscaItem::numerica(Tabela tabela, QStringView texto)
{
    if (!soDigitos(texto))
        return {};
    return {tabela, semZerosEsquerda(texto)};
}

BuscaItem BuscaItem::dosDigitos(Tabela tabela, QStringView texto)
{
    // The key is made in one go: no text of the digits first.
    QVarLengthArray<char16_t, 64> chave;
    bool algum = false;
    for (QChar c : texto) {
        if (c < u'0' || c > u'9')
            continue;
        algum = true;
        if (c != u'0' || !chave.isEmpty())
            chave.append(c.unicode());
    }
    if (!algum)
        return {};
    if (chave.isEmpty())
        return {tabela, QStringLiteral("0")};
    return {tabela, QString(reinterpret_cast<const QChar*>(chave.constData()), chave.size())};
}

BuscaItem BuscaItem::codigo(Tabela tabela, const QString& texto)
{
    if (texto.isEmpty())
        return {};
    // No stored code holds a control character, and the server could not take one.
    for (QChar c : texto)
        if (c.unicode() < 0x20)
            return {};
    return {tabela, texto};
}

LocalizadorItens::~LocalizadorItens() = default;

} // namespace skorv::retorno
