#pragma once

#include "engine/core/Object.h"
#include "gamedata/profile/CallQueue.h"

namespace slots {

// Tells the server how much the player's spending, sharing and returning weigh.
// Dormant: the game builds none today; a segmentation call after login would create it.
class UserSegmentation : public engine::Object {
public:
    static UserSegmentation* GetInstance();

    void UpdateMonetizationValue(int weight);
    void UpdateViralityValue(int weight);
    void UpdateReturningUserValue(int weight);

private:
    UserSegmentation() = default;

    CallQueue calls_;
};

}  // namespace slots
