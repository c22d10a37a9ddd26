#pragma once

#include "engine/ecs/CommandBuffer.h"
#include "weapons/Pose.h"
#include "weapons/data/SkillData.h"

namespace Ember::Velkor::DOTSWeaponSystem {

namespace DOTSWeaponSystemShares {

/// Records a copy of `bulletTemplate` that flies as `skill` and its owner's modifiers say. `target` may be null.
/// `sortKey` is the index of the command that fires it among the frame's, and seeds its wobble.
Entity InstantiateBullet(const EntityManager& entities, CommandWriter commands, uint32_t sortKey, Entity bulletTemplate,
                         const SkillData& skill, const Pose& pose, Entity owner, Entity target);

}  // namespace DOTSWeaponSystemShares

}  // namespace Ember::Velkor::DOTSWeaponSystem
