#pragma once

#include "platform/sheet/formula.h"

#include <QHash>

#include <map>

namespace skorv::sheet {

/// A workbook of one sheet in memory: cells holding numbers, texts or
/// formulas, workbook-wide names that each refer to one cell of the sheet,
/// calculation, and the results read back through the names.
class Workbook {
public:
    /// One cell: a constant or a formula, the formula's calculated result,
    /// and the font colour of a text (0xRRGGBB).
    struct Cell {
        Value constant;
        Formula formula;
        Value result;
        quint32 fontColor = 0;
    };

    /// A defined name as it was given (the reference text as written).
    struct Name {
        QString name;
        QString reference;
        CellRef cell;
    };

    explicit Workbook(const QString& sheetName = QStringLiteral("Sheet1"));

    QString sheetName() const { return sheetName_; }

    /// Empties every cell of the sheet; the names stay defined.
    void clearSheet();

    /// Defines a workbook-wide name (any letter case) referring to one cell:
    /// "Sheet1!$B$2". A name defined before takes the new reference. Raises
    /// FormulaError for a name that is not valid (it must start with a
    /// letter or "_" and hold letters, digits, "_" and "." only, and must not
    /// read as a cell) or a reference that is not one cell of this sheet.
    void defineName(const QString& name, const QString& reference);
    /// The names in the order they were first defined.
    QList<Name> names() const;

    /// A text in a cell, with its font colour (0xRRGGBB).
    void setText(CellRef cell, const QString& text, quint32 fontColor = 0);
    void setNumber(CellRef cell, double value);

    /// The formula of the cell a name refers to. Raises FormulaError when
    /// the name is not defined or the formula is refused; the cell keeps
    /// what it held then.
    void setNameFormula(const QString& name, const QString& formula);
    /// The number of the cell a name refers to. Raises FormulaError when the
    /// name is not defined.
    void setNameNumber(const QString& name, double value);

    /// Calculates every formula of the sheet. A formula that reaches itself
    /// through its references gives #REF!.
    void calculate();

    /// The value of the cell a name refers to (the result of its formula as
    /// last calculated); #NAME? when the name is not defined.
    Value nameValue(const QString& name) const;
    /// Its number: 0 for anything that is not a number (an error value, a
    /// text, an empty cell).
    double nameNumber(const QString& name) const;

    /// The cells that hold anything, by row and column.
    const std::map<CellRef, Cell>& cells() const { return cells_; }

private:
    const Name* findName(const QString& name) const;

    QString sheetName_;
    std::map<CellRef, Cell> cells_;
    QList<Name> names_;
    QHash<QString, int> nameIndex_;
};

} // namespace skorv::sheet
