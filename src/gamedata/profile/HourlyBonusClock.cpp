/*
 * Asks the server when the last bonus was paid and turns the answer into a local time, from which
 * the countdown runs. Fetch sends the question and OnBonusTime reads the reply, then hands both
 * times to Set, which can also be called directly. Restart tells the server of a new bonus, and a
 * reply that arrives while that call is waiting is dropped.
 */
#include "gamedata/profile/HourlyBonusClock.h"

#include "engine/core/Text.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "framework/services/TVENotificationCenter.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/HourlyBonus.h"

namespace slots {

void HourlyBonusClock::Fetch(const std::string& userID) {
    calls_.Send(profile_call::kGetBonusTime, {userID},
                {[this](const std::string& reply) { OnBonusTime(reply); }});
}

void HourlyBonusClock::Restart(const std::string& userID) {
    calls_.Send(profile_call::kResetBonusTime, {userID});
}

void HourlyBonusClock::OnBonusTime(const std::string& reply) {
    engine::Log("%s", reply.c_str());
    // An answer from before the bonus was collected would offer that bonus again.
    if (calls_.IsWaiting(profile_call::kResetBonusTime)) return;

    const Json::Value result = ResultOf(reply).value_or(Json::nullValue);
    const std::optional<int64_t> serverTime = WholeNumberOf(Member(result, "currentTime"));
    const std::optional<std::string> lastBonusTime = StringOf(Member(result, "lastBonusTime"));
    if (!serverTime || !lastBonusTime) return;

    Set(*serverTime, engine::ToInt64(*lastBonusTime));
    // Posted after Set, so that whoever listens finds the new time in place.
    tolvane::Post(notification::kHourlyBonus);
}

// Without a last bonus only the known flag changes: the local time and the reminder stay as they
// were.
void HourlyBonusClock::Set(int64_t serverSeconds, std::optional<int64_t> lastBonusMilliseconds) {
    hourlyBonusKnown_ = lastBonusMilliseconds.has_value();
    if (!hourlyBonusKnown_) return;

    // Only the age of the bonus is carried over, so the two clocks need not agree. Server time
    // 10000 and a last bonus at 9400000 milliseconds give 600 seconds ago; the local time is then
    // set to 600 seconds before now, and the reminder comes 600 seconds sooner than a full wait.
    const int64_t secondsAgo = serverSeconds - *lastBonusMilliseconds / 1000;
    GameUtil::GetInstance()->setLastBonusTime(engine::Clock::Seconds() - secondsAgo);
    GameUtil::GetInstance()->setSaveHourlyBonus(true);
    hourly_bonus::RemindIn(GameUtil::kHourlyBonusSeconds - secondsAgo);
}

}  // namespace slots
