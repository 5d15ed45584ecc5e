#pragma once

#include <string>
#include <string_view>

#include "framework/display/TVERectangle.h"

namespace tolvane {

// One picture of a sprite sheet, in points. Its transparent border was trimmed off for packing.
struct TVESpriteFrame {
    TVERectangle rectangle;  // In the atlas, from its top left.
    bool rotated = false;    // The picture lies turned in the atlas.
    engine::Offset offset;   // Of the picture within its untrimmed size, from the bottom left.
    engine::Size untrimmedSize;
    std::string name;

    void InitializeSpriteFrameWithRect(engine::Rect region, engine::Size size, engine::Offset trim,
                                       bool turned) {
        rectangle = region;
        untrimmedSize = size;
        offset = trim;
        rotated = turned;
    }
    bool CheckFrameName(std::string_view other) const { return name == other; }
};

}  // namespace tolvane
