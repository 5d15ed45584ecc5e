#pragma once

#include <json/value.h>

#include <map>
#include <string>
#include <vector>

namespace fuzz {

// Sound JSON documents by name, and an input as the changes to them, which keeps a case small:
//
//     {"SymbolDefinition.json": {"Reels": [[]]}, "machineData.json": "not JSON at all"}
//
// The changes are merged as by `desktop::MergeJson`. A string stands for a document's whole text.
class Documents {
public:
    using Texts = std::map<std::string, std::string>;

    void Add(const std::string& name, const std::string& text);

    // Every document's text; none at all when the input is not a JSON object.
    Texts ChangedBy(const std::string& input) const;
    // Inputs that each hold one table or one small object, as it is.
    std::vector<std::string> Pieces() const;

private:
    Json::Value documents_;
    Texts texts_;
};

}  // namespace fuzz
