#include <cmath>

#include <benchmark/benchmark.h>

#include "app/FrameOrder.h"
#include "app/TemplateComponents.h"
#include "battle/flock/DOTSSyncAgent.h"
#include "battle/flock/FlockGroups.h"
#include "battle/flock/Shoalgrid.h"
#include "battle/flock/SteeringAgent.h"
#include "engine/FrameLoop.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Random.h"

namespace Ember {
namespace {

using namespace Pelagon::Shoalgrid;

constexpr int agentsPerCell = 4;
constexpr float frameSeconds = 1.f / 60;

/// Where an agent is put back each frame, so that the crowd stays as dense as it began.
struct Home {
    Vec3 position;
};

/// A square space, filled evenly with real enemies that chase a hero in its middle.
Shoalgrid& MakeCrowd(World& world, int count) {
    const int side = static_cast<int>(std::lround(std::sqrt(count / agentsPerCell)));
    auto& space = SceneObject::Create("Space").Add<Shoalgrid>();
    space.dimensions_x = space.dimensions_y = side;

    auto& hero = SceneObject::Create("Hero").Add<DOTSSyncAgent>();
    hero.tag = "Player";
    hero.Owner().localPosition = space.WorldDimensions() / 2.f;
    hero.Join(space);

    const Entity slime = Conversion::ToPrefab(world, *ObjectTemplate::Load("enemies/slime")->CreatePattern());
    world.Get<SeparationData>(slime).Radius = 1;
    JoinFlock(world, slime, space);

    std::vector<Vec3> homes;
    Random random;
    for (int i = 0; i < count; ++i) {
        const int cell = i / agentsPerCell;
        homes.push_back(Vec3(cell % side, cell / side, 0) + Vec3{random.NextFloat(), random.NextFloat(), 0});
        // Shuffled, since in a battle the order of arrival says nothing about place.
        std::swap(homes.back(), homes[random.NextInt(i + 1)]);
    }
    for (const Vec3& home : homes) world.Add(world.Instantiate(slime), Home{home});
    return space;
}

void Flock(benchmark::State& state) {
    const int workers = Jobs::WorkerCount();
    Jobs::SetWorkerCount(1);
    RegisterTemplateComponents();
    World& world = World::CreateDefault();
    InstallSystems(world);
    Shoalgrid& space = MakeCrowd(world, static_cast<int>(state.range(0)));
    Query<AgentData, const Home> crowd{world};

    for (auto _ : state) {
        Clock::Advance(frameSeconds);
        crowd.ForEach([](AgentData& agent, const Home& home) { agent.Position = home.position; });
        space.MarkAsChanged();  // As it is in every frame of a battle.
        world.Update<PerceptionSystemGroup>();
        world.Update<SteeringSystemGroup>();
        world.Update<MovementSystemGroup>();
    }
    using benchmark::Counter;
    state.counters["perAgent"] = Counter(crowd.Count(), Counter::kIsIterationInvariantRate | Counter::kInvert);

    ResetEngine();
    Jobs::SetWorkerCount(workers);
}
BENCHMARK(Flock)->Arg(900)->Arg(3600)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Ember
