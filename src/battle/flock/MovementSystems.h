#pragma once

#include "battle/flock/AgentComponents.h"
#include "battle/flock/FlockComponents.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"

// The movement group, in the order it runs. A pause stops positions and slow-downs, but not velocities or knock-backs.

namespace Ember::Pelagon::Shoalgrid {

/// Runs the slow-downs out, and moves the mirror agents to where their scene objects are.
class AgentPositionSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<SteeringData> steerers = Select();
    Query<AgentData, const FlockMatrixData, const LocalToWorld> mirrors = Select().Without<SteeringData>();
};

/// Turns the gathered force into velocity, unless a knock-back overrides it.
class SteeringAccelerationSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<AgentData, AccelerationData, const SteeringData> agents = Select();
};

/// Keeps the agents in the box, so that an enemy left far behind comes back from ahead.
class ValidateBoundedAgentSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<AgentData, const BoundaryData> agents = Select();
};

/// Turns velocity into position and heading.
class SteeringVelocitySystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<AgentData> agents = Select().With<SteeringData>();
};

/// Places each steering agent's entity in the world, the lower ones nearer the camera.
class SteeringPositionSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<Translation, const AgentData, const FlockMatrixData> agents = Select().With<SteeringData, Agent2DTag>();
    float cameraY = 0;
};

}  // namespace Ember::Pelagon::Shoalgrid
