#include "framework/screen/PopUpManager.h"

#include <algorithm>

#include "framework/screen/EngineUtils.h"
#include "gamedata/GameUtil.h"

namespace tolvane {

using engine::Ref;

PopUpManager* PopUpManager::GetInstance() {
    static auto* manager = new PopUpManager;
    return manager;
}

bool PopUpManager::addPopUp(Ref<IPopUp> popUp) {
    if (count() >= kMaxPopUps) return false;
    queue_.push_back(std::move(popUp));
    return true;
}

bool PopUpManager::removePopUp() {
    if (queue_.empty()) return false;

    const Ref<IPopUp> popUp = queue_.front();
    queue_.erase(queue_.begin());
    if (std::exchange(frontLoaded_, false)) popUp->UnloadContent();
    return true;
}

void PopUpManager::removePopUpsWithID(int popUpID) {
    while (!queue_.empty() && getCurrentPopUp() == popUpID) removePopUp();
    std::erase_if(queue_, [=](const Ref<IPopUp>& popUp) { return popUp->GetPopUpID() == popUpID; });
}

void PopUpManager::update() {
    if (queue_.empty()) return;

    if (loadedSinceShaderReset_ && !EngineUtils::GetInstance()->getIsHDDisplay()) {
        loadedSinceShaderReset_ = false;
        slots::GameUtil::shaderResetRequested = true;
    }
    if (!frontLoaded_) {
        frontLoaded_ = loadedSinceShaderReset_ = true;
        ActivePopUp()->LoadContent();
    }
    if (const auto popUp = ActivePopUp()) popUp->Update();
}

void PopUpManager::draw() {
    if (const auto popUp = ActivePopUp()) popUp->Draw();
}

void PopUpManager::HandleShaderReset() {
    if (const auto popUp = ActivePopUp()) popUp->HandleShaderReset();
}

void PopUpManager::HandleTouchAt(int x, int y) {
    const DesignPoint point = EngineUtils::GetInstance()->WindowToDesign(x, y);
    if (const auto popUp = ActivePopUp()) popUp->HandleTouchAt(point.x, point.y);
}

void PopUpManager::HandleTouchMoveAt(int x, int y) {
    const DesignPoint point = EngineUtils::GetInstance()->WindowToDesign(x, y);
    if (const auto popUp = ActivePopUp()) popUp->HandleMoveAt(point.x, point.y);
}

void PopUpManager::HandleTouchEndAt(int x, int y) {
    const auto popUp = ActivePopUp();
    if (!popUp) return;

    const DesignPoint point = EngineUtils::GetInstance()->WindowToDesign(x, y);
    const int popUpID = popUp->GetPopUpID();
    const int result = popUp->HandleEndAt(point.x, point.y);
    if (delegator_) delegator_->PopUpCallback(popUpID, result);
}

Ref<IPopUp> PopUpManager::ActivePopUp() const { return frontLoaded_ ? queue_.front() : nullptr; }

bool RaisePopUp(Ref<IPopUp> popUp) {
    return PopUpManager::GetInstance()->addPopUp(std::move(popUp));
}

}  // namespace tolvane
