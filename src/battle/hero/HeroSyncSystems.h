#pragma once

#include "battle/hero/HeroComponents.h"
#include "battle/hero/HeroStats.h"
#include "engine/ecs/System.h"

namespace Ember {

/// Sees each hero come and go, and insists that there is only one.
class PlayerInitializationSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    EntityQuery heroes = Select().With<PlayerComponent>();
    EntityQuery arrived = Select().With<PlayerComponent>().Without<PlayerSingletonTag>();
    EntityQuery departed = Select().With<PlayerSingletonTag>().Without<PlayerComponent>();
};

/// Works out the hero's effective stats anew in the frames in which its level, base or buffs have changed.
class PlayerParameterSyncSystem final : public System {
public:
    using System::System;

private:
    using Slots = DynamicBuffer<PlayerRuntimeBuffData>;

    void OnCreate() override;
    void OnUpdate() override;

    bool levelUpDirty = false;
    Query<PlayerLevelData> levels = Select();
    Query<PlayerBaseData, const PlayerLevelData> levelled = Select().Changed<PlayerLevelData>();
    Query<PlayerRuntimeData, const PlayerBaseData, const Slots> stale = Select().Changed<PlayerBaseData, Slots>();
};

}  // namespace Ember
