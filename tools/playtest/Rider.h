#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace Ember {
class World;
}

namespace Ember::Playtest {

/// What a player can tell of the field at a glance: the enemies in view, the prizes nearby, and the chests that the
/// arrows point to.
struct FieldView {
    struct Threat {
        Vec2 position;
        float speed;
        float harm;  ///< The share of the hero's remaining health that a touch costs.
        bool isBoss;
    };
    struct Prize {
        Vec2 position;
        float worth;  ///< An experience orb is 1.
        float reach;  ///< From how far the hero takes it.
    };

    Vec2 hero{0};
    float speed = 0;
    float touchRange = 0;
    std::vector<Threat> threats;
    std::vector<Prize> prizes;

    /// Requires a hero.
    static FieldView Of(World& world);
};

/// Where a decent player would ride next, thinking a couple of seconds ahead: round the horde to what it has dropped,
/// and never far from the fight. `heading` is the last answer. Zero stands still.
Vec2 ChooseHeading(const FieldView& field, Vec2 heading);

}  // namespace Ember::Playtest
