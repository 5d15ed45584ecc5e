#pragma once

#include <vector>

#include "engine/app/Layer.h"

namespace engine {

// The layers that the director runs, bottom first.
class Scene : public Object {
public:
    void AddChild(Ref<Layer> layer) { layers_.push_back(std::move(layer)); }

    void OnEnter();
    void Draw();
    void HandleTouches(TouchPhase phase, const Touches& touches);

private:
    std::vector<Ref<Layer>> layers_;
};

}  // namespace engine
