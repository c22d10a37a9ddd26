#pragma once

#include <cstdint>

#include "engine/math/Math.h"

// Requests for a pick-up where an enemy fell. Each is an entity of its own, which whoever makes the pick-up destroys.

namespace Ember {

struct ExpOrbCreateCommand {
    int32_t exp = 0;
    Vec2 position{0};
};

struct CoinOrbCreateCommand {
    int32_t dropId = 0;
    Vec2 position{0};
    int32_t coinCount = 0;
};

/// Where an item at `position` touches the ground. Listeners recognise an item by this exact value.
inline Vec2 GroundBelow(Vec2 position) {
    constexpr float hoverHeight = 0.5f;
    return {position.x, position.y - hoverHeight};
}

struct DropOrbCreateCommand {
    int32_t dropId = 0;
    Vec2 position{0};
    Vec2 realPosition{0};  ///< The ground below it.
};

}  // namespace Ember
