#pragma once

#include <map>
#include <memory>
#include <string>

#include "source/Element.h"

namespace assets {

// What sources can refer to by name: templates (<define>), values (<let>) and things with an id
// (<defs>). Each source file works on a copy, to which it adds its own.
class Library {
public:
    // The declarations of the XML files directly in `folder`. They replace those of earlier
    // folders, which is how a machine restyles the shared art, but not one another.
    void AddFolder(const Path& folder);
    // Moves the declarations out of a document, leaving what it wants built.
    void TakeDeclarations(Element& document);
    void SetValue(const std::string& name, const std::string& text);

    // Null when there is none.
    const Element* FindTemplate(const std::string& name) const { return Find(templates_, name); }
    const Element* FindShared(const std::string& id) const { return Find(shared_, id); }
    const std::string* FindValue(const std::string& name) const;

private:
    using Table = std::map<std::string, std::shared_ptr<const Element>>;

    static const Element* Find(const Table& table, const std::string& name);
    bool Declare(const Element& element);
    void Overlay(const Library& layer);

    Table templates_;
    Table shared_;
    Table values_;
};

}  // namespace assets
