/*
 * Keeps the hero's singleton tag and derived stats in step with its components. Tagging an arrival
 * takes it out of the `arrived` query, so it is not handled again. Stats follow a chain: the
 * level-up signal sets a flag, the next update copies the level, the level sets the weapon power,
 * and that base feeds the effective stats.
 */
#include "battle/hero/HeroSyncSystems.h"

#include "battle/run/GameplaySystem.h"

namespace Ember {

void PlayerInitializationSystem::OnUpdate() {
    for (const Entity hero : arrived.Entities()) {
        world.Add<PlayerSingletonTag>(hero);
        Require(heroes.Count() == 1, "there is one hero at a time");
    }
    for (const Entity hero : departed.Entities()) world.Remove<PlayerSingletonTag>(hero);
}

void PlayerParameterSyncSystem::OnCreate() {
    RequireSingletonForUpdate<GameplayRuntimeData>();
    world.GetSystem<GameplaySystem>().onPlayerLevelUp.Connect(*this,
                                                              [this](GamePlayExpLevelData) { levelUpDirty = true; });
}

void PlayerParameterSyncSystem::OnUpdate() {
    if (std::exchange(levelUpDirty, false)) {
        const auto reached = static_cast<uint32_t>(world.ReadSingleton<GamePlayExpLevelData>().currentPlayerLevel);
        levels.ForEach([reached](PlayerLevelData& growth) { growth.level = reached; });
    }
    levelled.ForEach([](PlayerBaseData& base, const PlayerLevelData& growth) {
        // Growth counts from level 1: with a base of 1 and 0.05 a level, level 3 gives 1 + 0.05 *
        // 2 = 1.1.
        base.baseWeaponPower = {.increase = growth.baseDamageIncrease +
                                            growth.damageIncreasePerLevel * static_cast<float>(growth.level - 1)};
    });
    stale.ForEach([](PlayerRuntimeData& stats, const PlayerBaseData& base, const Slots& slots) {
        stats.UpdateData(base, slots);
    });
}

}  // namespace Ember
