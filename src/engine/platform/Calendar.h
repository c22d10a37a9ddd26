#pragma once

#include "engine/platform/DateTime.h"

/// The date and time of day: the device's, until `Set` puts the calendar on the game's clock.
namespace Ember::Calendar {

/// In the device's time zone.
DateTime Now();
DateTime UtcNow();

DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);

/// Makes it `local` now. From here on the calendar advances with the frames' unscaled time.
void Set(DateTime local);
/// Back to the device's clock.
void Reset();

}  // namespace Ember::Calendar
