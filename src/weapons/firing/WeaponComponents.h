#pragma once

#include "engine/ecs/Entity.h"
#include "engine/math/Random.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// A converted weapon that waits for its numbers. The two ids are the game's.
struct WeaponRuntimeInitialComponent {
    Entity owner;
    Entity targetQueryOverrideTransform;
    int representingWeaponID = 0;
    int representingSkillID = 0;

    void RemapEntities(EntityMap map) {
        owner = map(owner);
        targetQueryOverrideTransform = map(targetQueryOverrideTransform);
    }
};

/// The numbers of a weapon that is ready for use. Times are in seconds.
struct WeaponRuntimeComponent {
    Entity owner;                         ///< Credited with the hits; its modifier buffers apply.
    Entity targetQueryOverrideTransform;  ///< Searches start from here, if it is set, and not from the muzzle.
    int representingSkillID = 0;          ///< Index into `skillData`.
    int maxAmmo = 0;
    float reloadTime = 0;
    bool autoReload = true;
    float cd = 0;
    float maxAccurate = 1;
    float minAccurate = 1;
    float accurateRecoverSpeed = 0;
    int representingWeaponID = 0;  ///< Index into `weaponData`.
};

struct WeaponFiringComponent {
    float cdTimer = 0;  ///< Until the next shot may be fired.
};

/// Only on weapons that have a magazine.
struct WeaponMagazineComponent {
    int remainAmmo = 0;
    float reloadTimer = 0;  ///< Any positive value is a running reload, and ends with a full magazine.
};

struct WeaponAccurateComponent {
    Random randomNumber{1};
    float accurateLose = 0;
    float currentAccurate = 1;
};

struct WeaponInputComponent {
    bool wantToFire = false;
    bool wantToReload = false;
};

/// A buffer element: the weapon's muzzles, in firing order.
struct WeaponGunPointComponent {
    static constexpr int inlineCapacity = 1;

    Entity gunPoint;
    bool isValid = true;
    int shotCount = 1;

    void RemapEntities(EntityMap map) { gunPoint = map(gunPoint); }
};

/// Only on weapons with several gun points.
struct WeaponMultipleGunPointsComponent {
    int currentLoopIndex = 0;  ///< The one that fired last.
};

/// On a gun point from its shot until its muzzle has flashed, later in the same frame.
struct WeaponGunPointFiredTag {};

/// The weapon fires only when asked for a single shot.
struct DOTSWeaponFireOnceTag {};

/// Switches a weapon to other records in the next initialization. The two ids are the game's.
struct WeaponRuntimeChangeCommand {
    Entity weaponEntity;
    int representingWeaponID = 0;
    int representingSkillID = 0;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
