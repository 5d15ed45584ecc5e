/*
 * Stands between the engine and the screens, giving popups the last word in drawing and the first
 * in touches. While a popup is up, the beginning and the moves of a touch go to it alone. Each
 * frame ends by passing on one machine icon, with iconIndex_ marking the place in the list. A new
 * catalogue and a shader reset both send that index back to 0.
 */
#include "screens/app/BRMGameLayer.h"

#include "Notifications.h"
#include "bridge/MiscAdapter.h"
#include "engine/core/Text.h"
#include "framework/display/TVETextureCache.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVEScreenManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"

namespace slots {

using engine::Touches;
using tolvane::EngineUtils;
using tolvane::PopUpManager;

BRMGameLayer::BRMGameLayer() {
    // A new catalogue starts a new list of icon paths.
    catalogueObservation_.Add(notification::kClientGetMachineConfig, [this] { iconIndex_ = 0; });
}

void BRMGameLayer::OnEnter() {
    TVEGameLayer::OnEnter();
    const EngineUtils& metrics = *EngineUtils::GetInstance();
    GameUtil& game = *GameUtil::GetInstance();
    game.SetDeviceResolution(
        engine::Format("%d%s%d", metrics.windowWidth, "x", metrics.windowHeight));
    game.SetDeviceType(tolvane::Misc().GetDeviceModel());
    game.UsingiPhone5Resource(true);
}

void BRMGameLayer::Draw() {
    // The reset comes before any drawing, so that the whole frame is drawn after it.
    if (GameUtil::shaderResetRequested) ResetShaders();
    TVEGameLayer::Draw();
    PopUpManager::GetInstance()->update();
    PopUpManager::GetInstance()->draw();
    LoadImagesFromWeb();
}

void BRMGameLayer::TouchesBegan(const Touches& touches) {
    if (!TouchPopUp(&PopUpManager::HandleTouchAt, touches)) TVEGameLayer::TouchesBegan(touches);
}

void BRMGameLayer::TouchesMoved(const Touches& touches) {
    if (!TouchPopUp(&PopUpManager::HandleTouchMoveAt, touches)) TVEGameLayer::TouchesMoved(touches);
}

// The screen hears of the end too, so that a button held when the popup came does not stay down.
void BRMGameLayer::TouchesEnded(const Touches& touches) {
    TouchPopUp(&PopUpManager::HandleTouchEndAt, touches);
    TVEGameLayer::TouchesEnded(touches);
}

bool BRMGameLayer::TouchPopUp(void (PopUpManager::*handler)(int, int), const Touches& touches) {
    PopUpManager* popUps = PopUpManager::GetInstance();
    // The count is taken before the handler runs, so a touch that closes the last popup still
    // counts as taken and does not reach the screen below.
    if (popUps->count() == 0) return false;
    const auto [x, y] = InWindow(*touches.front());
    (popUps->*handler)(x, y);
    return true;
}

void BRMGameLayer::ResetShaders() {
    tolvane::TVETextureCache::ResetShader();
    // Starting over passes every icon on again, one a frame.
    iconIndex_ = 0;
    // Cleared before the screens and popups are told, so a request raised during those calls
    // survives until the next frame.
    GameUtil::shaderResetRequested = false;
    EngineUtils::GetInstance()->screenManager->HandleShaderReset();
    PopUpManager::GetInstance()->HandleShaderReset();
}

void BRMGameLayer::LoadImagesFromWeb() {
    if (!GameUtil::GetInstance()->IsMachineAttributesLoaded()) return;
    GameData& data = *GameData::GetInstance();
    // The size is read anew each frame. With three icons the index goes through 0, 1 and 2, then
    // rests at 3.
    if (iconIndex_ < data.GetMachineIconPathArray().size()) {
        // The index moves on before the load runs, so a failed icon is not tried again until the
        // index is reset.
        data.LoadIconImage(static_cast<int>(iconIndex_++));
    }
}

}  // namespace slots
