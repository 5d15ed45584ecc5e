#include "engine/app/GLView.h"

namespace engine {

GLView& GLView::Instance() {
    static auto* view = new GLView;
    return *view;
}

Touches GLView::Track(TouchPhase phase, const std::vector<Pointer>& pointers) {
    Touches tracked;
    for (const Pointer& pointer : pointers) {
        // A second begin of a finger that is down would look like the start of a pinch.
        if (phase == TouchPhase::Began && !touches_.emplace(pointer.id, MakeRef<Touch>()).second) {
            continue;
        }
        const auto entry = touches_.find(pointer.id);
        if (entry == touches_.end()) continue;

        entry->second->locationInView = pointer.location;
        tracked.push_back(entry->second);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) touches_.erase(entry);
    }
    return tracked;
}

}  // namespace engine
