#pragma once

#include "platform/db/query.h"
#include "platform/db/updatesql.h"

#include <QString>
#include <QVariantList>
#include <functional>

namespace skorv::db {

/// The rows of one table, in the order of its index fields, written back
/// through statements that the data set makes itself from the table's
/// columns: modify and delete find the row by the old values of the key
/// fields that the screen names (a table without a primary key can be
/// edited by any field that singles its rows out), insert writes every
/// column. Each write checks that it changed exactly one row (see UpdateSql).
///
/// Its statement comes from the table name and the index; it is a query in
/// every other respect (database name, events, fields). Posts and deletes
/// write at once unless cached updates are switched on.
class TableDataSet : public Query {
    Q_OBJECT
public:
    explicit TableDataSet(QObject* parent = nullptr);
    ~TableDataSet() override;

    /// "TABLE" (in the connected user's schema) or "SCHEMA.TABLE". Closes the data set.
    void setTableName(const QString& name);
    QString tableName() const { return tableName_; }
    /// Fields ("A;B") that single out a row for modify and delete; opening
    /// raises DatabaseError while none are named.
    void setKeyFields(const QString& names);
    QString keyFields() const { return keyFields_.join(u';'); }
    /// Fields ("A;B") in whose order the rows come (the key fields when none
    /// are named); findKey searches them. Closes the data set.
    void setIndexFieldNames(const QString& names);
    QString indexFieldNames() const { return indexFields_.join(u';'); }

    /// Moves to the first record whose index fields hold `values` and answers
    /// true; answers false and stays put when none does.
    bool findKey(const QVariantList& values);

    /// The records to show while the filter is on; asked with each record
    /// current in turn. Takes effect at once when the data set is open and filtered.
    void setFilter(std::function<bool(DataSet&)> predicate);
    /// Switches the filter on or off. An open data set fetches its rows again
    /// and moves to the first; a record whose edit makes it fail the filter
    /// stays in view until the next fetch.
    void setFiltered(bool on);
    bool filtered() const { return filtered_; }

    /// The statements made for the open table; a screen may allow a statement to find no row here.
    UpdateSql& updateStatements() { return statements_; }

protected:
    void fetch(QVector<ColumnDef>& columns, std::shared_ptr<const RowSource>& rows) override;

private:
    void buildSelect();
    void buildStatements(const QVector<ColumnDef>& columns);
    QStringList orderFields() const;
    void filterChanged();

    QString tableName_;
    QStringList keyFields_;
    QStringList indexFields_;
    std::function<bool(DataSet&)> filter_;
    bool filtered_ = false;
    UpdateSql statements_;
};

} // namespace skorv::db
