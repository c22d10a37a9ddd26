#pragma once

#include "battle/enemies/EnemyComponents.h"
#include "battle/flock/FlockComponents.h"
#include "engine/ecs/System.h"

// These two tie the flock to the battle's `GameplayManager`, and do nothing without one.

namespace Ember {

/// Puts each enemy template into the battle's flock space, so that its copies are born there.
class EnemyPrefabHandlingSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const Pelagon::Shoalgrid::FlockData*> templates = Select().With<Prefab, EnemyData>();
};

/// Keeps the flock's box centred on the hero's weapon root.
class ShoalgridBoundarySyncSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;
};

}  // namespace Ember
