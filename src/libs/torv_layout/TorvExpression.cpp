/*
 * Turns the tokens of an infix expression into a postfix array by recursive descent, through
 * methods that call one another from the loosest binding to the tightest. A parsing method returns
 * the postfix code of what it read, and its caller splices that in and appends the operator. Parts
 * that may stay unevaluated, which are the branches of a conditional and the right sides of `&&`
 * and `||`, go in as nested arrays instead. The lexer's cursor is the shared state: a parse stops
 * before the first token that cannot continue the expression and leaves it to the caller.
 */
#include "libs/torv_layout/TorvExpression.h"

#include <array>

namespace lumotorvplim {
namespace {

using corvane::array_t;
using corvane::name_t;
// NOLINTNEXTLINE(misc-unused-using-decls): the check does not see the uses of a literal operator.
using corvane::operator""_name;

/// Deeper nesting than this is refused, so that a hostile description cannot exhaust the stack.
constexpr int kMaxNesting = 200;

// Levels with fewer than four operators are filled up with value-initialised entries, whose empty
// mark makes `FindOperator` pass over them.
struct BinaryOperator {
    std::string_view mark;
    name_t operation;
};

/// Levels from the loosest to the tightest; each holds operators of one precedence, left-associative.
constexpr std::array<std::array<BinaryOperator, 4>, 4> kLevels{{
    {{{"==", ".equal"_name}, {"!=", ".not_equal"_name}}},
    {{{"<", ".less"_name}, {"<=", ".less_equal"_name}, {">", ".greater"_name}, {">=", ".greater_equal"_name}}},
    {{{"+", ".add"_name}, {"-", ".subtract"_name}}},
    {{{"*", ".multiply"_name}, {"/", ".divide"_name}, {"%", ".modulus"_name}}},
}};

class ExpressionParser {
public:
    explicit ExpressionParser(TorvLexer& lexer)
        : lexer_(lexer)
    {
    }

    // `c ? 1 : 2` gives c, .variable, [1], [2], .ifelse. The part after ':' is again a whole
    // conditional, so `a ? b : c ? d : e` groups to the right, and each link of such a chain costs
    // one more nesting level.
    array_t Conditional()
    {
        const Nesting nesting(*this);
        array_t condition = LogicalOr();
        if (!lexer_.Accept("?"))
            return condition;
        array_t then = Conditional();
        lexer_.Expect(":");
        array_t otherwise = Conditional();
        condition.push_back(std::move(then));
        condition.push_back(std::move(otherwise));
        condition.push_back(".ifelse"_name);
        return condition;
    }

    array_t Primary()
    {
        const Nesting nesting(*this);
        const TorvToken token = lexer_.Next();
        switch (token.kind) {
        case TorvToken::Kind::kNumber:
            return Postfix({token.number});
        case TorvToken::Kind::kString:
            return Postfix({corvane::string_t(token.text)});
        case TorvToken::Kind::kIdentifier:
            return Postfix(Word(token));
        case TorvToken::Kind::kPunctuation:
            return Postfix(Bracketed(token));
        case TorvToken::Kind::kEnd:
            break;
        }
        lexer_.Fail(token, "expected an expression but found " + DescribeToken(token));
    }

private:
    // Counts active calls, not brackets. One pair of parentheses passes through `Conditional`,
    // `Unary` and `Primary` and so costs three levels: in `ParseTorvExpression`, `1` inside 65
    // pairs reaches depth 198 and is read, while 66 pairs would need 201 and are refused.
    class Nesting {
    public:
        explicit Nesting(ExpressionParser& parser)
            : parser_(parser)
        {
            if (++parser_.depth_ > kMaxNesting)
                parser_.lexer_.Fail(parser_.lexer_.Peek(), "the expression is nested too deeply");
        }
        ~Nesting() { --parser_.depth_; }
        // A copy would lower the depth twice for a single increment.
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        ExpressionParser& parser_;
    };

    /// `&&` and `||` take their right side as an array, which the machine evaluates only when it decides.
    template <bool kOr>
    array_t ShortCircuit(array_t (ExpressionParser::*operand)())
    {
        // `a || b || c` gives a, .variable, [b, .variable], .or, [c, .variable], .or: the left
        // side is spliced, and each right side is a single element.
        array_t left = (this->*operand)();
        while (lexer_.Accept(kOr ? "||" : "&&")) {
            left.push_back((this->*operand)());
            left.push_back(kOr ? ".or"_name : ".and"_name);
        }
        return left;
    }

    array_t LogicalOr() { return ShortCircuit<true>(&ExpressionParser::LogicalAnd); }
    array_t LogicalAnd() { return ShortCircuit<false>(&ExpressionParser::Equality); }
    array_t Equality() { return Binary(0); }

    // Reads one level of `kLevels` by taking operands from the next tighter one; past the last
    // level the operand is a unary. The loop groups to the left: `1 - 2 - 3` gives 1, 2,
    // .subtract, 3, .subtract, and `1 + 2 * 3` gives 1, 2, 3, .multiply, .add.
    array_t Binary(std::size_t level)
    {
        if (level == kLevels.size())
            return Unary();
        array_t left = Binary(level + 1);
        while (const BinaryOperator* found = FindOperator(level)) {
            lexer_.Next();
            const array_t right = Binary(level + 1);
            left.insert(left.end(), right.begin(), right.end());
            left.push_back(found->operation);
        }
        return left;
    }

    // Looks without taking the token. The result points into the constant table, so it stays valid
    // while `Binary` reads the right operand.
    const BinaryOperator* FindOperator(std::size_t level) const
    {
        for (const BinaryOperator& candidate : kLevels[level]) {
            if (!candidate.mark.empty() && lexer_.IsMark(candidate.mark))
                return &candidate;
        }
        return nullptr;
    }

    array_t Unary()
    {
        // Needed besides the guard in `Conditional`, because a run such as `!!!!a` recurses here
        // without passing through it.
        const Nesting nesting(*this);
        if (lexer_.Accept("!")) {
            array_t operand = Unary();
            operand.push_back(".not"_name);
            return operand;
        }
        if (lexer_.Accept("-")) {
            array_t operand = Unary();
            operand.push_back(".unary_negate"_name);
            return operand;
        }
        return Primary();
    }

    array_t Word(const TorvToken& token)
    {
        if (token.text == "true")
            return {true};
        if (token.text == "false")
            return {false};
        if (token.text == "empty")
            return {corvane::empty_t{}};
        // `f(x, y)` gives x, .variable, y, .variable, 2, .array, f, .function: the arguments
        // travel as one array, with the function's name after it.
        const name_t name(token.text.c_str());
        if (lexer_.Accept("(")) {
            array_t call = List(")");
            call.push_back(name);
            call.push_back(".function"_name);
            return call;
        }
        return {name, ".variable"_name};
    }

    array_t Bracketed(const TorvToken& token)
    {
        if (token.text == "(") {
            array_t inner = Conditional();
            lexer_.Expect(")");
            return inner;
        }
        if (token.text == "[")
            return List("]");
        if (token.text == "{")
            return Dictionary();
        // The bare name is the value; without .variable after it, nothing is looked up.
        if (token.text == "@")
            return {name_t(lexer_.ExpectIdentifier("a name after '@'").c_str())};
        lexer_.Fail(token, "expected an expression but found " + DescribeToken(token));
    }

    /// Elements up to `close`, and the count and operator that build them into an array.
    array_t List(std::string_view close)
    {
        array_t elements;
        double count = 0;
        // An empty list skips the loop and gives just 0 and .array. After a comma another element
        // is required, so `[1,]` fails at the bracket.
        if (!lexer_.Accept(close)) {
            do {
                const array_t element = Conditional();
                elements.insert(elements.end(), element.begin(), element.end());
                ++count;
            } while (lexer_.Accept(","));
            lexer_.Expect(close);
        }
        elements.push_back(count);
        elements.push_back(".array"_name);
        return elements;
    }

    array_t Dictionary()
    {
        array_t entries;
        double count = 0;
        if (!lexer_.Accept("}")) {
            do {
                // The key goes in as a plain name, so `{a: 1}` gives a, 1, 1, .dictionary, where
                // the second 1 is the count of entries.
                entries.push_back(name_t(lexer_.ExpectIdentifier("a key").c_str()));
                lexer_.Expect(":");
                const array_t value = Conditional();
                entries.insert(entries.end(), value.begin(), value.end());
                ++count;
            } while (lexer_.Accept(","));
            lexer_.Expect("}");
        }
        entries.push_back(count);
        entries.push_back(".dictionary"_name);
        return entries;
    }

    /// Indexing binds tighter than any operator: `a[0]`, `a.key`.
    array_t Postfix(array_t operand)
    {
        // Suffixes chain from left to right: `a[0].key` gives a, .variable, 0, .index, key,
        // .index. A '.' counts as a suffix only when an identifier follows it; otherwise it is
        // left unread.
        while (true) {
            if (lexer_.Accept("[")) {
                const array_t index = Conditional();
                lexer_.Expect("]");
                operand.insert(operand.end(), index.begin(), index.end());
            } else if (lexer_.IsMark(".") && lexer_.Peek(1).kind == TorvToken::Kind::kIdentifier) {
                lexer_.Next();
                operand.push_back(name_t(lexer_.Next().text.c_str()));
            } else {
                return operand;
            }
            operand.push_back(".index"_name);
        }
    }

    TorvLexer& lexer_;
    int depth_ = 0;
};

} // namespace

array_t ParseTorvExpression(TorvLexer& lexer)
{
    return ExpressionParser(lexer).Conditional();
}

// Operators are not read here, so `-1` is refused and has to be written `(-1)`, while suffixes
// such as `a.key` are still taken.
array_t ParseTorvPrimary(TorvLexer& lexer)
{
    return ExpressionParser(lexer).Primary();
}

} // namespace lumotorvplim
