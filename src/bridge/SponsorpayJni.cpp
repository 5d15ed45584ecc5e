/*
 * Forwards offer-wall calls to one shell class by method name, so a rename there must be repeated
 * in these strings.
 */
#include "bridge/SponsorpayJni.h"

#include "engine/shell/ShellClass.h"

namespace bridge {
namespace {

constexpr engine::ShellClass kOfferWall("com/dudezizidare/Virod/SponsorpayManager");

}  // namespace

void RegisterJni(const std::string& userId) { kOfferWall.Call("Register", userId); }

void LaunchOfferWallJni() { kOfferWall.Call("LaunchOfferWall"); }

void FetchCoinsJni() { kOfferWall.Call("FetchCoins"); }

}  // namespace bridge
