#include "platform/db/resultset.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace skorv::db {
namespace {

// Type OIDs of the server's catalogue (pg_type), stable across versions.
enum : Oid {
    BoolOid = 16, ByteaOid = 17, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23, OidOid = 26,
    Float4Oid = 700, Float8Oid = 701, BpcharOid = 1042, VarcharOid = 1043, DateOid = 1082,
    TimeOid = 1083, TimestampOid = 1114, TimestamptzOid = 1184, TimetzOid = 1266, NumericOid = 1700,
};

// What readRow asks the processor to fetch after a row's cells: 64 bytes a
// column (a row gives each cell a 16-byte place and its text), which is
// about the next two rows, and no more than 8 KB for a wide result.
constexpr std::uintptr_t kAdiantePorColuna = 64;
constexpr std::uintptr_t kAdianteMaximo = 8192;
constexpr std::uintptr_t kLinhaDeCache = 64;

} // namespace

ResultSet::ResultSet(pg_result* result, DateOrder order)
    : result_(result)
    , order_(order)
    , rows_(result ? PQntuples(result) : 0)
    , adiante_(std::min(kAdianteMaximo, kAdiantePorColuna * std::uintptr_t(result ? PQnfields(result) : 0)))
{
}

ResultSet::~ResultSet() { PQclear(result_); }

bool ResultSet::isNull(int row, int column) const { return PQgetisnull(result_, row, column); }

std::string_view ResultSet::text(int row, int column) const
{
    return std::string_view(PQgetvalue(result_, row, column), size_t(PQgetlength(result_, row, column)));
}

bool ResultSet::read(int row, int column, std::string_view& text) const
{
    // Only an empty text can be a null: most values need no third call.
    const int length = PQgetlength(result_, row, column);
    if (length == 0 && PQgetisnull(result_, row, column))
        return false;
    text = std::string_view(PQgetvalue(result_, row, column), size_t(length));
    return true;
}

void ResultSet::readRow(int row, std::span<const int> columns, std::span<CellText> cells) const
{
    // Every result here is in text format, where each value ends with a NUL
    // and its length is the text's own: one library call per cell, a second
    // only for an empty text, which may be a null.
    CellText* cell = cells.data();
    std::uintptr_t fim = 0;
    for (const int column : columns) {
        const char* value = PQgetvalue(result_, row, column);
        const std::size_t length = value ? std::strlen(value) : 0;
        cell->present = length != 0 || !PQgetisnull(result_, row, column);
        cell->text = std::string_view(value, length);
        fim = std::max(fim, reinterpret_cast<std::uintptr_t>(value) + length);
        ++cell;
    }
    // Rows are mostly read one after the other, and the library lays the
    // next rows' cells out in the memory after this row's: asked for now,
    // they are at hand when those rows are read, instead of a wait on
    // memory per cell. Only a hint to the processor: an address that holds
    // something else costs the asking and nothing more.
    for (std::uintptr_t p = fim; p < fim + adiante_; p += kLinhaDeCache)
        __builtin_prefetch(reinterpret_cast<const void*>(p));
}

QByteArray ResultSet::bytes(int row, int column) const
{
    if (PQftype(result_, column) != ByteaOid)
        return RowSource::bytes(row, column);
    size_t length = 0;
    unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(PQgetvalue(result_, row, column)),
                                         &length);
    if (!raw)
        return {};
    QByteArray out(reinterpret_cast<const char*>(raw), qsizetype(length));
    PQfreemem(raw);
    return out;
}

bool ResultSet::returnsRows() const { return PQresultStatus(result_) == PGRES_TUPLES_OK; }

int ResultSet::columnCount() const { return PQnfields(result_); }

QString ResultSet::columnName(int column) const { return QString::fromUtf8(PQfname(result_, column)); }

FieldType ResultSet::columnType(int column) const
{
    switch (PQftype(result_, column)) {
    case BoolOid:
        return FieldType::Boolean;
    case ByteaOid:
        return FieldType::Blob;
    case Int8Oid:
    case OidOid:
        return FieldType::LargeInt;
    case Int2Oid:
    case Int4Oid:
        return FieldType::Integer;
    case Float4Oid:
    case Float8Oid:
    case NumericOid:
        return FieldType::Float;
    case DateOid:
        return FieldType::Date;
    case TimestampOid:
    case TimestamptzOid:
        return FieldType::DateTime;
    case TimeOid:
    case TimetzOid:
        return FieldType::Time;
    default:
        return FieldType::String;
    }
}

int ResultSet::columnSize(int column) const
{
    const Oid type = PQftype(result_, column);
    const int mod = PQfmod(result_, column);
    // varchar(n) and char(n) carry n plus the 4-byte length header in the modifier.
    if ((type == VarcharOid || type == BpcharOid) && mod >= 4)
        return mod - 4;
    return 0;
}

bool ResultSet::columnPadded(int column) const { return PQftype(result_, column) == BpcharOid; }

int ResultSet::rowsAffected() const
{
    const char* n = PQcmdTuples(result_);
    return n && *n ? QByteArray(n).toInt() : -1;
}

} // namespace skorv::db
