#pragma once

#include "battle/enemies/EnemyComponents.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember {

/// Counts each killed enemy and rolls its drop. From the next frame on it is a corpse, out of the flock,
/// which is destroyed once its death animation has played.
class EnemyDestroySystem final : public System {
public:
    using System::System;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void HandleDeaths();
    void RemoveCorpses();

    Query<const EnemyData, const LocalToWorld> killed =
        Select().With<Velkor::DOTSWeaponSystem::WeaponTargetDeadTag>().Without<DestroyDelayComponent>();
    Query<DestroyDelayComponent> corpses = Select();
};

}  // namespace Ember
