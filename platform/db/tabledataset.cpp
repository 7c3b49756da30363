/*
 * Presents one table as an editable data set by writing its SELECT, UPDATE, INSERT and DELETE from
 * a table name and field lists. The setters check names and rebuild the SELECT, so they may be
 * called in whatever order. The change statements need the real columns, so fetch builds them
 * after the rows arrive and puts them in statements_, the update object the base class is given.
 * Filtering is handed to the base class as a predicate, and an open table is read again when it
 * changes.
 */
#include "platform/db/tabledataset.h"

#include "platform/db/dberror.h"

#include <QRegularExpression>

#include <algorithm>

namespace skorv::db {
namespace {

// Names go into the statement's text, so only plain names are taken.
bool plainName(const QString& name)
{
    // The first character is required, so an empty name fails, and so does one starting with a
    // digit.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return re.match(name).hasMatch();
}

QStringList fieldList(const QString& names)
{
    QStringList out;
    // Empty parts are dropped before trimming: `a;b;` gives two fields, but `a; ;b` throws because
    // the blank part trims to an empty name.
    for (const QString& n : names.split(u';', Qt::SkipEmptyParts)) {
        const QString name = n.trimmed();
        if (!plainName(name))
            throw DatabaseError(QStringLiteral("Nome de campo inválido: '%1'").arg(name));
        out << name;
    }
    return out;
}

QString quoted(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

} // namespace

TableDataSet::TableDataSet(QObject* parent) : Query(parent) { setUpdateObject(&statements_); }

TableDataSet::~TableDataSet()
{
    // Closed here while the whole object still exists; an exception leaving a destructor would end
    // the program.
    try {
        close();
    } catch (...) {
        // A before-close handler cannot stop the table from going away.
    }
    // Members are destroyed before the base class, so the base must let go of statements_ first.
    setUpdateObject(nullptr);
}

void TableDataSet::setTableName(const QString& name)
{
    const QString trimmed = name.trimmed();
    const QStringList parts = trimmed.split(u'.');
    // One dot at the most, for `schema.table`. The check comes before the assignment, so a refused
    // name leaves the previous one in place.
    if (parts.size() > 2 || !std::all_of(parts.begin(), parts.end(), plainName))
        throw DatabaseError(QStringLiteral("Nome de tabela inválido: '%1'").arg(name));
    tableName_ = trimmed;
    buildSelect();
}

void TableDataSet::setKeyFields(const QString& names)
{
    keyFields_ = fieldList(names);
    buildSelect();
}

void TableDataSet::setIndexFieldNames(const QString& names)
{
    indexFields_ = fieldList(names);
    buildSelect();
}

// The order of the SELECT and the fields findKey searches both come from here, so the two stay in
// step.
QStringList TableDataSet::orderFields() const { return indexFields_.isEmpty() ? keyFields_ : indexFields_; }

void TableDataSet::buildSelect()
{
    // Until a table name is set this text is incomplete; fetch refuses to run in that state.
    QStringList lines{QStringLiteral("SELECT * FROM ") + tableName_};
    if (!orderFields().isEmpty())
        lines << QStringLiteral("ORDER BY ") + orderFields().join(QStringLiteral(", "));
    setSql(lines);
}

// Values go in the order of orderFields: with index fields `a;b`, the first value is for a and the
// second for b.
bool TableDataSet::findKey(const QVariantList& values) { return locate(orderFields().join(u';'), values); }

void TableDataSet::setFilter(std::function<bool(DataSet&)> predicate)
{
    // Stored even while filtering is off, to be used once setFiltered turns it on.
    filter_ = std::move(predicate);
    if (filtered_)
        filterChanged();
}

void TableDataSet::setFiltered(bool on)
{
    if (on == filtered_)
        return;
    filtered_ = on;
    filterChanged();
}

void TableDataSet::filterChanged()
{
    // An empty function takes the filter off. It is set before the refetch, and on a closed table
    // nothing more is done.
    setRecordFilter(filtered_ ? filter_ : std::function<bool(DataSet&)>());
    if (!active())
        return;
    refetch();
    first();
}

void TableDataSet::fetch(QVector<ColumnDef>& columns, std::shared_ptr<const RowSource>& rows)
{
    if (tableName_.isEmpty())
        throw DatabaseError(QStringLiteral("Nome da tabela não informado"));
    // Without key fields the UPDATE and DELETE would have no condition to pick out a row.
    if (keyFields_.isEmpty())
        throw DatabaseError(QStringLiteral("Tabela '%1' sem campos chave").arg(tableName_));
    Query::fetch(columns, rows);
    // Must follow the base call, which fills `columns`.
    buildStatements(columns);
}

// Names as the server spells them, quoted; parameters named after the fields.
void TableDataSet::buildStatements(const QVector<ColumnDef>& columns)
{
    QStringList where;
    for (const QString& key : keyFields_) {
        // Letter case is ignored, but the column's own spelling is used: key `ID` on column `id`
        // gives `"id" = :OLD_id`. The OLD_ prefix keeps this parameter apart from the `:id` in
        // SET, as equal names would share one value.
        const auto it = std::find_if(columns.begin(), columns.end(), [&](const ColumnDef& c) {
            return c.name.compare(key, Qt::CaseInsensitive) == 0;
        });
        if (it == columns.end())
            throw DatabaseError(QStringLiteral("Campo chave '%1' não existe na tabela '%2'").arg(key, tableName_));
        where << quoted(it->name) + QStringLiteral(" = :OLD_") + it->name;
    }
    QStringList set, names, values;
    for (const ColumnDef& c : columns) {
        set << quoted(c.name) + QStringLiteral(" = :") + c.name;
        names << quoted(c.name);
        values << u':' + c.name;
    }
    const QString whereLine = QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // Assigned after the key check, so a missing key field throws with the previous statements
    // still whole. SET lists every column, key fields included.
    statements_.modifySql = {QStringLiteral("UPDATE ") + tableName_,
                             QStringLiteral("   SET ") + set.join(QStringLiteral(", ")), whereLine};
    statements_.insertSql = {QStringLiteral("INSERT INTO ") + tableName_ + QStringLiteral(" (") +
                                 names.join(QStringLiteral(", ")) + u')',
                             QStringLiteral("VALUES (") + values.join(QStringLiteral(", ")) + u')'};
    statements_.deleteSql = {QStringLiteral("DELETE FROM ") + tableName_, whereLine};
}

} // namespace skorv::db
