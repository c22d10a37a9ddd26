/*
 * Fills the pause screen from the running battle each time it opens. The hero's components are
 * turned into one table of totals, and each row picks its own stat from it and splits off the
 * share that `GetPropertySkinToFight` gives. The owned items are divided between two rows, and the
 * picture shows the role in use. The settings button closes this panel before it opens the other.
 */
#include "ui/battle/pause/PausePanel.h"

#include <cmath>

#include "battle/hero/HeroComponents.h"
#include "battle/hero/HeroStats.h"
#include "battle/run/GameplaySystem.h"
#include "core/data/GameDataSystem.h"
#include "core/panels/UIExtention.h"
#include "progression/StatTotals.h"
#include "progression/character/Roles.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/display/WeaponSkillItem.h"
#include "ui/common/HallAttributeItem.h"

namespace Ember::Game::UINS {
namespace {

/// With every bonus, as fractions.
UIHelper::StatTotals StatsOf(const World& world, Entity hero) {
    using enum RolePropertyType;
    const auto& stats = world.Read<PlayerRuntimeData>(hero);
    const auto slots = world.ReadBuffer<PlayerRuntimeBuffData>(hero);
    // A multiplier of 1.25 is a gain of 0.25. The buffer is indexed by the stat's number, and a
    // stat beyond its end counts as no gain.
    const auto gainOf = [slots](RolePropertyType stat) {
        const auto index = static_cast<size_t>(stat);
        return index < slots.size() ? slots[index].buffValue.multiply - 1 : 0;
    };
    return {
        {MaxHp, std::trunc(stats.maxHp + world.Read<PlayerBaseData>(hero).baseMaxHp)},
        {Recovery, stats.hpRecovery},
        {Defence, stats.defence},
        {MoveSpeed, gainOf(MoveSpeed)},
        {Magnet, gainOf(Magnet)},
        {Power, stats.damage.multiply - 1},
        {Range, stats.targetRange.multiply - 1},
        {Speed, stats.bulletSpeed.multiply - 1},
        {Duration, stats.bulletDuration.multiply - 1},
        {BulletAmount, stats.bulletAmount},
        {Cooling, stats.weaponCooling.multiply - 1},
        {Lucky, stats.lucky},
        {Growth, stats.growth},
        {Greed, stats.greed},
        {Curse, stats.curse},
        {Reborn, stats.reborn},
        {Reselect, stats.reselect},
        {Skip, stats.skip},
    };
}

// Removes the residue of float subtraction: 0.14999999 becomes 0.15.
float ToFourDecimals(float value) {
    return std::round(value * 10000) / 10000;
}

}  // namespace

void PausePanel::Awake() {
    UIExtention::AddListenler(continueBtn, [this] { Close(); });
    UIExtention::AddListenler(settingBtn, [this] { OnSettingBtn(); });
    UIExtention::AddListenler(returnBtn, [] { BattleUIManager::instance->OpenReturnConfrimPanel(); });
}

void PausePanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::Fade, isLast);
    SetData();
}

void PausePanel::SetData() {
    World& world = *World::Default();
    const Entity hero = world.SingletonEntity<PlayerComponent>();
    if (!hero) return;

    constexpr int percent = 100;
    const UIHelper::StatTotals stats = StatsOf(world, hero);
    UIHelper::StatTotals ofRoles = UIHelper::GetPropertySkinToFight();
    // A power of 0.25 with 0.1 from `ofRoles` is passed as 0.15 and 0.1. Each row's stat must have
    // an entry in `StatsOf`, since `at` doesn't add a missing one.
    for (const Handle<HallAttributeItem>& row : arributeArray) {
        const RolePropertyType stat = row->propertyType;
        row->SetData(HallAttributeItem::RecordOf(stat), ToFourDecimals(stats.at(stat) - ofRoles[stat]), ofRoles[stat],
                     percent);
    }
    RefreshTopbuff(world.GetSystem<GameplaySystem>().GetAddItem());

    const RoleData* role = Roles::InUse();
    // With no role in use the first in the data stands in, so that list must not be empty.
    roleImg->sprite = (role ? role : GameData().GetAllRoleDatas().at(0))->icon;
}

void PausePanel::RefreshTopbuff(const OwnedItems& buffList) {
    // An active skill goes to the skill row even when it is flagged as a weapon, and the negation
    // below puts each item in exactly one row.
    const auto isWeapon = [](const ItemData& item) { return item.isWeapon && !item.isAciveSkill; };
    weaponParent->Show(buffList, isWeapon);
    skillParent->Show(buffList, std::not_fn(isWeapon));
}

void PausePanel::OnSettingBtn() {
    Close();
    BattleUIManager::instance->ShowSettingPanel();
}

}  // namespace Ember::Game::UINS
