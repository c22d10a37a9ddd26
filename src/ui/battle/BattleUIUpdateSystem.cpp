/*
 * Carries the run's state to the battle display on each update and brings the panels' requests
 * back into the world. OnCreate links level and chest events to their windows, and OnUpdate does
 * the rest in a fixed order: gold handed back, figures, equipment, the clock, then hero, tips and
 * boss. The order matters because the clock and the hero's health can both open the die window,
 * after which most of the update is skipped. Requests wait in the public fields until the step
 * that applies them clears them.
 */
#include "ui/battle/BattleUIUpdateSystem.h"

#include <algorithm>
#include <utility>

#include "battle/enemies/EnemySpawnSystem.h"
#include "battle/equipment/EquipSkillSystem.h"
#include "battle/hero/Player.h"
#include "battle/hero_weapons/WeaponRootSystem.h"
#include "battle/run/GameplaySystem.h"
#include "core/data/BattleRecords.h"
#include "core/publishing/AdAndPurchase.h"
#include "progression/TemporaryValue.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/RunAccess.h"
#include "ui/battle/guide/GameGuideManager.h"

namespace Ember {

using namespace Game;
using namespace Game::UINS;

namespace {

constexpr float idleNewcomerSeconds = 30;
constexpr float reviveImmunity = 2;

// Returns a copy, so the caller can draw a figure even when the world holds no such component.
template <class T>
T SingletonOr(World& world, T missing) {
    const T* value = world.TryReadSingleton<T>();
    return value ? *value : missing;
}

/// What the enemies of this run may drop.
std::span<const equipStruct> EquipDropList() {
    const MapData& map = *TemporaryValue::MapData;
    if (!map.isEndlessMode) return map.equipDropList;
    const auto& levels = map.endlessModeRewardData.endlessModeRewards;
    const size_t wave = TemporaryValue::CurrentWave;
    // Waves count from 0 here: with 5 reward levels, wave 4 reads the last one and wave 5 drops
    // nothing. A level with equipDrop off gives an empty list too.
    if (wave >= levels.size() || !levels[wave].equipDrop) return {};
    return levels[wave].equipDropList;
}

}  // namespace

void BattleUIUpdateSystem::OnCreate() {
    auto& gameplay = world.GetSystem<GameplaySystem>();
    // The display is looked up when the event fires, not when it is connected, because it may come
    // and go while this system lives on. Without one the event opens nothing.
    gameplay.onPlayerLevelUp.Connect(*this, [&gameplay](const GamePlayExpLevelData&) {
        if (Display::instance)
            Display::instance->ShowLevelUpWindow(RandomItemTarnwell(gameplay.GetAddItem(), HeroLuck()));
    });
    gameplay.onPlayerGetChest.Connect(*this, [](int) {
        if (Display::instance) Display::instance->ShowChestPanel();
    });
}

// Kept in EquipSkillSystem rather than here. ApplyImmunities takes it from there and clears it.
void BattleUIUpdateSystem::SetWeaponSkillPlayerIgnoreCd(float seconds) {
    world.GetSystem<EquipSkillSystem>().WeaponSkillIgnoreCD = seconds;
}

void BattleUIUpdateSystem::OnUpdate() {
    if (!Display::instance) {
        // Restarts the count for the next display. The requests in the public fields are left to
        // wait.
        gameTime = 0;
        return;
    }
    Display& display = *Display::instance;
    WatchIdleNewcomer();
    // Taken before the check for the die window, so gold handed back while that window is open
    // still counts, and before DrawFigures, so it shows in the same update.
    const auto handedBack = static_cast<float>(std::exchange(addGold, 0));
    if (auto* gold = world.TryGetSingleton<GamePlayGetGoldData>()) gold->currentGold += handedBack;
    if (display.dieWindowIsOpen) return;

    if (display.ChangePlayerAgent(Time().deltaTime)) GatherAllOrbs();
    // All that the run has won is booked before the clock or the hero's health may end it.
    DrawFigures(display);
    HandOutEquipment(display);
    display.ChangeTime(SecondsOnTheClock());
    // Asked a second time because ChangeTime may just have ended the run.
    if (display.dieWindowIsOpen) return;

    display.ChangeChestTime(Time().deltaTime);
    display.SetArrowGuide();
    display.SetSkillPro();
    UpdateHero(display);
    ShowTips(display);
    DrawBoss(display);
}

void BattleUIUpdateSystem::WatchIdleNewcomer() {
    gameTime += Time().deltaTime;
    if (gameTime <= idleNewcomerSeconds || GameGuideManager::PassFightGuide()) return;
    // Reported once in the life of this system, on the first update past 30 seconds, as isloadMove
    // is not reset with gameTime.
    if (!std::exchange(isloadMove, true)) AdAndPurchase::Track("Guide30SeNoMove");
}

// Marks just the orbs that exist now; those dropped later are not affected.
void BattleUIUpdateSystem::GatherAllOrbs() {
    expOrbs.ParallelForEach([](ExpOrbComponent& orb) { orb.autoCollecting = true; });
    coinOrbs.ParallelForEach([](CoinOrbComponent& orb) { orb.isMagnet = true; });
}

void BattleUIUpdateSystem::DrawFigures(Display& display) {
    const auto level = SingletonOr(world, GamePlayExpLevelData{.currentMaxEXP = 0});
    display.ChangeGolds(SingletonOr(world, GamePlayGetGoldData{.currentGold = 0}).currentGold);
    display.ChangeExp(level.currentEXP, level.currentMaxEXP, level.currentPlayerLevel);
    display.ChangeKills(SingletonOr(world, GameplayRuntimeData{}).killEnermyCount);
}

// Draws once for each dropped entity, and a draw may win nothing. Pieces of the same equipment are
// added to its entry: wins of A 2, B 1 and A 3 leave A 5 and B 1, yet show three tips.
void BattleUIUpdateSystem::HandOutEquipment(Display& display) {
    for (int left = equipmentDrops.Count(); left > 0; --left) {
        const EquipPieces won = UIHelper::GetDropChset(EquipDropList());
        if (!won.equip) continue;
        const auto tally = std::ranges::find(DropEquip, won.equip, &EquipPieces::equip);
        if (tally == DropEquip.end()) {
            DropEquip.push_back(won);
        } else {
            tally->pieces += won.pieces;
        }
        display.ShowEquipTip(*won.equip);
    }
    // Without this the same drops would be handed out again on the next update.
    equipmentDrops.DestroyAll();
}

int BattleUIUpdateSystem::SecondsOnTheClock() {
    // Once the super boss is dead the display follows the spawner's time instead of the run's.
    // Both are cut to whole seconds, so 59.9 shows as 59.
    if (world.GetSystem<EnemySpawnSystem>().SuperBossIsDie)
        return static_cast<int>(SingletonOr(world, EnemySpawnerRuntimeData{}).passedTime);
    return static_cast<int>(SingletonOr(world, GameplayRuntimeData{}).currentGameTime);
}

void BattleUIUpdateSystem::UpdateHero(Display& display) {
    const Entity hero = world.SingletonEntity<PlayerHpComponent>();
    if (!hero) return display.ChangePlayerHP(false, 0, 1);

    auto& hp = world.Get<PlayerHpComponent>(hero);
    auto& injury = world.Get<PlayerInjuredData>(hero);
    // Drawn before a revival is applied, so the refilled bar appears on the next update.
    display.ChangePlayerHP(true, hp.currentHp, hp.currentMaxHp);
    // Must come before Revive, which sets its own immunity of 2 seconds over whatever was applied
    // here.
    ApplyImmunities(injury, world.Get<AfricaAbsourbPayComponent>(hero));
    // Returns before the health test, or the hero just revived could be sent on to the end of the
    // run.
    if (std::exchange(needResurrection, false)) return Revive(hp, injury);
    if (hp.currentHp > 0) return;
    if (TemporaryValue::reborn > 0 || display.freeRebornTime > 0) return display.OpenResurrenctionPanel();

    display.ShowDieWindow();
}

void BattleUIUpdateSystem::ApplyImmunities(PlayerInjuredData& injury, AfricaAbsourbPayComponent& absorb) {
    // Replaces the time that is left, even a longer one.
    if (IgnoreCD > 0) injury.ignoreCD = std::exchange(IgnoreCD, 0.f);
    float& ofSkill = world.GetSystem<EquipSkillSystem>().WeaponSkillIgnoreCD;
    // A skill's 2 seconds wait while the hero still has 5, and are applied once less than 2
    // remain. They replace the rest and are not added to it.
    if (ofSkill > 0 && ofSkill > injury.ignoreCD) injury.ignoreCD = std::exchange(ofSkill, 0.f);
    if (absourbGiftTime > 0) {
        // The gift is added to both timers, unlike the two cases above: 1.5 seconds left and a
        // gift of 10 make 11.5. It is cleared only at its second use, since both need the value.
        absorb.stillTime += absourbGiftTime;
        injury.ignoreCD += std::exchange(absourbGiftTime, 0.f);
    }
}

void BattleUIUpdateSystem::Revive(PlayerHpComponent& hp, PlayerInjuredData& injury) {
    --TemporaryValue::reborn;
    hp.currentHp = hp.currentMaxHp;
    injury.ignoreCD = reviveImmunity;
    if (Player::Instance) Player::Instance->RoleFlash();

    auto& weapons = world.GetSystem<WeaponRootSystem>();
    // Both the flag and the weapon are taken out as they are read, so one request fires a single
    // time and a later revival needs a new one.
    if (!std::exchange(weapons.isRebornFire, false)) return;
    if (const auto weapon = std::exchange(weapons.WeaponObject, nullptr)) weapon->FireOnce();
}

// Each flag is cleared as it is read, so a tip opens once. Both may be set in one update, and the
// special tip then goes first.
void BattleUIUpdateSystem::ShowTips(Display& display) {
    auto* tip = world.TryGetSingleton<EnemySpawnerTip>();
    if (!tip) return;
    if (std::exchange(tip->specialTip, false)) display.OpenWaringTipPanel(tip->specialType);
    if (std::exchange(tip->warningTip, false)) display.OpenWaringTipPanel(tip->warningType);
}

void BattleUIUpdateSystem::DrawBoss(Display& display) {
    const auto& spawner = world.GetSystem<EnemySpawnSystem>();
    if (!spawner.isHaveSuperBoss || spawner.SuperBossIsDie) return display.SetBoss(false, 0, 0);
    // The sums start from zero on each update. Two bosses at 500 of 1000 and 200 of 1000 show as
    // one bar at 700 of 2000.
    BossMaxHp = bossLocalHp = 0;
    superBosses.ForEach([this](const Velkor::DOTSWeaponSystem::WeaponTargetComponent& boss) {
        BossMaxHp += boss.maxHp;
        bossLocalHp += boss.currentHP;
    });
    display.SetBoss(true, bossLocalHp, BossMaxHp);
}

}  // namespace Ember
