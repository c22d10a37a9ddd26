#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/data/BuffValue.h"
#include "engine/ecs/System.h"
#include "weapons/firing/DOTSWeaponObject.h"

namespace Ember {

/// Owns the scene objects of the hero's weapons: keeps them on the hero, turned its way and firing.
class WeaponRootSystem final : public System {
public:
    using System::System;
    using Weapon = Velkor::DOTSWeaponSystem::DOTSWeaponObject;

    struct WeaponRequest {
        std::string_view weaponPrefab = {};  ///< The address of its template.
        int weaponID = 0;                    ///< The item's id.
        int skillID = 0;
        std::string_view fireParticle = {};  ///< The address of a muzzle effect, or empty.
        int level = 1;
        BuffValue growInfo = {};          ///< Damage gained with each level after the first.
        std::string_view soundType = {};  ///< The sound group of a shot, or empty.
        bool isActive = false;            ///< An active skill.
    };
    struct HeldWeapon {
        int weaponID;
        int skillID;
        Handle<Weapon> object;
    };

    /// Makes the weapon, or only sets its level if one with both ids is held. Null while there is no weapon root.
    Weapon* AddWeapon(const WeaponRequest& request);
    void RemoveWeapon(int weaponID, int skillID);
    /// From `WeaponDic`; null when it is not held.
    Weapon* FindWeapon(int weaponID) const;

    std::vector<HeldWeapon> weapons;                ///< In the order they were added.
    std::map<int, Handle<Weapon>> WeaponDic;        ///< By item id.
    std::map<int, Handle<Weapon>> WeaponActiveDic;  ///< The active skills among them.

    /// Set while an active skill lends a revive. Whoever revives the hero fires that weapon once and clears both.
    bool isRebornFire = false;
    Handle<Weapon> WeaponObject;

private:
    void OnUpdate() override;
    Weapon& MakeWeapon(const WeaponRequest& request);
    void SetLevel(const Weapon& weapon, const WeaponRequest& request);
    void DropAllWeapons();

    Handle<SceneObject> weaponRoot;
    Query<const Companion<Weapon>> weaponObjects = Select();
};

}  // namespace Ember
