#pragma once

#include "progression/rewards/Today.h"
#include "ui/common/RewardIcon.h"

namespace Ember::Game::UINS {

/// Of a card whose reward has been taken.
inline constexpr Color claimedTint = Color::Hex(0xA9A2B8);

/// The look of a reward's icon in that state. A reward that is not due yet is shown plain.
RewardIcon::State IconStateOf(ClaimState state);

/// Answers a claim: `widget` swells to the claim's chime.
void CelebrateClaim(Component& widget);

}  // namespace Ember::Game::UINS
