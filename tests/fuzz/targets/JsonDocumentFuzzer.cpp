// `TVEJson`: a text is refused with `JsonError`, or gives a document that survives being copied,
// printed and read again.

#include <cmath>
#include <sstream>

#include "framework/services/json/Printer.h"
#include "framework/services/json/TVEJson.h"
#include "fuzz/harness/Target.h"

namespace {

using namespace TVEJson;

std::string Printed(const Value& value, bool pretty) {
    std::ostringstream text;
    Printer printer(text, pretty);
    value.traverse(printer);
    return text.str();
}

// What overflows a double is printed as "inf", which is not JSON.
bool IsPrintable(const Value& value) {
    if (value.getType() == Type::Number) return std::abs(value.toNumber().value()) < 1e308;
    for (const Value& child : value) {
        if (!IsPrintable(child)) return false;
    }
    return true;
}

// The reader multiplies its way to a number, and so loses the last digits and the tiniest values.
bool AreClose(double first, double second) {
    return std::abs(first - second) <= std::abs(first) * 1e-12 + 1e-200;
}

bool AreAlike(const Value& first, const Value& second) {
    if (first.getType() != second.getType() || first.count() != second.count()) return false;
    switch (first.getType()) {
        case Type::String: return first.toString().text() == second.toString().text();
        case Type::Boolean: return first.toBoolean().value() == second.toBoolean().value();
        case Type::Number: return AreClose(first.toNumber().value(), second.toNumber().value());
        default: break;
    }
    Value::Iterator other = second.begin();
    for (const Value& child : first) {
        if (child.name() != (*other).name() || !AreAlike(child, *other)) return false;
        ++other;
    }
    return true;
}

}  // namespace

std::vector<std::string> fuzz::Seeds() {
    return {Served("gameConfig.json"), Served("crossPromos.json"), Packaged("splash-hd.json"),
            R"([-1.5e+3, true, null, "\n\u00e9\ud83d\udc80", {"": []}])"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Root document;
    try {
        document.parse(fuzz::Text(data, size).c_str());
    } catch (const JsonError&) {
        EXPECT_EQ(document.count(), 0);
        return 0;
    }
    if (!IsPrintable(document)) return 0;
    EXPECT_TRUE(AreAlike(document, *document.clone()));
    const std::string text = Printed(document, /*pretty=*/size % 2);
    EXPECT_TRUE(AreAlike(document, Root(text))) << text;
    return 0;
}
