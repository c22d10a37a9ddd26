#pragma once

#include <cstdint>
#include <span>

#include "core/data/DesignRecord.h"
#include "core/data/RolePropertyType.h"

namespace Ember::Game {

/// A weapon's object. Its numbers are in the weapon blob.
struct WeaponData {
    std::string weaponPrefab;  ///< The address of its object template.
};

/// A weapon's skill. Its numbers are in the weapon blob, under this id.
struct SkillData {
    /// A bit set: the seven elements, then the critical chance of each, then its critical damage.
    enum ElementType : uint32_t {
        Physical = 1 << 0,
        Fire = 1 << 1,
        Ice = 1 << 2,
        Lightning = 1 << 3,
        Holy = 1 << 4,
        Nature = 1 << 5,
        Myth = 1 << 6,
        PhysicalCrite = 1 << 7,
        FireCrite = 1 << 8,
        IceCrite = 1 << 9,
        LightningCrite = 1 << 10,
        HolyCrite = 1 << 11,
        NatureCrite = 1 << 12,
        MythCrite = 1 << 13,
        PhysicalCriteDamage = 1 << 14,
        FireCriteDamage = 1 << 15,
        IceCriteDamage = 1 << 16,
        LightningCriteDamage = 1 << 17,
        HolyCriteDamage = 1 << 18,
        NatureCriteDamage = 1 << 19,
        MythCriteDamage = 1 << 20,
    };

    /// The layers that a skill looks for, or that a target is on.
    struct PhysicsCategoryTags {
        bool Category00 = false;
        bool Category01 = false;
        bool Category02 = false;

        uint32_t Value() const { return (Category00 ? 1u : 0u) | (Category01 ? 2u : 0u) | (Category02 ? 4u : 0u); }
    };

    int internalID = 0;
};

/// One level of a weapon, a passive item or an active skill.
struct ItemData : DesignRecord {
    std::string itemName, itemName_cn, ItemNameLocal = "null";
    std::string itemDescription, itemDescription_cn, ItemDescLocal = "null";
    const Sprite* sprite = nullptr;
    bool isHiddenItem = false;  ///< Never offered or listed.

    int Level = 1;
    const ItemData* prevItem = nullptr;
    const ItemData* nextItem = nullptr;

    bool isWeapon = false;
    WeaponData weaponData;
    SkillData skillData;
    float lifeTime = 0;        ///< For information: a temporary weapon's time is set on its template.
    std::string fireParticle;  ///< The address of the muzzle effect, or empty.
    BuffValue weaponDamageGrowPerLevel;
    bool hasSound = false;
    std::string soundID;  ///< The sound group of a shot.

    /// The stats that a passive item changes.
    RolePropertyType propertyType = RolePropertyType::None;
    float addition = 0;
    RolePropertyType propertyType2 = RolePropertyType::None;
    float addition2 = 0;

    bool isEquipSkill = false;  ///< It comes with equipment, and takes no weapon or item slot.
    bool isAciveSkill = false;
    float EffectTime = 0;  ///< Seconds.
    /// On release, with the chance `fireProAdd` from 0 to 1, this stat gains `fireProAddition`.
    RolePropertyType fireProAddpropertyType = RolePropertyType::None;
    float fireProAdd = 0;
    float fireProAddition = 0;
    /// A bonus for starting a run with the skill equipped.
    bool ExtraProperty = false;
    RolePropertyType extraPropertyType = RolePropertyType::None;
    float extraAddition = 0;

    const AchivementData* achivement = nullptr;  ///< Unlocks it; null when it is there from the start.
    UnLockWayType unLockWay = UnLockWayType::None;
    const RoleData* roleData = nullptr;     ///< For `Skin`: the role that brings it.
    std::string itemUnLockLoacal = "null";  ///< The key of the unlock hint.

    std::string GetName() const { return LocalizedText(itemName, itemName_cn, ItemNameLocal); }
    std::string GetDescription() const { return LocalizedText(itemDescription, itemDescription_cn, ItemDescLocal); }

    /// The first level; `depth` receives the number of steps back to it.
    const ItemData* GetRootItem(int* depth = nullptr) const;
    /// `level` steps on, or the last level if that comes sooner.
    const ItemData* GetItemByNextLevel(int level) const;
    /// This level or a later one with that id, or null.
    const ItemData* GetItemById(int id) const;
    /// The same for the first of `ids` that is found.
    const ItemData* GetItemById(std::span<const int> ids) const;
};

}  // namespace Ember::Game
