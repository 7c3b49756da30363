#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <span>
#include <string_view>

/// Fixed-width records of bank files. A record layout is data: a constexpr
/// array of fields, each at its first position counted from 1 as the bank's
/// manual prints it. `isContiguous` checks a layout at compile time; one
/// generic writer fills a record field by field and fits every value on the
/// encoded bytes.
namespace skorv::fixedwidth {

/// How a field takes its value.
enum class Kind {
    Right,    ///< right-aligned, filled on the left; a longer value keeps its last characters
    Left,     ///< left-aligned, filled on the right; a longer value keeps its first characters
    Constant, ///< the layout's own text, filled on the right; takes no value
};

struct Field {
    std::string_view name;
    int first;  ///< first position, counted from 1
    int width;
    Kind kind;
    char fill;
    std::string_view text = {}; ///< Constant only
};

/// Digits zero-filled on the left (N).
constexpr Field numeric(std::string_view name, int first, int width) { return {name, first, width, Kind::Right, '0'}; }
/// Text filled with blanks on the right (A).
constexpr Field alpha(std::string_view name, int first, int width) { return {name, first, width, Kind::Left, ' '}; }
/// Text filled with blanks on the left (B).
constexpr Field alphaRight(std::string_view name, int first, int width) { return {name, first, width, Kind::Right, ' '}; }
/// Text filled with zeros on the right (Z, a five-digit postal code gets "000").
constexpr Field alphaZeros(std::string_view name, int first, int width) { return {name, first, width, Kind::Left, '0'}; }
/// A fixed text of exactly its width.
constexpr Field literal(std::string_view name, int first, std::string_view text)
{
    return {name, first, int(text.size()), Kind::Constant, ' ', text};
}
/// A fixed text filled with blanks on the right up to the width.
constexpr Field constant(std::string_view name, int first, int width, std::string_view text)
{
    return {name, first, width, Kind::Constant, ' ', text};
}
constexpr Field blanks(int first, int width) { return {"blanks", first, width, Kind::Constant, ' '}; }
constexpr Field zeros(int first, int width) { return {"zeros", first, width, Kind::Constant, '0'}; }

/// True when the fields follow each other from position 1 without gap or
/// overlap and end at `length`, and every constant fits its field.
constexpr bool isContiguous(std::span<const Field> layout, int length)
{
    int next = 1;
    for (const Field& f : layout) {
        if (f.first != next || f.width <= 0)
            return false;
        if (f.kind == Kind::Constant && int(f.text.size()) > f.width)
            return false;
        next += f.width;
    }
    return next == length + 1;
}

/// One record being filled. Fields left unset take their fill; values are
/// encoded in Windows-1252, then padded or cut by the field's kind.
class RecordWriter {
public:
    /// `layout` must outlive the writer (layouts are static data).
    RecordWriter(std::span<const Field> layout, int length);

    /// Raises skorv::Exception for a name the layout lacks or a constant field.
    RecordWriter& set(std::string_view name, const QString& value);
    /// The number in decimal digits (a negative number keeps its sign).
    RecordWriter& set(std::string_view name, qint64 number);

    /// The record; its length in bytes is checked against the layout.
    QByteArray bytes() const;
    /// The record's bytes read back as text.
    QString text() const;

private:
    std::span<const Field> layout_;
    int length_;
    QList<QByteArray> values_;
    QList<bool> isSet_;
};

} // namespace skorv::fixedwidth
