#pragma once

#include "engine/app/Scene.h"
#include "framework/screen/TVEGameLayer.h"

namespace tolvane {

// The one scene, which holds the game layer as its only child.
class TVEGameScene : public engine::Scene {
public:
    explicit TVEGameScene(engine::Ref<TVEGameLayer> layer);
};

}  // namespace tolvane
