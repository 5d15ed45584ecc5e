#pragma once

#include "engine/app/Scene.h"
#include "framework/screen/TVEGameLayer.h"

namespace tolvane {

// The one scene, which holds the game layer as its only child.
class TVEGameScene : public engine::Scene {
public:
    // Records the layer in `EngineUtils` as the game layer.
    explicit TVEGameScene(engine::Ref<TVEGameLayer> layer);

    // Makes the layer the scene's child. Called once, before the scene is run.
    bool SetUp();

private:
    engine::Ref<TVEGameLayer> layer_;
};

}  // namespace tolvane
