#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ember {

/// A signed length of calendar time.
struct TimeSpan {
    static constexpr int64_t second = 1000, minute = 60 * second, hour = 60 * minute, day = 24 * hour;

    int64_t milliseconds = 0;

    double TotalSeconds() const { return static_cast<double>(milliseconds) / second; }
    double TotalMinutes() const { return static_cast<double>(milliseconds) / minute; }
    double TotalHours() const { return static_cast<double>(milliseconds) / hour; }
    double TotalDays() const { return static_cast<double>(milliseconds) / day; }

    /// The parts of "3 days 04:05:06"; each has the sign of the whole.
    int Days() const { return static_cast<int>(milliseconds / day); }
    int Hours() const { return static_cast<int>(milliseconds % day / hour); }
    int Minutes() const { return static_cast<int>(milliseconds % hour / minute); }
    int Seconds() const { return static_cast<int>(milliseconds % minute / second); }

    auto operator<=>(const TimeSpan&) const = default;
};

/// What a calendar and a clock on the wall show, in the years 1 to 9999. It does not know its time zone.
/// The default is the smallest value, 1/1/1 0:00:00, and arithmetic stops at either end of the range.
class DateTime {
public:
    DateTime() = default;
    /// The date and the time must exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    /// Takes "2027/1/4 9:05:00", "2027-01-04 09:05:00", "1/4/2027 9:05:00 AM" and ISO 8601; the time may be left out.
    /// A text that names its zone ("Z", "+08:00") gives the local time of that moment.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2027/1/4 9:05:00".
    std::string ToString() const;

    int Year() const;
    int Month() const;  ///< 1 to 12.
    int Day() const;    ///< Of the month, from 1.
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {milliseconds % TimeSpan::day}; }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(int months) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.milliseconds}; }
    TimeSpan operator-(DateTime earlier) const { return {milliseconds - earlier.milliseconds}; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t milliseconds = 0;  ///< Since the smallest value.
};

}  // namespace Ember
