#pragma once

#include "platform/core/errors.h"
#include "platform/sheet/value.h"

#include <QString>
#include <memory>
#include <optional>

namespace skorv::sheet {

/// A formula or reference refused before any evaluation; the message says
/// why in the user's words.
class FormulaError : public Exception {
public:
    using Exception::Exception;
    ~FormulaError() override;
};

/// A cell of the sheet, rows and columns from 0 (A1 is 0, 0).
struct CellRef {
    int row = 0;
    int column = 0;
    friend auto operator<=>(const CellRef&, const CellRef&) = default;
};

/// "B1" for row 0, column 1.
QString cellName(CellRef cell);
/// Reads "B1" or "$B$1" (columns up to XFD, rows up to 1048576); nothing
/// for any other text.
std::optional<CellRef> parseCellRef(const QString& text);

/// What a formula reads while it is evaluated.
class Resolver {
public:
    virtual ~Resolver();
    /// The value of a cell of the sheet.
    virtual Value cell(CellRef cell) = 0;
    /// The cell a workbook-wide name refers to (the name in upper case);
    /// nothing when the name is not defined.
    virtual std::optional<CellRef> name(const QString& upperName) = 0;
};

struct Node;

/// A formula in the spreadsheet's syntax: numbers, texts in double quotes,
/// TRUE and FALSE, workbook names in any letter case, cells and ranges of
/// the sheet, `+ - * / ^ %`, comparisons, parentheses and the functions IF,
/// AND, OR, NOT, ROUND, ROUNDUP, ROUNDDOWN, TRUNC, INT, ABS, MIN, MAX, SUM,
/// AVERAGE, POWER, SQRT, EXP, LN and MOD (English names, arguments
/// separated by commas). Precedence as a spreadsheet has it: the sign
/// before `%`, `%` before `^`, `^` from left to right (-2^2 is 4, 2^3^2 is 64).
class Formula {
public:
    /// Longest formula text and deepest nesting of parentheses and calls.
    static constexpr int kMaxLength = 8192;
    static constexpr int kMaxDepth = 64;

    Formula();
    ~Formula();
    Formula(const Formula&);
    Formula& operator=(const Formula&);

    /// Reads the text (an opening "=" is optional) of a formula on the sheet
    /// `sheetName`. Raises FormulaError for bad syntax, an unknown function or
    /// a wrong number of arguments, a reference outside the sheet, a text
    /// longer than kMaxLength or nesting deeper than kMaxDepth.
    static Formula parse(const QString& text, const QString& sheetName);

    /// The text as given, without the opening "=".
    QString text() const { return text_; }
    bool isNull() const { return !root_; }

    /// The value of the formula; a name that is not defined gives #NAME?, a
    /// range where one value is wanted #VALUE!, a result that is no finite
    /// number #NUM!.
    Value evaluate(Resolver& resolver) const;

private:
    QString text_;
    std::shared_ptr<const Node> root_;
};

} // namespace skorv::sheet
