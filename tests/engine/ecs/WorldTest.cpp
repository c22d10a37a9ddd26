/*
 * Pins down the rules of the entity world one at a time: linked groups, cleanup components, change
 * filters, structural changes, command buffers, systems and transforms. Each test starts with an
 * empty world from the fixture, changes it directly or through playback, and reads the result back
 * through queries or components.
 */
#include <gmock/gmock.h>

#include "engine/ecs/TransformSystem.h"
#include "support/EngineTest.h"

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Health {
    int value = 0;
};
// The flag keeps this component on a destroyed entity until it is removed by hand.
struct Ledger {
    static constexpr bool isCleanup = true;
    int entry = 0;
};

struct WorldTest : EngineTest {
    World world;
};

TEST_F(WorldTest, ALinkedGroupIsCopiedSwitchedAndDestroyedAsOne) {
    const Entity root = world.Create(Prefab{}, Health{1});
    const Entity part = world.Create(Prefab{}, Health{2}, Parent{root});
    // The group names its root first, so the part is element 1, both here and in the copy.
    world.Add(root, DynamicBuffer<LinkedEntityGroup>{{root}, {part}});
    EntityQuery living = QueryFilter(world).With<Health>();
    // Both entities have Health, but a query skips prefabs unless told otherwise.
    EXPECT_EQ(living.Count(), 0);

    const Entity copy = world.Instantiate(root);
    const Entity copiedPart = world.ReadBuffer<LinkedEntityGroup>(copy)[1].value;
    EXPECT_NE(copiedPart, part);
    // References inside the group are redirected: the copied part points to the copy, not to the
    // prefab.
    EXPECT_EQ(world.Read<Parent>(copiedPart).value, copy);
    EXPECT_EQ(living.Count(), 2);

    world.SetEnabled(copy, false);
    EXPECT_EQ(living.Count(), 0);
    world.Destroy(copy);
    EXPECT_FALSE(world.Exists(copiedPart));
    EXPECT_TRUE(world.Exists(part));
}

TEST_F(WorldTest, CleanupComponentsOutliveTheirEntityAndAreNotCopied) {
    const Entity entity = world.Create(Health{1}, Ledger{7});
    EXPECT_FALSE(world.Has<Ledger>(world.Instantiate(entity)));

    world.Destroy(entity);
    // The entity is no longer alive but still exists, because Ledger holds it. Removing that last
    // component ends it.
    EXPECT_FALSE(world.IsAlive(entity));
    EXPECT_FALSE(world.Has<Health>(entity));
    EXPECT_EQ(world.Read<Ledger>(entity).entry, 7);
    world.Remove<Ledger>(entity);
    EXPECT_FALSE(world.Exists(entity));
}

TEST_F(WorldTest, AChangeFilterSeesOthersWritesOnceAndNeverItsOwn) {
    const Entity entity = world.Create(Health{});
    Query<Health> changed = QueryFilter(world).Changed<Health>();
    const auto visits = [&] {
        int count = 0;
        // Asks for Health as mutable, which counts as a write, yet the filter must not report it
        // on the next visit.
        changed.ForEach([&](Health&) { ++count; });
        return count;
    };
    EXPECT_EQ(visits(), 1);
    EXPECT_EQ(visits(), 0);
    // Reading through a const component leaves no mark of a change.
    Query<const Health>(world).ForEach([](const Health&) {});
    EXPECT_EQ(visits(), 0);
    world.Get<Health>(entity).value = 5;
    EXPECT_EQ(visits(), 1);
    // Mutable access marks the component as changed even though the body assigns nothing.
    Query<Health>(world).ForEach([](Health&) {});
    EXPECT_EQ(visits(), 1);
}

TEST_F(WorldTest, AStructuralChangeNeedsALoopThatAllowsIt) {
    const Entity first = world.Create(Health{});
    const Entity second = world.Create(Health{});
    Query<Health> all(world);
    EXPECT_THROW(all.ForEach([&](Entity entity, Health&) { world.Destroy(entity); }), PreconditionError);

    std::vector<Entity> visited;
    // The second entity is destroyed before its turn, so the loop must pass over it.
    all.ForEachStructural([&](Entity entity, Health&) {
        visited.push_back(entity);
        world.Destroy(second);
    });
    EXPECT_THAT(visited, ElementsAre(first));
}

TEST_F(WorldTest, PlaceholdersInsideComponentsBecomeRealEntities) {
    const CommandWriter commands = world.endSimulation.CreateCommandBuffer();
    // The inner Create returns a placeholder, which is stored in Parent and replaced when playback
    // makes the real entity.
    commands.Create(Parent{commands.Create(Health{3})});
    world.endSimulation.Playback(world);
    EXPECT_EQ(world.Read<Health>(world.ReadSingleton<Parent>().value).value, 3);
}

TEST_F(WorldTest, SystemsRestWithoutTheirSingletonAndSurviveEachOthersExceptions) {
    struct Thrower : System {
        using System::System;
        void OnUpdate() override { throw std::runtime_error("boom"); }
    };
    struct Healer : System {
        using System::System;
        void OnCreate() override { RequireSingletonForUpdate<Health>(); }
        void OnStartRunning() override { trace += "start "; }
        void OnUpdate() override { trace += "update "; }
        void OnStopRunning() override { trace += "stop "; }
        std::string trace;
    };
    world.Install<Group<SimulationSystemGroup, Thrower, Healer>>();
    // No Health exists yet, so Healer rests while Thrower fails for the first time.
    world.Update<SimulationSystemGroup>();
    world.Create(Health{});
    world.Update<SimulationSystemGroup>();
    // Disabling the group stops Healer and keeps Thrower from running, so the faults stay at two.
    world.GetSystem<SimulationSystemGroup>().enabled = false;
    world.Update<SimulationSystemGroup>();

    EXPECT_EQ(world.GetSystem<Healer>().trace, "start update stop ");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("boom"), HasSubstr("boom")));
}

TEST_F(WorldTest, ChildrenAreCarriedByTheirParentsWithinOneUpdate) {
    world.Install<TransformSystem>();
    // The leaf is created first and the root last, so going by creation order would use parents
    // that are not yet up to date.
    const Entity leaf = world.Create(LocalToWorld{}, Translation{{1, 0, 0}}, Parent{});
    const Entity middle = world.Create(LocalToWorld{}, Translation{{1, 0, 0}}, NonUniformScale{Vec3(2)}, Parent{});
    const Entity root = world.Create(LocalToWorld{}, Translation{{10, 0, 0}}, Rotation{RotationZ(pi / 2)});
    world.Set(leaf, Parent{middle});
    world.Set(middle, Parent{root});
    world.Update<TransformSystem>();
    // The leaf's 1 is doubled by middle and moved by 1, which gives 3 along the root's x axis. The
    // quarter turn points that axis along y, and the root adds 10 in x.
    EXPECT_LT(glm::distance(world.Read<LocalToWorld>(leaf).Position(), Vec3(10, 3, 0)), 1e-5f);
}

}  // namespace
}  // namespace Ember
