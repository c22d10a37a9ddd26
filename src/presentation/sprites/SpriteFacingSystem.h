#pragma once

#include "battle/bridge/SpriteComponents.h"
#include "battle/flock/AgentComponents.h"
#include "engine/ecs/System.h"

namespace Ember {

/// Turns each agent's sprite the way it is heading or, while it is knocked back, toward what pushed it.
class SpriteFacingSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<SpriteFacingComponent, const Pelagon::Shoalgrid::AgentData, const Pelagon::Shoalgrid::AccelerationData>
        agents = Select();
};

}  // namespace Ember
