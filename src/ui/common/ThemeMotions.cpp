/*
 * Makes the small motions that widgets share, each as a tween for the caller to play or wrap in a
 * clip. All of them run on unscaled time, so they go on while the game's time is stopped.
 */
#include "ui/common/Theme.h"

namespace Ember::Theme::Motion {
namespace {

Tween ToAndFro(Tween half) {
    // Takes one way of the motion; the yoyo loop adds the way back. Pulse, with 0.55 seconds each
    // way, thus repeats every 1.1 seconds.
    return std::move(half).Eased(Ease::InOutSine).Loop(Tween::forever, Tween::Repeat::Yoyo).Unscaled();
}

}  // namespace

Tween Punch(TweenTarget target) {
    return Tween::Scale(std::move(target), {1, 1.2f, 1}, 0.25f).Unscaled();
}

Tween PopIn(TweenTarget target, float delay) {
    return Tween::Scale(std::move(target), {0, 1}, 0.3f).Eased(Ease::OutBack).After(delay).Unscaled();
}

Tween RiseIn(const TweenTarget& target, float delay) {
    constexpr float seconds = 0.3f;
    // The target serves both tweens, so it is copied here and not moved.
    return Tween::MoveY(target, {-70, 0}, seconds)
        .With(Tween::Fade(target, {0, 1}, seconds))
        .Eased(Ease::OutCubic)
        .After(delay)
        .Unscaled();
}

Tween Refuse(TweenTarget target) {
    // The swings shrink and end at 0, which leaves the widget where it started.
    return Tween::MoveX(std::move(target), {0, -16, 14, -10, 6, 0}, 0.3f).Eased(Ease::Linear).Unscaled();
}

Tween Pulse(TweenTarget target) {
    return ToAndFro(Tween::Scale(std::move(target), {1, 1.08f}, 0.55f));
}

Tween Wiggle(TweenTarget target) {
    // The wait comes before the loop, so it belongs to each round: 0.5 seconds of shaking, then
    // 1.2 of rest.
    return Tween::Rotate(std::move(target), {0, 5, -5, 4, -3, 0}, 0.5f)
        .Eased(Ease::Linear)
        .Wait(1.2f)
        .Loop()
        .Unscaled();
}

Tween Bob(TweenTarget target, float height) {
    return ToAndFro(Tween::MoveY(std::move(target), {0, height}, 0.9f));
}

Tween Blink(TweenTarget target) {
    return ToAndFro(Tween::Fade(std::move(target), {1, 0.35f}, 0.7f));
}

Tween Spin(TweenTarget target, float secondsPerTurn) {
    // A full turn ends at the angle it began with, and linear easing keeps the speed even across
    // the seam of the loop.
    return Tween::Rotate(std::move(target), {0, -360}, secondsPerTurn).Eased(Ease::Linear).Loop().Unscaled();
}

}  // namespace Ember::Theme::Motion
