/*
 * Keeps the cells and names of one sheet and calculates its formulas on demand. Setters replace a
 * whole cell, and calculate() evaluates each formula through a resolver that follows references
 * into other cells and stores the results in them. Reading by name returns those stored results,
 * so a change shows in dependent formulas only after the next calculate().
 */
#include "platform/sheet/workbook.h"

#include <set>

namespace skorv::sheet {

namespace {

bool validName(const QString& name)
{
    if (name.isEmpty() || name.size() > 255)
        return false;
    if (!(name[0].isLetter() || name[0] == u'_'))
        return false;
    for (QChar c : name)
        if (!(c.isLetterOrNumber() || c == u'_' || c == u'.'))
            return false;
    // These two would read as logical values in a formula.
    const QString upper = name.toUpper();
    if (upper == u"TRUE" || upper == u"FALSE")
        return false;
    // A name such as TAX2024 is refused too, since TAX is a column before XFD.
    return !parseCellRef(name);
}

// Calculates formula cells on demand: a cell reached while it is being
// calculated is a circular reference.
class Calculation : public Resolver {
public:
    // Holds references only, so the cells and names must outlive it. The keys of `names` must be
    // in upper case.
    Calculation(std::map<CellRef, Workbook::Cell>& cells, const QHash<QString, CellRef>& names)
        : cells_(cells), names_(names)
    {
    }

    // Returns constants directly and evaluates each formula at most once per calculation, calling
    // itself through evaluate() for the cells it refers to.
    Value cell(CellRef ref) override
    {
        // find() rather than [], so that reading a blank cell does not add it to the sheet.
        auto it = cells_.find(ref);
        if (it == cells_.end())
            return Value();
        Workbook::Cell& c = it->second;
        if (c.formula.isNull())
            return c.constant;
        if (done_.count(ref))
            return c.result;
        // With A1 = B1+1 and B1 = A1*2, A1 is marked busy, B1 asks for A1 again and gets #REF!,
        // and the error passes through both results.
        if (!busy_.insert(ref).second)
            return Value::error(ErrorCode::Ref);
        Value v = c.formula.evaluate(*this);
        // A formula that ends on an empty cell shows 0.
        if (v.isEmpty())
            v = Value::number(0);
        busy_.erase(ref);
        c.result = v;
        done_.insert(ref);
        return v;
    }

    std::optional<CellRef> name(const QString& upperName) override
    {
        auto it = names_.find(upperName);
        if (it == names_.end())
            return std::nullopt;
        return *it;
    }

private:
    std::map<CellRef, Workbook::Cell>& cells_;
    const QHash<QString, CellRef>& names_;
    std::set<CellRef> busy_;
    std::set<CellRef> done_;
};

} // namespace

Workbook::Workbook(const QString& sheetName) : sheetName_(sheetName) {}

void Workbook::clearSheet()
{
    cells_.clear();
}

// Every check comes before the first change, so a refused call leaves the names as they were.
void Workbook::defineName(const QString& name, const QString& reference)
{
    if (!validName(name))
        throw FormulaError(QStringLiteral("Nome inválido: %1").arg(name));
    QString r = reference.trimmed();
    if (r.startsWith(u'='))
        r = r.mid(1);
    // Without a "!" this is -1: the sheet defaults to this one, and mid(bang + 1) below takes the
    // whole text.
    const int bang = int(r.lastIndexOf(u'!'));
    QString sheet = bang >= 0 ? r.left(bang) : sheetName_;
    if (sheet.size() >= 2 && sheet.startsWith(u'\'') && sheet.endsWith(u'\''))
        sheet = sheet.mid(1, sheet.size() - 2);
    if (sheet.compare(sheetName_, Qt::CaseInsensitive) != 0)
        throw FormulaError(QStringLiteral("Referência fora da planilha: %1").arg(reference));
    const std::optional<CellRef> cell = parseCellRef(r.mid(bang + 1));
    if (!cell)
        throw FormulaError(QStringLiteral("Referência inválida: %1").arg(reference));
    const QString key = name.toUpper();
    auto it = nameIndex_.find(key);
    // A redefinition keeps the name's position and its first spelling; only the reference and the
    // cell change.
    if (it != nameIndex_.end()) {
        names_[*it].reference = reference;
        names_[*it].cell = *cell;
        return;
    }
    // The index holds positions in names_, so the size is read before the append. Entries are
    // never removed, which keeps the positions valid.
    nameIndex_.insert(key, int(names_.size()));
    names_.append({name, reference, *cell});
}

QList<Workbook::Name> Workbook::names() const
{
    return names_;
}

const Workbook::Name* Workbook::findName(const QString& name) const
{
    auto it = nameIndex_.find(name.toUpper());
    // Points into names_, so it must not be kept across a defineName call.
    return it == nameIndex_.end() ? nullptr : &names_[*it];
}

void Workbook::setText(CellRef cell, const QString& text, quint32 fontColor)
{
    Cell& c = cells_[cell];
    // Clears any earlier formula, which would otherwise take precedence over the constant.
    c = Cell();
    c.constant = Value::text(text);
    c.fontColor = fontColor;
}

void Workbook::setNumber(CellRef cell, double value)
{
    Cell& c = cells_[cell];
    c = Cell();
    c.constant = Value::number(value);
}

void Workbook::setNameFormula(const QString& name, const QString& formula)
{
    const Name* n = findName(name);
    if (!n)
        throw FormulaError(QStringLiteral("Nome não definido: %1").arg(name));
    // Parsed before the cell is touched, so a refused formula changes nothing. The new cell's
    // result stays empty until calculate() runs.
    Formula parsed = Formula::parse(formula, sheetName_);
    Cell& c = cells_[n->cell];
    c = Cell();
    c.formula = parsed;
}

void Workbook::setNameNumber(const QString& name, double value)
{
    const Name* n = findName(name);
    if (!n)
        throw FormulaError(QStringLiteral("Nome não definido: %1").arg(name));
    setNumber(n->cell, value);
}

void Workbook::calculate()
{
    QHash<QString, CellRef> byName;
    for (const Name& n : names_)
        byName.insert(n.name.toUpper(), n.cell);
    // A new object for each run starts with no finished cells, so every formula is evaluated
    // again. Those already reached through another formula return their stored result in the loop.
    Calculation calculation(cells_, byName);
    for (auto& [ref, cell] : cells_)
        if (!cell.formula.isNull())
            calculation.cell(ref);
}

Value Workbook::nameValue(const QString& name) const
{
    const Name* n = findName(name);
    if (!n)
        return Value::error(ErrorCode::Name);
    auto it = cells_.find(n->cell);
    if (it == cells_.end())
        return Value();
    return it->second.formula.isNull() ? it->second.constant : it->second.result;
}

double Workbook::nameNumber(const QString& name) const
{
    const Value v = nameValue(name);
    // An error also reads as 0 here; nameValue() tells the two apart.
    return v.isNumber() ? v.asNumber() : 0;
}

} // namespace skorv::sheet
