/*
 * Fills in and records the entities that carry fire commands, effects, buffs and damage reports
 * from one system to another. Each is recorded whole in a single `Create`, so its place or tag is
 * never added later.
 */
#include "weapons/execution/DOTSWeaponSystemShares.h"

#include "weapons/effects/DOTSWeaponParticlePlayComponent.h"

namespace Ember::Velkor::DOTSWeaponSystem {

namespace {

/// A gain of hit points wraps around, as a negative number would.
uint32_t RecordedDamage(double hpChange) {
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<uint32_t>::max();
    // A change of -12.7 is recorded as 12, and a gain of 5 as 4294967291. The step through
    // `int64_t` is needed for the gain: converting -5 straight from `double` to an unsigned type
    // is undefined.
    return static_cast<uint32_t>(static_cast<int64_t>(std::fmin(std::fmax(-hpChange, lowest), highest)));
}

}  // namespace

Entity DOTSWeaponSystemShares::CreateFireCommand(CommandWriter commands, const SkillData& skill, const Pose& pose,
                                                 WeaponFireCommand command) {
    // The execution system uses this as an index into `skillData`, so a skill's `id` has to equal
    // its index there.
    command.skillID = skill.id;
    command.delayTimer = skill.delay;
    return commands.Create(command, Translation{pose.position}, Rotation{pose.rotation});
}

void DOTSWeaponSystemShares::CreateFireAndParticleCommand(CommandWriter commands, const SkillData& skill,
                                                          const Pose& pose, const WeaponFireCommand& command) {
    CreateFireCommand(commands, skill, pose, command);
    // The effect's command carries no delay, so only the fire command waits for `skill.delay`.
    if (skill.particleID != 0) CreateParticlePlayCommand(commands, skill.particleID, pose);
}

Entity DOTSWeaponSystemShares::CreateParticlePlayCommand(CommandWriter commands, int particleID, const Pose& pose) {
    return commands.Create(DOTSWeaponParticlePlayComponent{particleID}, Translation{pose.position},
                           Rotation{pose.rotation});
}

void DOTSWeaponSystemShares::CreateAddBuffCommand(CommandWriter commands, const DOTSWeaponAddBuffCommand& command) {
    commands.Create(command, DOTSWeaponAddBuffCommandLifeTime{});
}

void DOTSWeaponSystemShares::CreateDamageRecord(CommandWriter commands, const Vec3& position, double hpChange,
                                                DOTSWeaponDamageRecord record) {
    record.damage = RecordedDamage(hpChange);
    commands.Create(record, Translation{position}, DOTSWeaponBattleRecordTag{});
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
