#pragma once

#include <vector>

#include "source/Element.h"
#include "source/Scope.h"

namespace assets {

// Turns source elements into plain ones: fills in expressions, runs <let>, <for> and <if>, and
// replaces each use of a template by the template's body.
class Expander {
public:
    using Elements = std::vector<Element>;

    explicit Expander(const Library& library) : scope_(library) {}

    Elements Expand(const Elements& sources) const;

private:
    void Append(const Element& source, Elements& out);
    void Let(const Element& let);
    Elements Repeat(const Element& loop) const;
    Elements Call(const Element& definition, Element use) const;
    void Bind(const Element& definition, const Element& use);
    // A copy with its text and attributes filled in, and no children.
    Element Filled(const Element& source) const;

    Scope scope_;
    const Elements* content_ = nullptr;  // What <content/> stands for in the current template.
    int depth_ = 0;
    bool lastTestPassed_ = true;
};

}  // namespace assets
