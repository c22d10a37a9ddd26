#pragma once

#include <cstdint>

#include "engine/ecs/Entity.h"
#include "engine/math/Math.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Asks for one stage of a skill to run at its entity's `Translation` and `Rotation`.
struct WeaponFireCommand {
    /// `None` runs as `End`, which is also what a weapon's own shots are.
    enum class WeaponFireType : uint8_t { None, Collide, Interval, End };

    WeaponFireType fireType = WeaponFireType::End;
    float delayTimer = 0;
    int skillID = 0;              ///< Index into `skillData`.
    bool calledByBullet = false;  ///< It then hits `target` without a search, and never fires a bullet.
    Entity owner{};
    Entity target{};
    Entity overrideTargetQueryTransform{};  ///< The search starts from here, if it has a place in the world.
};

/// Asks the game to put one of its buffs on a target. Whoever does so destroys the entity.
struct DOTSWeaponAddBuffCommand {
    Entity caster;
    Entity target;
    Vec3 buffStartPosition{0};  ///< Where the hit came from.
    double dynamicEnhanceValue = 0;
    int buffID = 0;
};
struct DOTSWeaponAddBuffCommandLifeTime {
    uint8_t passedFrameCount = 0;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
