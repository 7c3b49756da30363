#pragma once

#include "returns/LocalizadorItens.h"

#include <map>
#include <utility>

// Items held in memory, for runs without a database: every lookup made is
// kept so that a test can see which keys a reader asked for.
class LocalizadorMemoria : public skorv::retorno::LocalizadorItens {
public:
    using Tabela = skorv::retorno::BuscaItem::Tabela;

    void titulo(const QString& chave, double titulo, double modalidade)
    {
        itens_[{Tabela::Titulo, chave}] = {titulo, modalidade, {}};
    }
    void transferencia(const QString& chave) { itens_[{Tabela::Transferencia, chave}] = {}; }

    void localiza(const std::vector<skorv::retorno::BuscaItem>& buscas) override { buscas_ = buscas; }
    const skorv::retorno::ItemEncontrado* encontrado(const skorv::retorno::BuscaItem& busca) const override
    {
        const auto it = itens_.find({busca.tabela, busca.chave});
        return it == itens_.end() ? nullptr : &it->second;
    }

    const std::vector<skorv::retorno::BuscaItem>& buscas() const { return buscas_; }

private:
    std::map<std::pair<Tabela, QString>, skorv::retorno::ItemEncontrado> itens_;
    std::vector<skorv::retorno::BuscaItem> buscas_;
};
