/*
 * Runs a short queue of popups in which the front one alone is loaded and receives frames and
 * touches. Removing the front makes room, which waiting popups fill at once, and the next `update`
 * loads the new front. `frontLoaded_` ties this together: it guards every call to the active popup
 * and decides whether a removed one is unloaded.
 */
#include "framework/screen/PopUpManager.h"

#include <algorithm>

#include "engine/system/Log.h"
#include "framework/screen/EngineUtils.h"
#include "gamedata/GameUtil.h"

namespace tolvane {
namespace {

using engine::Ref;

void Settle(IPopUp& popUp) {
    if (!popUp.IsOwed()) return;
    engine::Log("Popup %d goes unanswered: what it brings is handed over", popUp.GetPopUpID());
    popUp.Settle();
}

// Settles those taken out after the line has been changed, so that settling may queue popups.
void DismissFrom(std::vector<Ref<IPopUp>>& line, int popUpID) {
    std::vector<Ref<IPopUp>> taken;
    std::erase_if(line, [&](const Ref<IPopUp>& popUp) {
        if (popUp->GetPopUpID() != popUpID) return false;
        taken.push_back(popUp);
        return true;
    });
    // The references in `taken` keep the popups alive here, although the line has already let go
    // of them.
    for (const Ref<IPopUp>& popUp : taken) Settle(*popUp);
}

}  // namespace

PopUpManager* PopUpManager::GetInstance() {
    static auto* manager = new PopUpManager;
    return manager;
}

bool PopUpManager::addPopUp(Ref<IPopUp> popUp) {
    if (count() < kMaxPopUps) {
        queue_.push_back(std::move(popUp));
        return true;
    }
    if (!popUp->IsOwed()) return false;
    if (std::ssize(waiting_) < kMaxWaiting) {
        waiting_.push_back(std::move(popUp));
        return true;
    }
    engine::LogFailure("Too many popups wait to be shown: popup %d is settled unseen",
                       popUp->GetPopUpID());
    popUp->Settle();
    return false;
}

bool PopUpManager::removePopUp() {
    if (queue_.empty()) return false;

    // This reference keeps the popup alive through its own unloading after the queue has dropped
    // it.
    const Ref<IPopUp> popUp = queue_.front();
    queue_.erase(queue_.begin());
    // The flag is cleared before unloading, so the next popup in line is not taken for a loaded
    // one.
    if (std::exchange(frontLoaded_, false)) popUp->UnloadContent();
    TakeInWaiting();
    return true;
}

bool PopUpManager::dismissPopUp() {
    if (queue_.empty()) return false;

    const Ref<IPopUp> popUp = queue_.front();
    // Removed before it is settled, so a popup raised by the settling joins a queue that no longer
    // holds this one.
    removePopUp();
    Settle(*popUp);
    return true;
}

void PopUpManager::dismissPopUpsWithID(int popUpID) {
    while (!queue_.empty() && getCurrentPopUp() == popUpID) dismissPopUp();
    // The front now has another ID, so this erases only popups behind it, which were never loaded
    // and need no unloading.
    DismissFrom(queue_, popUpID);
    DismissFrom(waiting_, popUpID);
    TakeInWaiting();
}

void PopUpManager::dismissAll() {
    // Each removal also draws in waiting popups, so the loop ends only when both lines are empty.
    while (dismissPopUp()) {
    }
}

void PopUpManager::TakeInWaiting() {
    while (!waiting_.empty() && count() < kMaxPopUps) {
        queue_.push_back(std::move(waiting_.front()));
        waiting_.erase(waiting_.begin());
    }
}

void PopUpManager::update() {
    if (queue_.empty()) return;

    if (loadedSinceShaderReset_ && !EngineUtils::GetInstance()->getIsHDDisplay()) {
        loadedSinceShaderReset_ = false;
        slots::GameUtil::shaderResetRequested = true;
    }
    if (!frontLoaded_) {
        // Set before loading, because `ActivePopUp` returns null until then.
        frontLoaded_ = loadedSinceShaderReset_ = true;
        ActivePopUp()->LoadContent();
    }
    // Asked for again, since the popup may have removed itself while loading.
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
    // The delegator is read only now, so one that was replaced or destroyed while the popup
    // handled the touch is not called.
    if (delegator_) delegator_->PopUpCallback(popUpID, result);
}

Ref<IPopUp> PopUpManager::ActivePopUp() const { return frontLoaded_ ? queue_.front() : nullptr; }

bool RaisePopUp(Ref<IPopUp> popUp) {
    return PopUpManager::GetInstance()->addPopUp(std::move(popUp));
}

}  // namespace tolvane
