#pragma once

#include "battle/hero/HeroStats.h"
#include "battle/run/GameplaySystem.h"
#include "engine/ecs/World.h"

// The little that the battle's panels read from the world.

namespace Ember::Game::UINS {

inline GameplaySystem& Gameplay() {
    return World::Default()->GetSystem<GameplaySystem>();
}

/// A fraction; 0 without a hero.
inline float HeroLuck() {
    const auto* stats = World::Default()->TryReadSingleton<PlayerRuntimeData>();
    return stats ? stats->lucky : 0;
}

}  // namespace Ember::Game::UINS
