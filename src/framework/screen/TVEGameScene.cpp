/*
 * Holds a reference to the game layer from construction on, and makes it a child in `SetUp`.
 */
#include "framework/screen/TVEGameScene.h"

#include "framework/screen/EngineUtils.h"

namespace tolvane {

TVEGameScene::TVEGameScene(engine::Ref<TVEGameLayer> layer) : layer_(std::move(layer)) {
    EngineUtils::GetInstance()->gameLayer = layer_.get();
}

bool TVEGameScene::SetUp() {
    AddChild(layer_);
    return true;
}

}  // namespace tolvane
