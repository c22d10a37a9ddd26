#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/ecs/Conversion.h"

namespace Ember::Velkor::DOTSWeaponSystem {

class DOTSWeaponGunPoint;

/// A weapon in the scene. Once converted its logic runs on its entity, and this stays the handle through which the game
/// pulls the trigger and reads the weapon's state.
///
/// In a template: `weaponDataID`, `weaponSkillID` and `fire`; `owner` and `targetingOverriden` name descendants, and so
/// does the list `gunPoints`, which defaults to every gun point below the weapon.
class DOTSWeaponObject final : public Component, public IConvertToEntity {
public:
    // Read at conversion

    Handle<SceneObject> owner;               ///< Without one, the weapon's entity owns itself.
    Handle<SceneObject> targetingOverriden;  ///< Where its searches start, if not at the muzzle.
    int weaponDataID = 0;
    int weaponSkillID = 0;
    std::vector<Handle<DOTSWeaponGunPoint>> gunPoints;  ///< In firing order. Without any it never fires.

    void SetDataBeforeConversion(int weaponID, int skillID) {
        weaponDataID = weaponID;
        weaponSkillID = skillID;
    }

    // Input, passed to the entity at the start of each simulation

    bool fire = false;      ///< Holds the trigger.
    bool fireOnce = false;  ///< Cleared by the shot it asks for.
    float reduceCd = 0;     ///< Seconds to cut from the running cooldown.
    bool reload = false;

    void FireOnce() { fireOnce = true; }
    void ReduceCd(float cd) { reduceCd += cd; }

    // State, mirrored from the entity at the end of each simulation

    int remainBullet = 0;
    int maxBullet = 0;
    bool isReloading = false;
    float reloadTime = 0;
    float remainReloadTime = 0;
    float fireCD = 0;
    float remainFireCD = 0;
    int gunPointIndex = 0;
    float currentAccurate = 0;

    bool InfiniteAmmo() const { return maxBullet == 0; }

    Signal<float> onWeaponFired;  ///< Once a shot, with the gun point's recoil.
    Signal<> onWeaponReloaded;    ///< As a reload starts.

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
