#pragma once

#include <cstdint>

#include "engine/math/Math.h"

// The hero's entity also has the stats of HeroStats.h, the effects of EquipComponents.h and a `LocalToWorld`.

namespace Ember {

/// Marks the hero: a singleton while there is one.
struct PlayerComponent {};

/// Marks a hero that `PlayerInitializationSystem` has seen, until it has seen it go.
struct PlayerSingletonTag {
    static constexpr bool isCleanup = true;
};

struct PlayerFacingComponent {
    Vec2 facingDirection{1, 0};  ///< Of the last movement; 1 long.
    bool isFacingRight = false;
};

/// How the power of all weapons grows with the hero's level.
struct PlayerLevelData {
    uint32_t level = 1;
    float baseDamageIncrease = 1;
    float damageIncreasePerLevel = 0;
};

struct PlayerHpComponent {
    float currentHp = 0;
    float currentMaxHp = 0;
    bool isHit = false;  ///< It has been hurt in this run.
};

struct PlayerInjuredData {
    float ignoreCD = 1;  ///< Seconds left in which no enemy hurts.
};

struct AfricaAbsourbPayComponent {
    float stillTime = 0;  ///< Seconds left in which no enemy hurts and experience comes from any distance.
};

}  // namespace Ember
