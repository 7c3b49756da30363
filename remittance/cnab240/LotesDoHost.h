#pragma once

#include "remittance/ItemRemessa.h"
#include "remittance/cnab240/FonteLotes.h"

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

class TLotePagamentoEletronico;

namespace skorv::db {
class Field;
} // namespace skorv::db

namespace remessa::cnab240 {

/// The lotes of a batch as the host gives them: one per row of its lote
/// groups (Q_Lote), each with the items that the host's item query narrowed
/// by "V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO AND V.FINALIDADE_DOC =
/// :FINALIDADE_DOC" (the lote's two values bound as text) selects, in the
/// query's order. The items are the rows of Q_Arquivo as the run read them,
/// open on the host's SQL: they are dealt into the lotes here rather than
/// fetched again for every lote, and compared as the server compares a
/// column with a text parameter (char(n) without its trailing blanks,
/// numbers as numbers, a null or an empty value matching nothing).
///
/// When a lote begins, its first item is the current record of Q_Arquivo, as
/// on the re-opened query; after a lote's last item the record stays there.
class LotesDoHost : public FonteLotes {
public:
    /// Opens Q_Lote on the batch and reads the items' two values once.
    explicit LotesDoHost(TLotePagamentoEletronico& batch);

    bool Proximo(LoteCnab240& lote) override;
    skorv::db::DataSet& Itens() override;
    bool ProximoItem() override;
    int ItemLido() const override;

private:
    using Chave = std::pair<QString, QString>;

    void Distribui();

    TLotePagamentoEletronico& batch_;
    ItemRemessa grupo_;
    QHash<Chave, std::vector<int>> itensPorChave_;
    std::vector<int> itensDoLote_;
    std::size_t proximo_ = 0;
    bool primeiro_ = true;
    skorv::db::Field* modalidade_ = nullptr;
    skorv::db::Field* finalidade_ = nullptr;
};

} // namespace remessa::cnab240
