/*
 * Evaluates an expression in one pass, without building a tree: each parsing method takes what it
 * recognises off the front of the unread text and returns its value at once. Choice handles ?: and
 * calls Binary, which gets values from Operand and combines them by precedence; Operand goes back
 * to Choice for parentheses and arguments. As reading and evaluating are one step, both branches
 * of a condition are evaluated, and an unknown name in the unused one still throws.
 */
#include "source/Expression.h"

#include <cmath>
#include <stdexcept>

#include "source/Functions.h"
#include "source/Scope.h"
#include "support/Text.h"

namespace assets {
namespace {

using Value = std::string;

struct Operator {
    std::string_view sign;
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

template <typename Operation>
Value OnNumbers(const Value& a, const Value& b) {
    return ToText(Operation()(ToNumber(a), ToNumber(b)));
}

// Rounds the quotient down, so that a negative a wraps round: -1 % 3 is -1 - 3 * floor(-1 / 3) =
// 2, where std::fmod would give -1.
Value Modulo(const Value& a, const Value& b) {
    return ToText(ToNumber(a) - ToNumber(b) * std::floor(ToNumber(a) / ToNumber(b)));
}

// A sign comes before any shorter one that it starts with.
constexpr Operator kOperators[] = {
    {"or ", 1, [](const Value& a, const Value& b) { return IsTrue(a) ? a : b; }},
    {"and ", 2, [](const Value& a, const Value& b) { return IsTrue(a) ? b : a; }},
    {"==", 3, [](const Value& a, const Value& b) { return ToText(a == b); }},
    {"!=", 3, [](const Value& a, const Value& b) { return ToText(a != b); }},
    {">=", 3, OnNumbers<std::greater_equal<>>},
    {"<=", 3, OnNumbers<std::less_equal<>>},
    {">", 3, OnNumbers<std::greater<>>},
    {"<", 3, OnNumbers<std::less<>>},
    {"+", 4, OnNumbers<std::plus<>>},
    {"-", 4, OnNumbers<std::minus<>>},
    {"*", 5, OnNumbers<std::multiplies<>>},
    {"/", 5, OnNumbers<std::divides<>>},
    {"%", 5, Modulo},
};

// Evaluates while it reads, by precedence climbing.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

    Value Whole() {
        Value value = Choice();
        if (!Trim(rest_).empty()) Unexpected();
        return value;
    }

private:
    // Both branches are read by Choice itself, so a ? b : c ? d : e groups to the right.
    Value Choice() {
        const Value condition = Binary(1);
        if (!Accept("?")) return condition;
        const Value whenTrue = Choice();
        Expect(":");
        const Value whenFalse = Choice();
        return IsTrue(condition) ? whenTrue : whenFalse;
    }

    // Takes only operators of precedence `lowest` or higher. The right side is read one level
    // higher, which makes equal operators group to the left: in 7 - 2 - 1 it stops after the 2,
    // giving 5, and the loop then takes off 1 to give 4.
    Value Binary(int lowest) {
        Value value = Operand();
        while (const Operator* next = AcceptOperator(lowest)) {
            value = next->apply(value, Binary(next->precedence + 1));
        }
        return value;
    }

    Value Operand() {
        if (Accept("-")) return ToText(-ToNumber(Operand()));
        if (Accept("!")) return ToText(!IsTrue(Operand()));
        if (Accept("(")) return Closed(Choice(), ")");
        if (Accept("'")) return Closed(Take([](char c) { return c != '\''; }), "'");
        const Value word = Take([](char c) { return std::isalnum(c) || c == '_' || c == '.'; });
        if (word.empty()) Unexpected();
        if (AsNumber(word)) return word;
        return Accept("(") ? Closed(CallFunction(word, Arguments()), ")") : scope_.ValueOf(word);
    }

    // Reads at least one argument, so a call with empty parentheses is an error.
    std::vector<Value> Arguments() {
        std::vector<Value> arguments{Choice()};
        while (Accept(",")) arguments.push_back(Choice());
        return arguments;
    }

    const Operator* AcceptOperator(int lowest) {
        for (const Operator& candidate : kOperators) {
            if (candidate.precedence >= lowest && Accept(candidate.sign)) return &candidate;
        }
        return nullptr;
    }

    Value Take(bool (*belongs)(char)) {
        Value taken;
        for (; !rest_.empty() && belongs(rest_[0]); rest_.remove_prefix(1)) taken += rest_[0];
        return taken;
    }

    // Skips blanks even when the sign is absent; Operand relies on this to find its word at the
    // front.
    bool Accept(std::string_view sign) {
        Take([](char c) { return c == ' ' || c == '\n'; });
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    void Expect(std::string_view sign) {
        if (!Accept(sign)) Unexpected();
    }

    Value Closed(Value value, std::string_view sign) {
        Expect(sign);
        return value;
    }

    [[noreturn]] void Unexpected() const {
        throw std::runtime_error(rest_.empty() ? "an expression ends too early"
                                               : "unexpected '" + Value(rest_) + "'");
    }

    // A view of the caller's text, which must outlive the evaluator.
    std::string_view rest_;
    const Scope& scope_;
};

}  // namespace

std::string Evaluate(const std::string& expression, const Scope& scope) {
    return Evaluator(expression, scope).Whole();
}

bool IsTrue(const std::string& value) { return !value.empty() && value != "0"; }

}  // namespace assets
