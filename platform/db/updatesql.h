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

private:
    DataSet* dataSet_ = nullptr;
};

} // namespace skorv::db
