/*
 * Runs a parsed statement on a database looked up by name at each use. Changing the text closes
 * the query, then parses it again and rebuilds the parameters, so the parsed text and the
 * parameter list stay in step. Opening goes through fetch, which executes, describes the columns,
 * hands over the rows and registers the query with the database; closing or destroying it removes
 * that registration.
 */
#include "platform/db/query.h"

#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/resultset.h"
#include "platform/db/transactionscope.h"

#include <QRegularExpression>

namespace skorv::db {

Query::Query(QObject* parent) : DataSet(parent) {}

Query::~Query()
{
    try {
        close();
    } catch (...) {
        // A before-close handler cannot stop the query from going away.
    }
    // Outside the try block, so the registration is dropped even when close throws.
    Database::forgetDataSet(this);
}

void Query::setDatabaseName(const QString& name)
{
    if (name == databaseName_)
        return;
    close();
    databaseName_ = name;
}

Database* Query::database() const { return Database::find(databaseName_); }

Database& Query::requireDatabase() const
{
    Database* db = database();
    if (!db)
        throw DatabaseError(QStringLiteral("Banco de dados '%1' não encontrado").arg(databaseName_));
    return *db;
}

void Query::setSql(const QStringList& lines)
{
    close();
    sql_ = lines;
    sqlChanged();
}

QString Query::sqlText() const
{
    QString text;
    for (const QString& line : sql_) {
        text += line;
        text += u'\n';
    }
    return text;
}

void Query::setSqlText(const QString& text)
{
    // The two-character break comes first so that it counts as one: "a\r\nb\n" splits into "a",
    // "b" and an empty last piece, which is then dropped.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    setSql(lines);
}

void Query::addSql(const QString& line)
{
    close();
    sql_.append(line);
    sqlChanged();
}

void Query::clearSql() { setSql({}); }

void Query::sqlChanged()
{
    parsed_ = parseSql(sql_.join(u'\n'));
    Params fresh;
    for (const QString& name : parsed_.names)
        fresh.add(name);
    // Values must be copied before params_ is replaced. Going from names a, b to b, c keeps b's
    // value, drops a and leaves c unbound.
    fresh.assignValues(params_);
    params_ = fresh;
}

void Query::prepare() { requireDatabase(); }

void Query::execSql()
{
    Database& db = requireDatabase();
    const auto result = db.execute(parsed_.text, params_);
    rowsAffected_ = result->rowsAffected();
}

void Query::fetch(QVector<ColumnDef>& columns, std::shared_ptr<const RowSource>& rows)
{
    Database& db = requireDatabase();
    std::shared_ptr<ResultSet> result;
    if (readsRolledBack_) {
        // The result holds every row once execute returns: they stay
        // readable after the rollback.
        TransactionScope scope(&db);
        // Has to come after the scope has started and before execute, so that the statement itself
        // runs read only.
        db.setTransactionReadOnly();
        result = db.execute(parsed_.text, params_);
        scope.rollback();
    } else {
        result = db.execute(parsed_.text, params_);
    }
    // Only the result can tell this, so the statement has already run when the error is raised.
    if (!result->returnsRows())
        throw DatabaseError(QStringLiteral("A instrução não retorna registros"), QString(), parsed_.text);
    for (int c = 0; c < result->columnCount(); ++c)
        columns.append(ColumnDef{result->columnName(c), result->columnType(c), result->columnSize(c),
                                 result->columnPadded(c)});
    rows = result;
    // Registering last means that an open which fails earlier leaves no entry behind.
    db.registerDataSet(this);
}

void Query::closed() { Database::forgetDataSet(this); }

void Query::refresh() { refetch(); }

} // namespace skorv::db
