/*
 * Adds up the hero's permanent bonuses by stat, from power-up levels, owned roles and worn
 * equipment. Each source has its own sum in the units of the hall, built afresh from the save at
 * every call. The functions for the battle take those sums and pass them through one conversion,
 * so a new source should deliver hall units too.
 */
#include "progression/StatTotals.h"

#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"

namespace Ember::Game::UINS::UIHelper {
namespace {

constexpr float percent = 100;

void AddTo(StatTotals& totals, RolePropertyType stat, float amount) {
    // `None` marks an unused slot and must not become an entry. Amounts for the same stat add up.
    if (stat != RolePropertyType::None) totals[stat] += amount;
}

// Walks the power-up records and not the totals: a stat without a bonus gets 0, and a total
// without a record is dropped. Only percentage stats are divided, so 15 becomes 0.15 while a flat
// 15 stays 15.
StatTotals InBattleUnits(const StatTotals& totals) {
    StatTotals converted;
    for (const PropertyData* property : GameData().GetAllPropertyDatas(true)) {
        const auto total = totals.find(property->propertyType);
        const float value = total == totals.end() ? 0 : total->second;
        converted[property->propertyType] =
            property->valueType == PropertyData::ValueType::Percentage ? value / percent : value;
    }
    return converted;
}

}  // namespace

StatTotals GetPropertyExceptSkin() {
    const auto& levels = SaveNS::PlayerData().unlockedPropertys;
    StatTotals totals;
    for (const PropertyData* property : GameData().GetAllPropertyDatas(true)) {
        const RolePropertyType stat = property->propertyType;
        // Other stats do not count their initial value here. Health is added even when the save
        // holds no level for it.
        if (stat == RolePropertyType::MaxHp) AddTo(totals, stat, static_cast<float>(property->initialValue));
        if (const auto level = levels.find(static_cast<int>(stat)); level != levels.end()) {
            // Grows in a straight line: 5 per level at level 3 adds 15.
            AddTo(totals, stat, static_cast<float>(property->upgradeValue * level->second));
        }
    }
    return totals;
}

StatTotals GetPropertySkin() {
    StatTotals totals;
    for (const RoleData* role : GameData().GetAllRoleDatas()) {
        // Owning a role is enough; it need not be the one played.
        if (!SaveNS::PlayerData().unlockedRoles.contains(role->internalID)) continue;
        AddTo(totals, role->property1, static_cast<float>(role->value1));
        AddTo(totals, role->property2, static_cast<float>(role->value2));
        AddTo(totals, role->property3, static_cast<float>(role->value3));
    }
    return totals;
}

StatTotals GetPropertyEquip() {
    const SaveNS::SaveData& save = SaveNS::PlayerData();
    StatTotals totals;
    for (const EquipData* piece : GameData().GetAllEquipDatas()) {
        // The piece must be both worn and unlocked. This check also makes the `at` below certain
        // to find its level.
        if (!save.equipEquip.contains(piece->internalID) || !save.unLockEquip.contains(piece->internalID)) continue;
        const int level = save.unLockEquip.at(piece->internalID);
        // A level outside the tiers is read as tier 1, so the lookup never gets a tier out of
        // range.
        for (const EquipData::EffectItem& effect :
             piece->EffectItems(level >= 1 && level <= EquipData::tierCount ? level : 1)) {
            if (effect.effectType != EquipEffectType::Item || !effect.item) continue;
            // Item bonuses are fractions, so 0.15 becomes the hall's 15. For percentage stats,
            // `InBattleUnits` divides it back.
            AddTo(totals, effect.item->propertyType, effect.item->addition * percent);
            AddTo(totals, effect.item->propertyType2, effect.item->addition2 * percent);
        }
    }
    return totals;
}

StatTotals GetAllProperty() {
    StatTotals totals = GetPropertyExceptSkin();
    // Adds to the power-up sums, so a stat raised by both sources ends up with one joint total.
    for (const auto& [stat, amount] : GetPropertySkin()) AddTo(totals, stat, amount);
    return totals;
}

StatTotals GetAllpropertyConverToFight() {
    return InBattleUnits(GetAllProperty());
}

StatTotals GetPropertySkinToFight() {
    return InBattleUnits(GetPropertySkin());
}

StatTotals GetPropertyEquipToFight() {
    return InBattleUnits(GetPropertyEquip());
}

}  // namespace Ember::Game::UINS::UIHelper
