/*
 * Passes offer-wall requests to the shell and reads earned coins from the key-value store. The
 * constructor sends the user ID once, so `Player()` must already hold the right one at the first
 * `GetInstance`.
 */
#include "bridge/SponsorpayAdapter.h"

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "bridge/SponsorpayJni.h"
#include "gamedata/profile/UserData.h"

namespace slots {
namespace {

constexpr int kAutoLaunchInterval = 3;

}  // namespace

SponsorpayAdapter* SponsorpayAdapter::GetInstance() {
    static auto* adapter = new SponsorpayAdapter;
    return adapter;
}

SponsorpayAdapter::SponsorpayAdapter() { bridge::RegisterJni(Player().GetUserID()); }

void SponsorpayAdapter::launchOfferWall() { bridge::LaunchOfferWallJni(); }

void SponsorpayAdapter::autoLaunchOfferWall() {
    // Calls one and two just count; the third resets to 0, then launches.
    if (++autoLaunchCount_ < kAutoLaunchInterval) return;
    resetAutoLaunchCount();
    launchOfferWall();
}

void SponsorpayAdapter::fetchCoins() { bridge::FetchCoinsJni(); }

int SponsorpayAdapter::GetNewCoins() const {
    return tolvane::Misc().GetInteger(stored_key::kSponsorpayCoins, 0);
}

// Reading leaves the amount stored, so clear it once credited.
void SponsorpayAdapter::ClearCoins() {
    tolvane::Misc().SaveInteger(stored_key::kSponsorpayCoins, 0);
}

}  // namespace slots
