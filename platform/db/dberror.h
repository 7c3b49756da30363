#pragma once

#include "platform/core/errors.h"

#include <QString>

namespace skorv::db {

/// An error of the database or of the data-access layer. The message is the
/// server's primary message, worded as the server words it; errors that the
/// layer itself raises (no connection, a field that does not exist, a data set
/// not in edit mode) carry no SQLSTATE.
class SKORV_EXPORT DatabaseError : public skorv::Exception {
public:
    explicit DatabaseError(const QString& message, const QString& sqlState = {}, const QString& statement = {},
                           const QString& detail = {});
    ~DatabaseError() override;

    /// Five-character SQLSTATE of the server ("23505" for a duplicate key), empty for the layer's own errors.
    const QString& sqlState() const noexcept { return sqlState_; }
    /// The statement that failed, as sent to the server (parameters as $n).
    const QString& statement() const noexcept { return statement_; }
    /// The server's detail line, when it sent one.
    const QString& detail() const noexcept { return detail_; }

private:
    QString sqlState_;
    QString statement_;
    QString detail_;
};

} // namespace skorv::db
