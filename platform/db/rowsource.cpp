/*
 * Supplies the default cell readers, built on a source's own isNull and text, so a source need
 * override them just to go faster or to decode binary columns.
 */
#include "platform/db/rowsource.h"

namespace skorv::db {

RowSource::~RowSource() = default;

bool RowSource::read(int row, int column, std::string_view& text) const
{
    if (isNull(row, column))
        return false;
    // The out parameter hides the method of the same name, hence `this->`.
    text = this->text(row, column);
    return true;
}

void RowSource::readRow(int row, std::span<const int> columns, std::span<CellText> cells) const
{
    // For a null cell, read leaves `text` as it was, so a reused buffer still shows the earlier
    // row's text there: test `present` first.
    for (std::size_t i = 0; i < columns.size(); ++i)
        cells[i].present = read(row, columns[i], cells[i].text);
}

QByteArray RowSource::bytes(int row, int column) const
{
    const std::string_view t = text(row, column);
    return QByteArray(t.data(), qsizetype(t.size()));
}

} // namespace skorv::db
