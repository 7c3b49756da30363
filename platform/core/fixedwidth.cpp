/*
 * Builds a fixed-width record from a layout: set encodes a value and keeps it by field index, and
 * bytes fits the values and joins them in layout order. Encoding comes before fitting, so widths
 * count output bytes. Fields may be set in any order, a later value replaces an earlier one, and
 * reading the record leaves the writer ready for more.
 */
#include "platform/core/fixedwidth.h"

#include "platform/core/encoding.h"
#include "platform/core/errors.h"

namespace skorv::fixedwidth {
namespace {

QByteArray fit(const Field& f, const QByteArray& value)
{
    const qsizetype width = f.width;
    // With width 3, a Right field cuts "12345" to "345" and fills "7" to "007" when its fill is
    // zero; a Left field keeps "123".
    if (value.size() >= width)
        return f.kind == Kind::Right ? value.right(width) : value.left(width);
    const QByteArray pad(width - value.size(), f.fill);
    return f.kind == Kind::Right ? pad + value : value + pad;
}

} // namespace

RecordWriter::RecordWriter(std::span<const Field> layout, int length)
    : layout_(layout), length_(length), values_(layout.size()), isSet_(layout.size(), false)
{
}

RecordWriter& RecordWriter::set(std::string_view name, const QString& value)
{
    for (std::size_t i = 0; i < layout_.size(); ++i) {
        if (layout_[i].name != name)
            continue;
        if (layout_[i].kind == Kind::Constant)
            throw Exception(QStringLiteral("Field %1 of the record layout is constant")
                                .arg(QString::fromUtf8(name.data(), qsizetype(name.size()))));
        values_[i] = encoding::toCp1252(value);
        isSet_[i] = true;
        return *this;
    }
    throw Exception(QStringLiteral("The record layout has no field %1")
                        .arg(QString::fromUtf8(name.data(), qsizetype(name.size()))));
}

RecordWriter& RecordWriter::set(std::string_view name, qint64 number)
{
    return set(name, QString::number(number));
}

QByteArray RecordWriter::bytes() const
{
    QByteArray record;
    record.reserve(length_);
    for (std::size_t i = 0; i < layout_.size(); ++i) {
        const Field& f = layout_[i];
        // blanks and zeros carry an empty text, so fit returns nothing but their fill character.
        if (f.kind == Kind::Constant)
            record += fit(f, QByteArray(f.text.data(), qsizetype(f.text.size())));
        else
            record += fit(f, isSet_[i] ? values_[i] : QByteArray());
    }
    // Each fitted field has exactly its width, so a mismatch comes from a layout whose widths do
    // not add up to length_, not from a value.
    if (record.size() != length_)
        throw Exception(QStringLiteral("Record of %1 bytes where the layout has %2").arg(record.size()).arg(length_));
    return record;
}

QString RecordWriter::text() const { return encoding::fromCp1252(bytes()); }

} // namespace skorv::fixedwidth
