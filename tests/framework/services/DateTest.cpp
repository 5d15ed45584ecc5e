/*
 * Pins time zone and clock, then checks calendar fields and differences of dates.
 */
#include <gtest/gtest.h>

#include "engine/system/Clock.h"
#include "framework/services/TVEDate.h"

namespace tolvane {
namespace {

// POSIX counts zones westwards, so EET-2 is two hours ahead of UTC. Weekdays start at Sunday = 0,
// and the day of the year at 0: 31 + 29 = 60.
TEST(Dates, AreLocalAndTheirDifferenceReadsAsATimeOfDay) {
    setenv("TZ", "EET-2", 1);
    tzset();
    engine::Clock::SetSeconds(1'709'247'845);  // 29 February 2024, 23:04:05 UTC.

    const auto now = TVEDate::date();
    EXPECT_EQ(now->stringWithFormat("%F %T"), "2024-03-01 01:04:05");
    EXPECT_EQ(std::tuple(now->getYear(), now->getMonth(), now->getWeekDay(), now->getYearDay()),
              std::tuple(2024, 3, 5, 60));

    const auto span = TVEDate::difference(*now, *TVEDate::dateWithTimeIntervalSinceNow(-3600));
    // The zone's 7200 seconds are taken off, so that local formatting, which adds them, shows the
    // plain hour.
    EXPECT_EQ(span->getTime(), 3600 - 7200);
    EXPECT_EQ(span->stringWithFormat("%T"), "01:00:00");
}

}  // namespace
}  // namespace tolvane
