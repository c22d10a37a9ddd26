/*
 * Runs one behaviour over its agents, reading the neighbour lists of the last perception update
 * and adding to the acceleration that the movement systems use up. The lists hold indices into the
 * snapshot, so both must come from the same update.
 */
#pragma once

#include "battle/flock/Behaviors.h"
#include "battle/flock/NeighborPerceptionSystem.h"

namespace Ember::Pelagon::Shoalgrid {

/// Adds one behaviour's force to each agent that has it, and asks for what it will need to perceive next frame.
template <class Behavior>
class SteeringBehaviorSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override {
        const FlockSnapshot& flock = world.GetSystem<NeighborPerceptionSystem>().Snapshot();
        agents.ParallelForEach(
            [&](const Behavior& behavior, const AgentData& agent, const SteeringData& steering,
                const DynamicBuffer<NeighborData>& neighbors, PerceptionData& perception,
                AccelerationData& acceleration) {
                // Comes before the early return: perception clears the requests after each search,
                // so an agent with no neighbours that did not ask again would never find one
                // through this behaviour.
                behavior.AddPerceptionRequirements(perception);
                if (!behavior.Active || neighbors.IsEmpty()) return;
                // Added, not assigned, so that several behaviours can act on one agent.
                acceleration.Value += behavior.GetSteering(agent, steering, {flock, neighbors});
            },
            FlockSnapshot::agentGrain);
    }

    Query<const Behavior, const AgentData, const SteeringData, const DynamicBuffer<NeighborData>, PerceptionData,
          AccelerationData>
        agents = Select();
};

using SeekSystem = SteeringBehaviorSystem<SeekData>;
using SeparationSystem = SteeringBehaviorSystem<SeparationData>;

}  // namespace Ember::Pelagon::Shoalgrid
