/*
 * Compares moving a hundred thousand positions through an entity query with the same arithmetic
 * over two plain vectors. The plain loop is the yardstick: what the query takes beyond it is the
 * price of going through the entities.
 */
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/ecs/Query.h"
#include "engine/ecs/Transforms.h"

namespace Ember {
namespace {

constexpr int entityCount = 100'000;
constexpr float dt = 1.f / 60;

struct Velocity {
    // The default gives both benchmarks the same velocities, since neither sets any of its own.
    Vec3 value{1, 2, 0};
};

void ThroughAQuery(benchmark::State& state) {
    EntityManager entities;
    for (int i = 0; i < entityCount; ++i) entities.Create(Translation{}, Velocity{});
    Query<Translation, const Velocity> movers(entities);
    for (auto _ : state) {
        movers.ForEach([](Translation& position, const Velocity& velocity) { position.value += velocity.value * dt; });
        // Makes the compiler assume that all memory is read here, so it can neither drop the
        // additions nor merge those of several iterations.
        benchmark::ClobberMemory();
    }
}

void OverPlainArrays(benchmark::State& state) {
    std::vector<Translation> positions(entityCount);
    const std::vector<Velocity> velocities(entityCount);
    // Lets the addresses escape. ClobberMemory only covers memory that the compiler believes
    // others can reach, so without this the loop could be removed.
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(velocities.data());
    for (auto _ : state) {
        for (int i = 0; i < entityCount; ++i) positions[i].value += velocities[i].value * dt;
        benchmark::ClobberMemory();
    }
}

BENCHMARK(ThroughAQuery)->Name("World/query")->UseRealTime();
BENCHMARK(OverPlainArrays)->Name("World/plainLoop")->UseRealTime();

}  // namespace
}  // namespace Ember
