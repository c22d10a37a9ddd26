/*
 * Picks the entities a skill will aim at from the cells of a target grid. A search lists the cells
 * its area may touch, drains them in order of preference into a pool of candidates, then takes the
 * best of the pool or draws from it by chance. Lower scores come first, so a negative sign turns
 * the order round for far targets. Cells and candidates are members that each search refills, so
 * one object cannot serve two searches at once.
 */
#include "weapons/targets/TargetSearch.h"

#include "engine/math/Random.h"
#include "weapons/data/OwnerModifiers.h"

namespace Ember::Velkor::DOTSWeaponSystem {

namespace {

using Shape = SkillTargetingData::Type;
using Preference = SkillTargetingData::PreferringDistance;

// The pool may pass this limit by one: for 2 targets, gathering stops at the seventh candidate.
constexpr size_t candidatesPerTarget = 3;

/// How much chance adds to a cell's distance, in cells. Below 1 it only shuffles cells that are equally far.
float JitterOf(Preference preference, bool flat) {
    constexpr float inSpace = 0.45f, inPlane = 0.42f, scattering = 20;
    if (!flat) return inSpace;
    return preference == Preference::Even ? scattering : inPlane;
}

float SignOf(Preference preference) {
    return preference == Preference::Far || preference == Preference::Furthest ? -1 : 1;
}

/// A segment without length contains nothing.
bool InsideCapsule(Vec2 from, Vec2 to, float radius, Vec2 point) {
    const Vec2 along = to - from;
    const float lengthSquared = LengthSquared(along);
    if (lengthSquared == 0) return false;
    // The nearest point of the segment lies at `t`, from 0 at `from` to 1 at `to`. On a segment
    // from (0, 0) to (10, 0), the point (12, 1) has a dot product of 120, cut to 100, so `t` is 1.
    // Its squared distance to the end is 5, and a radius of 2 allows only 4.
    const float t = std::clamp(glm::dot(along, point - from), 0.f, lengthSquared) / lengthSquared;
    return LengthSquared(point - (from + along * t)) <= radius * radius;
}

}  // namespace

/// The sphere or the thick line that one search covers.
class TargetSearch::Area {
public:
    Area(const TargetGrid& grid, const Request& request, float range)
        : grid(grid),
          isLine(request.targeting.type == Shape::Line),
          range(range),
          lineRadius(request.targeting.size),
          origin(request.origin.position),
          end(origin + request.origin.Forward() * range) {}

    bool Contains(const Vec3& point) const {
        return isLine ? InsideCapsule(origin, end, lineRadius, point)
                      : grid.DistanceSquared(point, origin) <= range * range;
    }

    /// A line's cells are those of its bounding box and half a cell more, however thick it is.
    template <class Visitor>
    void ForEachCell(Visitor&& visit) const {
        // The grid's own limit caps the reach: with range 10, cells of 2 and a limit of 3,
        // `CellReach` gives 5 but only 4 cells are visited to either side.
        if (!isLine)
            return grid.ForEachCellAround(origin, std::min(CellReach(range, grid.cellSize), grid.maxCellRange + 1),
                                          visit);
        const float margin = grid.cellSize / 2;
        // Corners are passed relative to the origin's cell, so that offsets count steps from the
        // searcher. With cells of 2, a line from (1, 1) to (7, 1) covers x offsets 0 to 4 and y
        // offsets 0 to 1.
        const Int3 centre = grid.CellAt(origin);
        grid.ForEachCell(centre, grid.CellAt(glm::min(origin, end) - margin) - centre,
                         grid.CellAt(glm::max(origin, end) + margin) - centre, visit);
    }

private:
    const TargetGrid& grid;
    bool isLine;
    float range;
    float lineRadius;
    // Must stay declared before `end`, whose initialiser reads it.
    Vec3 origin;
    Vec3 end;
};

void TargetSearch::SearchTargets(const EntityManager& entities, const TargetGrid& grid, const Request& request,
                                 std::vector<Entity>& targets) {
    const SkillTargetingData& targeting = request.targeting;
    // Any other shape, or a line in a world with depth, finds nothing and leaves `targets` as it
    // was.
    if (targeting.type != Shape::Sphere && !(targeting.type == Shape::Line && grid.flat)) return;

    const float range = ApplyModifiers(targeting.range, entities.ReadBuffer<WeaponOwnerTargetingBuffer>(request.owner),
                                       WeaponOwnerTargetingBuffer::TargetingValueType::Range);
    const Area area(grid, request, range);
    ListCells(area, grid, request);
    GatherCandidates(entities, area, grid, request);

    // Never more than the pool holds, which both fills rely on when they index it.
    const int count = std::min<int>(targeting.max, std::ssize(candidates));
    if (targeting.preferringDistance == Preference::Nearest || targeting.preferringDistance == Preference::Furthest) {
        OrderedFillTargetList(count, targets);
    } else {
        RandomFillTargetList(count, request.randomIndex, targets);
    }
}

void TargetSearch::ListCells(const Area& area, const TargetGrid& grid, const Request& request) {
    const float sign = SignOf(request.targeting.preferringDistance);
    const float jitter = JitterOf(request.targeting.preferringDistance, grid.flat);
    Random random = Random::CreateFromIndex(request.randomIndex);
    // Drops what an early stop left over, whose spans may point into a map since rebuilt.
    cells.clear();
    area.ForEachCell([&](const Int3& offset, std::span<const Entity> listed) {
        const int steps = std::abs(offset.x) + std::abs(offset.y) + std::abs(offset.z);
        // The random number is drawn even for an empty cell, so a cell's jitter depends on its
        // place in the walk and not on who stands where. An offset of (2, -1, 0) makes 3 steps.
        const float distance = static_cast<float>(steps) + jitter * random.NextFloat();
        if (!listed.empty()) cells.push_back({sign * distance, listed});
    });
}

void TargetSearch::GatherCandidates(const EntityManager& entities, const Area& area, const TargetGrid& grid,
                                    const Request& request) {
    const SkillTargetingData& targeting = request.targeting;
    const float sign = SignOf(targeting.preferringDistance);
    candidates.clear();

    // A heap, because in a crowd the first few cells are enough and the rest need no order.
    std::ranges::make_heap(cells, std::greater(), &QueryCell::cellDistance);
    for (; !cells.empty(); cells.pop_back()) {
        // With `std::greater` the lowest distance is on top. Popping moves that cell to the back,
        // where it is read and then removed.
        std::ranges::pop_heap(cells, std::greater(), &QueryCell::cellDistance);
        for (const Entity entity : cells.back().entities) {
            const auto position = PositionIfHittable(entities, entity, targeting.collisionLayer);
            if (!position || !area.Contains(*position) || !entities.Has<WeaponTargetComponent>(entity)) continue;
            candidates.push_back({sign * grid.DistanceSquared(*position, request.origin.position), entity});
            if (candidates.size() > candidatesPerTarget * targeting.max) return;
        }
    }
}

void TargetSearch::OrderedFillTargetList(int count, std::vector<Entity>& targets) {
    std::ranges::sort(candidates, {}, &DistanceEntity::distance);
    for (int i = 0; i < count; ++i) targets.push_back(candidates[i].entity);
}

void TargetSearch::RandomFillTargetList(int count, uint32_t randomIndex, std::vector<Entity>& targets) {
    Random random = Random::CreateFromIndex(randomIndex);
    for (int i = 0; i < count; ++i) {
        // The last candidate, the least preferred, gets its chance only once it has filled a gap.
        DistanceEntity& drawn = candidates[random.NextInt(static_cast<int>(candidates.size()) - 1)];
        targets.push_back(drawn.entity);
        // Filling the gap from the back means that no entry is drawn twice and nothing has to be
        // shifted.
        drawn = candidates.back();
        candidates.pop_back();
    }
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
