#pragma once

#include "platform/db/field.h"
#include "platform/db/rowsource.h"

#include <QString>

#include <cstdint>

struct pg_result;

namespace skorv::db {

/// The whole result of one statement as the server sent it (text format).
/// Values stay in the server's buffer and are converted when read.
class ResultSet final : public RowSource {
public:
    /// Takes ownership of `result`.
    ResultSet(pg_result* result, DateOrder order);
    ~ResultSet() override;
    ResultSet(const ResultSet&) = delete;
    ResultSet& operator=(const ResultSet&) = delete;

    int rowCount() const override { return rows_; }
    bool isNull(int row, int column) const override;
    std::string_view text(int row, int column) const override;
    bool read(int row, int column, std::string_view& text) const override;
    void readRow(int row, std::span<const int> columns, std::span<CellText> cells) const override;
    QByteArray bytes(int row, int column) const override;
    DateOrder dateOrder() const override { return order_; }

    /// Whether the statement returned rows (a SELECT, or anything RETURNING).
    bool returnsRows() const;
    int columnCount() const;
    QString columnName(int column) const;
    FieldType columnType(int column) const;
    int columnSize(int column) const;
    /// Whether the column is char(n), whose values the server pads with blanks.
    bool columnPadded(int column) const;
    /// Rows inserted, updated, deleted or selected; -1 when the statement says nothing.
    int rowsAffected() const;

private:
    pg_result* result_;
    DateOrder order_;
    int rows_;
    // What readRow asks the processor to fetch after a row's cells.
    std::uintptr_t adiante_;
};

} // namespace skorv::db
