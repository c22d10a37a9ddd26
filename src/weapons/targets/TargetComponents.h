#pragma once

#include <cstdint>

#include "engine/ecs/Entity.h"
#include "engine/math/Half.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Something that weapons can hurt. Damage takes the shield first; heals know no limit.
struct WeaponTargetComponent {
    bool isStaticWorld = false;
    double currentShield = 0;  ///< Spent at 0 or below.
    double maxHp = 0;          ///< For the game's health bars.
    double currentHP = 0;
};

/// A buffer element. Damage meets the largest defence that shares an element with it.
struct WeaponTargetDefenceBuffer {
    static constexpr int inlineCapacity = 4;

    uint32_t elementMask = 0;
    Half defence;  ///< The share that is blocked, from 0 to 1.
};

/// Gives a target a moment's immunity after each hit that damages it.
struct WeaponTargetDamageCdComponent {
    bool isCollisionOnly = false;  ///< The immunity holds against collide stages alone.
    float remainCd = 0;
};

/// What becomes of a target when it dies. Without this, nothing does.
struct WeaponTargetDestructionComponent {
    /// `OutputJob` adds `WeaponTargetDeadTag` and leaves the rest to the game.
    enum class DestroyMethod : uint8_t { Destroy, Disable, Fractured, OutputJob };

    DestroyMethod destroyMethod = DestroyMethod::Destroy;
};

/// Dead and waiting for the game. Searches and bullets pass it by.
struct WeaponTargetDeadTag {};

/// The target dies through the `OnDead` of its `DOTSTargetObject` instead.
struct WeaponTargetHybridRootComponent {};

/// Each hit that leaves a target without hit points posts one of these two.
struct WeaponTargetDeadMessage {
    Entity weaponTargetEntity;
};
struct WeaponTargetHybridDeadMessage {
    Entity weaponTargetEntity;
};

/// Searches and bullets find an entity only if this shares a bit with their skill's `collisionLayer`.
struct SpatialHashmapTargetLayer {
    uint32_t layer = 0;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
