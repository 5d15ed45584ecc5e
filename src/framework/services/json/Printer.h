#pragma once

#include <ostream>
#include <string>

#include "framework/services/json/Visitor.h"

namespace TVEJson {

// Writes the values that it visits to a stream as JSON text.
// Dormant: the game builds none today: it writes JSON with jsoncpp; writing a `TVEJson` document
// back out would use it.
class Printer : public Visitor {
public:
    explicit Printer(std::ostream& stream, bool pretty = false, std::string indent = "\t",
                     std::string lineBreak = "\n");

    using Visitor::visit;
    bool enter(const Value& container) override;
    bool visit(const String& value) override;
    bool visit(const Number& value) override;
    bool visit(const Boolean& value) override;
    bool visit(const Null& value) override;
    bool exit(const Value& container) override;

private:
    // Writes what stands before a value: the comma, the indent and its name.
    std::ostream& Introduce(const Value& value);
    void BreakLine();
    void Indent();

    std::ostream& stream_;
    bool pretty_;
    std::string indent_;
    std::string lineBreak_;
    int depth_ = 0;
};

}  // namespace TVEJson
