/*
 * Turns a claim's state into an icon's look, and answers a claim with sound and motion.
 */
#include "ui/rewards/ClaimFeedback.h"

#include "engine/audio/AudioManager.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

RewardIcon::State IconStateOf(ClaimState state) {
    if (state == ClaimState::Locked) return RewardIcon::State::Plain;
    // Any state but Locked and Claimable is drawn as claimed.
    return state == ClaimState::Claimable ? RewardIcon::State::Claimable : RewardIcon::State::Claimed;
}

void CelebrateClaim(Component& widget) {
    AudioManager::PlaySound("Claim");
    Theme::Motion::Punch().Play(widget);
}

}  // namespace Ember::Game::UINS
