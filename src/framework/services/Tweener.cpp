#include "framework/services/Tweener.h"

#include <string>

#include "engine/system/Log.h"
#include "framework/services/TVEArray.h"
#include "framework/services/Tween.h"

namespace tolvane {
namespace {

using engine::Ref;

struct RunningTweens {
    TVEArray<Ref<Tween>> list;
    // The tween that the walk takes next. It moves with the list, whatever callbacks remove.
    int next = 0;

    // What the callbacks captured is let go of last, when the list is in order again: it may own
    // tweens itself.
    template <typename Predicate>
    void RemoveIf(Predicate matches) {
        std::vector<Ref<Tween>> removed;
        for (int index = list.Count() - 1; index >= 0; --index) {
            if (!matches(*list.ObjectAtIndex(index))) continue;
            removed.push_back(list.ObjectAtIndex(index));
            list.RemoveObjectAtIndex(index);
            if (index < next) --next;
        }
    }
};

RunningTweens& Running() {
    static auto* running = new RunningTweens;
    return *running;
}

Ref<TweenObject> EasingOrEven(std::string_view name) {
    if (auto easing = MakeEasing(name)) return easing;
    engine::LogFailure("No easing curve is named %s", std::string(name).c_str());
    return MakeEasing(kTweenEaseNone);
}

void SetPaused(const void* target, bool paused) {
    for (const Ref<Tween>& tween : Running().list) {
        if (tween->target() == target) tween->SetPaused(paused);
    }
}

}  // namespace

void Tweener::AddTween(std::string_view easing, float from, float to, int frames,
                       const void* target, TweenFinish finish, TweenUpdate update) {
    auto tween = engine::MakeRef<Tween>(EasingOrEven(easing), from, to, frames, target,
                                        std::move(finish), std::move(update));
    if (!Running().list.AddObject(std::move(tween))) {
        engine::LogFailure("Too many tweens are running to start another");
    }
}

void Tweener::UpdateTweens() {
    RunningTweens& running = Running();
    running.next = 0;
    // The reference keeps a tween, and with it the callback that is running, through its removal.
    while (const Ref<Tween> tween = running.list.ObjectAtIndex(running.next)) {
        ++running.next;
        if (!tween->Run()) continue;
        running.list.RemoveObjectAtIndex(--running.next);
        tween->Finish();
    }
}

void Tweener::RemoveAllTweens() {
    Running().RemoveIf([](const Tween&) { return true; });
}

void Tweener::RemoveTweensInAScreen(const void* target) {
    Running().RemoveIf([target](const Tween& tween) { return tween.target() == target; });
}

void Tweener::PauseTweensInAScreen(const void* target) { SetPaused(target, true); }

void Tweener::UnpauseTweensInAScreen(const void* target) { SetPaused(target, false); }

bool Tweener::IsTweenerActive() { return Running().list.Count() > 0; }

bool Tweener::HasTweensOf(const void* target) {
    return std::ranges::count(Running().list, target, &Tween::target) > 0;
}

}  // namespace tolvane
