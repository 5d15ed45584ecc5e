#pragma once

#include <string>

#include "framework/display/TVEBasicObject.h"
#include "slotengine/reels/ReelGeometry.h"

namespace veltrano {

// The glowing frame round a reel that may still bring the bonus. Without animations for its
// edges it is a flickering rectangle.
class AnticipationEffect {
public:
    void SetSide(const std::string& animation);
    void SetTopBottom(const std::string& animation);

    void Draw(const ReelGeometry& geometry, int reel);

private:
    engine::Ref<tolvane::TVEBasicObject> side_;
    engine::Ref<tolvane::TVEBasicObject> topBottom_;
};

}  // namespace veltrano
