/*
 * Turns the current record of the attached data set into one parameterised statement and runs it.
 * apply() picks the text through sql(), parses out the parameter names and fills each from a
 * field. It then takes one of two paths: a statement that uses no old value runs directly, one
 * that does runs inside a TransactionScope and has its row count checked.
 */
#include "platform/db/updatesql.h"

#include "platform/db/database.h"
#include "platform/db/dataset.h"
#include "platform/db/dberror.h"
#include "platform/db/params.h"
#include "platform/db/resultset.h"
#include "platform/db/sqlparser.h"
#include "platform/db/transactionscope.h"

namespace skorv::db {

UpdateSql::~UpdateSql()
{
    // The data set may have been given another update object since, so the link is cleared only
    // while it still points here.
    if (dataSet_ && dataSet_->updateObject() == this)
        dataSet_->setUpdateObject(nullptr);
}

QStringList& UpdateSql::sql(UpdateKind kind)
{
    switch (kind) {
    case UpdateKind::Insert:
        return insertSql;
    case UpdateKind::Delete:
        return deleteSql;
    case UpdateKind::Modify:
        break;
    }
    return modifySql;
}

void UpdateSql::apply(UpdateKind kind)
{
    if (!dataSet_)
        throw DatabaseError(QStringLiteral("Objeto de atualização sem conjunto de dados"));
    const QString text = sql(kind).join(u'\n');
    if (isEmptyStatement(text))
        return;
    const ParsedSql parsed = parseSql(text);
    Params params;
    bool keyedByOldValues = false;
    for (const QString& name : parsed.names) {
        Field* field = nullptr;
        bool old = false;
        // `:OLD_ID` takes the old value of field ID. When there is no field ID, the whole name is
        // tried instead: a field called OLD_ID then gives its current value and does not switch on
        // the row check.
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
            field = dataSet_->findField(name.mid(4));
            old = field != nullptr;
        }
        if (!field)
            field = dataSet_->findField(name);
        if (!field)
            throw DatabaseError(
                QStringLiteral("Parâmetro '%1' da instrução de atualização não corresponde a nenhum campo").arg(name),
                QString(), parsed.text);
        keyedByOldValues = keyedByOldValues || old;
        Param& p = params.add(name);
        p.setDataType(field->dataType());
        p.setValue(old ? field->oldValue() : field->value());
    }
    Database* db = dataSet_->database();
    if (!db)
        throw DatabaseError(QStringLiteral("Conjunto de dados sem banco de dados para gravar as alterações"));
    if (!keyedByOldValues) {
        db->execute(parsed.text, params);
        return;
    }
    // Checked inside a transaction (or under a savepoint of the open one), so
    // that a statement that changed several rows can be undone.
    TransactionScope transaction(db);
    const int rows = db->execute(parsed.text, params)->rowsAffected();
    // Throwing skips commit(), so the scope's destructor undoes the statement. A negative count
    // passes both tests.
    if (rows > 1 || (rows == 0 && !noRowAllowed(kind)))
        throw DatabaseError(QStringLiteral("Registro alterado ou excluído por outro usuário."), QString(),
                            parsed.text);
    transaction.commit();
}

// The array is indexed by the order of UpdateKind (Modify 0, Insert 1, Delete 2), so a new kind
// needs a larger array.
void UpdateSql::setNoRowAllowed(UpdateKind kind, bool allowed) { noRowAllowed_[int(kind)] = allowed; }

bool UpdateSql::noRowAllowed(UpdateKind kind) const { return noRowAllowed_[int(kind)]; }

} // namespace skorv::db
