#pragma once

#include <QString>

namespace skorv::db {
class DataSet;
} // namespace skorv::db

namespace remessa::cnab240 {

/// The lote being written: one row of the batch's lote groups.
struct LoteCnab240 {
    int numero = 0;
    QString modalidade; ///< trimmed
    QString finalidade; ///< trimmed
    int quantidade = 0; ///< lotes of the file
};

/// The lotes of a batch one after the other, and the items of each.
class FonteLotes {
public:
    virtual ~FonteLotes() = default;
    /// Moves to the next lote and tells which it is; false after the last.
    virtual bool Proximo(LoteCnab240& lote) = 0;
    /// The data set whose current record is the lote's current item.
    virtual skorv::db::DataSet& Itens() = 0;
    /// Makes the lote's next item (its first, after Proximo) the current
    /// record of Itens(); false after the last one.
    virtual bool ProximoItem() = 0;
    /// The current item's place among the batch's items as the run read and
    /// checked them (from 0); -1 when the lote's items were read otherwise.
    virtual int ItemLido() const { return -1; }
};

} // namespace remessa::cnab240
