/*
 * Keeps a document's single top value as child 0, replacing it on each parse or link and checking
 * its kind on access.
 */
#include "framework/services/json/Root.h"

#include "framework/services/json/JsonError.h"
#include "framework/services/json/Parser.h"

namespace TVEJson {

void Root::parse(const char* text) {
    // Null text leaves the present document as it was, unlike text that fails to parse.
    if (!text) return;
    linkValue(nullptr);
    linkValue(Parser(text).parse_value());
}

void Root::linkValue(std::unique_ptr<Value> value) {
    if (count() > 0) removeValueInt(0);
    if (value) insertValueInt(std::move(value));
}

bool Root::traverse(Visitor& visitor) const {
    // The root itself is not announced to the visitor, so a printer writes no brackets for it.
    for (const Value& top : *this) top.traverse(visitor);
    return true;
}

std::unique_ptr<Value> Root::clone() const { return WithClonedChildren(std::make_unique<Root>()); }

Value& Root::Top(Type type) const {
    if (count() > 0 && ChildAt(0).getType() == type) return ChildAt(0);
    throw JsonError(type == Type::Object ? "value is not an object" : "value is not an array");
}

}  // namespace TVEJson
