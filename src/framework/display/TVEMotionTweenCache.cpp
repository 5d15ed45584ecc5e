/*
 * Keeps one tween per name and replaces it with a newly built one when the name is loaded again.
 */
#include "framework/display/TVEMotionTweenCache.h"

#include "engine/system/Log.h"

namespace tolvane {

TVEMotionTweenCache* TVEMotionTweenCache::GetInstance() {
    static auto* cache = new TVEMotionTweenCache;
    return cache;
}

bool TVEMotionTweenCache::LoadMotionTween(const std::string& name) {
    // The lookup inserts an empty reference for a new name, so a non-empty one means that the name
    // was loaded before.
    engine::Ref<TVEMotionTween>& tween = tweens_[name];
    if (tween) engine::Log("TVEMotionTweenCache: Overwriting an existing tween animation!");
    tween = engine::MakeRef<TVEMotionTween>();
    tween->LoadMotionFromFile(name + ".xml");
    return true;
}

TVEMotionTween* TVEMotionTweenCache::GetMotionTweenByName(const std::string& name) const {
    const auto found = tweens_.find(name);
    return found == tweens_.end() ? nullptr : found->second.get();
}

}  // namespace tolvane
