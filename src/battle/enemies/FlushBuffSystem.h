#pragma once

#include "engine/ecs/System.h"
#include "weapons/execution/WeaponCommands.h"

namespace Ember::Game {

/// Turns the buffs that last frame's hits carried into knock-backs and slow-downs, at the end of this simulation.
/// A command whose buff is unknown, or whose target does not steer, is dropped.
class FlushBuffSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const Velkor::DOTSWeaponSystem::DOTSWeaponAddBuffCommand> addBuffCommandQuery = Select();
};

}  // namespace Ember::Game
