/*
 * Builds the run's entity at the start, carries it forward frame by frame and destroys it at the
 * end. Each update first settles whether the run is paused; time, regeneration, levels and chests
 * move on only in an unpaused run that has a hero. Temporary weapons then age, and with a hero
 * present the item queues are applied. Two of the system's own signals lead back into those
 * queues, so a temporary weapon comes and goes like any other item.
 */
#include "battle/run/GameplaySystem.h"

#include "battle/equipment/EquipSkillSystem.h"
#include "battle/hero/Player.h"
#include "battle/run/GameplayManager.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "progression/GameplayFormula.h"
#include "weapons/DOTSWeaponSystemGroup.h"

namespace Ember {
namespace {

constexpr float regenerationPeriod = 1;
constexpr int onlyChestType = 1;

// `LevelUp` works out thresholds from level 2 on, so the literal that level 1 starts with has to
// agree with the formula.
static_assert(GamePlayExpLevelData{}.currentMaxEXP == GameplayFormula::CalculateMaxExp(1));

}  // namespace

void GameplaySystem::StartGame(const GameplayManager& manager, std::string_view playerAsset,
                               std::span<const Game::ItemData* const> startingItems, const hourseStruct& horse) {
    // Stays inactive until its fields are filled in and the run's entity exists.
    SceneObject& spawnPoint = SceneObject::Create("[PLAYER SPAWNER]", SceneObject::Initially::Inactive);
    spawnPoint.localPosition = startPosition;
    auto& spawner = spawnPoint.Add<PlayerSpawner>();
    spawner.playerAsset = playerAsset;
    spawner.horse = horse;

    world.Create(GameCleanTag{}, GameplayComponentData{playerAsset},
                 GameplayRuntimeData{.damagePerTouch = manager.damagePerTouch, .damageRange = manager.damageRange},
                 GamePlayChestRunTimeData{}, GamePlayExpLevelData{}, GamePlayGetGoldData{},
                 GamePlaySettingData{Game::SaveNS::PlayerData().showDamage}, GamePlayFreezeEnemyData{},
                 Companion<PlayerSpawner>(spawner));

    spawnPoint.SetActive(true);
    for (const Game::ItemData* item : startingItems) AddItem(item);
}

void GameplaySystem::StopGame() {
    ClearGameCaches();
    // The spawner is reached through the run's entity, so that entity has to go last.
    const Entity run = world.SingletonEntity<GameplayComponentData>();
    if (const auto* spawner = world.TryRead<Companion<PlayerSpawner>>(run); spawner && *spawner)
        (*spawner)->Owner().Destroy();
    world.Destroy(run);
}

void GameplaySystem::PauseGame() {
    // The increment is part of the log call, so the line cannot be dropped as mere logging. It
    // prints the count before this pause: 0 for the first.
    Log::Info("currentPauseCount++:{}", currentPauseCount++);
}

void GameplaySystem::OnCreate() {
    RequireSingletonForUpdate<GameplayRuntimeData>();
    onGetTempWeapon.Connect(*this, [this](int itemId) { GetTempWeapon(itemId); });
    onRemoveTempWeapon.Connect(*this, [this](int itemId) { RemoveTempWeapon(itemId); });
}

void GameplaySystem::OnUpdate() {
    const Entity run = world.SingletonEntity<GameplayRuntimeData>();
    // The entity outlasts its scene object by a frame.
    const Entity hero = Player::Instance ? world.SingletonEntity<PlayerComponent>() : Entity{};

    const bool paused = GameIsPause();
    world.Get<GameplayRuntimeData>(run).gamePaused = paused;
    world.GetSystem<Velkor::DOTSWeaponSystem::DOTSWeaponSystemGroup>().enabled = !paused;
    if (!paused) {
        if (hero) AdvanceRun(run, hero);
        if (float& freezeTime = world.Get<GameplayRuntimeData>(run).freezeTime; freezeTime > 0)
            freezeTime -= Time().deltaTime;
    }
    AgeTemporaryWeapons();
    if (!hero) return;

    // Gifts are queued after the queues have been applied, so they arrive with the next update.
    ApplyItemQueues();
    GrantEquipmentItems(hero);
    world.Get<GamePlaySettingData>(run).GameDamageShow = Game::SaveNS::PlayerData().showDamage;
}

// Listeners may make structural changes, so no reference to a component is kept across a signal.
void GameplaySystem::AdvanceRun(Entity run, Entity hero) {
    auto& clock = world.Get<GameplayRuntimeData>(run);
    clock.currentGameTime += Time().deltaTime;
    clock.cdTimer += Time().deltaTime;
    if (clock.cdTimer >= regenerationPeriod) {
        // Keeps the remainder, so uneven frames do not slow regeneration: 1.02 becomes 0.02, not
        // 0.
        clock.cdTimer -= regenerationPeriod;
        Regenerate(hero);
    }

    if (const auto& level = world.Read<GamePlayExpLevelData>(run); level.currentEXP >= level.currentMaxEXP)
        LevelUp(run, hero);
    if (world.Read<GamePlayChestRunTimeData>(run).chest > 0) {
        onPlayerGetChest(onlyChestType);
        world.Get<GamePlayChestRunTimeData>(run).chest = 0;
    }
    if (const int itemId = world.Read<GameplayRuntimeData>(run).tempWeapon; itemId > 0) {
        // `GetTempWeapon` queues the item here, in time for `ApplyItemQueues` later in the same
        // update.
        onGetTempWeapon(itemId);
        world.Get<GameplayRuntimeData>(run).tempWeapon = 0;
    }
}

void GameplaySystem::Regenerate(Entity hero) {
    auto& health = world.Get<PlayerHpComponent>(hero);
    // Regeneration must not bring back a hero whose health has run out.
    if (health.currentHp <= 0) return;
    health.currentHp = std::min(health.currentHp + world.Read<PlayerRuntimeData>(hero).hpRecovery, health.currentMaxHp);
}

// The old threshold is paid before the new one replaces it: 8 experience against 6 leaves 2
// towards level 3. The damage taken is kept, not the proportion: a hero at 70 of 100 whose maximum
// becomes 120 ends at 90.
void GameplaySystem::LevelUp(Entity run, Entity hero) {
    auto& level = world.Get<GamePlayExpLevelData>(run);
    level.currentEXP -= level.currentMaxEXP;
    level.currentMaxEXP = GameplayFormula::CalculateMaxExp(++level.currentPlayerLevel);

    auto& health = world.Get<PlayerHpComponent>(hero);
    const float missing = health.currentMaxHp - health.currentHp;
    health.currentMaxHp =
        world.Read<PlayerRuntimeData>(hero).maxHp +
        GameplayFormula::CalculateMaxHP(world.Read<PlayerBaseData>(hero).baseMaxHp, level.currentPlayerLevel);
    health.currentHp = health.currentMaxHp - missing;

    onPlayerLevelUp(level);
    if (const auto& equipment = world.GetSystem<EquipSkillSystem>(); equipment.haveLevelAddDamage) {
        Player::Instance->AddBuff(
            PlayerRuntimeBuffData::CreateBuffData(RolePropertyType::Power, equipment.upLevelAddDamage));
    }
}

void GameplaySystem::AgeTemporaryWeapons() {
    // Listeners only queue the removal, so an expired weapon may still be here next frame and
    // signal again. `TakeAway` can take the repeats.
    temporaryWeapons.ForEachStructural([this](WeaponLifeTimeComponent& weapon) {
        weapon.lifeTime -= Time().deltaTime;
        if (weapon.lifeTime <= 0) onRemoveTempWeapon(weapon.weaponId);
    });
}

}  // namespace Ember
