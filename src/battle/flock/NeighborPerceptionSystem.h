#pragma once

#include "battle/flock/FlockSnapshot.h"
#include "engine/ecs/System.h"
#include "weapons/targets/ISpatialHashmapProvider.h"

namespace Ember::Pelagon::Shoalgrid {

/// Sorts the agents into cells and lists each one's neighbours. Weapons and the hero's contact check borrow its map,
/// which holds every agent, in the box or not, where it stood before this frame's movement.
class NeighborPerceptionSystem final : public System, public Velkor::DOTSWeaponSystem::ISpatialHashmapProvider {
public:
    using System::System;

    float GetCellSize() const override { return cellSize; }
    float GetMaxCellRange() const override { return maxSearchDistance / cellSize; }
    bool IsXYAxis2D() const override { return true; }
    const Velkor::DOTSWeaponSystem::SpatialHashmap& GetSpatialHashmap() const override { return SpatialHashMapEntity; }

    /// What the neighbour lists point into, until the next update.
    const FlockSnapshot& Snapshot() const { return snapshot; }

private:
    static constexpr float maxSearchDistance = 12;

    void OnCreate() override;
    void OnUpdate() override;
    void SortAgents(const Shoalgrid& space);
    void FindNeighbors();

    Query<AgentData> agents = Select().With<FlockData>();
    Query<const PerceptionData> requests = Select().With<FlockData>();
    Query<const AgentData, PerceptionData, DynamicBuffer<NeighborData>> perceivers = Select().With<FlockData>();

    FlockSnapshot snapshot;
    Velkor::DOTSWeaponSystem::SpatialHashmap SpatialHashMapEntity;
    float cellSize = 1;
};

}  // namespace Ember::Pelagon::Shoalgrid
