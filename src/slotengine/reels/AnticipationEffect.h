#pragma once

#include <string>

#include "framework/display/TVEBasicObject.h"
#include "slotengine/reels/ReelGeometry.h"

namespace veltrano {

// The glowing frame round a reel that may still bring the bonus. Without animations for its
// edges it is a flickering rectangle.
class AnticipationEffect {
public:
    // `folder` goes before the name of the animation's texture; the application's own has none.
    void SetSide(const std::string& animation, const std::string& folder);
    void SetTopBottom(const std::string& animation, const std::string& folder);

    void Draw(const ReelGeometry& geometry, int reel);

private:
    void DrawEdges(const ReelGeometry& geometry, int reel);

    engine::Ref<tolvane::TVEBasicObject> side_;
    engine::Ref<tolvane::TVEBasicObject> topBottom_;
};

}  // namespace veltrano
