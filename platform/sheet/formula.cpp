/*
 * Parses spreadsheet formula text into a tree of nodes and evaluates that tree through a resolver.
 * Parser has one method per level of precedence, from comparison() as the loosest down to
 * primary(), and each calls the next tighter one; parentheses and function arguments lead back to
 * comparison(). The methods share the read position pos_ and the nesting count depth_. Bad text is
 * reported by throwing FormulaError, so parse() gives either a formula with a tree or no formula.
 * A default-built formula has no tree and evaluates to a default Value.
 */
#include "platform/sheet/formula.h"

#include "platform/sheet/node.h"

#include <cmath>

namespace skorv::sheet {

FormulaError::~FormulaError() = default;
Resolver::~Resolver() = default;

namespace {

// Highest row and column that parseCellRef() accepts, counted from 1; column 16384 is XFD.
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;

// Letters work as digits from 1 to 26 with no zero, hence the + 1 at the start and the - 1 in each
// step. Column 0 gives A, 25 gives Z, 26 gives AA and 701 gives ZZ.
QString columnName(int column)
{
    QString name;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_' || c == u'\\';
}

// "$" is included so that $A$1 is read as one word, which parseCellRef() then judges as a whole.
bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'\\' || c == u'$';
}

// Recursive descent over the text, one character position at a time.
class Parser {
public:
    // The sheet name is put in upper case once, so that reference() can compare it without regard
    // to case.
    Parser(const QString& text, const QString& sheet) : s_(text), sheet_(sheet.toUpper()) {}

    std::unique_ptr<Node> run()
    {
        skipBlanks();
        if (at(u'='))
            ++pos_;
        skipBlanks();
        if (pos_ >= s_.size())
            fail(QStringLiteral("fórmula vazia"));
        std::unique_ptr<Node> root = comparison();
        skipBlanks();
        // Anything left after a complete expression is an error: in "1 2" the tree ends at 1 and
        // the 2 is reported at position 3.
        if (pos_ < s_.size())
            fail(QStringLiteral("'%1' inesperado na posição %2").arg(s_[pos_]).arg(pos_ + 1));
        return root;
    }

private:
    [[noreturn]] void fail(const QString& why) const { throw FormulaError(QStringLiteral("Fórmula inválida: ") + why); }

    bool at(QChar c) const { return pos_ < s_.size() && s_[pos_] == c; }

    void skipBlanks()
    {
        while (pos_ < s_.size() && s_[pos_].isSpace())
            ++pos_;
    }

    // Takes an operator of one or two characters when it stands next.
    bool take(QStringView op)
    {
        // Blanks are skipped even when the operator does not match, so after a failed take() pos_
        // stands on the next token.
        skipBlanks();
        if (QStringView(s_).mid(pos_).startsWith(op)) {
            pos_ += int(op.size());
            return true;
        }
        return false;
    }

    // Limits how deep parentheses and calls can recurse. Callers lower depth_ again after their
    // closing parenthesis; an error leaves it raised, which has no effect because parsing ends
    // there.
    void enter()
    {
        if (++depth_ > Formula::kMaxDepth)
            throw FormulaError(QStringLiteral("Fórmula inválida: mais de %1 níveis de parênteses e funções")
                                   .arg(Formula::kMaxDepth));
    }

    static std::unique_ptr<Node> binary(Node::Op op, std::unique_ptr<Node> a, std::unique_ptr<Node> b)
    {
        auto n = std::make_unique<Node>();
        n->kind = Node::Kind::Binary;
        n->op = op;
        n->args.push_back(std::move(a));
        n->args.push_back(std::move(b));
        return n;
    }

    std::unique_ptr<Node> comparison()
    {
        std::unique_ptr<Node> left = additive();
        for (;;) {
            Node::Op op;
            // Two-character operators are tried before their first character alone. If "<" came
            // first, "<=" would leave the "=" behind, where no value can start.
            if (take(u"<>"))
                op = Node::Op::Ne;
            else if (take(u"<="))
                op = Node::Op::Le;
            else if (take(u">="))
                op = Node::Op::Ge;
            else if (take(u"="))
                op = Node::Op::Eq;
            else if (take(u"<"))
                op = Node::Op::Lt;
            else if (take(u">"))
                op = Node::Op::Gt;
            else
                return left;
            left = binary(op, std::move(left), additive());
        }
    }

    // Each new operand takes the tree built so far as its left side, so 8-3-2 is (8-3)-2 = 3.
    std::unique_ptr<Node> additive()
    {
        std::unique_ptr<Node> left = multiplicative();
        for (;;) {
            if (take(u"+"))
                left = binary(Node::Op::Add, std::move(left), multiplicative());
            else if (take(u"-"))
                left = binary(Node::Op::Sub, std::move(left), multiplicative());
            else
                return left;
        }
    }

    // An operand here is a whole power, so 2*3^2 is 2*(3^2) = 18.
    std::unique_ptr<Node> multiplicative()
    {
        std::unique_ptr<Node> left = power();
        for (;;) {
            if (take(u"*"))
                left = binary(Node::Op::Mul, std::move(left), power());
            else if (take(u"/"))
                left = binary(Node::Op::Div, std::move(left), power());
            else
                return left;
        }
    }

    // "^" from left to right, each operand with its own sign: 2^-1, -2^2.
    std::unique_ptr<Node> power()
    {
        std::unique_ptr<Node> left = signedPercent();
        // 2^3^2 becomes (2^3)^2 = 64, not 2^9 = 512.
        while (take(u"^"))
            left = binary(Node::Op::Pow, std::move(left), signedPercent());
        return left;
    }

    // Signs bind tighter than "%" and "^"; a run of them is read in a loop
    // so that a long run cannot exhaust the stack.
    std::unique_ptr<Node> signedPercent()
    {
        // Only minus signs are counted; plus signs leave no node. "---5" gives one Negate node and
        // "--5" gives two, however long the run is.
        int negations = 0;
        for (;;) {
            if (take(u"-"))
                ++negations;
            else if (!take(u"+"))
                break;
        }
        std::unique_ptr<Node> operand = primary();
        if (negations % 2 == 1) {
            auto n = std::make_unique<Node>();
            n->kind = Node::Kind::Negate;
            n->args.push_back(std::move(operand));
            operand = std::move(n);
        } else if (negations > 0) {
            // A double sign still turns a text into a number, as arithmetic does.
            auto n = std::make_unique<Node>();
            n->kind = Node::Kind::Negate;
            n->args.push_back(std::move(operand));
            auto m = std::make_unique<Node>();
            m->kind = Node::Kind::Negate;
            m->args.push_back(std::move(n));
            operand = std::move(m);
        }
        // The percent sign wraps the operand with its sign, so -50% is (-50)%; repeated signs nest
        // one node in another.
        while (take(u"%")) {
            auto n = std::make_unique<Node>();
            n->kind = Node::Kind::Percent;
            n->args.push_back(std::move(operand));
            operand = std::move(n);
        }
        return operand;
    }

    std::unique_ptr<Node> primary()
    {
        skipBlanks();
        if (pos_ >= s_.size())
            fail(QStringLiteral("a fórmula termina antes de um valor"));
        const QChar c = s_[pos_];
        if (c == u'(') {
            ++pos_;
            enter();
            std::unique_ptr<Node> inner = comparison();
            if (!take(u")"))
                fail(QStringLiteral("falta ')'"));
            --depth_;
            return inner;
        }
        // A point starts a number only when a digit follows: ".5" is read, "." alone is an error.
        if (c.isDigit() || (c == u'.' && pos_ + 1 < s_.size() && s_[pos_ + 1].isDigit()))
            return numberLiteral();
        if (c == u'"')
            return textLiteral();
        // "[" and "'" are sent on as well, so that reference() can reject them with its message
        // about references outside the sheet.
        if (isNameStart(c) || c == u'$' || c == u'\'' || c == u'[')
            return reference();
        fail(QStringLiteral("'%1' inesperado na posição %2").arg(c).arg(pos_ + 1));
    }

    std::unique_ptr<Node> numberLiteral()
    {
        const int start = pos_;
        while (pos_ < s_.size() && s_[pos_].isDigit())
            ++pos_;
        if (at(u'.')) {
            ++pos_;
            while (pos_ < s_.size() && s_[pos_].isDigit())
                ++pos_;
        }
        // The exponent is taken only when a digit follows the E and its optional sign. "2E+3" is
        // one number, while in "2E" the number ends at 2 and the E is left for the caller.
        if (pos_ < s_.size() && (s_[pos_] == u'E' || s_[pos_] == u'e')) {
            int p = pos_ + 1;
            if (p < s_.size() && (s_[p] == u'+' || s_[p] == u'-'))
                ++p;
            if (p < s_.size() && s_[p].isDigit()) {
                pos_ = p;
                while (pos_ < s_.size() && s_[pos_].isDigit())
                    ++pos_;
            }
        }
        bool ok = false;
        const double v = s_.mid(start, pos_ - start).toDouble(&ok);
        // A value too large for a double, such as 1E999, is rejected here, so a Number node always
        // holds a finite value.
        if (!ok || !std::isfinite(v))
            fail(QStringLiteral("número inválido '%1'").arg(s_.mid(start, pos_ - start)));
        auto n = std::make_unique<Node>();
        n->kind = Node::Kind::Number;
        n->number = v;
        return n;
    }

    std::unique_ptr<Node> textLiteral()
    {
        ++pos_;
        QString t;
        for (;;) {
            if (pos_ >= s_.size())
                fail(QStringLiteral("texto sem aspas de fechamento"));
            if (s_[pos_] == u'"') {
                // Two quotes in a row stand for one quote inside the text and do not close it:
                // "a""b" is read as a"b.
                if (pos_ + 1 < s_.size() && s_[pos_ + 1] == u'"') {
                    t += u'"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            t += s_[pos_++];
        }
        auto n = std::make_unique<Node>();
        n->kind = Node::Kind::Text;
        n->text = t;
        return n;
    }

    // Returns an empty text and leaves pos_ in place when no name character stands next. Callers
    // test for that or pass the result to parseCellRef(), which rejects it.
    QString word()
    {
        const int start = pos_;
        while (pos_ < s_.size() && isNamePart(s_[pos_]))
            ++pos_;
        return s_.mid(start, pos_ - start);
    }

    // A name, a function call, TRUE or FALSE, a cell or a range, possibly
    // qualified by a sheet; only this sheet may be named.
    std::unique_ptr<Node> reference()
    {
        const int start = pos_;
        if (at(u'[') || at(u'\''))
            fail(QStringLiteral("referência fora da planilha na posição %1").arg(start + 1));
        QString w = word();
        if (w.isEmpty())
            fail(QStringLiteral("'%1' inesperado na posição %2").arg(s_[start]).arg(start + 1));
        // Tested before blanks are skipped, so the "!" has to touch the sheet name.
        if (at(u'!')) {
            if (w.toUpper() != sheet_)
                fail(QStringLiteral("referência fora da planilha (%1)").arg(w));
            ++pos_;
            const std::optional<CellRef> cell = parseCellRef(word());
            if (!cell)
                fail(QStringLiteral("referência inválida na posição %1").arg(start + 1));
            return cellOrRange(*cell);
        }
        skipBlanks();
        // A call is looked for before a cell, since a word can look like both: LOG10 followed by
        // "(" is looked up as a function although it is also a valid cell name.
        if (at(u'(')) {
            const QString upper = w.toUpper();
            const Function* f = findFunction(upper);
            if (!f)
                throw FormulaError(QStringLiteral("Fórmula inválida: função desconhecida %1").arg(w));
            ++pos_;
            enter();
            auto n = std::make_unique<Node>();
            n->kind = Node::Kind::Call;
            n->function = f;
            n->text = upper;
            skipBlanks();
            // Empty parentheses give a call without arguments. After a comma an expression must
            // follow, so a list ending in a comma fails.
            if (!at(u')')) {
                do
                    n->args.push_back(comparison());
                while (take(u","));
            }
            if (!take(u")"))
                fail(QStringLiteral("falta ')' em %1").arg(upper));
            --depth_;
            const int count = int(n->args.size());
            // A negative maxArgs means no upper limit. Checking here means a finished tree holds
            // only calls with an allowed number of arguments.
            if (count < f->minArgs || (f->maxArgs >= 0 && count > f->maxArgs))
                throw FormulaError(
                    QStringLiteral("Fórmula inválida: número de argumentos inválido em %1").arg(upper));
            return n;
        }
        if (const std::optional<CellRef> cell = parseCellRef(w))
            return cellOrRange(*cell);
        // word() lets "$" through for the sake of cell references, so a word that holds one but is
        // no cell is refused instead of becoming a name.
        if (w.contains(u'$'))
            fail(QStringLiteral("referência inválida '%1'").arg(w));
        const QString upper = w.toUpper();
        auto n = std::make_unique<Node>();
        if (upper == u"TRUE" || upper == u"FALSE") {
            n->kind = Node::Kind::Boolean;
            n->boolean = upper == u"TRUE";
        } else {
            n->kind = Node::Kind::Name;
            // Kept in upper case, so spellings that differ only in case give the same name.
            n->text = upper;
        }
        return n;
    }

    std::unique_ptr<Node> cellOrRange(CellRef first)
    {
        auto n = std::make_unique<Node>();
        n->kind = Node::Kind::Cell;
        n->first = first;
        if (take(u":")) {
            skipBlanks();
            const int start = pos_;
            std::optional<CellRef> last = parseCellRef(word());
            if (!last)
                fail(QStringLiteral("intervalo inválido na posição %1").arg(start + 1));
            n->kind = Node::Kind::Range;
            // The corners are sorted by row and by column: B5:A2 is stored with first A2 and last
            // B5. Code that walks a range can count on first not exceeding last in either
            // direction.
            n->first = {qMin(first.row, last->row), qMin(first.column, last->column)};
            n->last = {qMax(first.row, last->row), qMax(first.column, last->column)};
        }
        return n;
    }

    // A reference, not a copy: the caller's text must outlive the parser.
    const QString& s_;
    QString sheet_;
    int pos_ = 0;
    int depth_ = 0;
};

} // namespace

// Rows and columns count from 0 in a CellRef, so row 9, column 27 is AB10. The name never carries
// "$".
QString cellName(CellRef cell)
{
    return columnName(cell.column) + QString::number(cell.row + 1);
}

// Accepts a text only if all of it is one cell reference, with an optional "$" before the letters
// and before the digits. The "$" signs are not recorded, so $A$1 and A1 give the same result.
std::optional<CellRef> parseCellRef(const QString& text)
{
    int i = 0;
    const int n = int(text.size());
    if (i < n && text[i] == u'$')
        ++i;
    int column = 0;
    int letters = 0;
    while (i < n && text[i].isLetter() && text[i].unicode() < 128) {
        // AB gives 1 * 26 + 2 = 28, returned as column 27. The test for plain ASCII letters keeps
        // each digit between 1 and 26.
        column = column * 26 + (text[i].toUpper().unicode() - u'A' + 1);
        ++i;
        if (++letters > 3)
            return std::nullopt;
    }
    if (letters == 0 || column > kMaxColumn)
        return std::nullopt;
    if (i < n && text[i] == u'$')
        ++i;
    qint64 row = 0;
    int digits = 0;
    while (i < n && text[i].isDigit()) {
        row = row * 10 + text[i].digitValue();
        ++i;
        // The highest row has seven digits, so longer numbers are refused before they can
        // overflow; leading zeros count as digits too.
        if (++digits > 7)
            return std::nullopt;
    }
    // i != n refuses trailing text as in A1B, and row < 1 refuses A0.
    if (digits == 0 || i != n || row < 1 || row > kMaxRow)
        return std::nullopt;
    return CellRef{int(row - 1), column - 1};
}

Formula::Formula() = default;
Formula::~Formula() = default;
Formula::Formula(const Formula&) = default;
Formula& Formula::operator=(const Formula&) = default;

Formula Formula::parse(const QString& text, const QString& sheetName)
{
    // Nesting is limited by depth_, but a flat chain such as 1+1+1 is not; the length limit bounds
    // the tree that such a chain can build.
    if (text.size() > kMaxLength)
        throw FormulaError(QStringLiteral("Fórmula inválida: mais de %1 caracteres").arg(kMaxLength));
    Formula f;
    f.root_ = Parser(text, sheetName).run();
    // The text is kept without outer blanks and without one leading "=", which run() skips too: "
    // = A1 " is stored as A1.
    QString t = text.trimmed();
    if (t.startsWith(u'='))
        t = t.mid(1).trimmed();
    f.text_ = t;
    return f;
}

Value Formula::evaluate(Resolver& resolver) const
{
    if (!root_)
        return Value();
    // Created for each call, so no evaluator state carries over from one evaluation to the next.
    Evaluator e(resolver);
    return e.eval(*root_);
}

} // namespace skorv::sheet
