/*
 * Counts down the lives and interval timers of bullets, and removes those that have run out or
 * flown too far. The timer system handles lives first and intervals second. A dying bullet is only
 * recorded for destruction in the beginInitialization buffer, so an interval that falls due in the
 * same frame still fires. Both go through FireStage, which hands on the bullet's pose, owner and
 * target.
 */
#include "weapons/bullets/BulletEndSystems.h"

#include "weapons/execution/DOTSWeaponSystemShares.h"

namespace Ember::Velkor::DOTSWeaponSystem {

namespace {

using FireType = WeaponFireCommand::WeaponFireType;

void FireStage(CommandWriter commands, const WeaponSystemDataCollection& data, FireType stage,
               const BulletRuntimeComponent& runtime, const Pose& pose) {
    DOTSWeaponSystemShares::CreateFireCommand(
        commands, data.skillData[runtime.representingSkillID], pose,
        {.fireType = stage, .calledByBullet = true, .owner = runtime.owner, .target = runtime.target});
}

}  // namespace

void DOTSWeaponBulletTimerSystem::OnUpdate(const WeaponSystemDataCollection& data) {
    HandleBulletLifeTime(data, Time().deltaTime);
    HandleBulletInterval(data, Time().deltaTime);
}

void DOTSWeaponBulletTimerSystem::HandleBulletLifeTime(const WeaponSystemDataCollection& data, float dt) {
    const ParallelWriter commands = world.endSimulation.CreateParallelWriter();
    const ParallelWriter bulletCommands = world.beginInitialization.CreateParallelWriter();
    lives.ParallelForEach([&](Entity bullet, int index, BulletLifeTimeComponent& life,
                              const BulletRuntimeComponent& runtime, const Translation& position,
                              const Rotation& rotation) {
        // HandleFinalPosition sets this to 0 when a bullet arrives, so arrivals end here in the
        // same way as bullets that time out.
        life.remainLifeTime -= dt;
        if (life.remainLifeTime > 0) return;
        bulletCommands.At(index).Destroy(bullet);
        if (life.executeWhenLifeEnd)
            FireStage(commands.At(index), data, FireType::End, runtime, {position.value, rotation.value});
    });
}

void DOTSWeaponBulletTimerSystem::HandleBulletInterval(const WeaponSystemDataCollection& data, float dt) {
    const ParallelWriter commands = world.endSimulation.CreateParallelWriter();
    intervals.ParallelForEach([&](Entity, int index, BulletIntervalExecutionComponent& beat,
                                  const BulletRuntimeComponent& runtime, const Translation& position,
                                  const Rotation& rotation) {
        beat.timer -= dt;
        if (beat.timer > 0) return;
        // Adding the interval rather than resetting to it keeps the beat even: with an interval of
        // 0.5, a timer at -0.02 goes on from 0.48.
        beat.timer += beat.interval;  // At most one a frame, even if it falls behind.
        FireStage(commands.At(index), data, FireType::Interval, runtime, {position.value, rotation.value});
    });
}

void DOTSWeaponBulletDeadZoneSystem::OnUpdate() {
    const ParallelWriter commands = world.beginInitialization.CreateParallelWriter();
    movers.ParallelForEach([&](Entity bullet, int index, const Translation& position) {
        // Measured from the world's origin, with both sides squared to spare a root. A bullet at
        // exactly worldRadius is removed too.
        if (LengthSquared(position.value) >= worldRadius * worldRadius) commands.At(index).Destroy(bullet);
    });
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
