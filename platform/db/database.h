#pragma once

#include "platform/db/dataset.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

struct pg_conn;

namespace skorv::db {

class Params;
class ResultSet;

/// A database known by name (the libraries use "Data_Base"), over one
/// connection: either the host's, attached and never owned, or one of its
/// own opened from the parameter list.
///
/// Transactions belong to the connection: inTransaction() asks the
/// connection, so a transaction that the host or a statement opened or
/// ended is seen. Outside a transaction every statement commits by itself.
/// Inside one, each statement runs under a savepoint: a statement that fails
/// is undone alone and the transaction stays usable, as the original
/// database behaved; the caller decides whether to roll back.
class Database {
public:
    explicit Database(const QString& databaseName);
    /// Closes the data sets and an own connection; the host's connection is left as it is.
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString databaseName() const { return name_; }
    /// The live database of that name, any letter case; nullptr when none.
    static Database* find(const QString& name);

    /// Works on the host's connection from now on. Closes this database first
    /// (its data sets, and its own connection if it had one). Never closes `hostHandle`.
    void attach(pg_conn* hostHandle);
    /// Lets go of the host's connection, closing the data sets on it.
    void detach();
    bool isAttached() const { return conn_ && !own_; }
    pg_conn* handle() const { return conn_; }

    /// Opens a connection of its own from the parameter list and runs
    /// afterConnect; nothing when already connected (attached or open).
    /// Lines "SERVER NAME" or "HOST", "DATABASE NAME" or "DBNAME", "USER NAME",
    /// "PASSWORD" and "PORT" give the connection's settings.
    void open();
    /// Closes the data sets; finishes an own connection, detaches from the host's.
    void close();
    bool connected() const { return conn_ != nullptr; }

    /// Parameter lines "NAME=value".
    QStringList params() const { return params_; }
    void setParams(const QStringList& lines) { params_ = lines; }
    /// Value of the first line whose name matches, any letter case; "" when none.
    QString param(const QString& name) const;

    /// Runs after open() has connected on its own (not on attach). An
    /// exception closes the new connection again and propagates.
    std::function<void(Database&)> afterConnect;

    /// Raises DatabaseError when a transaction is already open.
    void startTransaction();
    /// Raises DatabaseError when the server rolled the transaction back instead.
    void commit();
    void rollback();
    bool inTransaction() const;

    /// Closes every data set opened on this database.
    void closeDataSets();

    /// Runs one statement (parameters as $1..$n, bound from `params` in
    /// order) and returns its whole result. Raises DatabaseError with the
    /// server's message. For the data layer's own use.
    std::shared_ptr<ResultSet> execute(const QString& statement, const Params& params);
    /// Savepoints of the data layer's own (fixed names, never outside text).
    void setSavepoint(const char* name);
    void rollbackToSavepoint(const char* name);
    void releaseSavepoint(const char* name);
    /// Makes the open transaction, or the savepoint level it is at, read
    /// only until it ends or is rolled back past that level: no statement
    /// then writes, nor steps a sequence.
    void setTransactionReadOnly();
    void registerDataSet(DataSet* dataSet);
    /// Takes a closed or dying data set off every database's list.
    static void forgetDataSet(DataSet* dataSet);

private:
    pg_conn* checkedHandle() const;
    void command(const char* sql);

    QString name_;
    pg_conn* conn_ = nullptr;
    bool own_ = false;
    QStringList params_;
    QVector<QPointer<DataSet>> dataSets_;
};

} // namespace skorv::db
