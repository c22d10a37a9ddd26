/*
 * Turns calendar dates into a count of milliseconds since 1/1/1 and back, and reads dates from
 * text. `Parse` sends a `Scanner` through the date, the time and the zone in turn; each step eats
 * what it understands and fills `Fields`. Errors are not reported on the way: a missing number
 * becomes -1 and unknown text stays in the scanner, and both are caught by one check at the end.
 * All arithmetic ends in `operator+`, which holds the result within the range.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/Require.h"
#include "engine/platform/Calendar.h"

namespace Ember {
namespace {

namespace chrono = std::chrono;

constexpr int firstYear = 1, lastYear = 9999;
constexpr chrono::sys_days firstDay = chrono::year(firstYear) / 1 / 1;
// The number of milliseconds from the first day to 10000/1/1, so the largest valid value is `range
// - 1`.
constexpr int64_t range = (chrono::sys_days(chrono::year(lastYear + 1) / 1 / 1) - firstDay).count() * TimeSpan::day;

chrono::year_month_day CivilDate(int64_t milliseconds) {
    return firstDay + chrono::days(milliseconds / TimeSpan::day);
}

int DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

bool Between(int value, int low, int high) {
    return value >= low && value <= high;
}

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    bool Exist() const {
        // The order matters: `DaysInMonth` is asked only once the year and the month are known to
        // be valid.
        return Between(year, firstYear, lastYear) && Between(month, 1, 12) &&
               Between(day, 1, DaysInMonth(year, month)) && Between(hour, 0, 23) && Between(minute, 0, 59) &&
               Between(second, 0, 59);
    }
};

/// Eats a text from the left.
struct Scanner {
    // Lies outside the bounds of every field, so `Fields::Exist` rejects a date in which a number
    // was missing.
    static constexpr int noNumber = -1;

    std::string_view rest;

    bool Take(std::string_view literal) {
        if (!rest.starts_with(literal)) return false;
        rest.remove_prefix(literal.size());
        return true;
    }
    void SkipAny(std::string_view characters) { rest.remove_prefix(Span(characters)); }
    // `find_first_not_of` gives `npos` when all the rest matches, hence the `min` with the size.
    size_t Span(std::string_view characters) const { return std::min(rest.find_first_not_of(characters), rest.size()); }
    size_t DigitCount() const { return Span("0123456789"); }

    // Reads at most `maxDigits` digits and leaves further ones in the text. With the limits of 2
    // and 4 used here the value cannot overflow.
    int Number(size_t maxDigits) {
        const size_t count = std::min(DigitCount(), maxDigits);
        int value = count == 0 ? noNumber : 0;
        for (const char digit : rest.substr(0, count)) value = value * 10 + (digit - '0');
        rest.remove_prefix(count);
        return value;
    }
    int DateField(size_t maxDigits) { return Take("/") || Take("-") ? Number(maxDigits) : noNumber; }
};

void ScanDate(Scanner& text, Fields& fields) {
    // Four leading digits mean that the year comes first; otherwise the order is month, day, year.
    // "1/4/2027" is therefore the 4th of January.
    if (text.DigitCount() == 4) {
        fields.year = text.Number(4);
        fields.month = text.DateField(2);
        fields.day = text.DateField(2);
    } else {
        fields.month = text.Number(2);
        fields.day = text.DateField(2);
        fields.year = text.DateField(4);
    }
}

void ScanTime(Scanner& text, Fields& fields) {
    fields.hour = text.Number(2);
    // An hour without minutes is refused, while the seconds may be missing and then stay 0. A
    // fraction of a second is skipped.
    fields.minute = text.Take(":") ? text.Number(2) : Scanner::noNumber;
    if (text.Take(":")) fields.second = text.Number(2);
    if (text.Take(".")) text.SkipAny("0123456789");
    text.SkipAny(" ");
    // An hour above 12 takes no AM or PM. In "13:00 PM" the "PM" stays in the text, which makes
    // `Parse` fail.
    if (!Between(fields.hour, 0, 12)) return;
    if (text.Take("AM")) {
        // 12 AM becomes hour 0, 12 PM stays 12 and 1 PM becomes 13.
        fields.hour %= 12;
    } else if (text.Take("PM")) {
        fields.hour = fields.hour % 12 + 12;
    }
}

/// How far the named zone is ahead of UTC. A malformed zone is left in the text.
std::optional<TimeSpan> ScanZone(Scanner& text) {
    if (text.Take("Z")) return TimeSpan{};
    // Works on a copy, so that `text` moves on only when the whole zone is valid.
    Scanner zone = text;
    const int sign = zone.Take("+") ? 1 : zone.Take("-") ? -1 : 0;
    const int hours = zone.Number(2);
    // Accepts "+08:00", "+0800" and "+08". A colon with no digits after it gives -1 and so a
    // malformed zone.
    const int minutes = zone.Take(":") || zone.DigitCount() > 0 ? zone.Number(2) : 0;
    if (sign == 0 || !Between(hours, 0, 14) || !Between(minutes, 0, 59)) return std::nullopt;
    text = zone;
    return TimeSpan{sign * (hours * TimeSpan::hour + minutes * TimeSpan::minute)};
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    Require(Fields{year, month, day, hour, minute, second}.Exist(), "the date and the time exist");
    milliseconds = (chrono::sys_days(chrono::year(year) / month / day) - firstDay).count() * TimeSpan::day +
                   hour * TimeSpan::hour + minute * TimeSpan::minute + second * TimeSpan::second;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner{text};
    Fields fields;
    scanner.SkipAny(" ");
    ScanDate(scanner, fields);
    const bool isSeparated = scanner.Take("T") || scanner.Take(" ");
    scanner.SkipAny(" ");
    if (isSeparated && !scanner.rest.empty()) ScanTime(scanner, fields);
    const auto zone = ScanZone(scanner);
    scanner.SkipAny(" ");
    if (!scanner.rest.empty() || !fields.Exist()) return std::nullopt;

    const DateTime face(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second);
    // Subtracting the offset gives UTC: 09:05 at "+08:00" is 01:05 UTC, which is then shown in the
    // device's zone.
    return zone ? Calendar::ToLocal(face - *zone) : face;
}

std::string DateTime::ToString() const {
    // The year is padded to four digits, by which `ScanDate` recognises it. Milliseconds are
    // dropped.
    return fmt::format("{:04}/{}/{} {}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::Year() const {
    return int(CivilDate(milliseconds).year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned(CivilDate(milliseconds).month()));
}

int DateTime::Day() const {
    return static_cast<int>(unsigned(CivilDate(milliseconds).day()));
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Clamped while still a double, so that the rounding cannot overflow. A span of `range` is
    // enough to reach either end from anywhere.
    return *this + TimeSpan{std::llround(std::clamp<double>(seconds * TimeSpan::second, -range, range))};
}

DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * TimeSpan::day / TimeSpan::second);
}

DateTime DateTime::AddMonths(int months) const {
    // Months are counted through from year 0, with January as 0. From 2027/1/31, one month on is
    // 2027 * 12 + 0 + 1 = 24325, which splits into year 2027 and month 2, and the day drops to 28.
    const auto index =
        std::clamp<int64_t>(Year() * 12 + Month() - 1 + int64_t{months}, firstYear * 12, lastYear * 12 + 11);
    const int year = static_cast<int>(index / 12), month = static_cast<int>(index % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // Limits the span rather than the sum, so the addition itself cannot overflow.
    sum.milliseconds = milliseconds + std::clamp(span.milliseconds, -milliseconds, range - 1 - milliseconds);
    return sum;
}

}  // namespace Ember
