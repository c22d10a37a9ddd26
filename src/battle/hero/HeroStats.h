#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/data/DesignRecord.h"
#include "core/data/RolePropertyType.h"

// A stat has three layers: the hero's base, a slot that sums every buff of its kind, and the value that results.

namespace Ember {

/// A modifier of one stat. The hero has a buffer of them: its slots, indexed by `RolePropertyType`.
struct PlayerRuntimeBuffData {
    RolePropertyType propertyType = RolePropertyType::None;
    BuffValue::Operation operationType = BuffValue::Operation::Add;
    BuffValue buffValue;

    PlayerRuntimeBuffData() = default;
    PlayerRuntimeBuffData(RolePropertyType type, BuffValue::Operation operation, float value)
        : propertyType(type), operationType(operation), buffValue(BuffValue::GetBuff(operation, value)) {}

    /// What a plain number in the design data means for that stat.
    static PlayerRuntimeBuffData CreateBuffData(RolePropertyType type, float value) {
        return {type, CombineKindOf(type), value};
    }

    void AddBuff(const BuffValue& buff) { buffValue.AddBuff(buff); }
    void RemoveBuff(const BuffValue& buff) { buffValue.RemoveBuff(buff); }
    void ResetValue(float value) { buffValue = BuffValue::GetBuff(operationType, value); }
};

/// The bonuses of a passive item or an active skill: none, one or two.
std::vector<PlayerRuntimeBuffData> BuffsOf(const Game::ItemData& item);

/// The stats that weapons keep apart by element.
struct ElementStats {
    BuffValue physicalDamage, fireDamage, iceDamage, lightningDamage, holyDamage, natureDamage, mythDamage;
    float criticalChance = 0;  ///< Percent.
    float criticalMultiply = 0;
    float physicalCrit = 0, fireCrit = 0, iceCrit = 0, lightningCrit = 0, holyCrit = 0, natureCrit = 0, mythCrit = 0;
    float physicalCritDamage = 0, fireCritDamage = 0, iceCritDamage = 0, lightningCritDamage = 0, holyCritDamage = 0,
          natureCritDamage = 0, mythCritDamage = 0;

    /// The fields above in the order of `RolePropertyType`, which is also that of a weapon's damage modifiers.
    static constexpr BuffValue ElementStats::*damages[] = {
        &ElementStats::physicalDamage,  &ElementStats::fireDamage, &ElementStats::iceDamage,
        &ElementStats::lightningDamage, &ElementStats::holyDamage, &ElementStats::natureDamage,
        &ElementStats::mythDamage,
    };
    static constexpr float ElementStats::*criticals[] = {
        &ElementStats::criticalChance,
        &ElementStats::criticalMultiply,
        &ElementStats::physicalCrit,
        &ElementStats::fireCrit,
        &ElementStats::iceCrit,
        &ElementStats::lightningCrit,
        &ElementStats::holyCrit,
        &ElementStats::natureCrit,
        &ElementStats::mythCrit,
        &ElementStats::physicalCritDamage,
        &ElementStats::fireCritDamage,
        &ElementStats::iceCritDamage,
        &ElementStats::lightningCritDamage,
        &ElementStats::holyCritDamage,
        &ElementStats::natureCritDamage,
        &ElementStats::mythCritDamage,
    };
};

/// The hero without any buff.
struct PlayerBaseData : ElementStats {
    float baseMaxHp = 0;
    float baseRecovery = 0;
    float baseDefence = 0;
    float baseMoveSpeed = 0;
    BuffValue baseWeaponPower;  ///< Follows the level.
    BuffValue baseWeaponRange;
    BuffValue baseWeaponSpeed;
    BuffValue baseWeaponDuration;
    float baseBulletAmount = 0;
    BuffValue baseWeaponCooling;
    float baseLucky = 0;
    float baseGrowth = 0;
    float baseGreed = 0;
    float baseCurse = 0;
    float baseMagnet = 0;
    float baseReborn = 0;
    float baseReselectn = 0;
    float baseSkip = 0;
};

/// The hero's effective stats.
struct PlayerRuntimeData : ElementStats {
    float ignoreDamageCd = 0;  ///< Seconds of safety after a hit.
    float maxHp = 0;           ///< Of the buffs alone. The hero's health follows it at each level-up.
    float hpRecovery = 0;      ///< Each second.
    float defence = 0;         ///< The share of contact damage that is spared.
    float moveSpeed = 0;       ///< Units a second.
    BuffValue damage;
    BuffValue bulletSpeed;
    BuffValue targetRange;
    BuffValue bulletDuration;
    float bulletAmount = 0;  ///< Extra shots.
    BuffValue weaponCooling;
    float lucky = 0;
    float growth = 0;  ///< More experience.
    float greed = 0;   ///< More gold.
    float curse = 0;   ///< More enemies.
    float absorbExpDistanceSq = 0;
    float reborn = 0;
    float reselect = 0;
    float skip = 0;
    bool autoCollectExp = false;  ///< Experience comes from any distance.
    float expAddition = 0;        ///< On top of `growth`, for the wave.
    float coinAddition = 0;       ///< On top of `greed`, for the wave.

    /// Works out all that follows from the base and the slots. Changes nothing when a slot is missing.
    void UpdateData(const PlayerBaseData& base, std::span<const PlayerRuntimeBuffData> slots);
    /// One "name=value" line for each stat.
    std::string ToString() const;
};

}  // namespace Ember
