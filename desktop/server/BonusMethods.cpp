/*
 * Answers the game's calls about its daily bonus and its other, timed bonus. The times live in the
 * player's record: handlers that only read use Load, and those that change something go through
 * Update. Asking for a spin does not start the daily wait again; only the separate reset call
 * does. The daily time is kept in seconds, the other in milliseconds.
 */
#include <algorithm>
#include <utility>

#include "engine/system/Clock.h"
#include "server/JsonText.h"
#include "server/Methods.h"
#include "server/PlayerStore.h"
#include "server/RpcDispatcher.h"

namespace desktop {
namespace {

using engine::Clock;

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int kDailySpinReels = 5;

// With the last bonus at 1000 and the clock at 80,000, 7,400 seconds remain. The lower bound holds
// once a day has passed, the upper one when the clock has been set back to before the last bonus.
int64_t SecondsUntilDailyBonus(const Player& player) {
    return std::clamp<int64_t>(player.lastDailyBonus + kSecondsPerDay - Clock::Seconds(), 0,
                               kSecondsPerDay);
}

// A stop for each reel while the daily bonus is due. The game only counts them.
Json::Value DailySpin(const Player& player) {
    Json::Value stops(Json::arrayValue);
    if (SecondsUntilDailyBonus(player) > 0) return stops;
    for (int reel = 0; reel < kDailySpinReels; ++reel) stops.append(0);
    return stops;
}

Json::Value DoBonusSpinCall(PlayerStore& players, const Params& params) {
    Json::Value result;
    players.Update(params.User(), [&](Player& player) {
        // The exchange sets the flag and gives its old value, so the reply has 1 for a player not
        // seen before and 0 otherwise.
        const bool firstVisit = !std::exchange(player.hasVisited, true);
        result = JsonObject({{"firstVisit", int{firstVisit}}, {"dailySpin", DailySpin(player)}});
    });
    return result;
}

Json::Value GetDailyTime(PlayerStore& players, const Params& params) {
    return JsonObject({{"remainingTime", SecondsUntilDailyBonus(players.Load(params.User()))}});
}

Json::Value ResetDailyTime(PlayerStore& players, const Params& params) {
    players.Update(params.User(), [](Player& player) { player.lastDailyBonus = Clock::Seconds(); });
    return JsonObject({{"msg", "success"}});
}

// The two times differ in form: the current one is a number of seconds, the last bonus a string of
// milliseconds.
Json::Value RequestBonusTime(PlayerStore& players, const Params& params) {
    const int64_t lastBonus = players.Load(params.User()).Number(kLastBonusTimeField);
    return JsonObject(
        {{"currentTime", Clock::Seconds()}, {"lastBonusTime", std::to_string(lastBonus)}});
}

Json::Value ResetBonusTime(PlayerStore& players, const Params& params) {
    players.Update(params.User(), [](Player& player) {
        player.SetNumber(kLastBonusTimeField, Clock::Seconds() * kMillisecondsPerSecond);
    });
    // Loads the player again, so the reply shows the stored time in the same form as a plain
    // request.
    return RequestBonusTime(players, params);
}

}  // namespace

void AddBonusMethods(RpcDispatcher& dispatcher, PlayerStore& players) {
    dispatcher.Add("SlotMachines.doBonusSpinCall", DoBonusSpinCall, players);
    dispatcher.Add("User.getDailyBrimhaulTime", GetDailyTime, players);
    dispatcher.Add("User.resetDailyBrimhaulTime", ResetDailyTime, players);
    dispatcher.Add("User.requestBonusTime", RequestBonusTime, players);
    dispatcher.Add("User.resetBonusTime", ResetBonusTime, players);
}

}  // namespace desktop
