/*
 * Keeps one shared list of tweens and steps them together. A tween's clock starts when it is
 * built, not when it joins the list, so one pushed late has already used up part of its delay.
 */
#include "slotengine/reels/TVEReelTweener.h"

#include <algorithm>
#include <vector>

namespace veltrano {
namespace {

// Allocated once and not destroyed, so the list can still be used while other static objects are
// torn down at exit.
std::vector<engine::Ref<TVEReelTween>>& Running() {
    static auto* tweens = new std::vector<engine::Ref<TVEReelTween>>;
    return *tweens;
}

}  // namespace

void TVEReelTweener::AddTween(TVEReelTween::Plan plan) {
    PushTween(engine::MakeRef<TVEReelTween>(std::move(plan)));
}

void TVEReelTweener::PushTween(engine::Ref<TVEReelTween> tween) {
    Running().push_back(std::move(tween));
}

void TVEReelTweener::Update() {
    // Callbacks may change the list, so a copy is walked; its references keep a tween alive even
    // if it removes itself. A tween removed meanwhile is skipped by the lookup, and one added
    // waits for the next update.
    for (const auto& tween : std::vector(Running())) {
        if (std::ranges::find(Running(), tween) != Running().end()) tween->Update();
    }
    std::erase_if(Running(), [](const auto& tween) { return tween->IsFinished(); });
}

void TVEReelTweener::RemoveTween(const void* target) {
    std::erase_if(Running(), [&](const auto& tween) { return tween->target() == target; });
}

void TVEReelTweener::RemoveAllTween() { Running().clear(); }

}  // namespace veltrano
