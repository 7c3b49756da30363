#pragma once

#include <QByteArray>
#include <span>
#include <string_view>

namespace skorv::db {

/// Order of day and month in dates that the server sends as text.
enum class DateOrder { Dmy, Mdy };

/// Rows fetched from somewhere and kept as text, converted only when a field
/// is read. Internal to the data layer; a data set's records point into it
/// until they are changed.
class RowSource {
public:
    virtual ~RowSource();
    virtual int rowCount() const = 0;
    virtual bool isNull(int row, int column) const = 0;
    /// The value's text (UTF-8), valid as long as the source lives.
    virtual std::string_view text(int row, int column) const = 0;
    /// isNull and text in one call: false for null, else the text.
    virtual bool read(int row, int column, std::string_view& text) const;
    /// What read() gives for one cell.
    struct CellText {
        std::string_view text;
        bool present = false; ///< false for null
    };
    /// read() of each of `columns` of `row` into `cells` (of the same size),
    /// in one call: for readers that take many cells of every row.
    virtual void readRow(int row, std::span<const int> columns, std::span<CellText> cells) const;
    /// Content of a binary column; the text's bytes by default.
    virtual QByteArray bytes(int row, int column) const;
    virtual DateOrder dateOrder() const { return DateOrder::Dmy; }
};

} // namespace skorv::db
