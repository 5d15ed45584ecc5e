#pragma once

#include <functional>

namespace tolvane {

class TVEBasicObject;

// Position tweens: each frame an object's centre covers a fixed share of its way to a target. An
// object has at most one, which ends with it.
class TVETweener {
public:
    using Callback = std::function<void(TVEBasicObject&)>;

    // Each step covers 1 / `frames` of what is left. `owner` is whom the callbacks belong to.
    // The flag has no effect.
    static void AddTween(TVEBasicObject* object, float x, float y, int frames,
                         const void* owner = nullptr, Callback onFinish = {},
                         Callback onUpdate = {}, bool flag = false);
    static void UpdateTweens();

    static bool IsTweenActiveForObject(const TVEBasicObject* object);
    static bool IsTweenerActive();
    // Removing calls no callback.
    static bool RemoveTweenOfObject(const TVEBasicObject* object);
    static void RemoveAllTweens();
    static void PauseTweensInAScreen(const void* owner);
    static void UnpauseTweensInAScreen(const void* owner);
};

}  // namespace tolvane
