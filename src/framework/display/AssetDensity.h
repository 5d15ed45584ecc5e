#pragma once

#include <string>

namespace tolvane {

// Which of the two forms of a sprite sheet or bitmap font is read. Other displays read the HD form
// too when its image is going to be halved for them.
struct AssetDensity {
    explicit AssetDensity(bool skipHalfSize);

    std::string FileName(const std::string& name, const std::string& extension) const {
        return name + (isHd ? "-hd." : ".") + extension;
    }
    float TexelsPerPoint() const { return isHd ? 2 : 1; }

    bool isHd;
};

}  // namespace tolvane
