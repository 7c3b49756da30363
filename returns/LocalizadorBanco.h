#pragma once

#include "returns/LocalizadorItens.h"

#include <QHash>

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
    void localizaTitulos(const QStringList& chaves);
    void localizaTransferencias(const QStringList& chaves);
    void localizaRastreamentos(const QStringList& codigos);

    QString etiqueta_;
    skorv::db::Query& localizaPagamento_;
    QHash<QString, ItemEncontrado> titulos_;
    QHash<QString, ItemEncontrado> transferencias_;
    QHash<QString, ItemEncontrado> rastreamentos_;
};

} // namespace skorv::retorno
