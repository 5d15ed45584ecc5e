#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "framework/display/TVEMotionTween.h"

namespace tolvane {

// The loaded key-frame motions, by name.
class TVEMotionTweenCache {
public:
    static TVEMotionTweenCache* GetInstance();

    // Reads name + ".xml", in place of any motion of that name.
    bool LoadMotionTween(const std::string& name);
    TVEMotionTween* GetMotionTweenByName(const std::string& name) const;

private:
    std::map<std::string, engine::Ref<TVEMotionTween>> tweens_;
};

}  // namespace tolvane
