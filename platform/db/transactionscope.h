#pragma once

namespace skorv::db {

class Database;

/// What a scope does, when it ends, with a transaction that was already open
/// when it began.
enum class TransactionEnd {
    /// The caller's transaction stays open: commit keeps the scope's work in
    /// it, rollback undoes only the scope's work. The usual choice.
    Own,
    /// The scope ends whatever transaction is open: commit commits also the
    /// caller's earlier work, rollback undoes it too. The record editors'
    /// save works this way, so a caller may open a transaction that the
    /// save then ends.
    Open,
};

/// One unit of work on a database's connection: starts a transaction when
/// none is open, or joins the open one. The caller says how it ends: commit()
/// on success; leaving without commit, or rollback(), undoes it.
///
///     TransactionScope transaction(database);
///     ... statements ...
///     transaction.commit();
///
/// A joined scope of TransactionEnd::Own marks its start with a savepoint,
/// so its rollback leaves the caller's earlier work in place. When a
/// statement or routine has already ended the transaction (a DDL statement,
/// a block with its own commit), commit and rollback find nothing to end and
/// do nothing. With a null database (a data set without one) the scope does nothing.
class TransactionScope {
public:
    explicit TransactionScope(Database* database, TransactionEnd end = TransactionEnd::Own);
    /// Rolls back unless commit() or rollback() ran.
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    /// Ends the scope with success; raises DatabaseError when the server refuses the commit.
    void commit();
    /// Ends the scope undoing its work. Never raises: it runs where an error
    /// is already on its way, and that error is the one worth reporting.
    void rollback() noexcept;
    /// Whether the scope started the transaction itself.
    bool ownsTransaction() const { return owns_; }

private:
    Database* db_;
    TransactionEnd end_;
    bool owns_ = false;
    bool savepoint_ = false;
    bool done_ = false;
};

} // namespace skorv::db
