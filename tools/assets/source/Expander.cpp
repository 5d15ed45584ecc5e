/*
 * Expands the template language of the sources into plain elements. Expand walks a block and
 * Append handles each element: control elements set variables, repeat or choose, uses of a
 * template go through Call, and the rest is copied with its expressions filled in. Variables, the
 * last test and the depth live in the Expander itself, so a new block or loop works on a copy of
 * it, whereas a template body starts from a fresh one. Children are expanded before the template
 * around them is called.
 */
#include "source/Expander.h"

#include <set>

#include "source/Expression.h"
#include "support/Error.h"
#include "support/Text.h"

namespace assets {
namespace {

using Elements = Expander::Elements;
using Rows = std::vector<std::vector<std::string>>;

constexpr int kMaxDepth = 60;

// What any use of a template may carry besides the template's own parameters.
const std::set<std::string> kPlacement = {"x", "y", "rotate", "scale"};
const std::set<std::string> kPresentation = {"opacity", "filter", "clip-path", "mask", "style"};

// Gives one row per pass of the loop, one cell per variable. For one variable "a b c" is three
// rows, but once a ";" occurs just that separates them; for two, "1,2;3,4" is two rows of two.
Rows RowsOf(const Element& loop, size_t columns) {
    Rows rows;
    if (loop.Has("in")) {
        const std::string& table = loop.Get("in");
        const bool isWordList = columns == 1 && table.find(';') == table.npos;
        for (const std::string& row : Split(table, isWordList ? " " : ";")) {
            rows.push_back(columns == 1 ? std::vector{row} : Split(row, ","));
        }
        return rows;
    }
    const double from = loop.Number("from", 0);
    const double step = loop.Number("step", 1);
    if (step == 0) loop.Fail("the step is 0");
    // "to" is included, and the small surplus makes up for rounding: 0.3 / 0.1 comes out just
    // under 3, yet gives the four rows 0 to 0.3. If "to" lies behind "from" in the step's
    // direction, there are no rows.
    const int count =
        loop.Has("to") ? (loop.Number("to") - from) / step + 1.000001 : loop.Number("count");
    // Multiplying afresh keeps errors from adding up as repeated steps would.
    for (int i = 0; i < count; ++i) rows.push_back({ToText(from + i * step)});
    return rows;
}

// Moves what is not a parameter from the use of a template to a group around its body.
Element TakePlacement(Element& use, const Element& definition) {
    Element placement{.place = use.place};
    Element group{.name = "g", .place = use.place};
    // The test also sorts what it removes. Afterwards the use holds nothing but parameters, so the
    // "uid" that Bind derives from it does not depend on where the use is placed.
    std::erase_if(use.attributes, [&](const auto& attribute) {
        const std::string& name = attribute.first;
        // Comes first, so a template that declares "x" itself receives it as a parameter and is
        // not moved by it.
        if (definition.Has(name)) return false;
        if (!kPlacement.contains(name) && !kPresentation.contains(name)) {
            use.Fail("<" + use.name + "> has no parameter '" + name + "'");
        }
        (kPlacement.contains(name) ? placement : group).attributes.insert(attribute);
        return true;
    });
    // SVG applies such a list from right to left: the body is scaled, then turned, then moved.
    // "scale" stays text and can so hold two factors.
    if (!placement.attributes.empty()) {
        group.attributes["transform"] = "translate(" + ToText(placement.Number("x", 0)) + " " +
                                        ToText(placement.Number("y", 0)) + ") rotate(" +
                                        ToText(placement.Number("rotate", 0)) + ") scale(" +
                                        placement.Get("scale", "1") + ")";
    }
    return group;
}

void MoveInto(Elements& out, Elements elements) {
    std::ranges::move(elements, std::back_inserter(out));
}

}  // namespace

Elements Expander::Expand(const Elements& sources) const {
    // The copy keeps what this block sets, such as the outcome of its tests, from the block around
    // it.
    Expander block = *this;
    Elements out;
    for (const Element& source : sources) Blame(source.place, [&] { block.Append(source, out); });
    return out;
}

void Expander::Append(const Element& source, Elements& out) {
    if (source.name == "let") {
        Let(source);
    } else if (source.name == "for") {
        MoveInto(out, Repeat(source));
    } else if (source.name == "if") {
        // An <else> follows the latest <if> of its own block, even with other elements between
        // them. Tests nested deeper run on copies and do not disturb it.
        lastTestPassed_ = IsTrue(Evaluate(source.Get("test"), scope_));
        if (lastTestPassed_) MoveInto(out, Expand(source.children));
    } else if (source.name == "else") {
        if (!lastTestPassed_) MoveInto(out, Expand(source.children));
    } else if (source.name == "content") {
        // Already expanded in the caller's scope. It is copied, so a template may place its
        // content more than once.
        if (content_) MoveInto(out, *content_);
    } else {
        Element element = Filled(source);
        element.children = Expand(source.children);
        const Element* definition = scope_.library().FindTemplate(source.name);
        if (definition) return MoveInto(out, Call(*definition, std::move(element)));
        out.push_back(std::move(element));
    }
}

void Expander::Let(const Element& let) {
    // All values are filled before the first is set, so attributes of one <let> cannot build on
    // each other.
    for (const auto& [name, value] : Filled(let).attributes) scope_.Set(name, value);
}

Elements Expander::Repeat(const Element& loop) const {
    const auto names = Split(loop.Get("each"), ", ");
    Expander body = *this;
    Elements out;
    int index = 0;
    for (const auto& row : RowsOf(Filled(loop), names.size())) {
        if (row.size() != names.size()) loop.Fail("row " + ToText(index + 1) + " does not fit");
        // Counts from 0, while the message above counts from 1. Being set before the row's names,
        // it gives way to a loop variable that is itself called "index".
        body.scope_.Set("index", ToText(index++));
        for (size_t i = 0; i < row.size(); ++i) body.scope_.Set(names[i], row[i]);
        MoveInto(out, body.Expand(loop.children));
    }
    return out;
}

Elements Expander::Call(const Element& definition, Element use) const {
    // Stops a template that contains itself before the recursion exhausts the stack.
    if (depth_ == kMaxDepth) use.Fail("<" + use.name + "> uses itself without end");
    Element group = TakePlacement(use, definition);
    // Built from the library alone, so the body does not see the caller's variables; what it needs
    // must come as parameters or content.
    Expander body(scope_.library());
    body.depth_ = depth_ + 1;
    // Leaves a pointer to the children of `use`, which therefore has to live until the body is
    // expanded.
    body.Bind(definition, use);
    try {
        group.children = body.Expand(definition.children);
    } catch (const SourceError& error) {
        // Reports the place of the use, with the error inside the template below it. Nested
        // templates thus build up a trail from the outermost use inwards.
        use.Fail("in <" + use.name + ">\n" + error.what());
    }
    // A use without placement or presentation needs no group, and its elements go straight into
    // the parent.
    return group.attributes.empty() ? std::move(group.children) : Elements{std::move(group)};
}

void Expander::Bind(const Element& definition, const Element& use) {
    content_ = &use.children;
    scope_.Set("text", use.InnerText());
    // Made from the use itself, so that editing one drawing leaves the others' cache keys alone.
    scope_.Set("uid", "u" + Md5(use.ToXml()).substr(0, 10));
    // Defaults are filled from the library's scope, so they cannot refer to the template's other
    // parameters or the caller's variables.
    const Scope globals(scope_.library());
    for (const auto& [name, fallback] : definition.attributes) {
        scope_.Set(name, use.Has(name) ? use.Get(name) : globals.Fill(fallback));
    }
}

Element Expander::Filled(const Element& source) const {
    // The children are left out on purpose: Append expands them itself, and loops and <let> need
    // just the attributes.
    Element element{.name = source.name, .text = scope_.Fill(source.text), .place = source.place};
    for (const auto& [name, value] : source.attributes) {
        element.attributes[name] = scope_.Fill(value);
    }
    return element;
}

}  // namespace assets
