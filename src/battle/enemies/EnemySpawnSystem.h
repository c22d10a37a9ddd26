#pragma once

#include "battle/enemies/EnemyComponents.h"
#include "battle/enemies/SpawnerComponents.h"
#include "engine/ecs/System.h"

namespace Ember {

class Camera;

/// Fires the spawner's schedules, whose enemies appear just outside the view at the start of the next frame,
/// and follows the super boss from its arrival to its death.
class EnemySpawnSystem final : public System {
public:
    using System::System;

    /// A super boss has appeared in this run.
    bool isHaveSuperBoss = false;
    /// It has, and none is left.
    bool SuperBossIsDie = false;

    /// Forgets the last run's boss. Call it for each battle.
    void Init();

    static Rect CalculateSpawnRect(const Camera& camera);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void RunSchedules(const Rect& view);
    void WatchSuperBoss();

    Query<const EnemySpawnerComponent, const SupperBoss, EnemySpawnerRuntimeData, DynamicBuffer<EnemySpawnerRuntimeCD>,
          EnemySpawnerTip>
        spawners = Select();
    Query<SupperBoss, EnemySpawnerRuntimeData> bossPhases = Select();
    EntityQuery aliveEnemyQuery = Select().With<EnemyData>();
    EntityQuery superBosses = Select().With<SuperBossTag>();
};

}  // namespace Ember
