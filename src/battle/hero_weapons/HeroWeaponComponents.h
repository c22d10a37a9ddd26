#pragma once

#include "engine/math/Math.h"

namespace Ember {

/// On a temporary weapon. When the time is up, the item is taken from the hero.
struct WeaponLifeTimeComponent {
    int weaponId = 0;
    float lifeTime = 0;  ///< Seconds left.
};

/// Which part of a weapon's picture grows with the hero's range, and along which axes.
struct WeaponRound {
    enum class RoundType { RoundScale, ScaleX, ScaleY };
    static constexpr int wholeWeapon = -1;

    RoundType roleType = RoundType::RoundScale;
    int childIndex = wholeWeapon;
};

struct WeaponScaleData {
    WeaponRound::RoundType roleType = WeaponRound::RoundType::RoundScale;
    Vec3 scale{1};  ///< At a range bonus of nothing.
    int childIndex = WeaponRound::wholeWeapon;
};

}  // namespace Ember
