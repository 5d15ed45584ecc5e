#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "engine/core/Ref.h"

namespace tolvane {

// A moment in whole seconds since 1970, with its fields in the local calendar.
class TVEDate : public engine::Object {
public:
    explicit TVEDate(int64_t seconds);

    static engine::Ref<TVEDate> date();
    static engine::Ref<TVEDate> dateWithTimeIntervalSinceNow(int64_t seconds);
    static engine::Ref<TVEDate> dateWithTimeIntervalSince1970(int64_t seconds);
    // A date whose local time of day reads as the span from `second` to `first`.
    static engine::Ref<TVEDate> difference(const TVEDate& first, const TVEDate& second);

    // Takes the patterns of `strftime`.
    std::string stringWithFormat(const std::string& pattern) const;
    bool isEqualToDate(const TVEDate& other) const { return time_ == other.time_; }
    void log() const;

    // A setter changes its own field only. Months count from 1, days of the week and year from 0.
    int64_t getTime() const { return time_; }
    void setTime(int64_t time) { time_ = time; }
    const std::tm& getTimeInfo() const { return timeInfo_; }
    void setTimeInfo(const std::tm& timeInfo) { timeInfo_ = timeInfo; }
    int getYear() const { return year_; }
    void setYear(int year) { year_ = year; }
    int getMonth() const { return month_; }
    void setMonth(int month) { month_ = month; }
    int getDay() const { return day_; }
    void setDay(int day) { day_ = day; }
    int getHour() const { return hour_; }
    void setHour(int hour) { hour_ = hour; }
    int getMinute() const { return minute_; }
    void setMinute(int minute) { minute_ = minute; }
    int getSeconds() const { return seconds_; }
    void setSeconds(int seconds) { seconds_ = seconds; }
    int getWeekDay() const { return weekDay_; }
    void setWeekDay(int weekDay) { weekDay_ = weekDay; }
    int getYearDay() const { return yearDay_; }
    void setYearDay(int yearDay) { yearDay_ = yearDay; }
    double getOffsetGMT() const { return offsetGMT_; }
    void setOffsetGMT(double seconds) { offsetGMT_ = seconds; }

private:
    int64_t time_;
    std::tm timeInfo_;
    int year_ = timeInfo_.tm_year + 1900;
    int month_ = timeInfo_.tm_mon + 1;
    int day_ = timeInfo_.tm_mday;
    int hour_ = timeInfo_.tm_hour;
    int minute_ = timeInfo_.tm_min;
    int seconds_ = timeInfo_.tm_sec;
    int weekDay_ = timeInfo_.tm_wday;
    int yearDay_ = timeInfo_.tm_yday;
    double offsetGMT_ = static_cast<double>(timeInfo_.tm_gmtoff);
};

}  // namespace tolvane
