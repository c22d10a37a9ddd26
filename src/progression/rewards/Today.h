#pragma once

#include <string_view>

#include "engine/platform/Calendar.h"

namespace Ember::Game::UINS {

/// Whether a moment of the save lies on the day of `now`. One that is empty or cannot be read does not.
inline bool IsToday(std::string_view stored, DateTime now = Calendar::Now()) {
    const auto moment = DateTime::Parse(stored);
    return moment && moment->Date() == now.Date();
}

/// Where a reward stands with the player.
enum class ClaimState { Locked, Claimable, Claimed };

}  // namespace Ember::Game::UINS
