#pragma once

#include "battle/enemies/EnemyComponents.h"
#include "battle/flock/AgentComponents.h"
#include "engine/ecs/System.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember {

/// Serves `GameplayRuntimeData::clearAllEnemy`: every living enemy dies an ordinary death, with its kill and its drop.
class DestroyAllEnemiesSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    EntityQuery living = Select()
                             .With<EnemyData, Velkor::DOTSWeaponSystem::WeaponTargetComponent>()
                             .Without<Velkor::DOTSWeaponSystem::WeaponTargetDeadTag>();
};

/// Holds every enemy still, newcomers too, while `GameplayRuntimeData::freezeTime` lasts. Corpses are left as they are.
class FreezeAllEnemiesSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<Pelagon::Shoalgrid::AgentData> freezable = Select().With<EnemyData>().Without<DestroyDelayComponent>();
};

}  // namespace Ember
