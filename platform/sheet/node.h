#pragma once

// The parsed form of a formula, shared by the parser and the evaluator.

#include "platform/sheet/formula.h"

#include <memory>
#include <vector>

namespace skorv::sheet {

struct Function;

struct Node {
    enum class Kind { Number, Text, Boolean, Name, Cell, Range, Negate, Percent, Binary, Call };
    enum class Op { Add, Sub, Mul, Div, Pow, Eq, Ne, Lt, Le, Gt, Ge };

    Kind kind = Kind::Number;
    double number = 0;
    /// Texts; names in upper case.
    QString text;
    bool boolean = false;
    CellRef first;
    CellRef last;
    Op op = Op::Add;
    const Function* function = nullptr;
    /// Operands of the operators and arguments of the calls.
    std::vector<std::unique_ptr<Node>> args;
};

class Evaluator;

/// One function of the whitelist: its name, the number of arguments it
/// takes (-1: any from the minimum on) and its work on unevaluated
/// arguments, so that IF evaluates only the branch it takes.
struct Function {
    const char* name;
    int minArgs;
    int maxArgs;
    Value (*call)(const std::vector<std::unique_ptr<Node>>& args, Evaluator& evaluator);
};

/// The function of that name (upper case), or null.
const Function* findFunction(const QString& upperName);

/// Evaluates nodes against a resolver.
class Evaluator {
public:
    explicit Evaluator(Resolver& resolver) : resolver_(resolver) {}
    /// The value of a node; a range gives #VALUE!.
    Value eval(const Node& node);
    /// Calls `visit` with every value an argument stands for: the cells of a
    /// reference (a range, a cell or a name; `fromRange` true) or the
    /// argument's own value. `visit` answers false to stop.
    template <typename F>
    void forEach(const Node& node, F visit)
    {
        CellRef first = node.first;
        CellRef last = node.kind == Node::Kind::Range ? node.last : node.first;
        if (node.kind == Node::Kind::Name) {
            const std::optional<CellRef> cell = resolver_.name(node.text);
            if (!cell) {
                visit(Value::error(ErrorCode::Name), false);
                return;
            }
            first = last = *cell;
        } else if (node.kind != Node::Kind::Range && node.kind != Node::Kind::Cell) {
            visit(eval(node), false);
            return;
        }
        for (int r = first.row; r <= last.row; ++r)
            for (int c = first.column; c <= last.column; ++c)
                if (!visit(resolver_.cell({r, c}), true))
                    return;
    }

private:
    Value binary(const Node& node);
    Resolver& resolver_;
};

/// Number of a value for arithmetic: logical values as 1 and 0, empty as 0,
/// a text that reads as a number; an error value otherwise.
Value toNumber(const Value& v);
/// Logical value: numbers non-zero, "TRUE"/"FALSE" in any case, empty as FALSE.
Value toBoolean(const Value& v);
/// A finite number, or #NUM!.
Value checked(double v);

} // namespace skorv::sheet
