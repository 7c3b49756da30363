#include "returns/LocalizadorItens.h"

#include "returns/CamposLinha.h"

namespace skorv::retorno {

BuscaItem BuscaItem::numerica(Tabela tabela, QStringView texto)
{
    if (!soDigitos(texto))
        return {};
    return {tabela, semZerosEsquerda(texto)};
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
