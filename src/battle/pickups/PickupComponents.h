#pragma once

#include "engine/math/Math.h"

namespace Ember {

struct ExpOrbComponent {
    int exp = 1;
    /// It flies to the hero from any distance. Never cleared.
    bool autoCollecting = false;
    /// An equipment effect's request for `autoCollecting`.
    bool autoCollectingBySkill = false;
};

struct CoinOrbComponent {
    int coinCount = 0;
    /// It flies to the hero from any distance. Never cleared.
    bool isMagnet = false;
};

/// An item on the ground: healing, a chest and so on.
struct DropOrbComponent {
    int dropId = 0;
};

/// The pick-up is neither pulled nor collected while this is above 0.
struct TimeWaitComponent {
    float waitTime = 0;  ///< Seconds.
};

/// On experience and coin orbs, whose number is capped; not on items.
struct OrbTag {};

/// On the experience and coin orbs that were in view a frame ago.
struct ExpOrbInsideVisibleRangeTag {};

// One-shot entities

/// Asks that every coin on the ground fly to the hero.
struct CoinMagnet {};

/// A won roll for bonus gold, paid out in the next frame.
struct ExpRandomDropGold {};

/// Asks the equipment effects to shorten the cooldown of each of the hero's weapons.
struct ReduceWeaponCDCommand {
    float reduceTime = 0;  ///< Seconds.
};

/// Reports that an item was collected.
struct DropCollectedCommand {
    int dropId = 0;
    Vec2 position{0};
    /// For an item that had to be walked over, the `realPosition` it was created with; else the origin.
    Vec2 realPosition{0};
};

}  // namespace Ember
