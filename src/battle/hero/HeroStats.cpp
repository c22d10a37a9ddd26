/*
 * Turns design data into buffs and works out the hero's effective stats from the base values and
 * the buff slots. Plain stats are resolved to a number here, while weapon stats stay as a
 * BuffValue that joins slot and base. ToString lists the results as text.
 */
#include "battle/hero/HeroStats.h"

#include <iterator>

#include <fmt/core.h>

#include "core/data/ItemData.h"

namespace Ember {

std::vector<PlayerRuntimeBuffData> BuffsOf(const Game::ItemData& item) {
    std::vector<PlayerRuntimeBuffData> buffs;
    for (const auto& [stat, amount] :
         {std::pair(item.propertyType, item.addition), std::pair(item.propertyType2, item.addition2)}) {
        // An item may leave either property unset; only those that are set yield a buff, in their
        // order on the item.
        if (stat != RolePropertyType::None) buffs.push_back(PlayerRuntimeBuffData::CreateBuffData(stat, amount));
    }
    return buffs;
}

void PlayerRuntimeData::UpdateData(const PlayerBaseData& base, std::span<const PlayerRuntimeBuffData> slots) {
    using enum RolePropertyType;
    // The slots are indexed below without a check, so a short buffer must be turned away before
    // anything is written.
    if (std::ssize(slots) < rolePropertyCount) return;
    // Here `further` counts on from the first stat of a group, so a group's stats must follow one
    // another in RolePropertyType.
    const auto slot = [slots](RolePropertyType stat, size_t further = 0) {
        return slots[static_cast<size_t>(stat) + further].buffValue;
    };

    // Resolved against 0 instead of baseMaxHp, so the base health is not part of this value.
    maxHp = slot(MaxHp).GetResultValue(0);
    hpRecovery = slot(Recovery).GetResultValue(base.baseRecovery);
    defence = slot(Defence).GetResultValue(base.baseDefence);
    moveSpeed = slot(MoveSpeed).GetResultValue(base.baseMoveSpeed);

    damage = slot(Power) + base.baseWeaponPower;
    targetRange = slot(Range) + base.baseWeaponRange;
    bulletSpeed = slot(Speed) + base.baseWeaponSpeed;
    bulletDuration = slot(Duration) + base.baseWeaponDuration;
    bulletAmount = slot(BulletAmount).GetResultValue(base.baseBulletAmount);
    weaponCooling = slot(Cooling) + base.baseWeaponCooling;

    lucky = slot(Lucky).GetResultValue(base.baseLucky);
    growth = slot(Growth).GetResultValue(base.baseGrowth);
    greed = slot(Greed).GetResultValue(base.baseGreed);
    curse = slot(Curse).GetResultValue(base.baseCurse);
    const float absorbDistance = slot(Magnet).GetResultValue(base.baseMagnet);
    // Stored squared, so it compares with a squared distance without a root: 3 becomes 9.
    absorbExpDistanceSq = absorbDistance * absorbDistance;
    reborn = slot(Reborn).GetResultValue(base.baseReborn);
    reselect = slot(Reselect).GetResultValue(base.baseReselectn);
    skip = slot(Skip).GetResultValue(base.baseSkip);

    // Base and result both derive from ElementStats, so one member pointer serves both. For i = 2
    // the slot two after Physical and the base's iceDamage make up iceDamage; reordering either
    // the table or the enum alone would mix up the elements.
    for (size_t i = 0; i < std::size(damages); ++i) this->*damages[i] = slot(Physical, i) + base.*damages[i];
    // The same scheme, resolved to plain numbers: i = 0 is criticalChance, i = 1 criticalMultiply
    // and i = 2 physicalCrit. Fields that are not assigned in this method, such as expAddition and
    // ignoreDamageCd, keep their values through a recalculation.
    for (size_t i = 0; i < std::size(criticals); ++i)
        this->*criticals[i] = slot(CriticalChance, i).GetResultValue(base.*criticals[i]);
}

std::string PlayerRuntimeData::ToString() const {
    // Shows a multiplier as its gain over 1, so 1.25 prints as 0.25.
    const auto bonus = [](const BuffValue& buff) { return buff.multiply - 1; };
    const std::pair<std::string_view, float> stats[] = {
        {"ignoreDamageCd", ignoreDamageCd},
        {"maxHp", maxHp},
        {"hpRecovery", hpRecovery},
        {"defence", defence},
        {"moveSpeed", moveSpeed},
        {"damage", bonus(damage)},
        {"bulletSpeed", bonus(bulletSpeed)},
        {"targetRange", bonus(targetRange)},
        {"bulletDuration", bonus(bulletDuration)},
        {"bulletAmount", bulletAmount},
        {"weaponCooling", bonus(weaponCooling)},
        {"lucky", lucky},
        {"growth", growth},
        {"greed", greed},
        {"curse", curse},
        {"absorbExpDistanceSq", absorbExpDistanceSq},
        {"reborn", reborn},
        {"reselect", reselect},
        {"skip", skip},
        {"physicalDamage", bonus(physicalDamage)},
        {"fireDamage", bonus(fireDamage)},
        {"iceDamage", bonus(iceDamage)},
        {"lightningDamage", bonus(lightningDamage)},
        {"holyDamage", bonus(holyDamage)},
        {"natureDamage", bonus(natureDamage)},
        {"mythDamage", bonus(mythDamage)},
        {"criticalChance", criticalChance},
        {"criticalMultiply", criticalMultiply},
        {"expAddition", expAddition},
        {"coinAddition", coinAddition},
    };
    std::string text;
    for (const auto& [name, value] : stats) fmt::format_to(std::back_inserter(text), "{}={}\n", name, value);
    return text;
}

}  // namespace Ember
