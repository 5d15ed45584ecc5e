#pragma once

#include "engine/core/Ref.h"

namespace engine {

// Keeps objects alive until the end of the frame, for those that are let go of while one of their
// own operations is still running. Main thread only.
class AutoreleasePool {
public:
    static void Add(Ref<Object> object);
    // The director calls this after every frame.
    static void Drain();
};

}  // namespace engine
