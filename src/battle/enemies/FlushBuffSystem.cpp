/*
 * Uses up the buff commands in parallel: each is looked up in the game data and becomes a deferred
 * change to its target's acceleration or steering. Nothing is written to a target during the loop,
 * so all hits of a frame see the same state.
 */
#include "battle/enemies/FlushBuffSystem.h"

#include "battle/flock/AgentComponents.h"
#include "core/data/GameDataSystem.h"

namespace Ember::Game {
namespace {

using namespace Pelagon::Shoalgrid;
using Velkor::DOTSWeaponSystem::DOTSWeaponAddBuffCommand;

constexpr float pushSeconds = 0.1f;

/// Pushes neither stack nor renew each other.
void PushBack(const World& world, CommandWriter commands, const DOTSWeaponAddBuffCommand& hit,
              const BuffDataBlob& buff) {
    const auto* agent = world.TryRead<AgentData>(hit.target);
    const auto* state = world.TryRead<AccelerationData>(hit.target);
    // Two hits in the same frame both pass this test, since neither push is applied yet. The one
    // played back later then replaces the other, and the velocities are not added.
    if (!agent || !state || state->remainPushDuration > 0) return;

    // A target exactly at the start position has no direction away from it and is pushed
    // backwards. Otherwise a target at (3, 4) hit from (0, 0) with value 10 gets the velocity (6,
    // 8).
    const Vec2 away = NormalizeSafe(Vec2(agent->Position - hit.buffStartPosition), -Vec2(agent->Forward));
    const Vec3 velocity(away * static_cast<float>(buff.value), 0);
    commands.Modify<AccelerationData>(hit.target, [velocity](AccelerationData& acceleration) {
        acceleration.remainPushDuration = pushSeconds;
        acceleration.PushVelocity = velocity;
    });
}

void SlowDown(CommandWriter commands, Entity target, const BuffDataBlob& buff) {
    // The change runs after this call has returned, so the buff is captured by value.
    commands.Modify<SteeringData>(target, [buff](SteeringData& steering) {
        steering.SetTempSpeed(buff.condition, static_cast<float>(buff.value));
    });
}

}  // namespace

void FlushBuffSystem::OnUpdate() {
    if (addBuffCommandQuery.IsEmpty()) return;
    const GameDataBlob& data = *world.GetSystem<GameDataSystem>().gameDataBlob;
    const ParallelWriter writer = world.endSimulation.CreateParallelWriter();

    addBuffCommandQuery.ParallelForEach([&](Entity entity, int index, const DOTSWeaponAddBuffCommand& hit) {
        const CommandWriter commands = writer.At(index);
        // Recorded before the lookup, so the command is used up on every path below.
        commands.Destroy(entity);
        const BuffDataBlob* buff = data.FindBuff(hit.buffID);
        if (!buff) return;
        switch (buff->type) {
            case BuffData::BuffType::PushBack: PushBack(world, commands, hit, *buff); break;
            case BuffData::BuffType::SlowDown: SlowDown(commands, hit.target, *buff); break;
        }
    });
}

}  // namespace Ember::Game
