/*
 * Watches its weapon's reloading flag each frame and turns the change from reloading to ready into
 * an activation. That starts the effects, gives the bonuses and restarts a single timer, whose end
 * takes back all the stacks together. Start has to find the item first, since Update does nothing
 * without it. Revives go a way of their own: they are lent to the run's count in TemporaryValue
 * and announced through two fields of WeaponRootSystem.
 */
#include "battle/hero_weapons/WeaponParticActive.h"

#include "battle/equipment/EquipSkillSystem.h"
#include "battle/hero/Player.h"
#include "battle/hero_weapons/WeaponRootSystem.h"
#include "battle/run/GameplaySystem.h"
#include "battle/run/IBattleDisplay.h"
#include "core/data/GameDataSystem.h"
#include "engine/assets/DataNode.h"
#include "engine/audio/AudioManager.h"
#include "engine/math/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "progression/TemporaryValue.h"
#include "weapons/firing/DOTSWeaponObject.h"

namespace Ember {

using namespace Game::UINS;

void WeaponParticActive::Load(const DataNode& settings) {
    settings.Read("audioStr", audioStr);
    settings.Read("isStillAudio", isStillAudio);
    const auto names = settings.Find("particObj");
    for (const DataNode& name : names ? names->Items() : std::vector<DataNode>()) {
        const SceneObject* child = Owner().Find(name.As<std::string>());
        auto* effect = child ? child->Get<ParticleSystem>() : nullptr;
        if (!effect) name.Fail("no child of that name has a ParticleSystem");
        particObj.emplace_back(effect);
    }
}

void WeaponParticActive::Start() {
    const World& world = *World::Default();
    gameplay = world.GetSystem<GameplaySystem>();
    weaponRoot = world.GetSystem<WeaponRootSystem>();
    equipment = world.GetSystem<EquipSkillSystem>();
    dotsObj = Owner().Get<WeaponRootSystem::Weapon>();
    // The map leads from item to weapon, so it is searched backwards for this weapon. If it is not
    // there, itemData stays null.
    for (const auto& [itemId, skill] : weaponRoot->WeaponActiveDic) {
        if (skill && skill == dotsObj) itemData = world.GetSystem<Game::GameDataSystem>().TryGetItemData(itemId);
    }
    if (!itemData) return;
    // It announces itself as it arrives, even under a panel that pauses the run.
    if (!isStillAudio) AudioManager::PlaySound(audioStr);
}

void WeaponParticActive::Update() {
    if (!itemData || !Player::Instance) return;
    const bool isReady = !dotsObj->isReloading;
    // Only the change counts: frames of reloading, reloading, ready, ready activate once, in the
    // third. As isLoading begins as true, a weapon that is ready at the first update activates
    // then.
    const bool activates = isReady && isLoading;
    isLoading = !isReady;
    if (activates) Activate();
    // Activation comes before this check because isLoading has already moved on and the change
    // would not be seen again. A paused frame therefore still gives the bonuses, but the timer
    // stands still.
    if (gameplay->GameIsPause()) return;

    const IBattleDisplay* display = IBattleDisplay::Current();
    if (isStillAudio ? isReady && display && !display->IsSettlementShown() : activates)
        AudioManager::PlaySound(audioStr);

    // Once the timer has run out, this keeps EndEffect from running again in each later frame.
    if (skillTime <= 0) return;
    skillTime -= Time().deltaTime;
    if (skillTime <= 0) EndEffect();
}

void WeaponParticActive::Activate() {
    for (const auto& effect : particObj) effect->Play();
    AddBuff();
    // Set, not added to. With an EffectTime of 5, a second activation after 3 seconds makes both
    // stacks end about 8 seconds after the first.
    skillTime = itemData->EffectTime;
    equipment->OnActiveSkillUsed(itemData->internalID);
}

void WeaponParticActive::EndEffect() {
    for (const auto& effect : particObj) effect->Stop();
    RemoveBuff();
}

void WeaponParticActive::AddBuff() {
    ++stacks;
    for (const PlayerRuntimeBuffData& buff : BuffsOf(*itemData)) {
        if (buff.propertyType == RolePropertyType::Reborn) {
            LendRevives(static_cast<int>(buff.buffValue.extra));
        } else {
            Player::Instance->AddBuff(buff);
        }
    }
    // This one is the hero's to keep.
    if (itemData->fireProAddpropertyType != RolePropertyType::None &&
        Random::Global().NextFloat() < itemData->fireProAdd) {
        // It is rolled for at each activation. RemoveBuff goes through BuffsOf alone, so it does
        // not take this one back.
        Player::Instance->AddBuff(
            PlayerRuntimeBuffData::CreateBuffData(itemData->fireProAddpropertyType, itemData->fireProAddition));
    }
}

void WeaponParticActive::RemoveBuff() {
    if (!Player::Instance) return;
    // Each activation gave the whole list once, so it is removed once for each stack. The count
    // ends at zero, which makes a second call, from OnDestroy after EndEffect, remove nothing. It
    // also keeps a null itemData from being read, as stacks grow only after an activation.
    for (; stacks > 0; --stacks) {
        for (const PlayerRuntimeBuffData& buff : BuffsOf(*itemData)) {
            if (buff.propertyType != RolePropertyType::Reborn) Player::Instance->RemoveBuff(buff);
        }
    }
    if (lentRevives != 0) TakeBackRevives();
}

void WeaponParticActive::LendRevives(int count) {
    if (TemporaryValue::reborn < rebornNumber) lentRevives = 0;  // The earlier loan was used, and is not owed.
    lentRevives += count;
    rebornNumber = TemporaryValue::reborn += count;
    weaponRoot->isRebornFire = true;
    weaponRoot->WeaponObject = dotsObj;
}

void WeaponParticActive::TakeBackRevives() {
    const int owed = std::exchange(lentRevives, 0);
    // With 1 revive of the hero's own and 1 lent, rebornNumber is 2. If the run still has 2, the
    // loan is taken back and leaves 1. If it has 1, the loan was spent, and the two fields are
    // left to whoever revives the hero.
    if (TemporaryValue::reborn < rebornNumber || !weaponRoot) return;
    TemporaryValue::reborn -= owed;
    weaponRoot->isRebornFire = false;
    weaponRoot->WeaponObject = nullptr;
}

}  // namespace Ember
