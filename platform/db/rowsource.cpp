#include "platform/db/rowsource.h"

namespace skorv::db {

RowSource::~RowSource() = default;

QByteArray RowSource::bytes(int row, int column) const
{
    const std::string_view t = text(row, column);
    return QByteArray(t.data(), qsizetype(t.size()));
}

} // namespace skorv::db
