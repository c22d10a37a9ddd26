/*
 * Converts and compares dates, sets the game's time scale and filters error logging.
 */
#include "core/common/GameCommon.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Clock.h"

namespace Ember::GameCommon {

void LogError(std::string_view message, bool editor) {
    if (!editor) Log::Error("{}", message);
}

int64_t TimeToTimesTamp(DateTime dateTime) {
    // Rounds rather than truncates, so a fraction of a second may carry into the next.
    return std::llrint((dateTime - DateTime::UnixEpoch()).TotalSeconds());
}

DateTime TimesTampToTime(int64_t timesTamp) {
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(timesTamp));
}

bool CheckSameDay(DateTime time, DateTime timeCompare) {
    // Two moments a minute apart across midnight are different days.
    return time.Date() == timeCompare.Date();
}

bool IsInFuture(std::string_view moment) {
    // Strict: the exact moment itself no longer counts as future.
    return DateTime::Parse(moment) > Calendar::Now();
}

void MutiplyGameSpeed(float speed) {
    Clock::SetTimeScale(speed);
}

void RecoverGameSpeed() {
    Clock::SetTimeScale(1);
}

}  // namespace Ember::GameCommon
