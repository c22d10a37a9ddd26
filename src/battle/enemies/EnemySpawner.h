#pragma once

#include <memory>

#include "battle/enemies/SpawnerComponents.h"
#include "engine/ecs/Conversion.h"

namespace Ember {

/// Becomes the battle's spawner entity, with the schedules of the map chosen for the run. The entity ends with the run.
class EnemySpawner final : public Component, public IConvertToEntity {
public:
    /// How far outside the view enemies appear. That border has to lie inside the flock's box.
    float spawnExtended = 1.5f;
    /// With high performance off, three fifths of this count.
    uint32_t maxSpawnCount = 300;
    /// Serves when no map was chosen.
    std::shared_ptr<const EnemySpawnerData> referringData;

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

/// Has the enemy templates of a new spawner loaded, and those of a destroyed one unloaded.
class EnemySpawnerInitializationSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const EnemySpawnerComponent> arrived = Select().Without<EnemySpawnerDataLoadedTag>();
    Query<const EnemySpawnerDataLoadedTag> departed = Select().Without<EnemySpawnerComponent>();
};

}  // namespace Ember
