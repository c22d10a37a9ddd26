#pragma once

#include <cstdint>

#include "engine/ecs/Entity.h"
#include "engine/math/Math.h"

namespace Ember::Velkor::DOTSWeaponSystem {

struct DOTSWeaponAimCrossComponent {
    Entity weaponEntity;  ///< Null while the cross is not linked.
};

struct DOTSWeaponAimCrossStatusComponent {
    float currentAccurate = 1;
    /// The weapon's owner dealt damage in the last frame.
    bool bulletHitSomething = false;
    /// Shows the centre point. The weapon systems predict nothing: these two are for the game to fill.
    bool predictHitSomething = false;
    Vec3 predictHitPosition{0};
};

/// Settings for whoever predicts hits.
struct DOTSWeaponAimCrossPredictRaycaster {
    float safeDistance = 0;
    float defaultDistance = 0;
    float extraDistance = 0;
    uint32_t predictLayer = 0;
};

struct DOTSWeaponAimCrossHitAnimationComponent {
    float totalDuration = 0;  ///< Seconds of one flash.
};

struct DOTSWeaponAimCrossHitAnimationStatus {
    float currentTimer = 0;  ///< Seconds left of the flash.
    float currentAlpha = 0;
    float currentScale = 1;
};

/// The elements of these two buffers pair up with `DOTSWeaponAimCrossUI::animations`.
struct DOTSWeaponAimCrossBodyPartAnimationComponent {
    static constexpr int inlineCapacity = 16;
    Vec2 accuratePosition{0};
    Vec2 inaccuratePosition{0};
};
struct DOTSWeaponAimCrossBodyPartAnimationStatus {
    static constexpr int inlineCapacity = 16;
    Vec2 currentPosition{0};
};

/// One-shot: links a cross to a weapon, or unlinks it.
struct DOTSWeaponAimCrossLinkCommand {
    Entity weaponEntity;
    Entity aimCrossEntity;
    bool linkOn = false;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
