/*
 * Writes a tree as JSON text while `traverse` walks it. Each value first passes through
 * `Introduce`, which writes what separates it from its sibling and returns the stream for the
 * value itself. `enter` and `exit` must come in pairs, since `depth_` both sets the indent and
 * tells the starting value from its descendants.
 */
#include "framework/services/json/Printer.h"

#include <iomanip>

#include "framework/services/json/Escape.h"
#include "framework/services/json/Scalars.h"

namespace TVEJson {

Printer::Printer(std::ostream& stream, bool pretty, std::string indent, std::string lineBreak)
    : stream_(stream),
      pretty_(pretty),
      indent_(std::move(indent)),
      lineBreak_(std::move(lineBreak)) {}

bool Printer::enter(const Value& container) {
    Introduce(container) << (container.getType() == Type::Array ? '[' : '{');
    BreakLine();
    // Raised only after the bracket, which belongs to the outer level; `exit` lowers it before
    // indenting for the same reason.
    ++depth_;
    return true;
}

bool Printer::visit(const String& value) {
    Introduce(value) << '"' << Escape(value.text()) << '"';
    return true;
}

bool Printer::visit(const Number& value) {
    // Sixteen digits print 0.1 as 0.1, where seventeen would show 0.10000000000000001.
    Introduce(value) << std::setprecision(16) << value.value();
    return true;
}

bool Printer::visit(const Boolean& value) {
    Introduce(value) << (value.value() ? "true" : "false");
    return true;
}

bool Printer::visit(const Null& value) {
    Introduce(value) << "null";
    return true;
}

bool Printer::exit(const Value& container) {
    --depth_;
    BreakLine();
    Indent();
    stream_ << (container.getType() == Type::Array ? ']' : '}');
    return true;
}

std::ostream& Printer::Introduce(const Value& value) {
    // Printing may start anywhere in a document, and what is above that place does not count.
    if (depth_ == 0) return stream_;

    const Value& parent = *value.parent();
    // Compares addresses, not contents: only the parent's first child goes without a comma.
    if (&value != &*parent.begin()) {
        stream_ << ',';
        BreakLine();
    }
    Indent();
    if (parent.getType() == Type::Object) {
        stream_ << '"' << Escape(value.name()) << '"' << (pretty_ ? " : " : ":");
    }
    return stream_;
}

void Printer::BreakLine() {
    if (pretty_) stream_ << lineBreak_;
}

void Printer::Indent() {
    for (int level = 0; pretty_ && level < depth_; ++level) stream_ << indent_;
}

}  // namespace TVEJson
