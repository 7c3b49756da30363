/*
 * Runs SQL over one libpq connection per Database and turns server errors into DatabaseError. A
 * Database gets its connection from attach or open; statements and transaction commands then go
 * through checkedHandle, which raises when there is none. For a statement, execute turns the
 * Params into Binding's parallel arrays, sets a savepoint if a transaction is open, and returns
 * the result. Transaction state is asked of libpq each time, not stored here. own_ decides whether
 * close finishes the connection, and data sets are closed before the handle is dropped.
 */
#include "platform/db/database.h"

#include "platform/core/localtime.h"
#include "platform/db/dataset.h"
#include "platform/db/dberror.h"
#include "platform/db/fieldtext.h"
#include "platform/db/params.h"
#include "platform/db/resultset.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace skorv::db {
namespace {

std::vector<Database*>& registry()
{
    // Built on first use, inside the first Database constructor, so it also outlives a Database
    // held in static storage.
    static std::vector<Database*> all;
    return all;
}

// Type OIDs of the server's catalogue that parameters are sent as.
enum : Oid {
    // Zero makes the server infer the parameter's type from its place in the statement.
    UntypedOid = 0, BoolOid = 16, ByteaOid = 17, Int8Oid = 20, Int4Oid = 23, DateOid = 1082, TimeOid = 1083,
    TimestampOid = 1114, NumericOid = 1700,
};

// A statement that fails inside a transaction is undone back to this savepoint.
constexpr const char* kSavepoint = "SAVEPOINT skorv_statement";
// Rolling back to a savepoint leaves the savepoint itself standing, so a release has to follow or
// one would pile up per failed statement.
constexpr const char* kRollbackToSavepoint = "ROLLBACK TO SAVEPOINT skorv_statement";
constexpr const char* kReleaseSavepoint = "RELEASE SAVEPOINT skorv_statement";

// Takes the message from the result, then from the connection, then a fixed text, so the error is
// never blank. `result` may be null, as libpq returns when it could not build one. The texts are
// copied, so the result may be cleared afterwards.
DatabaseError errorOf(PGconn* conn, const PGresult* result, const QString& statement)
{
    auto fieldOf = [result](int code) {
        return result ? QString::fromUtf8(PQresultErrorField(result, code)) : QString();
    };
    QString message = fieldOf(PG_DIAG_MESSAGE_PRIMARY);
    if (message.isEmpty())
        message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    if (message.isEmpty())
        message = QStringLiteral("Erro desconhecido do banco de dados");
    return DatabaseError(message, fieldOf(PG_DIAG_SQLSTATE), statement, fieldOf(PG_DIAG_MESSAGE_DETAIL));
}

// Looks for the field order in a setting such as "ISO, MDY"; a missing setting or any other order
// counts as day first.
DateOrder dateOrderOf(PGconn* conn)
{
    const char* style = PQparameterStatus(conn, "DateStyle");
    return style && std::strstr(style, "MDY") ? DateOrder::Mdy : DateOrder::Dmy;
}

// The values of a statement's parameters in the form libpq takes them.
struct Binding {
    // The five vectors run in parallel, one entry per parameter. `data` owns the bytes that
    // `values` points into, so the Binding must live until the statement has been sent.
    std::vector<QByteArray> data;
    std::vector<Oid> types;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;

    void add(const Param& p)
    {
        // A parameter bound to null passes, and so does an unbound one whose type was declared;
        // only one with neither value nor type is refused.
        if (!p.bound() && p.dataType() == FieldType::Unknown)
            throw DatabaseError(QStringLiteral("Nenhum valor para o parâmetro '%1'").arg(p.name()));
        Oid type = UntypedOid;
        QByteArray text;
        int format = 0;
        const QVariant v = p.value();
        const bool null = p.isNull();
        switch (p.dataType()) {
        case FieldType::Unknown:
        case FieldType::String:
        case FieldType::Memo:
            // Untyped, so the server reads the text as whatever the statement needs.
            if (!null)
                text = serverText(v);
            break;
        case FieldType::Integer:
        case FieldType::LargeInt: {
            const qint64 n = null ? 0 : detail::integerOf(v);
            // An Integer outside 32 bits is widened instead of cut: 3000000000 goes as Int8Oid, 7
            // as Int4Oid. A null counts as 0 here, so it keeps the declared width.
            type = p.dataType() == FieldType::Integer && n >= INT32_MIN && n <= INT32_MAX ? Int4Oid : Int8Oid;
            text = QByteArray::number(n);
            break;
        }
        case FieldType::Float:
            // numeric rather than double precision: it converts implicitly to
            // every number type, as the original database's NUMBER did.
            type = NumericOid;
            if (!null)
                text = detail::serverNumber(detail::floatOf(v));
            break;
        case FieldType::Date:
            type = DateOid;
            if (!null)
                text = detail::dateOf(v).toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
            break;
        case FieldType::DateTime:
            type = TimestampOid;
            if (!null)
                text = localtime::toLocal(detail::dateTimeOf(v)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
            break;
        case FieldType::Time:
            type = TimeOid;
            // A QTime is used directly; other values are read as a date and time, of which the
            // time part is kept.
            if (!null)
                text = (v.metaType().id() == QMetaType::QTime ? v.toTime() : detail::dateTimeOf(v).time())
                           .toString(QStringLiteral("HH:mm:ss.zzz"))
                           .toLatin1();
            break;
        case FieldType::Boolean:
            type = BoolOid;
            text = detail::booleanOf(v) ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
            break;
        case FieldType::Blob:
            type = ByteaOid;
            // Binary format, so bytes travel unescaped and may include zeros; the server then
            // relies on the length below.
            format = 1;
            if (!null)
                text = p.asBlob();
            break;
        }
        types.push_back(type);
        formats.push_back(format);
        lengths.push_back(int(text.size()));
        data.push_back(null ? QByteArray() : text);
        // A null pointer is how libpq is told of SQL NULL. An empty text keeps a non-null pointer
        // and so arrives as an empty string, not as NULL.
        values.push_back(nullptr);
        if (!null)
            values.back() = data.back().constData();
    }

    // Text that the server reads: numbers with a point, dates as dd/mm/yyyy
    // (the connection's DateStyle is DMY).
    static QByteArray serverText(const QVariant& v)
    {
        switch (v.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return detail::serverNumber(v.toDouble());
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
        case QMetaType::QDateTime:
            // Whole seconds only, whereas a parameter declared DateTime is sent with milliseconds.
            return localtime::toLocal(v.toDateTime()).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")).toLatin1();
        case QMetaType::Bool:
            return v.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
        case QMetaType::QByteArray:
            return v.toByteArray();
        default:
            return v.toString().toUtf8();
        }
    }

    // Call once after the last add and before the arrays are used. Null entries are skipped, since
    // the null pointer is the only mark of a NULL.
    void fixPointers()
    {
        // data may have reallocated while growing; point at the final buffers.
        for (size_t i = 0; i < data.size(); ++i)
            if (values[i])
                values[i] = data[i].constData();
    }
};

} // namespace

Database::Database(const QString& databaseName) : name_(databaseName) { registry().push_back(this); }

Database::~Database()
{
    try {
        close();
    } catch (...) {
        // A data set's before-close handler cannot keep the database alive.
    }
    // Unregistered only after close, because forgetDataSet finds this object's list through the
    // registry.
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// With several databases of one name, the one constructed first wins until it is destroyed.
Database* Database::find(const QString& name)
{
    for (Database* db : registry())
        if (db->name_.compare(name, Qt::CaseInsensitive) == 0)
            return db;
    return nullptr;
}

void Database::attach(pg_conn* hostHandle)
{
    close();
    conn_ = hostHandle;
    own_ = false;
}

// Does nothing on a connection made by open, which only close may end.
void Database::detach()
{
    if (!isAttached())
        return;
    closeDataSets();
    conn_ = nullptr;
}

// Splits at the first "=", so "PASSWORD=a=b" gives "a=b". Lines without "=" are skipped, and
// blanks around the name count as part of it.
QString Database::param(const QString& name) const
{
    for (const QString& line : params_) {
        const int eq = line.indexOf(u'=');
        if (eq >= 0 && QStringView(line).left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void Database::open()
{
    if (conn_)
        return;
    // Keyword and value arrays rather than a connection string: no value can
    // change the meaning of another, whatever characters it holds.
    std::vector<QByteArray> keys, values;
    // Adds the keyword with the first non-empty value among the names, so HOST is read only when
    // SERVER NAME is absent or empty. With no value the keyword is left out and libpq applies its
    // own default.
    auto add = [&](const char* keyword, const QStringList& names) {
        for (const QString& n : names) {
            const QString v = param(n);
            if (!v.isEmpty()) {
                keys.emplace_back(keyword);
                values.push_back(v.toUtf8());
                return;
            }
        }
    };
    add("host", {QStringLiteral("SERVER NAME"), QStringLiteral("HOST")});
    add("dbname", {QStringLiteral("DATABASE NAME"), QStringLiteral("DBNAME")});
    add("user", {QStringLiteral("USER NAME")});
    add("password", {QStringLiteral("PASSWORD")});
    add("port", {QStringLiteral("PORT")});
    // Statements, parameters and error messages are converted as UTF-8 throughout, so the
    // connection has to use it.
    keys.emplace_back("client_encoding");
    values.emplace_back("UTF8");
    // Pointers are taken only once keys and values are complete; both must stay alive until the
    // connect call returns. The null entries end the lists.
    std::vector<const char*> k, v;
    for (size_t i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].constData());
        v.push_back(values[i].constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    // The final 0 keeps libpq from expanding a database name that looks like a connection string.
    PGconn* c = PQconnectdbParams(k.data(), v.data(), 0);
    if (PQstatus(c) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish, which is needed
        // even after a failed connect.
        const QString message = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQfinish(c);
        throw DatabaseError(message);
    }
    // Set before afterConnect runs, so the handler can already execute statements on this object.
    conn_ = c;
    own_ = true;
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            close();
            throw;
        }
    }
}

void Database::close()
{
    closeDataSets();
    if (conn_ && own_)
        PQfinish(conn_);
    conn_ = nullptr;
    own_ = false;
}

pg_conn* Database::checkedHandle() const
{
    if (!conn_)
        throw DatabaseError(QStringLiteral("Banco de dados '%1' não está conectado").arg(name_));
    return conn_;
}

void Database::command(const char* sql)
{
    PGconn* c = checkedHandle();
    PGresult* r = PQexec(c, sql);
    if (PQresultStatus(r) != PGRES_COMMAND_OK) {
        // Built before PQclear, which frees the fields it reads.
        const DatabaseError error = errorOf(c, r, QString::fromLatin1(sql));
        PQclear(r);
        throw error;
    }
    PQclear(r);
}

bool Database::inTransaction() const
{
    if (!conn_)
        return false;
    const PGTransactionStatusType s = PQtransactionStatus(conn_);
    // A failed transaction still counts as open, since it needs a ROLLBACK to end it.
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

void Database::startTransaction()
{
    checkedHandle();
    if (inTransaction())
        throw DatabaseError(QStringLiteral("Já existe uma transação ativa em '%1'").arg(name_));
    command("BEGIN");
}

void Database::commit()
{
    PGconn* c = checkedHandle();
    if (!inTransaction())
        return;
    if (PQtransactionStatus(c) == PQTRANS_INERROR) {
        // COMMIT would answer with a rollback that looks like success.
        command("ROLLBACK");
        throw DatabaseError(QStringLiteral("A transação foi desfeita por causa de um erro anterior"),
                            QStringLiteral("25P02"), QStringLiteral("COMMIT"));
    }
    // Sent directly instead of through command, because the result's command tag is needed: a
    // server that rolled back still reports success, with the tag "ROLLBACK". The tag lives in the
    // result, so it is compared before PQclear.
    PGresult* r = PQexec(c, "COMMIT");
    if (PQresultStatus(r) != PGRES_COMMAND_OK) {
        const DatabaseError error = errorOf(c, r, QStringLiteral("COMMIT"));
        PQclear(r);
        throw error;
    }
    const bool rolledBack = std::strcmp(PQcmdStatus(r), "ROLLBACK") == 0;
    PQclear(r);
    if (rolledBack)
        throw DatabaseError(QStringLiteral("A transação foi desfeita pelo servidor"), QStringLiteral("40000"),
                            QStringLiteral("COMMIT"));
}

// Harmless when no transaction is open, but still raises when there is no connection.
void Database::rollback()
{
    checkedHandle();
    if (inTransaction())
        command("ROLLBACK");
}

// Outside a transaction the server merely warns, so this succeeds without any effect.
void Database::setTransactionReadOnly() { command("SET TRANSACTION READ ONLY"); }

// The name goes into the SQL unquoted, so it must be a plain identifier.
void Database::setSavepoint(const char* name) { command(QByteArray("SAVEPOINT ").append(name).constData()); }

void Database::rollbackToSavepoint(const char* name)
{
    command(QByteArray("ROLLBACK TO SAVEPOINT ").append(name).constData());
}

void Database::releaseSavepoint(const char* name)
{
    command(QByteArray("RELEASE SAVEPOINT ").append(name).constData());
}

void Database::closeDataSets()
{
    // Works on a copy because closing a data set can change dataSets_; a QPointer turns null if an
    // earlier close deleted its data set.
    const QVector<QPointer<DataSet>> open = dataSets_;
    for (const QPointer<DataSet>& ds : open)
        if (ds)
            ds->close();
    dataSets_.clear();
}

void Database::registerDataSet(DataSet* dataSet)
{
    if (!dataSets_.contains(dataSet))
        dataSets_.append(dataSet);
}

void Database::forgetDataSet(DataSet* dataSet)
{
    // Searches every live database, so the caller need not know which one holds the data set.
    for (Database* db : registry())
        db->dataSets_.removeAll(dataSet);
}

std::shared_ptr<ResultSet> Database::execute(const QString& statement, const Params& params)
{
    PGconn* c = checkedHandle();
    Binding b;
    for (const Param& p : params)
        b.add(p);
    b.fixPointers();
    const PGTransactionStatusType before = PQtransactionStatus(c);
    // Refuses any statement text here, even "ROLLBACK"; the way out is rollback().
    if (before == PQTRANS_INERROR)
        throw DatabaseError(
            QStringLiteral("A transação atual foi abortada por um erro anterior; desfaça-a antes de continuar"),
            QStringLiteral("25P02"), statement);
    // Taken before the statement runs: a BEGIN sent through here starts unguarded, so no release
    // is attempted after it.
    const bool guarded = before == PQTRANS_INTRANS;
    if (guarded)
        command(kSavepoint);
    const QByteArray sql = statement.toUtf8();
    PGresult* r = PQexecParams(c, sql.constData(), int(b.values.size()), b.types.data(), b.values.data(),
                               b.lengths.data(), b.formats.data(), 0);
    // The date order is read after the statement, so a change of DateStyle made by it is taken
    // into account.
    auto result = std::make_shared<ResultSet>(r, dateOrderOf(c));
    const ExecStatusType status = PQresultStatus(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY) {
        // Captured before the savepoint commands below, which would replace the connection's error
        // message.
        const DatabaseError error = errorOf(c, r, statement);
        // A failed COMMIT has already ended the transaction, so there is no savepoint to return to
        // and this step is skipped.
        if (guarded && PQtransactionStatus(c) == PQTRANS_INERROR) {
            try {
                command(kRollbackToSavepoint);
                command(kReleaseSavepoint);
            } catch (const DatabaseError&) {
                // A lost connection fails here too; the statement's error says more.
            }
        }
        throw error;
    }
    // A statement may have ended the transaction itself (COMMIT, ROLLBACK);
    // then there is no savepoint left to release.
    if (guarded && PQtransactionStatus(c) == PQTRANS_INTRANS)
        command(kReleaseSavepoint);
    return result;
}

} // namespace skorv::db
