/*
 * Carries the failed statement, its SQLSTATE and the server's detail beside the message, copying
 * them in at construction.
 */
#include "platform/db/dberror.h"

namespace skorv::db {

DatabaseError::DatabaseError(const QString& message, const QString& sqlState, const QString& statement,
                             const QString& detail)
    : Exception(message), sqlState_(sqlState), statement_(statement), detail_(detail)
{
}

DatabaseError::~DatabaseError() = default;

} // namespace skorv::db
