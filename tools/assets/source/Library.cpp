/*
 * Keeps three tables of elements by name. Declarations are first gathered in an empty layer, where
 * a name given twice is an error, and are then laid over the library, where the later one wins.
 * Entries are shared and constant, so copying a library copies pointers and not elements.
 */
#include "source/Library.h"

namespace assets {

void Library::AddFolder(const Path& folder) {
    Library layer;
    for (const Path& file : FilesIn(folder)) {
        if (file.extension() != ".xml") continue;
        for (const Element& element : Element::Read(file).children) {
            if (!layer.Declare(element)) element.Fail("only <define>, <let> and <defs> go here");
        }
    }
    Overlay(layer);
}

void Library::TakeDeclarations(Element& document) {
    Library layer;
    // Declare does the sorting: what it takes in is erased, and the rest keeps its order.
    std::erase_if(document.children, [&](const Element& child) { return layer.Declare(child); });
    Overlay(layer);
}

void Library::SetValue(const std::string& name, const std::string& text) {
    // Has the form of a <let> with one attribute, so that FindValue reads both alike.
    values_[name] = std::make_shared<Element>(Element{.attributes = {{name, text}}});
}

const std::string* Library::FindValue(const std::string& name) const {
    const Element* let = Find(values_, name);
    return let ? &let->Get(name) : nullptr;
}

const Element* Library::Find(const Table& table, const std::string& name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : found->second.get();
}

bool Library::Declare(const Element& element) {
    const auto add = [](Table& table, const std::string& name, const Element& entry) {
        if (const Element* first = Find(table, name)) {
            entry.Fail("'" + name + "' is already declared at " + first->place);
        }
        table[name] = std::make_shared<Element>(entry);
    };
    if (element.name == "define") {
        add(templates_, element.Get("tag"), element);
    } else if (element.name == "defs") {
        for (const Element& child : element.children) add(shared_, child.Get("id"), child);
    } else if (element.name == "let") {
        // One <let> may declare several values; each name gets the whole element, from which
        // FindValue takes its attribute.
        for (const auto& [name, text] : element.attributes) add(values_, name, element);
    } else {
        return false;
    }
    return true;
}

void Library::Overlay(const Library& layer) {
    for (const auto table : {&Library::templates_, &Library::shared_, &Library::values_}) {
        for (const auto& [name, entry] : layer.*table) (this->*table)[name] = entry;
    }
}

}  // namespace assets
