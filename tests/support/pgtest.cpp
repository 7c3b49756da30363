/*
 * Gives a test process its own PostgreSQL database and small libpq helpers to use it. The first
 * request for the name or a connection clones the template; later ones reuse the remembered name,
 * so connections of one process see the same rows. Setup or SQL failures end the process with
 * status 3, and a normal exit drops the clone.
 */
#include "tests/support/pgtest.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>
#include <unistd.h>

namespace skorv::test {
namespace {

QString socketDir()
{
    const QByteArray env = qgetenv("SKORV_PG_SOCKET_DIR");
    return env.isEmpty() ? QStringLiteral(SKORV_PG_SOCKET_DIR_DEFAULT) : QString::fromLocal8Bit(env);
}

QString templateName()
{
    const QByteArray env = qgetenv("SKORV_PG_TEMPLATE");
    return env.isEmpty() ? QStringLiteral("skorv_template") : QString::fromLocal8Bit(env);
}

// The values go between single quotes unescaped, so none may contain a quote or backslash.
QString conninfo(const QString& db, const QString& user)
{
    return QStringLiteral("host='%1' dbname='%2' user='%3'").arg(socketDir(), db, user);
}

// std::exit still runs the atexit handlers, so a clone that was already made is dropped even when
// a statement fails.
[[noreturn]] void die(const QString& what, PGconn* conn)
{
    std::fprintf(stderr, "test database: %s: %s\n", qPrintable(what), conn ? PQerrorMessage(conn) : "");
    std::exit(3);
}

QString& clonedName()
{
    static QString name;
    return name;
}

void dropClone()
{
    if (clonedName().isEmpty())
        return;
    // Connects to "postgres" because a session cannot drop the database it is connected to.
    PGconn* admin = PQconnectdb(conninfo(QStringLiteral("postgres"), QStringLiteral("FINANCEIRO")).toUtf8().constData());
    if (PQstatus(admin) == CONNECTION_OK) {
        // FORCE ends sessions still open on the clone, such as the one die() leaves unclosed;
        // without it they would block the drop.
        const QString sql = QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(clonedName());
        PQclear(PQexec(admin, sql.toUtf8().constData()));
    }
    PQfinish(admin);
}

} // namespace

QString testDatabaseName()
{
    if (!clonedName().isEmpty())
        return clonedName();
    QString prog = QFileInfo(QString::fromLocal8Bit(program_invocation_short_name)).fileName().toLower();
    prog.replace(QChar(u'-'), QChar(u'_'));
    // The pid separates simultaneous runs: "db-tests" as process 4321 gives "t_db_tests_4321".
    // Cutting at 40 characters keeps an ASCII name under PostgreSQL's 63-byte limit, which would
    // otherwise truncate the pid.
    const QString name = QStringLiteral("t_%1_%2").arg(prog.left(40)).arg(getpid());
    PGconn* admin = PQconnectdb(conninfo(QStringLiteral("postgres"), QStringLiteral("FINANCEIRO")).toUtf8().constData());
    if (PQstatus(admin) != CONNECTION_OK)
        die(QStringLiteral("cannot reach the cluster in %1 (run scripts/db.sh)").arg(socketDir()), admin);
    const QString sql = QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE %2").arg(name, templateName());
    PGresult* r = PQexec(admin, sql.toUtf8().constData());
    if (PQresultStatus(r) != PGRES_COMMAND_OK)
        die(sql, admin);
    PQclear(r);
    PQfinish(admin);
    // Set only after the clone exists, so dropClone never targets a database this process failed
    // to create.
    clonedName() = name;
    std::atexit(dropClone);
    return name;
}

QString socketDirectory() { return socketDir(); }

QString testConnInfo(const QString& user) { return conninfo(testDatabaseName(), user); }

pg_conn* connectTestDatabase(const QString& user)
{
    PGconn* conn = PQconnectdb(testConnInfo(user).toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK)
        die(QStringLiteral("connect"), conn);
    return conn;
}

void execOrDie(pg_conn* conn, const QString& sql)
{
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    const auto st = PQresultStatus(r);
    // Accepts rows too, so a SELECT that calls a function can be run for its effect.
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        die(sql, conn);
    PQclear(r);
}

QString scalar(pg_conn* conn, const QString& sql)
{
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    if (PQresultStatus(r) != PGRES_TUPLES_OK)
        die(sql, conn);
    QString out;
    // SQL null and no row both leave the result empty; callers cannot tell them apart.
    if (PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        out = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return out;
}

} // namespace skorv::test
