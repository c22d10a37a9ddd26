/*
 * Moves a light round a ring in timed steps that shorten, hold and then lengthen until it rests on
 * a chosen place. The lit place follows from the step count, so `places` must be at least 1.
 */
#include "ui/rewards/gift_edition/WheelChase.h"

namespace Ember::Game::UINS {
namespace {

// Laps
constexpr int addRount = 1;
constexpr int fullSpeedRount = 3;
constexpr int reduceRount = 1;

// Seconds between steps at full speed, and by how much each step shortens or lengthens them
constexpr float shortestPause = 0.05f;
constexpr float addSpeed = 0.05f;
constexpr float reduceSpeed = 0.05f;

}  // namespace

// With 8 places the first pause is 0.05 + 0.05 * 8 = 0.45 seconds, and the next is 0.40.
WheelChase::WheelChase(int places, int restingPlace)
    : places(places), RamdonEnd(restingPlace), timeRecourd(shortestPause + addSpeed * static_cast<float>(places)) {}

bool WheelChase::Advance(float seconds) {
    if (HasStopped()) return false;
    timeRecourd -= seconds;
    if (timeRecourd > 0) return false;

    // Read before the step, so the step that ends the fourth lap still gets the shortest pause.
    // The one after it waits 0.10, then 0.15 and so on.
    const bool slowing = Round >= addRount + fullSpeedRount;
    ++oneRound;
    if (Lit() == places - 1) ++Round;

    const int stepsFromFullSpeed = Round < addRount ? places - oneRound : 0;
    timeRecourd = shortestPause + (slowing ? reduceSpeed * static_cast<float>(reduceNumber++)
                                           : addSpeed * static_cast<float>(stepsFromFullSpeed));
    return true;
}

bool WheelChase::HasStopped() const {
    // With 8 places the fifth lap ends at step 39, on place 7; resting on place 3 takes four more
    // steps.
    return Round >= addRount + fullSpeedRount + reduceRount && Lit() == RamdonEnd;
}

}  // namespace Ember::Game::UINS
