#pragma once

#include "platform/db/dataset.h"

namespace skorv::db {

/// A data set whose rows live only in memory: result rows that a routine
/// fills for the host, scratch lists. Define the fields, create it, then
/// append, edit, post and delete as on any data set.
class MemDataSet : public DataSet {
    Q_OBJECT
public:
    explicit MemDataSet(QObject* parent = nullptr);
    ~MemDataSet() override;

    /// Declares a field; takes effect at the next createDataSet.
    void addFieldDef(const QString& name, FieldType type, int size = 0);
    void clearFieldDefs();
    /// Opens the data set empty, with the declared fields (closing it first).
    void createDataSet();
    /// Removes every record, keeping the data set open.
    void emptyDataSet();

protected:
    void fetch(QVector<ColumnDef>& columns, std::shared_ptr<const RowSource>& rows) override;

private:
    QVector<ColumnDef> defs_;
};

} // namespace skorv::db
