/*
 * Gives the hero's listed skills their extra shots by copying fire commands. Each update first
 * moves the waiting copies, then looks for commands that are neither copies nor already handled.
 * New copies and tags are recorded in `endSimulation` rather than made inside the parallel loop.
 */
#include "battle/hero/PlayerExtraBulletSpawnSystem.h"

#include "battle/hero/HeroComponents.h"
#include "battle/hero/HeroStats.h"
#include "core/data/GameDataSystem.h"
#include "engine/math/Random.h"

namespace Ember {
namespace {

constexpr float leastDelay = 0.1f;

}  // namespace

void PlayerExtraBulletSpawnSystem::OnCreate() {
    RequireSingletonForUpdate<PlayerComponent>();
}

void PlayerExtraBulletSpawnSystem::OnUpdate() {
    const Entity hero = world.SingletonEntity<PlayerComponent>();
    const Vec3 heroPosition = world.Read<LocalToWorld>(hero).Position();
    copies.ParallelForEach([&](Translation& position, const PlayerExtraFireCommandOffset& offset) {
        position.value = Vec3(Vec2(heroPosition + offset.offsetPositionToPlayer), position.value.z);
    });

    const Game::GameDataBlob* design = world.GetSystem<Game::GameDataSystem>().gameDataBlob.Get();
    // Stays below the move, so that waiting copies follow the hero even without the design data.
    if (!design) return;
    const auto extraShots = static_cast<int>(world.Read<PlayerRuntimeData>(hero).bulletAmount);
    const ParallelWriter writer = world.endSimulation.CreateParallelWriter();
    originals.ParallelForEach(
        [&](Entity original, int index, const WeaponFireCommand& command, const Translation& position) {
            if (command.calledByBullet || !design->allExtraBulletSkillsData.ContainsKey(command.skillID)) return;
            const CommandWriter commands = writer.At(index);
            // Recorded even when there are no extra shots, so a later rise in `bulletAmount` does
            // not reach back to this command.
            commands.Add<PlayerExtraFireCommandExecutedTag>(original);

            Random random = Random::CreateFromIndex(static_cast<uint32_t>(index + Time().frameCount));
            for (int shot = 0; shot < extraShots; ++shot) {
                WeaponFireCommand delayed = command;
                // A draw of 0.5 waits 0.6 seconds. Each copy draws its own delay, which spreads
                // the shots.
                delayed.delayTimer = leastDelay + random.NextFloat();
                const Entity copy = commands.Instantiate(original);
                commands.Add(copy, PlayerExtraFireCommandOffset{heroPosition - position.value});
                // Has to follow `Instantiate`, as the copy starts with the original's own delay.
                commands.Set(copy, delayed);
            }
        });
}

}  // namespace Ember
