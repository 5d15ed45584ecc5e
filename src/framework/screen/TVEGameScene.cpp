#include "framework/screen/TVEGameScene.h"

#include "framework/screen/EngineUtils.h"

namespace tolvane {

TVEGameScene::TVEGameScene(engine::Ref<TVEGameLayer> layer) {
    EngineUtils::GetInstance()->gameLayer = layer.get();
    AddChild(std::move(layer));
}

}  // namespace tolvane
