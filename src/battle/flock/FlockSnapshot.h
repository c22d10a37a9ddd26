#pragma once

#include <vector>

#include "battle/flock/AgentComponents.h"
#include "battle/flock/FlockComponents.h"
#include "engine/ecs/DynamicBuffer.h"

namespace Ember::Pelagon::Shoalgrid {

/// A rectangle of cells, both corners included.
struct CellRect {
    Int2 min{0};
    Int2 max{-1};

    Int2 Size() const { return max - min + 1; }
    bool Contains(Int2 cell) const { return cell.x >= min.x && cell.x <= max.x && cell.y >= min.y && cell.y <= max.y; }
    bool IsEmpty() const { return max.x < min.x || max.y < min.y; }

    /// Column by column.
    template <class Visitor>
    void ForEach(Visitor&& visit) const {
        for (int x = min.x; x <= max.x; ++x) {
            for (int y = min.y; y <= max.y; ++y) visit(Int2(x, y));
        }
    }
};

/// Where the agents stood when this frame's perception ran, as parallel arrays that `NeighborData` points into.
///
/// They are sorted by cell, column by column, so the cells above one another are one run and a search of three by three
/// cells is three runs. After those come the agents that are sought by tag, sorted by tag. Within a cell or a tag they
/// keep the order in which they were added. The storage is reused from frame to frame.
class FlockSnapshot {
public:
    /// The arrays can be read this many at a time from anywhere in a run, whatever lies past its end.
    static constexpr int laneCount = 4;
    /// Agents worth a worker's waking, for a search or a behaviour over their neighbours (some 50 to 150 ns each).
    static constexpr int agentGrain = 512;

    std::vector<float> x, y;
    std::vector<uint32_t> tagBits;
    std::vector<Entity> entities;

    /// Starts over, with the box whose lower corner is at `corner`.
    void Begin(Vec2 corner, Int2 cellCount, float cellSize, int cellCapacity);
    /// Does nothing for a cell that is full or outside the box.
    void AddToCell(const AgentData& agent, Int2 cell);
    void AddByTag(const AgentData& agent);
    /// Sorts what was added; searches come after this.
    void Finish();

    /// The cell that a point agent stands in, or those of the box that a filled one touches.
    CellRect CellsOf(const AgentData& agent) const;
    /// Appends whom the agent perceives: by tag, then around it, then ahead of it.
    void Search(const AgentData& agent, const PerceptionData& wanted, DynamicBuffer<NeighborData>& neighbors) const;

private:
    static constexpr int tagCount = 32;

    /// The agents of one cell or one tag.
    struct Bucket {
        int begin = 0;
        int count = 0;
        int pointAgents = 0;
        uint32_t tags = 0;
    };
    struct Entry {
        int bucket;
        int place;  ///< Within the bucket.
        Vec2 position;
        uint32_t tagBit;
        Entity entity;
    };

    Int2 CellAt(Vec2 position) const;
    CellRect CellsAround(Vec2 position, float radius) const;
    int BucketOfCell(Int2 cell) const { return (cell.x - box.min.x) * box.Size().y + cell.y - box.min.y; }
    int BucketOfTag(int tag) const { return static_cast<int>(buckets.size()) - tagCount + tag; }
    void AddTo(int bucket, const AgentData& agent);
    void AppendRun(int firstBucket, int bucketCount, DynamicBuffer<NeighborData>& neighbors) const;
    void SearchAlong(Vec2 from, Vec2 travel, const CellRect& searched, DynamicBuffer<NeighborData>& neighbors) const;

    CellRect box;
    float cellSize = 1;
    int cellCapacity = 0;
    std::vector<Bucket> buckets;
    std::vector<Entry> entries;
};

}  // namespace Ember::Pelagon::Shoalgrid
