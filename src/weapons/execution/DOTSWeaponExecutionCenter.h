#pragma once

#include "engine/ecs/CommandBuffer.h"
#include "weapons/data/SkillData.h"
#include "weapons/execution/WeaponCommands.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// One stage of a skill reaching one target.
struct Hit {
    WeaponFireCommand::WeaponFireType fireType;
    Entity owner;
    Entity target;
    Vec3 position;  ///< Of the fire command.
    int criticalRoll;
    bool isRepeat;  ///< The same command has hit this target already: all shows again, but hit points change once.
};

namespace DOTSWeaponExecutionCenter {

/// Records what `values` do to the target, and a death message should it have no hit points left after them.
/// Hit points change at playback, starting from what they are by then, so that every hit of a frame counts.
void HandleExecution(const EntityManager& entities, CommandWriter commands, const Hit& hit,
                     const BlobArray<SkillValueData>& values);

}  // namespace DOTSWeaponExecutionCenter

}  // namespace Ember::Velkor::DOTSWeaponSystem
