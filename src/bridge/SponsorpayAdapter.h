#pragma once

#include "engine/core/Object.h"

namespace slots {

// The shell's offer wall, where a player earns coins. Its first use registers the player.
// Dormant: the game builds none today; an offer-wall button would call `GetInstance`.
class SponsorpayAdapter : public engine::Object {
public:
    static SponsorpayAdapter* GetInstance();

    void launchOfferWall();
    // Opens the wall on every third call.
    void autoLaunchOfferWall();
    void resetAutoLaunchCount() { autoLaunchCount_ = 0; }

    // Asks the service for what was earned; the shell stores the answer for `GetNewCoins`.
    void fetchCoins();
    int GetNewCoins() const;
    void ClearCoins();

    // Without effect on this platform
    void removeOfferWall() {}
    void reportOfferCompleted() {}
    void showBrandEngageOffer() {}

private:
    SponsorpayAdapter();

    int autoLaunchCount_ = 0;
};

}  // namespace slots
