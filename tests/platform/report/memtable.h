/*
 * Builds a filled data set in memory for the report tests, from a list of typed columns and rows
 * of values matched to them by position.
 */
#pragma once

#include "platform/db/memdataset.h"

#include <QList>
#include <QVariantList>
#include <memory>

namespace skorv::report::test {

struct Column {
    QString name;
    db::FieldType type;
};

/// A data set in memory holding `rows`, positioned on its first row.
inline std::unique_ptr<db::MemDataSet> memTable(const QString& name, const QList<Column>& columns,
                                               const QList<QVariantList>& rows)
{
    auto table = std::make_unique<db::MemDataSet>();
    table->setObjectName(name);
    for (const Column& column : columns)
        table->addFieldDef(column.name, column.type);
    // The field definitions must all be in place before the data set is created from them.
    table->createDataSet();
    for (const QVariantList& row : rows) {
        table->append();
        // Each row needs at least as many values as there are columns.
        for (qsizetype i = 0; i < columns.size(); ++i)
            table->fieldByName(columns[i].name).setValue(row[i]);
        table->post();
    }
    table->first();
    return table;
}

} // namespace skorv::report::test
