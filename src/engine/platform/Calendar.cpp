#include "engine/platform/Calendar.h"

#include <chrono>
#include <ctime>

#include "engine/platform/Clock.h"

namespace Ember::Calendar {
namespace {

/// Set while the calendar runs on the game's clock: the UTC at which that clock read 0.
std::optional<DateTime> launchUtc;

/// How far the device's zone is ahead of UTC at that moment.
TimeSpan ZoneOffset(DateTime utc) {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).milliseconds / TimeSpan::second;
    std::tm local{};
    tzset();
    return {localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::second : 0};
}

}  // namespace

DateTime Now() {
    return ToLocal(UtcNow());
}

DateTime UtcNow() {
    if (launchUtc) return launchUtc->AddSeconds(Time().unscaledTime);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch / std::chrono::milliseconds(1)};
}

DateTime ToLocal(DateTime utc) {
    return utc + ZoneOffset(utc);
}

DateTime ToUtc(DateTime local) {
    // The first guess can fall on the wrong side of a change to summer time; the second does not.
    return local - ZoneOffset(local - ZoneOffset(local));
}

void Set(DateTime local) {
    launchUtc = ToUtc(local).AddSeconds(-Time().unscaledTime);
}

void Reset() {
    launchUtc.reset();
}

}  // namespace Ember::Calendar
