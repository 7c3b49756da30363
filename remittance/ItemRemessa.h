#pragma once

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>

#include <array>

namespace skorv::db {
class DataSet;
class Field;
} // namespace skorv::db

/// The current row of a batch's items (or of its header or account
/// parameters) as the writers read it: a null text reads as empty, a null
/// number as 0, a null date as an invalid date. Columns are matched in any
/// letter case; a column the query lacks raises the data layer's error.
class ItemRemessa {
public:
    explicit ItemRemessa(skorv::db::DataSet& dados);
    ~ItemRemessa();
    ItemRemessa(const ItemRemessa&) = delete;
    ItemRemessa& operator=(const ItemRemessa&) = delete;

    QString texto(const char* coluna) const;
    /// T(x): the text without leading and trailing blanks.
    QString aparado(const char* coluna) const;
    double valor(const char* coluna) const;
    QDate data(const char* coluna) const;
    bool nulo(const char* coluna) const;
    /// Empty after trimming blanks.
    bool vazio(const char* coluna) const;

    skorv::db::DataSet& dados() const { return dados_; }

private:
    skorv::db::Field& campo(const char* coluna) const;

    skorv::db::DataSet& dados_;
    // The fields found so far, by the address of the column's name (the
    // writers name columns with literals); forgotten whenever the data set
    // opens, closes or fetches again, since its columns may then change.
    struct Achado {
        const char* coluna = nullptr;
        skorv::db::Field* campo = nullptr;
        // The column's last text: a new row's text is written into it when
        // nobody holds the old one any more, so reading allocates nothing.
        QString texto;
    };
    Achado& achado(const char* coluna) const;
    mutable std::array<Achado, 256> achados_{};
    mutable QHash<const char*, skorv::db::Field*> campos_;
    QMetaObject::Connection mudanca_;
};
