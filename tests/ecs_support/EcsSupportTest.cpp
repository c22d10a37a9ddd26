/*
 * Exercises the bridge between scene objects and entities: conversion, counted templates, tracked
 * instances and subscene probes, followed by the rotation and approach maths. The fixture sets up
 * a world with its systems in groups and registers the components that the JSON templates name.
 * Tests then change objects or queue requests and run frames, since the systems do their work
 * there; the results are read from the world or from the components.
 */
#include <gmock/gmock.h>

#include "ecs_support/AssetReferenceGameObjectTracker.h"
#include "ecs_support/DOTSPrefabManager.h"
#include "ecs_support/HybridActivationSystems.h"
#include "ecs_support/SubSceneReadyProbe.h"
#include "ecs_support/mathExtension.h"
#include "support/EngineTest.h"

namespace Ember {
namespace {

using namespace Velkor::AddressableExtension;
using namespace Velkor::DOTSCore;

struct Script : Component {};
struct Excluded : Component {};

struct EcsSupportTest : EngineTest {
    // The world member is already initialised when this body runs, although it is declared further
    // down. Components are registered before a template that names them is instantiated.
    EcsSupportTest() {
        world.Install<Group<InitializationSystemGroup, SceneConversionSystem, HybridConvertToEntitySystem,
                            DOTSPrefabManager, SubSceneReadyProbeSystem, EndInitializationCommands>,
                      Group<SimulationSystemGroup, HybridActivationEnableSystems, SubSceneReadyProbeHybridSystem,
                            EndSimulationCommands, HybridActivationDisableSystems, HybridDestroySystems,
                            DOTSPrefabRequestCommandManager>>();
        ObjectTemplate::RegisterComponents<Script, Excluded, HybridConvertToEntity, StopConvertToEntity, SubScene,
                                           SubSceneReadyProbe, SubSceneReadyProbeChecker>();
        ObjectTemplate::Define("orb", R"({"children": {"Glow": {}}})");
    }

    static SceneObject& Spawn(std::string_view json) {
        // Each call defines the same name anew, so a test can spawn several different objects in
        // turn.
        ObjectTemplate::Define("spawned", json);
        return ObjectTemplate::Load("spawned")->Instantiate();
    }

    World& world = World::CreateDefault();
};

TEST_F(EcsSupportTest, AHybridRootConvertsItsTreeAndItsEntityFollowsIt) {
    SceneObject& root = Spawn(R"({
        "components": {"HybridConvertToEntity": {"excludeComponents": ["Excluded"]}, "Script": {}, "Excluded": {}},
        "children": {"Nested": {"components": {"HybridConvertToEntity": {}}},
                     "Stopped": {"components": {"StopConvertToEntity": {}}, "children": {"Below": {}}}}})");
    const auto& hybrid = *root.Get<HybridConvertToEntity>();
    EXPECT_FALSE(hybrid.Entity());
    // The excluded component is held disabled until conversion has run, and is enabled again
    // afterwards.
    EXPECT_FALSE(root.Get<Excluded>()->IsEnabled());
    RunFrames();

    const Entity entity = hybrid.Entity();
    const Entity nested = root.Find("Nested")->Get<HybridConvertToEntity>()->Entity();
    EXPECT_EQ(world.Read<Companion<Script>>(entity).Get(), root.Get<Script>());
    EXPECT_FALSE(world.Has<Companion<Excluded>>(entity));
    EXPECT_TRUE(root.Get<Excluded>()->IsEnabled());
    // The nested entity has no sync tag of its own; it follows the root, as the loop below shows.
    EXPECT_FALSE(world.Has<HybridActivationSyncTag>(nested));
    // Root and Nested make two. Stopped and Below get no entity, because StopConvertToEntity cuts
    // off its whole branch.
    EXPECT_EQ(world.EntityCount(), 2);
    EXPECT_EQ(world.ReadBuffer<LinkedEntityGroup>(entity).size(), 2u);

    for (const bool active : {false, true}) {
        root.SetActive(active);
        RunFrames();
        // Has and active must differ: an inactive root means a Disabled entity, an active one
        // means the tag is gone.
        EXPECT_NE(world.Has<Disabled>(nested), active);
    }
    root.DestroyImmediate();
    RunFrames();
    EXPECT_EQ(world.EntityCount(), 0);
}

TEST_F(EcsSupportTest, ATemplateIsLoadedOnceCountedAndReloadedUnderANewIdentity) {
    auto& manager = world.GetSystem<DOTSPrefabManager>();
    // Kept as a reference, so the later lookups see entries come and go as frames run.
    const PrefabMapping& mapping = DOTSPrefabAccess::GetDOTSPrefabMapping(world);
    DOTSPrefabAccess::LoadDOTSPrefab(world.endSimulation.CreateCommandBuffer(), "orb");
    DOTSPrefabAccess::LoadDOTSPrefab(world, "orb");
    EXPECT_FALSE(mapping.Find("orb"));
    RunFrames(3);
    // One orb and its Glow. Two requests, one through a command buffer and one direct, still load
    // a single template.
    EXPECT_EQ(world.EntityCount(), 2);

    const int uuid = world.Read<PrefabUUID>(mapping.Find("orb")).uuid;
    const auto copies = manager.Spawn("orb", 2);
    RunFrames();
    // The template itself counts as one use and the two copies as two more.
    EXPECT_EQ(manager.UsageCount(uuid), 3);

    DOTSPrefabAccess::UnloadDOTSPrefab(world.endSimulation.CreateCommandBuffer(), "orb");
    RunFrames(2);
    EXPECT_FALSE(mapping.Find("orb"));
    // Unloading removes the mapping and the template's own use, while the copies keep the old
    // identity counted until they are destroyed.
    EXPECT_EQ(manager.UsageCount(uuid), 2);
    for (const Entity copy : copies) world.Destroy(copy);
    RunFrames();
    EXPECT_EQ(manager.UsageCount(uuid), 0);
    EXPECT_EQ(world.EntityCount(), 0);

    DOTSPrefabAccess::LoadDOTSPrefab(world, "orb");
    RunFrames(3);
    // A fresh number keeps uses of the earlier load from being mixed with those of the new one.
    EXPECT_NE(world.Read<PrefabUUID>(mapping.Find("orb")).uuid, uuid);
}

TEST_F(EcsSupportTest, ATrackerCallsBackOnceWhetherItCompletesOrIsReleasedFirst) {
    SceneObject& parent = SceneObject::Create("parent");
    std::vector<bool> validity;
    const auto note = [&](const AssetReferenceGameObjectTracker& tracker) { validity.push_back(tracker.IsValid()); };
    auto early = InstantiateAsyncAndTrack("orb", note, &parent);
    auto kept = InstantiateAsyncAndTrack("orb", note, &parent);
    // Released before any frame has run, so its callback reports an invalid tracker and no object
    // is left under the parent.
    early.Release();
    RunFrames();
    EXPECT_THAT(parent.Children(), testing::ElementsAre(kept.AsGameObject()));
    kept.Release();
    RunFrames();
    // Checked after both releases, so a second callback from kept would show up as a third
    // element.
    EXPECT_THAT(validity, testing::ElementsAre(false, true));
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(EcsSupportTest, ACheckerIsReadyExactlyWhileItsSubsceneIsLoaded) {
    const auto& checker =
        *Spawn(R"({"components": {"HybridConvertToEntity": {}, "SubSceneReadyProbeChecker": {"probeName": "cave"}}})")
             .Get<SubSceneReadyProbeChecker>();
    SceneObject& section = Spawn(R"({"active": false, "components": {"SubScene": {}},
        "children": {"Probe": {"components": {"SubSceneReadyProbe": {"probeName": "cave"}}}}})");
    for (const bool loaded : {false, true, false}) {
        section.SetActive(loaded);
        RunFrames();
        EXPECT_EQ(checker.IsReady, loaded);
    }
}

TEST(MathExtensionTest, RotationTakesTheShorterArcAndStopsAtItsTarget) {
    using namespace mathExtension;
    // Negating a quaternion leaves the rotation unchanged but puts it on the far side from
    // noRotation. Without a sign check the turn would go the long way, 2 pi - 1 instead of 1.
    const Quat target = -RotationZ(1);
    for (const auto& [step, reached] : {std::pair{0.f, 0.f}, {0.25f, 0.25f}, {5.f, 1.f}}) {
        // The tolerance is wide because an angle taken from a cosine near 1 loses digits: an error
        // of 1e-7 there shifts it by about 4e-4.
        EXPECT_NEAR(angleBetween(rotateTowards(noRotation, target, step), RotationZ(reached)), 0, 2e-3) << step;
    }
    EXPECT_NEAR(signedAngleBetween(Axis::up, Axis::right, Axis::forward), -pi / 2, 1e-6);
}

TEST(MathExtensionTest, ApproachesArriveWithoutOvershooting) {
    using namespace mathExtension;
    // The goal is 5 away (3, 4, 5), so a step of 5 lands exactly on it and 2.5 gets halfway.
    const Vec3 goal(3, 4, 0);
    EXPECT_EQ(moveTowards(Vec3(0), goal, 5), goal);
    EXPECT_EQ(moveTowards(Vec3(0), goal, 2.5f), goal / 2.f);

    // A speed of 500 towards a goal 5 away would shoot past it. The result must stop at the goal
    // and the velocity be cleared, or the next step would carry on beyond.
    Vec3 velocity = goal * 100.f;
    EXPECT_EQ(smoothDamp(Vec3(0), goal, velocity, 1, 0.1f, 1000), goal);
    EXPECT_EQ(velocity, Vec3(0));
}

}  // namespace
}  // namespace Ember
