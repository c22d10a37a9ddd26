#pragma once

#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

/// A band of light behind a headline. Its state "Gather" draws it out, and "Flare" scatters it `flare` times as wide.
inline Node LightStreak(Color color, float flare) {
    constexpr float seconds = 0.4f;
    return Picture("ui/glow")
        .Size(1500, 420)
        .Tint(color)
        .Then(Clip("Gather", Tween::ScaleX("", {0, 1}, seconds).With(Tween::Alpha("", {1, 1}, seconds))))
        .Then(
            Clip("Flare", Tween::ScaleX("", flare, seconds).With(Tween::Alpha("", 0.2f, seconds)).Eased(Ease::Linear)));
}

}  // namespace Ember::Game::UINS
