#pragma once

#include "framework/services/json/Value.h"

namespace TVEJson {

class Null;

// The base of tree walkers. False from `enter` skips a container's children; false from any other
// operation skips the remaining siblings.
class Visitor {
public:
    virtual ~Visitor() = default;

    virtual bool enter(const Value&) { return true; }
    virtual bool visit(const Value&) { return true; }
    virtual bool visit(const String&) { return true; }
    virtual bool visit(const Number&) { return true; }
    virtual bool visit(const Boolean&) { return true; }
    virtual bool visit(const Null&) { return true; }
    virtual bool exit(const Value&) { return true; }
};

}  // namespace TVEJson
