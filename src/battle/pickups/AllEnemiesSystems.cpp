/*
 * Carries out two requests found in the run's data: a flag that kills once, and a time during
 * which enemies stand still.
 */
#include "battle/pickups/AllEnemiesSystems.h"

#include "battle/run/RunComponents.h"

namespace Ember {

void DestroyAllEnemiesSystem::OnUpdate() {
    auto* run = world.TryGetSingleton<GameplayRuntimeData>();
    // Cleared as it is read, so one request strikes only the enemies living at this update.
    if (!run || !std::exchange(run->clearAllEnemy, false)) return;
    const CommandWriter commands = world.endSimulation.CreateCommandBuffer();
    for (const Entity enemy : living.Entities()) commands.Add<Velkor::DOTSWeaponSystem::WeaponTargetDeadTag>(enemy);
}

void FreezeAllEnemiesSystem::OnUpdate() {
    const auto* run = world.TryReadSingleton<GameplayRuntimeData>();
    const bool frozen = run && run->freezeTime > 0;
    // Written at each update, false as well, which is what releases them when the time is up.
    freezable.ParallelForEach([frozen](Pelagon::Shoalgrid::AgentData& agent) { agent.isFreeze = frozen; });
}

}  // namespace Ember
