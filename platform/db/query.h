#pragma once

#include "platform/db/dataset.h"
#include "platform/db/params.h"
#include "platform/db/sqlparser.h"

#include <QStringList>

namespace skorv::db {

/// A statement on a database found by name, with named parameters. Opening
/// fetches the whole result; fields convert their values when read.
class Query : public DataSet {
    Q_OBJECT
public:
    explicit Query(QObject* parent = nullptr);
    ~Query() override;

    /// Name of the database, resolved through Database::find when the query
    /// runs; "Data_Base" unless set. A change closes the query.
    void setDatabaseName(const QString& name);
    QString databaseName() const { return databaseName_; }
    /// The database of that name, or nullptr when none is alive.
    Database* database() const override;

    /// The statement as lines. Any change closes the query and reads the
    /// parameters again; parameters whose names survive keep their values.
    QStringList sql() const { return sql_; }
    void setSql(const QStringList& lines);
    /// The lines, each followed by a line break.
    QString sqlText() const;
    /// Splits at line breaks (a final break adds no empty line).
    void setSqlText(const QString& text);
    void addSql(const QString& line);
    void clearSql();

    Params& params() { return params_; }
    const Params& params() const { return params_; }
    Param& paramByName(const QString& name) { return params_.byName(name); }
    int paramCount() const { return params_.count(); }

    /// Runs a statement that returns no rows (or ignores them).
    void execSql();
    /// Rows that the last execSql changed; -1 when the statement says nothing.
    int rowsAffected() const { return rowsAffected_; }
    /// Checks that the database exists; the text is already parsed.
    void prepare();

    /// Runs the statement again with the current parameter values.
    void refresh() override;

    /// For a statement that carries text the user wrote (the free criterion
    /// of the filter dialog): every read of it (open, refresh) then runs read
    /// only, under a savepoint of the open transaction or in a transaction of
    /// its own, rolled back once the rows are read, so nothing the text calls
    /// stays done on the shared session; a statement that writes or steps a
    /// sequence fails. Off by default. A change of the statement keeps it:
    /// the list re-ordered still carries the criterion.
    void setReadsRolledBack(bool on) { readsRolledBack_ = on; }
    bool readsRolledBack() const { return readsRolledBack_; }

protected:
    void fetch(QVector<ColumnDef>& columns, std::shared_ptr<const RowSource>& rows) override;
    void closed() override;

private:
    Database& requireDatabase() const;
    void sqlChanged();

    QString databaseName_ = QStringLiteral("Data_Base");
    QStringList sql_;
    ParsedSql parsed_;
    Params params_;
    int rowsAffected_ = -1;
    bool readsRolledBack_ = false;
};

} // namespace skorv::db
