#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/screen/IPopUp.h"
#include "framework/screen/PopUpDelegator.h"

namespace tolvane {

// The queue of modal popups. Only the front one is loaded, updated, drawn and touched.
//
// A popup that is owed to the player is never lost: a full queue keeps it waiting until there is
// room, and one that is taken away unanswered is settled.
class PopUpManager : public engine::Object {
public:
    static constexpr int kMaxPopUps = 4;
    // Owed popups that may wait behind a full queue. One more is settled at once.
    static constexpr int kMaxWaiting = 16;
    static constexpr int kNoPopUp = -1;

    static PopUpManager* GetInstance();

    // False when the popup will not be shown: the queue is full and the popup is not owed, or
    // so many owed ones wait already that this one has been settled.
    bool addPopUp(engine::Ref<IPopUp> popUp);
    // Always takes the front popup, whoever calls; false when there is none. A popup may remove
    // itself as the last act of one of its handlers.
    bool removePopUp();
    // Takes the front popup away unanswered, as a back key does, and settles it if it is owed.
    bool dismissPopUp();
    // The same for every popup of that ID, wherever it stands in the queue or waits.
    void dismissPopUpsWithID(int popUpID);
    // The same for every popup.
    void dismissAll();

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
    // Moves owed popups from the waiting line into the queue while there is room.
    void TakeInWaiting();

    std::vector<engine::Ref<IPopUp>> queue_;
    std::vector<engine::Ref<IPopUp>> waiting_;
    PopUpDelegator* delegator_ = nullptr;
    bool frontLoaded_ = false;
    bool loadedSinceShaderReset_ = false;
};

// Shorthand for the shared queue: `PopUps().removePopUp()`.
inline PopUpManager& PopUps() { return *PopUpManager::GetInstance(); }

// Shorthand for queueing a popup; false when it will not be shown.
bool RaisePopUp(engine::Ref<IPopUp> popUp);

}  // namespace tolvane
