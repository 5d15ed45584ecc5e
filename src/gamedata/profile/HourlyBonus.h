#pragma once

#include <cstdint>
#include <string>

// The coins that the player may collect once an hour.
namespace slots::hourly_bonus {

// Negative once the bonus is ready.
int64_t SecondsLeft();
inline bool IsReady() { return SecondsLeft() < 0; }
// The time left, and no less than none, in a pattern of `strftime`.
std::string Countdown(const char* pattern);

// 0 when the game content names no amount.
int64_t Amount();
// Pays the bonus and starts the next hour, here and on the server. With no amount to pay it
// does neither, so that the player keeps the bonus, and returns false.
bool Collect();
// Has the device announce the next bonus, unless the player has switched reminders off.
void RemindIn(int64_t seconds);

}  // namespace slots::hourly_bonus
