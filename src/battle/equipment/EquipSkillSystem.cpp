/*
 * Applies the worn equipment's effects during play: reload cuts, magnets, leaps, lent weapons,
 * immunity and power buffs. OnActiveSkillUsed only raises flags, which a later OnUpdate consumes.
 * WatchWeapons rebuilds haveMagnet and isFlash each time it runs, so it must come before
 * PullPickups, which reads haveMagnet. Results such as WeaponSkillIgnoreCD stay in the inherited
 * EquipEffects fields.
 */
#include "battle/equipment/EquipSkillSystem.h"

#include <algorithm>
#include <ranges>

#include "battle/hero/Player.h"
#include "battle/hero_weapons/WeaponRootSystem.h"
#include "battle/run/GameplaySystem.h"
#include "engine/base/Log.h"
#include "weapons/firing/DOTSWeaponObject.h"

namespace Ember {
namespace {

using namespace Velkor::DOTSWeaponSystem;

constexpr float reloadAsGoodAsDone = 0.01f;  // Seconds.

PlayerRuntimeBuffData PowerBuff(float value) {
    return PlayerRuntimeBuffData::CreateBuffData(RolePropertyType::Power, value);
}

// Fires on a fall to the threshold, not for every update spent there. With hpBelow 0.3, a drop
// from 0.5 to 0.25 fires, and nothing more happens until the share has been above 0.3. Without
// isRepeat, isTriigered bars a second firing even then.
void WatchHealth(HPBelowWeaponCommand& command, float healthShare) {
    if (healthShare > command.hpBelow) {
        command.IshpBelowed = false;
    } else if (!command.IshpBelowed && !command.isrelease && (command.isRepeat || !command.isTriigered)) {
        Log::Info("触发技能");
        command.isrelease = command.isTriigered = command.IshpBelowed = true;
    }
}

}  // namespace

void EquipSkillSystem::OnActiveSkillUsed(int itemId) {
    if (haveInvincibleSkill) havicebleSkill = true;
    if (isHaveActiveSkillMagnet) isActiveSkillMagnet = true;
    if (haveHaveIncibleOneSkill && incibleOneSkillDic.contains(itemId)) {
        incibleOneSkill = true;
        incibleOneSkillId = itemId;
    }
}

void EquipSkillSystem::OnCreate() {
    RequireSingletonForUpdate<GameplayRuntimeData, PlayerComponent>();
    weaponRoot = world.GetSystem<WeaponRootSystem>();
}

void EquipSkillSystem::OnUpdate() {
    const Entity hero = world.SingletonEntity<PlayerComponent>();
    if (!Player::Instance || world.Has<EquipComponentShouldInitTag>(hero)) return;

    CutCooldowns();
    WatchWeapons(world.ReadBuffer<EquipComponent>(hero));
    if (activeSkillUpDamage) BuffWhileSkillReady();

    const auto& health = world.Read<PlayerHpComponent>(hero);
    for (HPBelowWeaponCommand& command : world.Get<DynamicBuffer<HPBelowWeaponCommand>>(hero)) {
        // Served before the health check, so a request that WatchHealth raises now is acted on in
        // the next update.
        if (command.isrelease) LendWeapon(command);
        WatchHealth(command, health.currentHp / health.currentMaxHp);
    }

    PullPickups(hero);
    if (HaveAllActiveWeaponCD) CutActiveSkillReloads();
    GrantImmunity();
    if (haveMinAddDamage) GainDamageOverTime();
}

void EquipSkillSystem::CutCooldowns() {
    cutsForAll.ForEach([this](const ReduceWeaponCDCommand& cut) {
        for (const auto& [id, weapon] : weaponRoot->WeaponDic) {
            if (weapon) weapon->ReduceCd(cut.reduceTime);
        }
    });
    cutsForOne.ForEach([this](const ReduceWeaponCD& cut) {
        if (DOTSWeaponObject* weapon = weaponRoot->FindWeapon(cut.weaponID)) weapon->ReduceCd(cut.reduceTime);
    });
    // A cut counts once, and is dropped even if its weapon was not found.
    cutsForAll.DestroyAll();
    cutsForOne.DestroyAll();
}

void EquipSkillSystem::WatchWeapons(std::span<const EquipComponent> effects) {
    haveMagnet = isFlash = false;
    for (const EquipComponent& effect : effects) {
        const DOTSWeaponObject* weapon = weaponRoot->FindWeapon(effect.ItemrootId);
        if (!weapon) continue;
        if (effect.effectType == Game::EquipEffectType::Magnet && !weapon->isReloading) haveMagnet = true;
        if (effect.effectType == Game::EquipEffectType::Flash) {
            // The toggle keeps a weapon that stays ready from asking for a leap in two updates
            // running: with 0.008 s left the flag turns true, and in the next update false.
            FlashRepeate = !FlashRepeate && weapon->remainReloadTime <= reloadAsGoodAsDone;
            if (FlashRepeate) isFlash = true;
        }
    }
}

void EquipSkillSystem::BuffWhileSkillReady() {
    const bool anyReady = std::ranges::any_of(weaponRoot->WeaponActiveDic | std::views::values,
                                              [](const auto& skill) { return skill && !skill->isReloading; });
    // Acts only on a change, or the buff would be added again in every update.
    if (anyReady == isAddAciveSkillUpDamaged) return;
    isAddAciveSkillUpDamaged = anyReady;
    if (anyReady) {
        Player::Instance->AddBuff(PowerBuff(activeSkillUpValue));
    } else {
        Player::Instance->RemoveBuff(PowerBuff(activeSkillUpValue));
    }
}

// The request stays set while the weapon is lent; its first reload takes the item back and ends
// the request. An id without a recorded item drops the request at once.
void EquipSkillSystem::LendWeapon(HPBelowWeaponCommand& command) {
    auto& gameplay = world.GetSystem<GameplaySystem>();
    const auto item = HpTrigerItemDatas.find(command.weaponID);
    const DOTSWeaponObject* weapon = weaponRoot->FindWeapon(command.weaponID);
    if (item == HpTrigerItemDatas.end()) {
        command.isrelease = false;
    } else if (!weapon) {
        gameplay.AddItem(item->second);
    } else if (weapon->isReloading) {
        gameplay.RemoveItem(item->second);
        command.isrelease = false;
    }
}

void EquipSkillSystem::PullPickups(Entity hero) {
    if (std::exchange(world.Get<HpBelowGoldMagnetCommand>(hero).isRelease, false)) haveCoinOrb = true;
    // Coins are marked once per call, so later drops are not drawn; experience is marked in every
    // update that haveMagnet holds.
    if (haveCoinOrb || isActiveSkillMagnet) coins.ParallelForEach([](CoinOrbComponent& coin) { coin.isMagnet = true; });
    haveCoinOrb = isActiveSkillMagnet = false;

    if (haveMagnet) expOrbs.ParallelForEach([](ExpOrbComponent& orb) { orb.autoCollectingBySkill = true; });
}

void EquipSkillSystem::CutActiveSkillReloads() {
    activeSkillCooldowns.ForEach([this](DynamicBuffer<WeaponOwnerCdBuffer>& modifiers) {
        if (modifiers.Length() <= WeaponOwnerCdBuffer::reloadEntry) return;
        modifiers[WeaponOwnerCdBuffer::reloadEntry].valueMultiply -= allActiveWeaponCD;
        // Cleared only when some buffer has taken the cut, so the next update tries again while
        // none is long enough.
        HaveAllActiveWeaponCD = false;
    });
}

void EquipSkillSystem::GrantImmunity() {
    if (std::exchange(havicebleSkill, false)) WeaponSkillIgnoreCD = activeInvincibleTime;
    // Comes second so that the particular item's time wins: 2 s for any skill and 3 s for this one
    // give 3, not 5.
    if (std::exchange(incibleOneSkill, false)) {
        WeaponSkillIgnoreCD = incibleOneSkillDic.at(incibleOneSkillId);
        Log::Info("无敌{}", WeaponSkillIgnoreCD);
    }
}

void EquipSkillSystem::GainDamageOverTime() {
    minTime -= Time().deltaTime;
    if (minTime > 0) return;
    // An overshoot is dropped, not carried over: 0.01 left and a step of 0.03 give -0.02, then the
    // full 60.
    minTime = damageGainPeriod;
    Player::Instance->AddBuff(PowerBuff(minAddDamage));
}

}  // namespace Ember
