#pragma once

#include <QString>

struct pg_conn;

// Test databases on the private cluster that scripts/db.sh starts. Each test
// program gets one database of its own, cloned from the stand-in template on
// first use and dropped when the program ends, so programs never share rows.
namespace skorv::test {

/// Name of this program's cloned database (created on first call).
QString testDatabaseName();

/// A new connection to this program's database as the given login role.
/// The caller closes it with PQfinish.
pg_conn* connectTestDatabase(const QString& user = QStringLiteral("FINANCEIRO"));

/// Folder of the private cluster's socket.
QString socketDirectory();

/// libpq connection string for this program's database.
QString testConnInfo(const QString& user = QStringLiteral("FINANCEIRO"));

/// Runs statements; fails the process with the server's message on error.
void execOrDie(pg_conn* conn, const QString& sql);

/// First column of the first row as text (empty when null or no row).
QString scalar(pg_conn* conn, const QString& sql);

} // namespace skorv::test
