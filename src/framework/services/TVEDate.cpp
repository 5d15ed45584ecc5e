/*
 * Breaks a count of seconds since 1970 into local calendar fields when a date is built, and
 * formats text from that stored breakdown. The static factories build on one another, down to the
 * one that takes seconds since 1970.
 */
#include "framework/services/TVEDate.h"

#include "engine/system/Clock.h"
#include "engine/system/Log.h"

namespace tolvane {

using engine::Ref;

namespace {

constexpr size_t kRoomForFields = 500;

std::tm LocalTime(std::time_t seconds) {
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

}  // namespace

TVEDate::TVEDate(int64_t seconds) : time_(seconds), timeInfo_(LocalTime(seconds)) {}

Ref<TVEDate> TVEDate::date() { return dateWithTimeIntervalSinceNow(0); }

Ref<TVEDate> TVEDate::dateWithTimeIntervalSinceNow(int64_t seconds) {
    return dateWithTimeIntervalSince1970(engine::Clock::Seconds() + seconds);
}

Ref<TVEDate> TVEDate::dateWithTimeIntervalSince1970(int64_t seconds) {
    return engine::MakeRef<TVEDate>(seconds);
}

Ref<TVEDate> TVEDate::difference(const TVEDate& first, const TVEDate& second) {
    const double span = std::difftime(first.time_, second.time_);
    // Taking off the zone's offset cancels what the local breakdown adds. With an offset of 3600
    // both for `first` and in 1970, a span of 90 is stored as -3510 and reads as 00:01:30.
    return dateWithTimeIntervalSince1970(static_cast<int64_t>(span - first.offsetGMT_));
}

std::string TVEDate::stringWithFormat(const std::string& pattern) const {
    std::string text(pattern.size() + kRoomForFields, '\0');
    // `strftime` returns the length without the terminator, or 0 when the result does not fit,
    // which leaves the text empty.
    text.resize(std::strftime(text.data(), text.size(), pattern.c_str(), &timeInfo_));
    return text;
}

void TVEDate::log() const {
    const std::time_t time = time_;
    char text[26];  // The size that `ctime_r` asks for.
    if (ctime_r(&time, text)) engine::Log("%s", text);
}

}  // namespace tolvane
