#pragma once

#include <map>
#include <vector>

#include "engine/app/Touch.h"

namespace engine {

// A finger as the shell reports it.
struct Pointer {
    int id = 0;
    Point location;  // Window pixels, y downward.
};

// The shell's drawing surface: its size, and the fingers that are on it.
class GLView {
public:
    static GLView& Instance();

    Size FrameSize() const { return frameSize_; }
    void SetFrameSize(Size size) { frameSize_ = size; }

    // The touches that these pointers stand for. A pointer that never began is left out.
    Touches Track(TouchPhase phase, const std::vector<Pointer>& pointers);

private:
    Size frameSize_;
    std::map<int, Ref<Touch>> touches_;
};

}  // namespace engine
