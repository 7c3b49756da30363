// The evaluator of parsed formulas and the functions of the whitelist.

#include "platform/sheet/node.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace skorv::sheet {

namespace {

using Args = std::vector<std::unique_ptr<Node>>;

// A spreadsheet reads a product such as 2.675 * 100 as the 15 significant
// digits it shows (267.5), not as the binary value just below it; rounding
// from those digits gives the results users see in the spreadsheet.
double fifteenDigits(double v)
{
    // Zero and non-finite values go back unchanged, so an infinity or NaN still reaches the
    // caller's checked() and ends as #NUM!.
    if (v == 0 || !std::isfinite(v))
        return v;
    // The longest text "%.15g" gives takes 23 bytes with its terminator: sign, 15 digits, point
    // and a three-digit exponent such as e-308.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return std::strtod(buffer, nullptr);
}

// Up and Down mean away from and towards zero, because roundTo works on the magnitude and puts the
// sign back last.
enum class Rounding { Nearest, Up, Down };

// Scales the magnitude by 10^places, rounds to a whole number and scales back. ROUND(1250, -2)
// becomes 12.5, then 13, then 1300; ROUNDUP(-2.1, 0) becomes 2.1, then 3, then -3. An error in the
// value wins over one in the places, since it is tested first.
Value roundTo(const Value& value, const Value& places, Rounding how)
{
    const Value v = toNumber(value);
    if (v.isError())
        return v;
    const Value p = toNumber(places);
    if (p.isError())
        return p;
    // A fractional count of places loses its fraction towards zero: 2.9 counts as 2 and -1.5 as
    // -1.
    const int n = int(std::trunc(p.asNumber()));
    if (n > 15 || n < -15)
        return n > 15 ? v : Value::number(0);
    const double scale = std::pow(10.0, n);
    const double scaled = fifteenDigits(std::fabs(v.asNumber()) * scale);
    double whole = 0;
    switch (how) {
    // Halves go away from zero: 2.5 gives floor(3.0) = 3, and -2.5 gives -3 once the sign is back.
    case Rounding::Nearest: whole = std::floor(scaled + 0.5); break;
    case Rounding::Up: whole = std::ceil(scaled); break;
    case Rounding::Down: whole = std::floor(scaled); break;
    }
    const double r = whole / scale;
    return checked(v.asNumber() < 0 ? -r : r);
}

// Evaluates argument i and converts it to a number; an error comes back as an error value. The
// index must lie within the arguments given, so optional ones need a size test first.
Value number(const Args& a, Evaluator& e, std::size_t i)
{
    return toNumber(e.eval(*a[i]));
}

// Applies `f` to the number of the single argument.
template <typename F>
Value unary(const Args& a, Evaluator& e, F f)
{
    const Value v = number(a, e, 0);
    return v.isError() ? v : f(v.asNumber());
}

// The numbers of every argument as SUM counts them: in ranges only numbers,
// given directly also logical values and texts that read as numbers.
template <typename F>
Value eachNumber(const Args& a, Evaluator& e, F f)
{
    // forEach returns nothing, so an error leaves the lambda through this variable. Returning
    // false ends the walk of the current argument, and the test after it keeps the later arguments
    // from being evaluated.
    Value failure;
    for (const auto& arg : a) {
        e.forEach(*arg, [&](const Value& v, bool fromRange) {
            if (v.isError()) {
                failure = v;
                return false;
            }
            // A single cell or a name counts as a range here: with the text "5" in A1, SUM(A1)
            // skips it while SUM("5") adds 5.
            if (fromRange) {
                if (v.isNumber())
                    f(v.asNumber());
                return true;
            }
            // An argument can evaluate to an empty value, as IF(TRUE, A1) does with A1 blank. It
            // is skipped rather than taken as 0, so it does not lower an AVERAGE.
            if (v.isEmpty())
                return true;
            const Value n = toNumber(v);
            if (n.isError()) {
                failure = n;
                return false;
            }
            f(n.asNumber());
            return true;
        });
        if (failure.isError())
            return failure;
    }
    // An empty value means success; the figures themselves are in whatever `f` captured.
    return Value();
}

// Evaluates the condition and then only the chosen branch, so an error or a circular reference in
// the other branch has no effect. Without a third argument a false condition gives FALSE.
Value fnIf(const Args& a, Evaluator& e)
{
    const Value c = toBoolean(e.eval(*a[0]));
    if (c.isError())
        return c;
    if (c.asBoolean())
        return e.eval(*a[1]);
    return a.size() > 2 ? e.eval(*a[2]) : Value::boolean(false);
}

// AND and OR: logical values and numbers count, empty cells and texts of a
// range are skipped; nothing to count is #VALUE!.
Value logical(const Args& a, Evaluator& e, bool isAnd)
{
    // Starts from the value that changes nothing, TRUE for AND and FALSE for OR. The walk goes on
    // after the outcome is settled, so AND(FALSE, 1/0) still gives #DIV/0!.
    bool result = isAnd;
    bool any = false;
    Value failure;
    for (const auto& arg : a) {
        e.forEach(*arg, [&](const Value& v, bool fromRange) {
            if (v.isError()) {
                failure = v;
                return false;
            }
            // Only texts read from cells are skipped. One given directly goes through toBoolean,
            // so "true" counts and "abc" gives #VALUE!.
            if (v.isEmpty() || (fromRange && v.isText()))
                return true;
            const Value b = toBoolean(v);
            if (b.isError()) {
                failure = b;
                return false;
            }
            any = true;
            result = isAnd ? (result && b.asBoolean()) : (result || b.asBoolean());
            return true;
        });
        if (failure.isError())
            return failure;
    }
    return any ? Value::boolean(result) : Value::error(ErrorCode::Value);
}

Value fnAnd(const Args& a, Evaluator& e) { return logical(a, e, true); }
Value fnOr(const Args& a, Evaluator& e) { return logical(a, e, false); }

Value fnNot(const Args& a, Evaluator& e)
{
    const Value b = toBoolean(e.eval(*a[0]));
    return b.isError() ? b : Value::boolean(!b.asBoolean());
}

Value fnRound(const Args& a, Evaluator& e) { return roundTo(e.eval(*a[0]), e.eval(*a[1]), Rounding::Nearest); }
Value fnRoundUp(const Args& a, Evaluator& e) { return roundTo(e.eval(*a[0]), e.eval(*a[1]), Rounding::Up); }
Value fnRoundDown(const Args& a, Evaluator& e) { return roundTo(e.eval(*a[0]), e.eval(*a[1]), Rounding::Down); }

// Places default to 0 and the cut is towards zero, so TRUNC(-2.7) is -2.
Value fnTrunc(const Args& a, Evaluator& e)
{
    return roundTo(e.eval(*a[0]), a.size() > 1 ? e.eval(*a[1]) : Value::number(0), Rounding::Down);
}

// Floors towards minus infinity, so INT(-2.5) is -3. Trimming to fifteen digits first makes
// INT(4.35*100) give 435, although the binary product lies just below it.
Value fnInt(const Args& a, Evaluator& e)
{
    return unary(a, e, [](double v) { return checked(std::floor(fifteenDigits(v))); });
}

Value fnAbs(const Args& a, Evaluator& e)
{
    return unary(a, e, [](double v) { return checked(std::fabs(v)); });
}

Value fnSqrt(const Args& a, Evaluator& e)
{
    return unary(a, e, [](double v) { return v < 0 ? Value::error(ErrorCode::Num) : checked(std::sqrt(v)); });
}

Value fnExp(const Args& a, Evaluator& e)
{
    return unary(a, e, [](double v) { return checked(std::exp(v)); });
}

Value fnLn(const Args& a, Evaluator& e)
{
    return unary(a, e, [](double v) { return v <= 0 ? Value::error(ErrorCode::Num) : checked(std::log(v)); });
}

// Shared by POWER and the ^ operator. Both zero cases need their own test: std::pow gives 1 for
// 0^0, and the infinity of 0^-1 would end as #NUM! instead of #DIV/0!. A negative base with a
// fractional exponent yields NaN, which checked() turns into #NUM!.
Value power(double base, double exponent)
{
    if (base == 0 && exponent < 0)
        return Value::error(ErrorCode::Div0);
    if (base == 0 && exponent == 0)
        return Value::error(ErrorCode::Num);
    return checked(std::pow(base, exponent));
}

Value fnPower(const Args& a, Evaluator& e)
{
    const Value b = number(a, e, 0);
    if (b.isError())
        return b;
    const Value x = number(a, e, 1);
    return x.isError() ? x : power(b.asNumber(), x.asNumber());
}

// The remainder takes the sign of the divisor: MOD(-3, 2) is 1.
Value fnMod(const Args& a, Evaluator& e)
{
    const Value n = number(a, e, 0);
    if (n.isError())
        return n;
    const Value d = number(a, e, 1);
    if (d.isError())
        return d;
    if (d.asNumber() == 0)
        return Value::error(ErrorCode::Div0);
    // Flooring the quotient gives the remainder the divisor's sign: for MOD(3, -2) it is
    // floor(-1.5) = -2, and 3 - (-2 * -2) = -1. Trimming first keeps a quotient a hair below a
    // whole number from dropping to the one before.
    const double q = std::floor(fifteenDigits(n.asNumber() / d.asNumber()));
    return checked(n.asNumber() - d.asNumber() * q);
}

Value fnSum(const Args& a, Evaluator& e)
{
    double total = 0;
    const Value r = eachNumber(a, e, [&](double v) { total += v; });
    return r.isError() ? r : checked(total);
}

Value fnAverage(const Args& a, Evaluator& e)
{
    double total = 0;
    int count = 0;
    const Value r = eachNumber(a, e, [&](double v) {
        total += v;
        ++count;
    });
    if (r.isError())
        return r;
    // Only values that were added are counted, so cells holding 2, nothing and 4 average 3. With
    // no number at all the result is #DIV/0!.
    return count == 0 ? Value::error(ErrorCode::Div0) : checked(total / count);
}

Value extreme(const Args& a, Evaluator& e, bool isMax)
{
    bool any = false;
    double best = 0;
    const Value r = eachNumber(a, e, [&](double v) {
        // The first number always replaces the initial 0, otherwise MAX of -5 and -2 would give 0.
        // That 0 remains only when there is no number.
        if (!any || (isMax ? v > best : v < best))
            best = v;
        any = true;
    });
    return r.isError() ? r : Value::number(best);
}

Value fnMin(const Args& a, Evaluator& e) { return extreme(a, e, false); }
Value fnMax(const Args& a, Evaluator& e) { return extreme(a, e, true); }

// Names must be in upper case, as findFunction compares exactly. The functions index their
// arguments directly, so the minimum must cover each one read without a size test. Nodes point at
// these entries, which live as long as the program.
const Function kFunctions[] = {
    {"IF", 2, 3, fnIf},
    {"AND", 1, -1, fnAnd},
    {"OR", 1, -1, fnOr},
    {"NOT", 1, 1, fnNot},
    {"ROUND", 2, 2, fnRound},
    {"ROUNDUP", 2, 2, fnRoundUp},
    {"ROUNDDOWN", 2, 2, fnRoundDown},
    {"TRUNC", 1, 2, fnTrunc},
    {"INT", 1, 1, fnInt},
    {"ABS", 1, 1, fnAbs},
    {"MIN", 1, -1, fnMin},
    {"MAX", 1, -1, fnMax},
    {"SUM", 1, -1, fnSum},
    {"AVERAGE", 1, -1, fnAverage},
    {"POWER", 2, 2, fnPower},
    {"SQRT", 1, 1, fnSqrt},
    {"EXP", 1, 1, fnExp},
    {"LN", 1, 1, fnLn},
    {"MOD", 2, 2, fnMod},
};

// Order of the kinds when values of different kinds are compared.
int rank(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Number: return 0;
    case Value::Kind::Text: return 1;
    case Value::Kind::Boolean: return 2;
    default: return 0;
    }
}

// -1, 0 or 1; an empty value takes the kind of the other side.
int compare(Value a, Value b)
{
    auto blankLike = [](const Value& other) {
        switch (other.kind()) {
        case Value::Kind::Text: return Value::text(QString());
        case Value::Kind::Boolean: return Value::boolean(false);
        default: return Value::number(0);
        }
    };
    // If both are empty, the first becomes 0 and the second then follows it, so they compare
    // equal. An empty value thus equals 0, an empty text and FALSE alike.
    if (a.isEmpty())
        a = blankLike(b);
    if (b.isEmpty())
        b = blankLike(a);
    // Different kinds are never equal and nothing is converted: 1 = "1" is FALSE, and any text is
    // greater than any number.
    if (rank(a) != rank(b))
        return rank(a) < rank(b) ? -1 : 1;
    if (a.isNumber())
        return a.asNumber() < b.asNumber() ? -1 : (a.asNumber() > b.asNumber() ? 1 : 0);
    if (a.isText()) {
        const int c = QString::compare(a.asText(), b.asText(), Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return int(a.asBoolean()) - int(b.asBoolean());
}

} // namespace

const Function* findFunction(const QString& upperName)
{
    for (const Function& f : kFunctions)
        if (upperName == QLatin1String(f.name))
            return &f;
    return nullptr;
}

Value checked(double v)
{
    return std::isfinite(v) ? Value::number(v) : Value::error(ErrorCode::Num);
}

Value toNumber(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Empty: return Value::number(0);
    case Value::Kind::Number: return v;
    case Value::Kind::Boolean: return Value::number(v.asBoolean() ? 1 : 0);
    case Value::Kind::Error: return v;
    case Value::Kind::Text: {
        bool ok = false;
        const double d = v.asText().trimmed().toDouble(&ok);
        return ok && std::isfinite(d) ? Value::number(d) : Value::error(ErrorCode::Value);
    }
    }
    return Value::error(ErrorCode::Value);
}

Value toBoolean(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Empty: return Value::boolean(false);
    case Value::Kind::Number: return Value::boolean(v.asNumber() != 0);
    case Value::Kind::Boolean: return v;
    case Value::Kind::Error: return v;
    case Value::Kind::Text: {
        const QString t = v.asText().trimmed().toUpper();
        // Texts are not read as numbers here: "1" gives #VALUE! although the number 1 is TRUE.
        if (t == u"TRUE" || t == u"FALSE")
            return Value::boolean(t == u"TRUE");
        return Value::error(ErrorCode::Value);
    }
    }
    return Value::error(ErrorCode::Value);
}

// Walks the tree recursively; failures travel up as error values. Name and cell nodes go to the
// resolver, which may start the evaluation of another formula.
Value Evaluator::eval(const Node& node)
{
    switch (node.kind) {
    case Node::Kind::Number: return Value::number(node.number);
    case Node::Kind::Text: return Value::text(node.text);
    case Node::Kind::Boolean: return Value::boolean(node.boolean);
    case Node::Kind::Name: {
        const std::optional<CellRef> cell = resolver_.name(node.text);
        return cell ? resolver_.cell(*cell) : Value::error(ErrorCode::Name);
    }
    case Node::Kind::Cell: return resolver_.cell(node.first);
    // Ranges have a meaning only for functions that walk them with forEach, so A1:A3+1 is #VALUE!.
    case Node::Kind::Range: return Value::error(ErrorCode::Value);
    case Node::Kind::Negate: {
        const Value v = toNumber(eval(*node.args[0]));
        return v.isError() ? v : Value::number(-v.asNumber());
    }
    case Node::Kind::Percent: {
        const Value v = toNumber(eval(*node.args[0]));
        return v.isError() ? v : Value::number(v.asNumber() / 100);
    }
    case Node::Kind::Binary: return binary(node);
    case Node::Kind::Call: return node.function->call(node.args, *this);
    }
    return Value::error(ErrorCode::Value);
}

Value Evaluator::binary(const Node& node)
{
    // The left error wins, and the right side is then not evaluated at all.
    const Value a = eval(*node.args[0]);
    if (a.isError())
        return a;
    const Value b = eval(*node.args[1]);
    if (b.isError())
        return b;
    // Comparisons use the values before conversion to numbers, so texts compare as texts;
    // arithmetic operators fall through to the conversion below.
    switch (node.op) {
    case Node::Op::Eq: return Value::boolean(compare(a, b) == 0);
    case Node::Op::Ne: return Value::boolean(compare(a, b) != 0);
    case Node::Op::Lt: return Value::boolean(compare(a, b) < 0);
    case Node::Op::Le: return Value::boolean(compare(a, b) <= 0);
    case Node::Op::Gt: return Value::boolean(compare(a, b) > 0);
    case Node::Op::Ge: return Value::boolean(compare(a, b) >= 0);
    default: break;
    }
    const Value x = toNumber(a);
    if (x.isError())
        return x;
    const Value y = toNumber(b);
    if (y.isError())
        return y;
    switch (node.op) {
    case Node::Op::Add: return checked(x.asNumber() + y.asNumber());
    case Node::Op::Sub: return checked(x.asNumber() - y.asNumber());
    case Node::Op::Mul: return checked(x.asNumber() * y.asNumber());
    case Node::Op::Div:
        // Tested before dividing, because the resulting infinity would be reported as #NUM!.
        return y.asNumber() == 0 ? Value::error(ErrorCode::Div0) : checked(x.asNumber() / y.asNumber());
    case Node::Op::Pow: return power(x.asNumber(), y.asNumber());
    default: return Value::error(ErrorCode::Value);
    }
}

} // namespace skorv::sheet
