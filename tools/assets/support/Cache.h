#pragma once

#include <functional>
#include <string>

#include "support/Files.h"

namespace assets {

// Results kept on disk under the checksum of their recipe and of the tool that made them.
// Any number of threads, processes and checkouts may share one folder.
class Cache {
public:
    explicit Cache(Path folder);

    // $VIROD_ASSET_CACHE, or a folder below the user's cache home.
    static Path DefaultFolder();

    std::string KeyOf(const std::string& recipe) const;
    bool Has(const std::string& recipe) const;
    Files Get(const std::string& recipe, const std::function<Files()>& make) const;
    // Deletes what no build has used for some weeks.
    void Prune() const;

private:
    Path folder_;
    std::string toolChecksum_;
};

}  // namespace assets
