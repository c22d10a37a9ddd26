#pragma once

#include "engine/ecs/Entity.h"
#include "weapons/data/SkillData.h"

namespace Ember::Velkor::DOTSWeaponSystem {

// From the bullet's template

struct BulletComponent {};

struct BulletRuntimeComponent {
    Entity owner;
    Entity target;                ///< Homed on for as long as it has a place in the world; may be null.
    int representingSkillID = 0;  ///< Index into `skillData`.
};

struct BulletLifeTimeComponent {
    float lifeTime = 0;
    float remainLifeTime = 0;
    bool executeWhenLifeEnd = false;
};

/// Without this a bullet strikes nothing on its way.
struct BulletSpatialCollisionComponent {
    float radius = 0;
};

// From the bullet's skill. A static bullet has none of those that are about moving.

struct BulletIntervalExecutionComponent {
    float interval = 0;
    float timer = 0;
};

struct BulletMoveCollisionComponent {
    uint32_t collideLayer = 0;
    int remainPenetrateCount = 0;
    bool executeWhenCollide = false;
};

struct BulletMoveTargetPositionComponent {
    Vec3 targetPosition{0};                ///< Where the bullet will stand after this frame.
    bool ignoreExplosionDistance = false;  ///< It is still steering for its target, so a short step is no arrival.
    Vec3 currentGravity{0};                ///< The speed of its fall.
};

struct BulletBasicMoveComponent {
    Quat initRotation = noRotation;
    float speed = 0;
    float rotationSpeedInRadius = 0;  ///< Radians per second.
    float gravityMultiply = 0;
    float slowDown = 0;
    float reachRange = 0;  ///< Squared.
};

struct BulletMoveSpecialPathComponent {
    PreDefinedPath path = PreDefinedPath::None;
    float value1 = 0;  ///< A wave's radians per second; a spiral's growth per second, or its radius.
    float value2 = 0;  ///< A wave's amplitude; a spiral's degrees per second.
    Vec3 axis{0};
};

struct BulletMoveSpecialPathTempTranslation {
    float passedTime = 0;
    Vec3 tempPosition{0};  ///< The moving centre of the path.
};

/// The bullet aims at a point that swings through its target.
struct BulletMoveNoiseComponent {
    Vec3 offset{0};
    float noiseSpeed = 0;
    float noise = -1;  ///< Swings between -1 and 1.
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
