/*
 * Times a frame's worth of target searches in a dense square of targets. Crowd creates the
 * entities and maps them by cell once, before the timing starts; WeaponSearch lays a TargetGrid
 * over that crowd and runs all its searches through it, reusing one TargetSearch and one result
 * list. Both random generators have fixed seeds, so every run meets the same crowd and the same
 * sequence of origins.
 */
#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/FrameLoop.h"
#include "engine/ecs/World.h"
#include "engine/math/Random.h"
#include "weapons/targets/TargetComponents.h"
#include "weapons/targets/TargetSearch.h"

namespace Ember::Velkor::DOTSWeaponSystem {
namespace {

constexpr int targetsPerCell = 4;
/// The most fire commands that run in one frame.
constexpr int searchesPerFrame = 30;

/// A square crowd of targets, mapped once, as the flock maps them in every frame.
class Crowd final : public ISpatialHashmapProvider {
public:
    // Works out the side from the number of cells: 900 targets fill 225 cells, a square of 15 by
    // 15, and 3600 fill 900, which is 30 by 30. Both divide evenly, so each cell holds exactly
    // four. A count that is not four times a square would leave the last row uneven.
    Crowd(World& world, int count) : side(static_cast<int>(std::lround(std::sqrt(count / targetsPerCell)))) {
        Random random(5);
        for (int i = 0; i < count; ++i) {
            // Four targets in a row share a cell, and the cells run row by row: with a side of 15,
            // target 70 falls in cell 17, which is column 2 of row 1.
            const int cell = i / targetsPerCell;
            const Vec3 place = Vec3(cell % side, cell / side, 0) + Vec3(random.NextFloat(), random.NextFloat(), 0);
            LocalToWorld transform;
            // No systems are installed in this world to derive the matrix from the Translation, so
            // its position column is written by hand.
            transform.value[3] = Vec4(place, 1);
            const Entity target = world.Create(Translation{place}, transform, WeaponTargetComponent{.currentHP = 100},
                                               SpatialHashmapTargetLayer{1});
            // The key is made with the same cell size and the same plane that this provider
            // reports, so that a search which asks the provider looks in the cells where the
            // targets were put.
            map.Add(CellKey(CellOf(place, GetCellSize(), true)), target);
        }
        // Built once, after the last target is added. Nothing is added or moved afterwards, so the
        // map stays valid for the whole benchmark.
        map.Build();
    }

    float GetCellSize() const override { return 1; }
    float GetMaxCellRange() const override { return 12; }
    bool IsXYAxis2D() const override { return true; }
    const SpatialHashmap& GetSpatialHashmap() const override { return map; }

    int side;

private:
    SpatialHashmap map;
};

/// One frame's worth of target searches from the middle of a crowd: the nearest four, then any four, within 6.
void WeaponSearch(benchmark::State& state) {
    World& world = World::CreateDefault();
    const Crowd crowd(world, static_cast<int>(state.range(0)));
    const TargetGrid grid(crowd);
    using Preference = SkillTargetingData::PreferringDistance;
    const SkillTargetingData nearest{SkillTargetingData::Type::Sphere, Preference::Nearest, 0, 4, 6, 0, 1};
    const SkillTargetingData any{SkillTargetingData::Type::Sphere, Preference::Near, 0, 4, 6, 0, 1};

    TargetSearch search;
    std::vector<Entity> targets;
    Random random(9);
    uint32_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < searchesPerFrame; ++i) {
            // Origins stay within 2 of the middle. With a side of 30 a reach of 6 never leaves the
            // crowd; with a side of 15 it passes the edge by half a unit at most, since 9.5 + 6 is
            // 15.5.
            const Vec3 origin(crowd.side / 2.f + random.NextFloat(-2, 2), crowd.side / 2.f + random.NextFloat(-2, 2),
                              0);
            targets.clear();
            // Even searches take the nearest and odd ones take any, so a frame runs fifteen of
            // each. The last value differs between the searches of one frame: 1 to 30 in the
            // first, 2 to 31 in the second.
            search.SearchTargets(world, grid, {i % 2 ? any : nearest, {origin}, {}, frame + i}, targets);
            benchmark::DoNotOptimize(targets.data());
        }
    }
    using benchmark::Counter;
    // The searches of all iterations are divided by the time and the result is inverted, which
    // gives the time per search: an iteration of 60 microseconds reads as 2.
    state.counters["perSearch"] = Counter(searchesPerFrame, Counter::kIsIterationInvariantRate | Counter::kInvert);
    ResetEngine();
}
BENCHMARK(WeaponSearch)->Arg(900)->Arg(3600)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Ember::Velkor::DOTSWeaponSystem
