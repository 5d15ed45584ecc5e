/*
 * Works out from the time of the last bonus how long the next one has to wait, and pays it. The
 * time left is computed anew at each call, and the countdown and the readiness test both rest on
 * it. Collect looks at the amount but not at the time, so its caller has to ask IsReady first.
 */
#include "gamedata/profile/HourlyBonus.h"

#include <algorithm>
#include <climits>
#include <ctime>

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "engine/system/Clock.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/WithContent.h"
#include "gamedata/profile/UserData.h"

namespace slots::hourly_bonus {

int64_t SecondsLeft() {
    return GameUtil::GetInstance()->getLastBonusTime() + GameUtil::kHourlyBonusSeconds -
           engine::Clock::Seconds();
}

std::string Countdown(const char* pattern) {
    // An overdue bonus has negative seconds, which would format as a time of day before 1970. With
    // "%M:%S", 125 seconds left read "02:05" and an overdue bonus reads "00:00".
    const time_t seconds = std::max<int64_t>(SecondsLeft(), 0);
    tm time{};
    gmtime_r(&seconds, &time);
    char text[sizeof "00:00:00"];
    // A result that does not fit makes `strftime` return 0, and the text is then empty.
    return {text, strftime(text, sizeof text, pattern, &time)};
}

int64_t Amount() {
    int64_t amount = 0;
    WithContent("the hourly bonus",
                [&](const GameData& content) { amount = content.GetHourlyBonusAmount(); });
    return amount;
}

bool Collect() {
    const int64_t amount = Amount();
    if (amount <= 0) {
        engine::LogFailure("The hourly bonus has no amount to pay: it is kept for later");
        return false;
    }
    Player().AddCoins(amount);
    GameUtil::GetInstance()->setLastBonusTime(engine::Clock::Seconds());
    GameUtil::GetInstance()->setSaveHourlyBonus(true);
    RemindIn(GameUtil::kHourlyBonusSeconds);
    Player().ResetHourlyBonus();
    return true;
}

void RemindIn(int64_t seconds) {
    if (!tolvane::Misc().GetBoolean(stored_key::kNotificationEnabled, true)) return;
    // The reminder takes an `int`; a larger value is held at its limit, not wrapped round.
    tolvane::Misc().SetLocalNotificationForHourlyBonusWithTimeRemaining(
        static_cast<int>(std::clamp<int64_t>(seconds, INT_MIN, INT_MAX)));
}

}  // namespace slots::hourly_bonus
