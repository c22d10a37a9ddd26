/*
 * Checks how flock agents are listed, perceive each other, steer, get pushed and wrap around their
 * space. The fixture builds one world and one space; AddAgent converts a scene object into an
 * entity and joins it to the flock, while AddHero adds a scene object that the flock knows through
 * its Mirror entity. Some tests update only the perception system and read its neighbour runs,
 * others run whole frames and compare velocities and positions with values worked out by hand.
 * Positions are chosen around cell edges and box edges, so small changes to them can alter what a
 * test proves.
 */
#include <gmock/gmock.h>

#include "app/FrameOrder.h"
#include "app/TemplateComponents.h"
#include "battle/flock/DOTSSyncAgent.h"
#include "battle/flock/FlockGroups.h"
#include "battle/flock/NeighborPerceptionSystem.h"
#include "battle/flock/Shoalgrid.h"
#include "battle/flock/SteeringAgent.h"
#include "battle/run/RunComponents.h"
#include "engine/FrameLoop.h"
#include "engine/ecs/TransformSystem.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"

namespace Ember {
namespace {

using namespace Pelagon::Shoalgrid;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(Vec2(arg), expected) < 0.01f;
}

/// A space from -15 to 15 in which nobody sleeps.
class FlockTest : public EngineTest {
protected:
    // The members world and space, declared at the end of the class, are already built in that
    // order when this body runs.
    FlockTest() {
        RegisterTemplateComponents();
        InstallSystems(world);
        space.sleepChance = 0;
        space.SetWorldOffset({-15, -15, 0});
    }

    static uint32_t MaskOfTag(std::string_view tag) { return 1u << TagMaskUtility::TagToInt(tag); }
    static BehaviorSettings Drifter() { return {.maxSpeed = 2, .maxForce = 100}; }
    // Keeps away only from agents tagged Enemy. It can carry another tag itself and then still
    // gives way without being heeded.
    static BehaviorSettings Loner(float radius) {
        return {.maxSpeed = 2,
                .maxForce = 100,
                .separation = SeparationData{.Radius = radius, .TagMask = MaskOfTag("Enemy")}};
    }
    static BehaviorSettings Chaser() {
        const SeekData seek{.Weight = 10, .Radius = 14, .TagMask = MaskOfTag("Player"), .GlobalTagSearch = true};
        return {.maxSpeed = 2, .maxForce = 100, .seek = seek};
    }

    // The settings and the tag are written before the conversion, which turns the authoring
    // component into entity data. Joining comes last because it needs the finished entity.
    Entity AddAgent(Vec2 position, const BehaviorSettings& settings = Drifter(), std::string tag = "Enemy") {
        SceneObject& object = SceneObject::Create("Agent");
        object.localPosition = {position, 0};
        auto& authoring = object.Add<SteeringAgent>();
        authoring.tag = std::move(tag);
        *authoring.activeSettings = settings;
        const Entity agent = Conversion::ToEntities(world, object);
        JoinFlock(world, agent, space);
        return agent;
    }
    static DOTSSyncAgent& AddHero(Vec2 position) {
        auto& hero = SceneObject::Create("Hero").Add<DOTSSyncAgent>();
        hero.tag = "Player";
        hero.Owner().localPosition = {position, 0};
        return hero;
    }

    AgentData& Data(Entity agent) { return world.Get<AgentData>(agent); }
    NeighborPerceptionSystem& Perception() { return world.GetSystem<NeighborPerceptionSystem>(); }

    // Neighbours are stored as half-open runs of indices into the perception snapshot, not as
    // entities, so they are resolved here before another update replaces the snapshot. The request
    // is set for each call because the update uses up its look-ahead time.
    std::vector<Entity> Perceive(Entity agent, PerceptionData wanted) {
        world.Set(agent, wanted);
        world.Update<NeighborPerceptionSystem>();
        std::vector<Entity> found;
        for (const NeighborData& run : world.ReadBuffer<NeighborData>(agent)) {
            for (int i = run.begin; i < run.end; ++i) found.push_back(Perception().Snapshot().entities[i]);
        }
        return found;
    }
    // Cells are named by their rounded-down coordinates: the point (-0.5, 3.2) lies in cell (-1,
    // 3).
    std::vector<Entity> ListedAt(int x, int y) {
        const auto listed = Perception().GetSpatialHashmap().At(Velkor::DOTSWeaponSystem::CellKey({x, y, 0}));
        return {listed.begin(), listed.end()};
    }

    World& world = World::CreateDefault();
    Shoalgrid& space = SceneObject::Create("Space").Add<Shoalgrid>();
};

TEST_F(FlockTest, TheMapListsPointAgentsAnywhereAndFilledOnesInEveryCellOfTheBoxTheyTouch) {
    const Entity point = AddAgent({-0.5f, 3.2f});
    const Entity stray = AddAgent({40, 0});
    const Entity giant = AddAgent({14.5f, 0.5f});
    Data(giant).Fill = true;
    // Filled, the giant covers x from 13 to 16 and y from -1 to 2. Touching an edge is enough, so
    // column 12 and rows -2 and 2 list it too.
    Data(giant).Radius = 1.5f;
    world.Update<NeighborPerceptionSystem>();

    EXPECT_THAT(ListedAt(-1, 3), ElementsAre(point));
    EXPECT_THAT(ListedAt(40, 0), ElementsAre(stray));
    EXPECT_THAT(ListedAt(12, -2), ElementsAre(giant));
    EXPECT_THAT(ListedAt(15, 2), ElementsAre(giant));
    EXPECT_THAT(ListedAt(11, 0), IsEmpty());
    // The giant reaches x = 16, but the box ends at 15 and column 15 is the last one that touches
    // it.
    EXPECT_THAT(ListedAt(16, 0), IsEmpty());
}

TEST_F(FlockTest, AnAgentPerceivesByRadiusByTagAndAhead) {
    const Entity agent = AddAgent({0.5f, 0.5f});
    const Entity beside = AddAgent({-0.9f, 1.9f});
    const Entity ahead = AddAgent({4.5f, 2.5f});
    const Entity far = AddAgent({-12, 9}, Drifter(), "Player");
    // Only 1.6 away, yet two rows up, so a range of one cell misses it. The agent called beside is
    // almost 2 away but in a neighbouring cell and is found: the range counts cells, not distance.
    AddAgent({0.5f, 2.1f});
    Data(agent).Velocity = {2, 1, 0};

    EXPECT_THAT(Perceive(agent, {}), IsEmpty());
    // The tag search reaches across the whole box and its finds come first. The agent also sees
    // itself, which steering has to allow for.
    EXPECT_THAT(Perceive(agent, {1, 0, MaskOfTag("Player")}), ElementsAre(far, beside, agent));
    // Two seconds at velocity (2, 1) lead from (0.5, 0.5) to (4.5, 2.5), exactly where ahead
    // stands. One second leads to an empty cell.
    EXPECT_THAT(Perceive(agent, {1, 2}), ElementsAre(beside, agent, ahead));
    EXPECT_THAT(Perceive(agent, {0, 1}), ElementsAre(agent));
    EXPECT_EQ(world.Read<PerceptionData>(agent).lookAheadSeconds, 0);

    space.cellSize = 0.5f;
    space.SetWorldOffset({-7.5f, -7.5f, 0});
    Data(agent).Position = {-7, -7, 0};
    EXPECT_THAT(Perceive(agent, {1}), ElementsAre(agent)) << "small cells still cover the whole box";
    EXPECT_EQ(Perception().GetMaxCellRange(), 24);

    // With a chance of 1 the agent sleeps and perceives nobody, not even itself.
    space.sleepChance = 1;
    EXPECT_THAT(Perceive(agent, {1}), IsEmpty());
}

TEST_F(FlockTest, ACrowdedCellShowsThirtyToNeighboursButAllToWeapons) {
    Entity last;
    for (int i = 0; i < 40; ++i) last = AddAgent({0.5f, 0.5f});
    // The limit of 30 applies to what a neighbour perceives, while the map that weapons read keeps
    // all 40.
    EXPECT_THAT(Perceive(last, {1}), SizeIs(30));
    EXPECT_THAT(ListedAt(0, 0), SizeIs(40));
}

TEST_F(FlockTest, SeparationAgreesWithAPlainSumOverEveryPair) {
    constexpr float radius = 1.4f;
    Random random;
    std::vector<Entity> agents;
    for (int i = 0; i < 150; ++i) {
        const Vec2 position{random.NextFloat(-3, 3), random.NextFloat(-3, 3)};
        // One agent in five is tagged Player: the others ignore it, but it keeps its own distance
        // from them.
        agents.push_back(AddAgent(position, Loner(radius), i % 5 ? "Enemy" : "Player"));
    }
    // A frame of no time runs the systems without moving anyone, so the sums below use the
    // positions from which the next frame starts.
    RunFrame(0);
    std::vector<Vec2> expected;
    for (const Entity agent : agents) {
        Vec2 away(0);
        for (const Entity other : agents) {
            const Vec2 gap = Data(agent).Position - Data(other).Position;
            const bool heeded = other != agent && Data(other).TagInMask(MaskOfTag("Enemy"));
            // Dividing by the squared length leaves the direction weighted by 1 / distance: a
            // neighbour 0.5 away pushes with 2, one at 1 with 1.
            if (heeded && glm::length(gap) < radius) away += gap / LengthSquared(gap);
        }
        // Only the direction of the sum counts; its length becomes the maxSpeed of 2, or zero when
        // nobody is near.
        expected.push_back(NormalizeSafe(away) * 2.f);
    }
    // After one frame from rest the velocity is force times frame time, so dividing by the frame
    // time gives back the force.
    RunFrames();
    for (size_t i = 0; i < agents.size(); ++i)
        EXPECT_THAT(Data(agents[i]).Velocity / frameSeconds, IsNear(expected[i]));
}

TEST_F(FlockTest, AChaserHeadsForTheNearestTargetInRangeAndIsSlowedForAWhile) {
    AddHero({13, 0});
    AddHero({0, -13.5f});
    const Entity chaser = AddAgent({0, 0}, Chaser());
    // Both heroes are about 25 away. Measured across the wrapping edge the first would be only
    // 12.2 away, inside the radius of 14, and that way must not count.
    const Entity outOfRange = AddAgent({-10, 10}, Chaser());
    // Takes 30 percent off for one second: 2 * 0.7 = 1.4 at 0.9 seconds, and the full 2 once the
    // second is over.
    world.Get<SteeringData>(chaser).SetTempSpeed(1, 0.3f);

    RunSeconds(0.9f);
    EXPECT_THAT(Data(chaser).Velocity, IsNear(Vec2(1.4f, 0)));
    RunSeconds(1);
    EXPECT_THAT(Data(chaser).Velocity, IsNear(Vec2(2, 0)));
    EXPECT_THAT(world.Read<LocalToWorld>(chaser).Position(), IsNear(Vec2(Data(chaser).Position)));
    EXPECT_EQ(Data(outOfRange).Position, Vec3(-10, 10, 0));
}

TEST_F(FlockTest, APushRunsDownTwiceAsFastAsTheClock) {
    const Entity agent = AddAgent({0, 0});
    const auto push = [&] { world.Set(agent, AccelerationData{0.1f, {5, 0, 0}, {-10, 0, 0}}); };
    // The comma runs the frame first and then yields the speed it left behind.
    const auto speedAfter = [&](float dt) { return RunFrame(dt), Data(agent).Velocity.x; };

    push();
    // Each frame takes its length off the 0.1 twice, leaving 0.02 here. That is less than the next
    // 0.04, so the push ends there and the force acts: 5 - 10 * 0.04 * 10 = 1.
    EXPECT_FLOAT_EQ(speedAfter(0.04f), 5);
    EXPECT_NEAR(speedAfter(0.04f), 1, 1e-5) << "the force gathered meanwhile counts ten times";
    push();
    // Frames of 0.03 leave 0.04 after the first, enough to hold the speed for a second one. The
    // third releases it: 5 - 10 * 0.03 * 10 = 2.
    EXPECT_FLOAT_EQ(speedAfter(0.03f), 5);
    EXPECT_FLOAT_EQ(speedAfter(0.03f), 5);
    EXPECT_FLOAT_EQ(speedAfter(0.03f), 2);
}

TEST_F(FlockTest, AgentsWrapAroundTheBoxAsItMoves) {
    const Entity agent = AddAgent({15.2f, -15.5f});
    RunFrames();
    // The box is 30 wide, so 15.2 becomes -14.8 and -15.5 becomes 14.5. Once the box starts at x =
    // -5, the same 30 brings x back to 15.2 while y stays.
    EXPECT_THAT(Data(agent).Position, IsNear(Vec2(-14.8f, 14.5f)));
    space.SetWorldOffset({-5, -15, 0});
    RunFrames();
    EXPECT_THAT(Data(agent).Position, IsNear(Vec2(15.2f, 14.5f)));
}

TEST_F(FlockTest, FrozenAgentsAndAPausedRunHoldTheirPlace) {
    DOTSSyncAgent& hero = AddHero({10, 0});
    const Entity chaser = AddAgent({0, 0}, Chaser());
    RunSeconds(1);
    const Vec3 place = Data(chaser).Position;

    Data(chaser).isFreeze = true;
    RunFrames(10);
    EXPECT_EQ(Data(chaser).Position, place);

    Data(chaser).isFreeze = false;
    world.Get<SteeringData>(chaser).SetTempSpeed(1, 0.5f);
    world.Create(GameplayRuntimeData{.gamePaused = true});
    hero.Owner().localPosition.y = 3;
    // The systems are updated directly, so the movement group itself must respect the pause.
    // Neither the moved hero nor the slowing timer may get through to the flock.
    for (int i = 0; i < 10; ++i) {
        world.Update<TransformSystem>();
        world.Update<MovementSystemGroup>();
    }
    EXPECT_EQ(Data(chaser).Position, place);
    EXPECT_EQ(Data(hero.Mirror()).Position, Vec3(10, 0, 0));
    EXPECT_EQ(world.Read<SteeringData>(chaser).cdTimer, 1);
}

TEST_F(FlockTest, StandingStillAndAFrameOfNoTimeStayFinite) {
    const DOTSSyncAgent& hero = AddHero({0, 0});
    const Entity onTheHero = AddAgent({0, 0}, Chaser());
    // Two agents on one spot leave a gap of length zero, as does a chaser standing on its target.
    // A division by it would give NaN, which equals nothing and would fail the checks below.
    const Entity twins[] = {AddAgent({3, 3}, Loner(1)), AddAgent({3, 3}, Loner(1))};
    RunFrames(3);
    RunFrame(0);
    for (const Entity agent : {hero.Mirror(), onTheHero, twins[0], twins[1]}) {
        EXPECT_EQ(Data(agent).Velocity, Vec3(0));
        EXPECT_EQ(Data(agent).Forward, Axis::forward);
    }
}

TEST_F(FlockTest, ChangedSettingsReachTheirAgents) {
    const Entity changed = AddAgent({0, 0}, Loner(1));
    const Entity other = AddAgent({5, 0}, Loner(1));
    // Refers to the object that the agent itself points to, so assigning to it replaces the
    // contents in place. OnChanged is called after the last edit, and the next frame swaps the
    // agent's components.
    BehaviorSettings& settings = *world.Read<BehaviorSettingsData>(changed).Settings;
    settings = Chaser();
    settings.maxSpeed = 7;
    BehaviorSettings::OnChanged(settings);
    RunFrames();

    EXPECT_EQ(world.Read<SteeringData>(changed).MaxSpeed, 7);
    EXPECT_TRUE(world.Has<SeekData>(changed) && !world.Has<SeparationData>(changed));
    EXPECT_TRUE(world.Has<SeparationData>(other));
}

TEST_F(FlockTest, AMirrorThatStartsWithoutASpaceStaysOutside) {
    space.Owner().DestroyImmediate();
    const DOTSSyncAgent& hero = AddHero({0, 0});
    RunFrames();
    // The hero looked for a space when it started, and one that appears later is not picked up.
    SceneObject::Create("Late").Add<Shoalgrid>();
    RunFrames();
    EXPECT_FALSE(hero.Mirror());
    EXPECT_TRUE(WasLogged("Agent Hero is not a child of a Shoalgrid object."));
}

}  // namespace
}  // namespace Ember
