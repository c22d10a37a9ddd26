#pragma once

#include "battle/hero/Player.h"
#include "engine/ecs/System.h"

namespace Ember {

/// Moves and turns the hero as the player steers, and tells its animator.
class PlayerControllerSystem final : public System {
public:
    using System::System;

    /// Clear it for a new run: the hero then aims the way its picture faces, until it first moves.
    bool initDir = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Returns the speed.
    float Move(SceneObject& hero, Vec2 input, float fullSpeed);
    void Face(SceneObject& hero, Vec2 input, PlayerFacingComponent& facing);

    Query<const Companion<Player>, PlayerFacingComponent, const PlayerRuntimeData, const PlayerHpComponent> heroes =
        Select().With<PlayerComponent>();
};

}  // namespace Ember
