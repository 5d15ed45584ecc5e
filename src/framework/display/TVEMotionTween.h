#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace tolvane {

// A key-frame animation of one display object, read from a motion XML file.
class TVEMotionTween : public engine::Object {
public:
    static constexpr int kMaxFrames = 1000;

    struct Pose {
        engine::Point centre;
        float scaleX = 1;
        float scaleY = 1;
        float rotation = 0;
        float alpha = 1;
    };

    // The name is lower-cased. Null when it lacks ".xml", else this tween.
    TVEMotionTween* LoadMotionFromFile(std::string name);

    // From 0 to `kMaxFrames`.
    int GetDuration() const { return duration_; }
    // In seconds; 0 when the file gives no usable frame rate.
    float GetFrameTime() const { return frameTime_; }
    const std::string& GetSymbolName() const { return symbolName_; }
    // A frame beyond the tables reads as the nearest one within.
    const Pose& PoseAt(int frame) const;

private:
    class Reader;

    std::vector<Pose> poses_ = std::vector<Pose>(kMaxFrames);
    std::string symbolName_;
    int duration_ = 0;
    float frameTime_ = 0;
};

}  // namespace tolvane
