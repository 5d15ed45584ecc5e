#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "bundle/Workshop.h"

namespace assets {

// The folder of sources: knows what lies where, and who may use whose declarations.
class SourceTree {
public:
    explicit SourceTree(Path root);

    // The entries of machines/catalogue.json that have a definition, in their order.
    const std::vector<Json::Value>& machines() const { return machines_; }

    Bundle ReadPackage() const;
    // One bundle for each of its archives and one for its icon, named "<id>_<folder>".
    Bundles ReadMachine(const std::string& id) const;
    // The package, as "package", and the bundles of every machine.
    Bundles ReadAll() const;
    Files ReadServerContent() const;

private:
    void ReadCatalogue();

    Path root_;
    Library kit_;
    std::vector<Json::Value> machines_;
};

}  // namespace assets
