/*
 * Turns killed enemies into corpses and removes those once their time is up. `HandleDeaths` only
 * records commands from its parallel loop; when they are played back, each makes the corpse and
 * requests its drops. `RemoveCorpses` counts down the delay that those commands added.
 */
#include "battle/enemies/EnemyDestroySystem.h"

#include "battle/bridge/SpriteComponents.h"
#include "battle/enemies/OrbCreateCommands.h"
#include "battle/flock/SteeringAgent.h"
#include "battle/run/GameplayManager.h"
#include "battle/run/RunComponents.h"
#include "core/common/GameExtension.h"
#include "engine/math/Random.h"

namespace Ember {
namespace {

constexpr float corpseSeconds = 0.6f;
constexpr float dropChanceWithoutManager = 0.1f;
/// So that a chance of 1 is certain.
constexpr float chanceMargin = 1.001f;
constexpr int expPerOrb = 1;

void BecomeCorpse(EntityManager& entities, Entity enemy, const Vec3& position) {
    Pelagon::Shoalgrid::LeaveFlock(entities, enemy);
    entities.Add(enemy, DestroyDelayComponent{corpseSeconds});
    entities.Add(enemy, Translation{position});
    if (auto* sheet = entities.TryGet<SpriteSheetComponent>(enemy)) {
        *sheet = {.toType = SpriteSheetComponent::AnimationType::Dead};
    }
}

// The test for 0 has to come first, since an experience orb has no `DropData` to refer to.
void RequestDrop(EntityManager& entities, const EnemyData& enemy, Vec2 position) {
    if (enemy.dropId == 0) {
        entities.Create(ExpOrbCreateCommand{expPerOrb, position});
    } else if (enemy.coinCount > 0) {
        entities.Create(CoinOrbCreateCommand{enemy.dropId, position, enemy.coinCount});
    } else {
        entities.Create(DropOrbCreateCommand{enemy.dropId, position, GroundBelow(position)});
    }
}

}  // namespace

void EnemyDestroySystem::OnCreate() {
    // `HandleDeaths` writes the kill count into `GameplayRuntimeData`, so the update must not run
    // without it.
    RequireSingletonForUpdate<GameplayComponentData, GameplayRuntimeData>();
}

void EnemyDestroySystem::OnUpdate() {
    HandleDeaths();
    RemoveCorpses();
}

void EnemyDestroySystem::HandleDeaths() {
    const GameplayManager* manager = GameplayManager::instance.Get();
    // A manager's chance of 1 becomes 1.001, above any roll, since rolls stay below 1. Without a
    // manager it is 0.1001.
    const float dropChance = (manager ? manager->orbDropChance : dropChanceWithoutManager) * chanceMargin;
    const uint32_t seed = GameExtension::GetCurrentTimeSeed();
    const ParallelWriter commands = world.beginInitialization.CreateParallelWriter();

    killed.ParallelForEach([&](Entity entity, int index, const EnemyData& data, const LocalToWorld& transform) {
        // Adding the index gives each enemy its own generator, so the parallel loop shares no
        // random state.
        const bool drops = Random::CreateFromIndex(seed + index).NextFloat() < dropChance;
        // All in one command on the enemy, so that nothing drops into the next run if this one ends first.
        commands.At(index).Run(entity,
                               [data, drops, position = transform.Position()](EntityManager& entities, Entity enemy) {
                                   if (!entities.IsAlive(enemy)) return;
                                   BecomeCorpse(entities, enemy, position);
                                   // Equipment does not depend on the roll, unlike the orbs below.
                                   if (data.isDropEquip) entities.Create(DropEquipFram{}, GameCleanTag{});
                                   if (drops) RequestDrop(entities, data, position);
                               });
    });
    world.GetSingleton<GameplayRuntimeData>().killEnermyCount += killed.Count();
}

void EnemyDestroySystem::RemoveCorpses() {
    const float dt = Time().deltaTime;
    const ParallelWriter commands = world.beginSimulation.CreateParallelWriter();
    corpses.ParallelForEach([&](Entity entity, int index, DestroyDelayComponent& delay) {
        // With steps of 0.25 seconds a corpse's 0.6 goes to 0.35, 0.1 and -0.15, so the third
        // update records its destruction.
        delay.time -= dt;
        if (delay.time <= 0) commands.At(index).Destroy(entity);
    });
}

}  // namespace Ember
