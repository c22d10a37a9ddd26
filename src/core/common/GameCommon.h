#pragma once

#include <cstdint>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace Ember::GameCommon {

/// Logs an error, unless it is marked as of use only in an editor.
void LogError(std::string_view message, bool editor);

/// Seconds since 1970 on the clock's face, whatever its zone, to the nearest second with halves to even.
int64_t TimeToTimesTamp(DateTime dateTime);
DateTime TimesTampToTime(int64_t timesTamp);
bool CheckSameDay(DateTime time, DateTime timeCompare);
/// The text is a local moment later than now: a card or a season that is still running.
bool IsInFuture(std::string_view moment);

/// Sets the time scale.
void MutiplyGameSpeed(float speed);
void RecoverGameSpeed();

}  // namespace Ember::GameCommon
