/*
 * Turns a configured object into an entity with the components for steering, and moves such
 * entities in and out of a space. Convert alone is not enough: perception selects by FlockData,
 * which JoinFlock adds.
 */
#include "battle/flock/SteeringAgent.h"

#include "battle/flock/Shoalgrid.h"
#include "engine/assets/DataNode.h"

namespace Ember::Pelagon::Shoalgrid {

void SteeringAgent::Load(const DataNode& settings) {
    Agent::Load(settings);
    ReadValue(settings, *activeSettings);
}

void SteeringAgent::Convert(Entity entity, World& world, Conversion&) {
    world.Add<SteeringData>(entity);
    world.Add(entity, BehaviorSettingsData{activeSettings});
    activeSettings->ApplyTo(world, entity);
    world.Add(entity, ConvertToAgentData(entity));
    world.Add<AccelerationData>(entity);
    world.Add<PerceptionData>(entity);
    world.AddBuffer<NeighborData>(entity);
    world.Add<Agent2DTag>(entity);
}

void JoinFlock(EntityManager& entities, Entity agent, Shoalgrid& space) {
    entities.Add(agent, FlockData{space});
    // Copied at once, because FlockUpdateSystem writes these values only after the space signals a
    // change.
    entities.Add(agent, space.Boundary());
    entities.Add(agent, space.Matrices());
}

void LeaveFlock(EntityManager& entities, Entity agent) {
    // Covers what Convert and JoinFlock add, so a component added there belongs in this list too.
    entities.Remove<BehaviorSettingsData, FlockData, DynamicBuffer<NeighborData>, AgentData, Agent2DTag, SteeringData,
                    SeparationData, SeekData, ContainmentData, PerceptionData, FlockMatrixData, BoundaryData,
                    AccelerationData>(agent);
}

}  // namespace Ember::Pelagon::Shoalgrid
