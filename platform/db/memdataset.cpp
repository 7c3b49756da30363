/*
 * Opens a data set without a database: the field definitions gathered beforehand become its
 * columns, and the inherited code handles the records from there. Definitions stay after a close,
 * so the layout can be created again.
 */
#include "platform/db/memdataset.h"

#include "platform/db/dberror.h"

namespace skorv::db {

MemDataSet::MemDataSet(QObject* parent) : DataSet(parent) {}

MemDataSet::~MemDataSet() = default;

void MemDataSet::addFieldDef(const QString& name, FieldType type, int size)
{
    defs_.append(ColumnDef{name, type, size});
}

void MemDataSet::clearFieldDefs() { defs_.clear(); }

void MemDataSet::createDataSet()
{
    if (defs_.isEmpty())
        throw DatabaseError(QStringLiteral("Conjunto de dados sem definição de campos"));
    close();
    open();
}

void MemDataSet::emptyDataSet()
{
    if (!active())
        return;
    // The records go, and with them whatever the cache held about them.
    cancel();
    commitUpdates();
    refetch();
}

void MemDataSet::fetch(QVector<ColumnDef>& columns, std::shared_ptr<const RowSource>& rows)
{
    columns = defs_;
    // Without a row source the set opens with columns but no rows.
    rows.reset();
}

} // namespace skorv::db
