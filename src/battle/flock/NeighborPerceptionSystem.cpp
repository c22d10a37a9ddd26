/*
 * Rebuilds the snapshot and the shared map, then fills each perceiver's neighbour list from the
 * snapshot. The space is taken from the first agent and used for them all. Sorting must be
 * finished before the parallel search, which only reads the snapshot.
 */
#include "battle/flock/NeighborPerceptionSystem.h"

#include "battle/flock/Shoalgrid.h"
#include "engine/math/Random.h"
#include "weapons/DOTSWeaponSystemAccess.h"

namespace Ember::Pelagon::Shoalgrid {

using namespace Velkor::DOTSWeaponSystem;

void NeighborPerceptionSystem::OnCreate() {
    DOTSWeaponSystemAccess::RegisterSpatialHashmapProvider(world, *this);
}

void NeighborPerceptionSystem::OnUpdate() {
    SpatialHashMapEntity.Clear();
    const auto* membership = world.TryRead<FlockData>(agents.First());
    if (!membership || !membership->Flock) return;

    SortAgents(*membership->Flock);
    FindNeighbors();
}

// On one thread, which fixes both the order within a cell and who sleeps.
void NeighborPerceptionSystem::SortAgents(const Shoalgrid& space) {
    uint32_t soughtTags = 0;
    // Gathered before the agents are sorted, so that only those with a tag somebody seeks take up
    // room in the tag buckets.
    requests.ForEach([&](const PerceptionData& wanted) { soughtTags |= wanted.globalSearchTagMask; });

    cellSize = space.cellSize;
    snapshot.Begin(space.WorldOffset(), {space.dimensions_x, space.dimensions_y}, cellSize, space.CellCapacity());
    // The added 1 keeps the seed from being zero at time zero.
    Random random(static_cast<uint32_t>(static_cast<uint64_t>(Time().elapsedTime * 1000 + 1)));
    agents.ForEach([&](AgentData& agent) {
        agent.Sleeping = random.NextFloat() < space.sleepChance;
        if (agent.TagInMask(soughtTags)) snapshot.AddByTag(agent);
        snapshot.CellsOf(agent).ForEach([&](Int2 cell) {
            snapshot.AddToCell(agent, cell);
            // The map receives the agent even where the snapshot refuses it because the cell is
            // full or outside the box.
            SpatialHashMapEntity.Add(CellKey({cell, 0}), agent.Entity);
        });
    });
    snapshot.Finish();
    SpatialHashMapEntity.Build();
}

void NeighborPerceptionSystem::FindNeighbors() {
    perceivers.ParallelForEach(
        [&](const AgentData& agent, PerceptionData& wanted, DynamicBuffer<NeighborData>& neighbors) {
            neighbors.Clear();
            if (!agent.Sleeping && !agent.isFreeze) snapshot.Search(agent, wanted, neighbors);
            // Requests last for one search; the behaviours must ask again before the next.
            wanted.Clear();
        },
        FlockSnapshot::agentGrain);
}

}  // namespace Ember::Pelagon::Shoalgrid
