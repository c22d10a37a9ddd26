#pragma once

#include <span>

#include "core/data/DesignRecord.h"
#include "core/data/RolePropertyType.h"
#include "core/data/SkillData.h"

namespace Ember::Game {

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

    // A designer's notes, which change nothing in play.
    std::string editorHelpInfo;
    bool weaponAddProperty = false;
    int activeDurationTime = 0;
    int activeCD = 0;
    bool isFlash = false;
    float flashDis = 0;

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
