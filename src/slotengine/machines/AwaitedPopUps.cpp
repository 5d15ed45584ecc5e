/*
 * Keeps popup IDs together with the factories that build them, and compares that list with the
 * popup queue so that a popup gone missing can be built anew until its answer is reported.
 */
#include "slotengine/machines/AwaitedPopUps.h"

#include <algorithm>

#include "framework/screen/PopUpManager.h"

namespace veltrano {

using tolvane::PopUpManager;

void AwaitedPopUps::Raise(int popUpID, Factory make) {
    awaited_.push_back({popUpID, std::move(make)});
    RaiseMissing();
}

void AwaitedPopUps::RaiseMissing() const {
    PopUpManager& queue = *PopUpManager::GetInstance();
    for (const Awaited& awaited : awaited_) {
        const bool isQueued = std::ranges::any_of(
            queue.Queue(), [&](auto& popUp) { return popUp->GetPopUpID() == awaited.popUpID; });
        // The count is read afresh for each entry, so those left over when the queue fills stay
        // listed for a later call.
        if (!isQueued && queue.count() < PopUpManager::kMaxPopUps) queue.addPopUp(awaited.make());
    }
}

void AwaitedPopUps::Answered(int popUpID) {
    // Only the first match goes, so an ID raised twice needs two answers.
    const auto first = std::ranges::find(awaited_, popUpID, &Awaited::popUpID);
    if (first != awaited_.end()) awaited_.erase(first);
}

}  // namespace veltrano
