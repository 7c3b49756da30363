#include "platform/db/transactionscope.h"

#include "platform/db/database.h"

namespace skorv::db {
namespace {

// Nested scopes reuse the name: the server rolls back to, and releases, the latest one.
constexpr const char* kScopeSavepoint = "skorv_scope";

} // namespace

TransactionScope::TransactionScope(Database* database, TransactionEnd end) : db_(database), end_(end)
{
    if (!db_)
        return;
    if (!db_->inTransaction()) {
        db_->startTransaction();
        owns_ = true;
    } else if (end_ == TransactionEnd::Own) {
        db_->setSavepoint(kScopeSavepoint);
        savepoint_ = true;
    }
}

TransactionScope::~TransactionScope()
{
    if (!done_)
        rollback();
}

void TransactionScope::commit()
{
    if (done_)
        return;
    done_ = true;
    if (!db_ || !db_->inTransaction())
        return;
    if (savepoint_)
        db_->releaseSavepoint(kScopeSavepoint);
    else
        db_->commit();
}

void TransactionScope::rollback() noexcept
{
    if (done_)
        return;
    done_ = true;
    if (!db_)
        return;
    try {
        if (!db_->inTransaction())
            return;
        if (savepoint_) {
            db_->rollbackToSavepoint(kScopeSavepoint);
            db_->releaseSavepoint(kScopeSavepoint);
        } else {
            db_->rollback();
        }
    } catch (...) {
        // A lost connection fails here too; the error that led here says more.
    }
}

} // namespace skorv::db
