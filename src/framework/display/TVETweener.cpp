/*
 * Keeps a list of running tweens and moves each one step per `UpdateTweens`. A step eases the
 * tween's own position towards the target, writes it to the object and then calls back. Callbacks
 * may change the list during the walk, so a removed tween is marked by its null object and
 * finished ones are erased after the walk.
 */
#include "framework/display/TVETweener.h"

#include <algorithm>
#include <vector>

#include "engine/system/Log.h"
#include "framework/display/TVEBasicObject.h"
#include "framework/display/TVEVector2.h"

namespace tolvane {
namespace {

// Each step covers only a share of the rest, so a tween with a divisor above 1 would creep up on
// its target; within this distance it jumps there and ends.
constexpr float kSnapDistance = 0.1f;

struct TVETween : engine::Object {
    // Says whether the target is reached.
    bool Run();

    // Not owned: the tween has to be removed before its object is destroyed.
    TVEBasicObject* object = nullptr;  // Null once the tween is removed.
    // Read from the object only at the start, so a centre set by others meanwhile is overwritten
    // by the next step.
    engine::Point current;
    engine::Point target;
    int divisor = 1;
    const void* owner = nullptr;
    TVETweener::Callback onFinish;
    TVETweener::Callback onUpdate;
    bool paused = false;
    bool finished = false;
};

bool TVETween::Run() {
    if (paused) return false;
    const engine::Offset left = target - current;
    // From 0 to 100 with a divisor of 4, the steps reach 25, 43.75 and about 57.8.
    current = current + engine::Offset{left.x / divisor, left.y / divisor};
    finished = TVEVector2::GetDistance(current, target) <= kSnapDistance;
    object->SetCenter(finished ? target : current);
    // The last step calls only `onFinish`.
    if (!finished && onUpdate) onUpdate(*object);
    return finished;
}

std::vector<engine::Ref<TVETween>>& Listed() {
    static auto* tweens = new std::vector<engine::Ref<TVETween>>;
    return *tweens;
}

template <typename Predicate>
bool RemoveIf(Predicate matches) {
    return std::erase_if(Listed(), [&](const engine::Ref<TVETween>& tween) {
        // The walk in `UpdateTweens` may still hold this tween in its copy, and the null tells it
        // to skip the tween.
        if (matches(*tween)) tween->object = nullptr;
        return tween->object == nullptr;
    });
}

void SetPaused(const void* owner, bool paused) {
    for (const auto& tween : Listed()) {
        // A null owner matches the tweens that were added without one.
        if (tween->owner == owner) tween->paused = paused;
    }
}

}  // namespace

void TVETweener::AddTween(TVEBasicObject* object, float x, float y, int frames, const void* owner,
                          Callback onFinish, Callback onUpdate, bool /*flag*/) {
    if (IsTweenActiveForObject(object)) {
        return engine::Log("\nError adding tween...already tweening object");
    }
    TVETween& tween = *Listed().emplace_back(engine::MakeRef<TVETween>());
    tween.object = object;
    tween.current = object->GetCenter();
    tween.target = {x, y};
    // Zero would divide by zero and a negative count would move away from the target; 1 arrives in
    // a single step.
    tween.divisor = std::max(frames, 1);
    tween.owner = owner;
    tween.onFinish = std::move(onFinish);
    tween.onUpdate = std::move(onUpdate);
}

void TVETweener::UpdateTweens() {
    // A callback may add and remove tweens, so the walk goes over a copy.
    for (const auto& tween : std::vector(Listed())) {
        // The tween is still listed while `onFinish` runs, so a callback that starts another for
        // the same object has to remove this one first. Tweens added here take their first step in
        // the next update.
        if (tween->object && tween->Run() && tween->onFinish) tween->onFinish(*tween->object);
    }
    RemoveIf([](const TVETween& tween) { return tween.finished; });
}

bool TVETweener::IsTweenActiveForObject(const TVEBasicObject* object) {
    return std::ranges::any_of(Listed(),
                               [&](const auto& tween) { return tween->object == object; });
}

bool TVETweener::IsTweenerActive() { return !Listed().empty(); }

bool TVETweener::RemoveTweenOfObject(const TVEBasicObject* object) {
    return RemoveIf([&](const TVETween& tween) { return tween.object == object; });
}

void TVETweener::RemoveAllTweens() {
    RemoveIf([](const TVETween&) { return true; });
}

void TVETweener::PauseTweensInAScreen(const void* owner) { SetPaused(owner, true); }

void TVETweener::UnpauseTweensInAScreen(const void* owner) { SetPaused(owner, false); }

}  // namespace tolvane
