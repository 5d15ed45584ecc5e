/*
 * Sends each weight as a call that carries the id of the current player, read from the shared
 * profile at the moment of sending. The instance is built on first use and never deleted, and its
 * calls share one queue.
 */
#include "gamedata/profile/UserSegmentation.h"

#include "gamedata/profile/UserData.h"

namespace slots {

UserSegmentation* UserSegmentation::GetInstance() {
    static auto* instance = new UserSegmentation;
    return instance;
}

void UserSegmentation::UpdateMonetizationValue(int weight) {
    calls_.Send(profile_call::kWeighSpending, {Player().GetUserID(), "payWeight", weight});
}

void UserSegmentation::UpdateViralityValue(int weight) {
    calls_.Send(profile_call::kWeighSharing, {Player().GetUserID(), "viralWeight", weight});
}

void UserSegmentation::UpdateReturningUserValue(int weight) {
    calls_.Send(profile_call::kWeighReturning, {Player().GetUserID(), "returnWeight", weight});
}

}  // namespace slots
