/*
 * Fills in texts by evaluating the expressions in them, which look up their names here in turn. A
 * library value may hold expressions itself, so filling and looking up can nest until the depth
 * limit stops a cycle.
 */
#include "source/Scope.h"

#include <stdexcept>

#include "source/Expression.h"

namespace assets {

std::string Scope::ValueOf(const std::string& name) const {
    constexpr int kMaxDepth = 50;
    if (const auto local = locals_.find(name); local != locals_.end()) return local->second;
    const std::string* text = library_->FindValue(name);
    if (!text) throw std::runtime_error("'" + name + "' has no value");
    if (depth_ == kMaxDepth) throw std::runtime_error("'" + name + "' depends on itself");
    // A fresh scope hides the locals, so a library value cannot depend on where it is used.
    Scope global(*library_);
    global.depth_ = depth_ + 1;
    return global.Fill(*text);
}

std::string Scope::Fill(const std::string& text) const {
    std::string filled;
    size_t done = 0;
    for (size_t open; (open = text.find("${", done)) != text.npos;) {
        // The first closing brace ends the expression, so not even a quoted text in it can contain
        // one.
        const size_t close = text.find('}', open);
        if (close == text.npos) throw std::runtime_error("'${' is not closed in '" + text + "'");
        filled += text.substr(done, open - done);
        filled += Evaluate(text.substr(open + 2, close - open - 2), *this);
        done = close + 1;
    }
    return filled + text.substr(done);
}

}  // namespace assets
