#pragma once

#include "core/data/HallRecords.h"
#include "progression/rewards/Today.h"

/// Seven days of rewards, one for each local calendar day on which the player comes for it.
namespace Ember::Game::UINS::SignIn {

inline constexpr int dayCount = 7;

/// Nothing was claimed today.
bool IsNextDay();
/// Of day 1 to 7.
ClaimState StateOf(int day);
bool HasClaimable();

/// False, with nothing changed, unless that day is claimable.
bool Claim(const SevenSignData& day);

}  // namespace Ember::Game::UINS::SignIn
