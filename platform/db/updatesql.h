#pragma once

#include <QStringList>

namespace skorv::db {

class DataSet;

enum class UpdateKind { Modify, Insert, Delete };

/// The statements that write a data set's changed records. In each statement
/// a parameter `:FIELD` takes the record's value of that field and
/// `:OLD_FIELD` the value the record had on the server (null for a new
/// record), so a modify statement can find the row by its old key. The
/// statement lists are public and may be replaced at any time; an empty or
/// comment-only statement writes nothing and succeeds.
///
/// A statement that finds its row by `:OLD_` values must change exactly one
/// row: none means another user changed or deleted the row since it was
/// read, more than one that the old values do not single it out. Either
/// raises DatabaseError "Registro alterado ou excluído por outro usuário."
/// and the database keeps no part of the statement's work. A statement that
/// reports no row count (a routine's call) is not checked.
class UpdateSql {
public:
    UpdateSql() = default;
    ~UpdateSql();
    UpdateSql(const UpdateSql&) = delete;
    UpdateSql& operator=(const UpdateSql&) = delete;

    QStringList modifySql;
    QStringList insertSql;
    QStringList deleteSql;

    QStringList& sql(UpdateKind kind);
    /// The data set whose fields feed the parameters; DataSet::setUpdateObject sets it.
    void setDataSet(DataSet* dataSet) { dataSet_ = dataSet; }
    DataSet* dataSet() const { return dataSet_; }

    /// Runs the statement of `kind` for the data set's current record (the
    /// record being applied, during applyUpdates) on the data set's database.
    /// Raises DatabaseError when a parameter names no field.
    void apply(UpdateKind kind);

    /// Lets the statement of `kind` find no row (one at most still), for a
    /// screen whose row may already be gone by design.
    void setNoRowAllowed(UpdateKind kind, bool allowed = true);
    bool noRowAllowed(UpdateKind kind) const;

private:
    DataSet* dataSet_ = nullptr;
    bool noRowAllowed_[3] = {false, false, false};
};

} // namespace skorv::db
