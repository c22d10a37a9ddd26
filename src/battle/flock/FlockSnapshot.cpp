/*
 * Sorts a frame's agents into buckets, one for each cell and each tag, and answers searches with
 * ranges of the sorted arrays instead of copies of agents. Begin empties the buckets, the adding
 * methods count and queue entries, and Finish lays the buckets end to end and moves each entry to
 * its place. Search relies on the begins that Finish works out, so the calls must keep that order.
 */
#include "battle/flock/FlockSnapshot.h"

#include <bit>
#include <limits>

#include "weapons/targets/CellMap.h"

namespace Ember::Pelagon::Shoalgrid {

using namespace Velkor::DOTSWeaponSystem;

void FlockSnapshot::Begin(Vec2 corner, Int2 cellCount, float size, int capacity) {
    cellSize = size;
    cellCapacity = capacity;
    box.min = Int2(corner / cellSize);
    // As max is included, the box has one column and one row more than cellCount: 30 cells from 0
    // reach cell 30, where an agent held at the far edge stands.
    box.max = box.min + cellCount;
    buckets.assign(box.Size().x * box.Size().y + tagCount, {});
    entries.clear();
}

Int2 FlockSnapshot::CellAt(Vec2 position) const {
    return CellOf(Vec3(position, 0), cellSize, true);
}

CellRect FlockSnapshot::CellsAround(Vec2 position, float radius) const {
    const Int2 centre = CellAt(position);
    const int reach = CellReach(radius, cellSize);
    return {glm::max(centre - reach, box.min), glm::min(centre + reach, box.max)};
}

CellRect FlockSnapshot::CellsOf(const AgentData& agent) const {
    if (agent.Fill) return CellsAround(agent.Position, agent.Radius);
    const Int2 cell = CellAt(agent.Position);
    return {cell, cell};
}

void FlockSnapshot::AddToCell(const AgentData& agent, Int2 cell) {
    if (!box.Contains(cell)) return;
    const int bucket = BucketOfCell(cell);
    // Filled agents use up no capacity, yet they too are turned away once the point agents have
    // reached it, so the order of adding matters.
    if (buckets[bucket].pointAgents >= cellCapacity) return;
    if (!agent.Fill) ++buckets[bucket].pointAgents;
    AddTo(bucket, agent);
}

void FlockSnapshot::AddByTag(const AgentData& agent) {
    AddTo(BucketOfTag(agent.Tag), agent);
}

void FlockSnapshot::AddTo(int bucket, const AgentData& agent) {
    buckets[bucket].tags |= agent.TagBit();
    entries.push_back({bucket, buckets[bucket].count++, agent.Position, agent.TagBit(), agent.Entity});
}

void FlockSnapshot::Finish() {
    int total = 0;
    for (Bucket& bucket : buckets) {
        // Counts of 2, 0 and 3 give begins of 0, 2 and 2, and a total of 5.
        bucket.begin = total;
        total += bucket.count;
    }
    // Reading four lanes from the last agent on stays inside these arrays. The entities have no
    // such padding and must be read singly.
    x.resize(total + laneCount);
    y.resize(total + laneCount);
    tagBits.resize(total + laneCount);
    entities.resize(total);
    for (const Entry& entry : entries) {
        const int index = buckets[entry.bucket].begin + entry.place;
        x[index] = entry.position.x;
        y[index] = entry.position.y;
        tagBits[index] = entry.tagBit;
        entities[index] = entry.entity;
    }
}

void FlockSnapshot::Search(const AgentData& agent, const PerceptionData& wanted,
                           DynamicBuffer<NeighborData>& neighbors) const {
    // Clears the lowest set bit each time: 0b1010 visits tag 1, then tag 3.
    for (uint32_t tags = wanted.globalSearchTagMask; tags != 0; tags &= tags - 1) {
        AppendRun(BucketOfTag(std::countr_zero(tags)), 1, neighbors);
    }
    const CellRect around =
        wanted.perceptionRadius > 0 ? CellsAround(agent.Position, wanted.perceptionRadius) : CellRect{};
    if (!around.IsEmpty()) {
        for (int column = around.min.x; column <= around.max.x; ++column) {
            AppendRun(BucketOfCell({column, around.min.y}), around.Size().y, neighbors);
        }
    }
    if (wanted.lookAheadSeconds > 0) {
        SearchAlong(agent.Position, agent.Velocity * wanted.lookAheadSeconds, around, neighbors);
    }
}

void FlockSnapshot::AppendRun(int firstBucket, int bucketCount, DynamicBuffer<NeighborData>& neighbors) const {
    const Bucket& last = buckets[firstBucket + bucketCount - 1];
    NeighborData run{.begin = buckets[firstBucket].begin, .end = last.begin + last.count};
    for (int i = 0; i < bucketCount; ++i) run.tags |= buckets[firstBucket + i].tags;
    // Without empty runs, an empty list means that nobody was found, which the behaviours test
    // for.
    if (run.begin != run.end) neighbors.Add(run);
}

void FlockSnapshot::SearchAlong(Vec2 from, Vec2 travel, const CellRect& searched,
                                DynamicBuffer<NeighborData>& neighbors) const {
    Int2 cell = CellAt(from);
    // How far along the way it leaves the current cell on one axis, as a fraction.
    const auto exitOn = [&](int axis) {
        if (travel[axis] == 0) return std::numeric_limits<float>::infinity();
        // The edge ahead is the cell's upper one when moving up the axis, else its lower one. From
        // 2.5 with a travel of 2 and cells of 1, the edge is 3 and the fraction 0.25.
        const float edge = static_cast<float>(cell[axis] + (travel[axis] > 0)) * cellSize;
        return (edge - from[axis]) / travel[axis];
    };
    while (box.Contains(cell)) {
        if (!searched.Contains(cell)) AppendRun(BucketOfCell(cell), 1, neighbors);
        // With no travel at all both exits are infinite, so the check below ends the walk after
        // the starting cell.
        const int axis = exitOn(0) < exitOn(1) ? 0 : 1;
        if (exitOn(axis) > 1) break;
        cell[axis] += travel[axis] > 0 ? 1 : -1;
    }
}

}  // namespace Ember::Pelagon::Shoalgrid
