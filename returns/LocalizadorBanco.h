#pragma once

#include "returns/LocalizadorItens.h"

#include <QHash>
#include <string_view>
#include <vector>

namespace skorv::db {
class Query;
}

namespace skorv::retorno {

/// Finds the items of a run on Data_Base: one statement per table for all
/// the keys of the file, so that a long file does not cost a statement per
/// record. Items whose RETORNO is 'O' (already processed) are never found.
/// The batch item of a tracking code comes from the host's item query.
class LocalizadorBanco : public LocalizadorItens {
public:
    /// `etiqueta` is the reader's comment tag; `localizaPagamento` the host's
    /// query from a payment-modality row to its batch item.
    LocalizadorBanco(const QString& etiqueta, skorv::db::Query& localizaPagamento);

    void localiza(const std::vector<BuscaItem>& buscas) override;
    const ItemEncontrado* encontrado(const BuscaItem& busca) const override;

private:
    /// The items found by a numeric key. A key of up to 18 digits without
    /// leading zeros is held as its number, which is cheaper to hash and to
    /// compare than its text and equal exactly when the texts are equal;
    /// any other key as its text.
    class ItensPorChave {
    public:
        void reserva(qsizetype quantidade)
        {
            numeros_.reserve(quantidade);
            itens_.reserve(size_t(quantidade));
        }
        void limpa();
        /// The first item given for a key is the one kept.
        void guardaPrimeiro(std::string_view chave, ItemEncontrado item);
        const ItemEncontrado* encontra(const QString& chave) const;

    private:
        template <typename Chave>
        void guardaNovo(QHash<Chave, qsizetype>& tabela, const Chave& chave, ItemEncontrado&& item);

        /// The items, each once, in the order they came; the tables hold
        /// their places, small entries that a file's lookups, in no order
        /// of their own, find in the cache rather than in memory.
        std::vector<ItemEncontrado> itens_;
        QHash<qint64, qsizetype> numeros_;
        QHash<QString, qsizetype> textos_;
    };

    void localizaTitulos(const QStringList& chaves);
    void localizaTransferencias(const QStringList& chaves);
    void localizaRastreamentos(const QStringList& codigos);

    QString etiqueta_;
    skorv::db::Query& localizaPagamento_;
    ItensPorChave titulos_;
    ItensPorChave transferencias_;
    QHash<QString, ItemEncontrado> rastreamentos_;
};

/// The number of a key of 1 to 18 digits 0-9 without leading zeros ("0"
/// itself included); false for any other text.
bool numeroDaChave(QStringView chave, qint64& numero);
bool numeroDaChave(std::string_view chave, qint64& numero);

} // namespace skorv::retorno
