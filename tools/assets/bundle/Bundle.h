#pragma once

#include <vector>

#include "bundle/Asset.h"

namespace assets {

// The assets that end up together, in the application package or in one archive of a machine.
class Bundle {
public:
    // Reads every source below the folders. A file hides one of the same name in an earlier
    // folder. `root` is where the paths of JSON includes start.
    Bundle(const Path& root, const std::vector<Path>& folders, const Library& library);

    const std::vector<Asset>& assets() const { return assets_; }

private:
    void AddDocument(const Path& file, Library library);
    void AddSheet(const std::string& name, Asset sheet);

    std::vector<Asset> assets_;
    std::map<std::string, size_t> sheets_;  // Places in assets_, by name.
};

}  // namespace assets
