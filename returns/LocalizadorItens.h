#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <vector>

namespace skorv::retorno {

/// Where the item of one counted record is looked for, and by which key.
struct BuscaItem {
    enum class Tabela {
        Nenhuma,        ///< no lookup: the record matches nothing
        Titulo,         ///< batch item of a payable title, by SEQUENCIAL_ITEM_PAGAMENTO
        Transferencia,  ///< transfer item, by ID_ITEM_PAGAMENTO_TRANSF
        Rastreamento,   ///< payment-modality row, by its tracking code
    };
    Tabela tabela = Tabela::Nenhuma;
    /// Titulo and Transferencia: a whole number in decimal digits without
    /// leading zeros; Rastreamento: the code as the file gives it.
    QString chave;

    /// A lookup by a number: no lookup unless the text is digits only.
    static BuscaItem numerica(Tabela tabela, QStringView texto);
    /// A lookup by the number that the digits of a text make, the other
    /// characters left out: numerica of SomenteNumeros of the text.
    static BuscaItem dosDigitos(Tabela tabela, QStringView texto);
    /// A lookup by a code: no lookup for an empty code or one with a control character.
    static BuscaItem codigo(Tabela tabela, const QString& texto);

    bool operator==(const BuscaItem&) const = default;
};

/// What a lookup found.
struct ItemEncontrado {
    QVariant sequencialTituloPagar;    ///< Titulo
    QVariant idTituloPagarModalidade;  ///< Titulo and Rastreamento
    /// Rastreamento: the batch item that pays the modality row (null when none).
    QVariant sequencialItemPagamento;
};

/// Finds the items of the counted records of one run. All keys are handed
/// over at once, so that a long file costs a few statements, not one per record.
class LocalizadorItens {
public:
    virtual ~LocalizadorItens();
    /// Looks every key up; a database error propagates.
    virtual void localiza(const std::vector<BuscaItem>& buscas) = 0;
    /// The item found for a lookup of the last localiza, nullptr when none.
    virtual const ItemEncontrado* encontrado(const BuscaItem& busca) const = 0;
};

} // namespace skorv::retorno
