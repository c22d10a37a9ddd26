#pragma once

#include "engine/ecs/CommandBuffer.h"
#include "weapons/Pose.h"
#include "weapons/data/SkillData.h"
#include "weapons/execution/BattleRecords.h"
#include "weapons/execution/WeaponCommands.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Makes the one-shot entities through which the weapon systems talk. They only record, so jobs may call them.
namespace DOTSWeaponSystemShares {

/// The command's `skillID` and `delayTimer` are taken from `skill`.
Entity CreateFireCommand(CommandWriter commands, const SkillData& skill, const Pose& pose, WeaponFireCommand command);
/// The same with the skill's effect, if it has one.
void CreateFireAndParticleCommand(CommandWriter commands, const SkillData& skill, const Pose& pose,
                                  const WeaponFireCommand& command);
Entity CreateParticlePlayCommand(CommandWriter commands, int particleID, const Pose& pose);
void CreateAddBuffCommand(CommandWriter commands, const DOTSWeaponAddBuffCommand& command);
/// The record's `damage` is taken from `hpChange`, which is negative for damage: its whole part, as far as that fits.
void CreateDamageRecord(CommandWriter commands, const Vec3& position, double hpChange, DOTSWeaponDamageRecord record);

}  // namespace DOTSWeaponSystemShares

}  // namespace Ember::Velkor::DOTSWeaponSystem
