#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/screen/IPopUp.h"
#include "framework/screen/PopUpDelegator.h"

namespace tolvane {

// The queue of modal popups. Only the front one is loaded, updated, drawn and touched.
class PopUpManager : public engine::Object {
public:
    static constexpr int kMaxPopUps = 4;
    static constexpr int kNoPopUp = -1;

    static PopUpManager* GetInstance();

    // False when the queue is full.
    bool addPopUp(engine::Ref<IPopUp> popUp);
    // Always takes the front popup, whoever calls; false when there is none. A popup may remove
    // itself as the last act of one of its handlers.
    bool removePopUp();
    // Takes every popup of that ID out, wherever it stands in the queue.
    void removePopUpsWithID(int popUpID);

    int count() const { return static_cast<int>(queue_.size()); }
    // The ID of the front popup.
    int getCurrentPopUp() const { return queue_.empty() ? kNoPopUp : queue_.front()->GetPopUpID(); }
    // False until the front popup has been loaded.
    bool IsShowing() const { return frontLoaded_; }
    const std::vector<engine::Ref<IPopUp>>& Queue() const { return queue_; }

    void setDelegator(PopUpDelegator* delegator) { delegator_ = delegator; }
    PopUpDelegator* getDelegator() const { return delegator_; }

    void update();
    void draw();
    void HandleShaderReset();

    // In window pixels, y upward.
    void HandleTouchAt(int x, int y);
    void HandleTouchMoveAt(int x, int y);
    void HandleTouchEndAt(int x, int y);

private:
    // The front popup once it is loaded. The reference keeps it alive if it removes itself.
    engine::Ref<IPopUp> ActivePopUp() const;

    std::vector<engine::Ref<IPopUp>> queue_;
    PopUpDelegator* delegator_ = nullptr;
    bool frontLoaded_ = false;
    bool loadedSinceShaderReset_ = false;
};

// Shorthand for the shared queue: `PopUps().removePopUp()`.
inline PopUpManager& PopUps() { return *PopUpManager::GetInstance(); }

// Shorthand for queueing a popup; false when the queue is full.
bool RaisePopUp(engine::Ref<IPopUp> popUp);

}  // namespace tolvane
