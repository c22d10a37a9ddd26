/*
 * Fires weapons in a small world and checks the flight, the hits and the end of their bullets. Arm
 * publishes a weapon whose three damages, 2, 10 and 100, tell which kind of hit made a record or
 * took hit points. Launch creates a bullet directly, while AddWeapon with wantToFire, or Fire,
 * goes through the whole chain of commands. Step then advances the world frame by frame. The last
 * tests run the same chain on one or several workers and compare the results, or count
 * allocations.
 */
#include <fmt/core.h>

#include "ecs_support/DOTSPrefabAccess.h"
#include "engine/assets/ObjectTemplate.h"
#include "support/AllocationCount.h"
#include "weapons/DOTSWeaponSystemAccess.h"
#include "weapons/WeaponRange.h"
#include "weapons/bullets/BulletComponents.h"
#include "weapons/bullets/BulletFlight.h"
#include "weapons/data/OwnerModifiers.h"
#include "weapons/firing/WeaponComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {
namespace {

class WeaponBulletTest : public WeaponRange {
protected:
    /// Weapon 1, whose bullet has these settings and deals 2 as it passes, 10 as it ends and 100 at its intervals.
    void Arm(std::string_view bullet, std::string_view targets = "") {
        // Tests call Arm once for each case, and each case expects only its own targets and
        // records.
        Reopen();
        // The doubled braces are literal ones for fmt. The bullet settings follow a comma, so they
        // must not be empty, while the targets may be.
        Publish(fmt::format(
            R"("w": {{"id": 1, "cooldown": 0.05, "accuracy": {{"min": 0.5, "loss": 0.1}}, "targets": {{ {} }},
            "bullet": {{"template": "bullet", {} }}, "onHit": {{"damage": 2}}, "onEnd": {{"damage": 10}}, "onInterval": {{"damage": 100}} }})",
            targets, bullet));
    }
};

TEST_F(WeaponBulletTest, FlightPaths) {
    // At 60 frames a second, speed 6 covers 3 in 30 frames. Gravity is added before each move, so
    // the fall sums 1 to 30, which is 465 frame steps. A quick turn towards (-6, 8) gives 3 times
    // (-0.6, 0.8), or (-1.8, 2.4). The wave has done a quarter of its cycle and is at its full
    // height of 2. The spiral has grown to 2 and turned by 90 degrees, and the second orbit has
    // turned by 180. Without a speed or a path the bullet stays where it is.
    const struct {
        const char* bullet;
        std::optional<Vec2> target;
        int frames;
        Vec2 expected;
    } cases[] = {
        {R"("speed": 6)", {}, 30, {3, 0}},
        {R"("speed": 6, "gravity": 1)", {}, 30, {3, -9.8f * 465 / 3600}},
        {R"("speed": 6, "turn": 0)", Vec2(0, 8), 30, {3, 0}},
        {R"("speed": 6, "turn": 20000)", Vec2(-6, 8), 30, {-1.8f, 2.4f}},
        {R"("speed": 6, "turn": 20000)", Vec2(0, -8), 30, {0, -3}},
        {R"("speed": 6, "wobble": {"size": 2, "speed": 2})", {}, 30, {3, 0}},
        {R"("speed": 6, "path": {"kind": "wave", "frequency": 0.5, "amplitude": 2})", {}, 30, {3, 2}},
        {R"("path": {"kind": "spiral", "growth": 4, "spin": 180})", {}, 30, {0, -2}},
        {R"("path": {"kind": "orbit", "radius": 2, "spin": 0})", {}, 6, {1, 0}},
        {R"("path": {"kind": "orbit", "radius": 2, "spin": 360})", {}, 30, {-2, 0}},
        {R"("interval": 0)", Vec2(5, 5), 30, {0, 0}},
    };
    for (const auto& one : cases) {
        // The range of 11 takes in the farthest target, 10 away at (-6, 8).
        Arm(fmt::format(R"("life": 5, {})", one.bullet), R"("range": 11)");
        if (one.target) AddTarget(*one.target);
        const Entity bullet = Launch(1);
        // Launch already accounts for the first frame of flight, hence one less here.
        Step(one.frames - 1);
        EXPECT_LT(glm::distance(Where(bullet), Vec3(one.expected, 0)), 1e-3) << one.bullet;
    }
}

// Looking exactly along the up axis leaves the sideways direction undefined, so this case needs
// checking by itself. Ten frames at speed 6 cover a distance of 1.
TEST_F(WeaponBulletTest, StraightUpOrDownFliesOnThatWay) {
    for (const float sign : {1.f, -1.f}) {
        Arm(R"("life": 5, "speed": 6)");
        const Entity bullet = Launch(1, {}, LookRotation(Axis::up * sign, noRotation));
        Step(9);
        EXPECT_LT(glm::distance(Where(bullet), Axis::up * sign), 1e-4);
        EXPECT_NEAR((world->Read<Rotation>(bullet).value * Axis::forward).y, sign, 1e-4);
    }
}

TEST_F(WeaponBulletTest, ItWaitsWhileTimeStandsStill) {
    Arm(R"("life": 5, "speed": 6, "pierce": 1)");
    const Entity bullet = Launch(1);
    AddTarget(Where(bullet));
    // Five frames of zero length: although the target is right on the bullet, nothing is hit and
    // the bullet stays.
    Step(5, 0);
    EXPECT_TRUE(world->Exists(bullet));
    EXPECT_TRUE(records.empty());
}

TEST(BulletFlightTest, AWobbleTurnsBackHoweverUnevenTheFrames) {
    BulletMoveNoiseComponent noise{.offset = {0, 2, 0}, .noiseSpeed = 1};
    EXPECT_EQ(BulletFlight::Wobble(noise, 2.5f), Vec3(0, -2, 0));
    for (int frame = 0; frame < 8; ++frame) BulletFlight::Wobble(noise, 0.125f);
    EXPECT_EQ(BulletFlight::Wobble(noise, 0), Vec3(0, 1, 0));
}

// The target is 0.4 away, within the reach of 0.5, so the bullet is on it after the launch.
// Collisions are off, which leaves the reach as the cause of the hit, and only the 10 for the end
// is taken from 100.
TEST_F(WeaponBulletTest, WithinReachItSnapsOntoItsTargetAndEnds) {
    Arm(R"("life": 5, "speed": 1, "reach": 0.5, "collides": false)", R"("range": 3)");
    const Entity target = AddTarget({0, 0.4f});
    const Entity bullet = Launch(1);
    EXPECT_EQ(Where(bullet), Where(target));
    Step();
    EXPECT_FALSE(world->Exists(bullet));
    EXPECT_EQ(Hp(target), 90);
}

TEST_F(WeaponBulletTest, PiercingHitsComeBeforeTheEnd) {
    const struct {
        // Each pierce costs one hit of 2 and the end brings the 10. A single target can be struck
        // repeatedly, as 2, 2, 10 shows. With no pierce, two targets in the same place give two
        // hits of 10; with one pierce, they give 2 and then 10.
        int pierce, targets;
        std::vector<uint32_t> damages;
    } cases[] = {{0, 1, {10}}, {2, 1, {2, 2, 10}}, {0, 2, {10, 10}}, {1, 2, {2, 10}}};
    for (const auto& one : cases) {
        Arm(fmt::format(R"("life": 5, "speed": 1, "pierce": {})", one.pierce));
        for (int i = 0; i < one.targets; ++i) giant = AddTarget({0.3f, 0});
        const Entity bullet = Launch(1);
        Step(5);
        EXPECT_TRUE(std::ranges::equal(records, one.damages, {}, &DOTSWeaponDamageRecord::damage)) << one.pierce;
        EXPECT_FALSE(world->Exists(bullet));
    }
}

TEST_F(WeaponBulletTest, OnlyAMovingBulletTakesItsOwnersModifiers) {
    using Entry = WeaponOwnerBulletBuffer;
    // The life of 1 is multiplied to 3, and the speed of 6 is raised by 54 to 60, which is one
    // unit a frame. The bullet without a speed keeps its life of 1 and does not move.
    const DynamicBuffer modifiers{Entry(Entry::BulletValueType::LifeTime, {.valueMultiply = 3}),
                                  Entry(Entry::BulletValueType::Speed, {.valueAdd = 54})};
    for (const auto& [settings, life, step] : {std::tuple{R"("life": 1, "speed": 6)", 3, 1}, {R"("life": 1)", 1, 0}}) {
        Arm(settings);
        const Entity bullet = Launch(1, world->Create(modifiers));
        EXPECT_EQ(world->Read<BulletLifeTimeComponent>(bullet).lifeTime, life);
        EXPECT_NEAR(Where(bullet).x, step, 1e-4);
    }
}

TEST_F(WeaponBulletTest, IntervalsAndExpiryStrikeItsOwnTarget) {
    // Intervals fall at 0.25, 0.5, 0.75 and 1 second, and the life ends at 1.125, before a fifth.
    // The 80 steps last about 1.33 seconds, so the end is included.
    Arm(R"("life": 1.125, "interval": 0.25)", R"("range": 9)");
    const Entity target = AddTarget({5, 0}, 1000);
    Launch(1);
    Step(80);
    EXPECT_EQ(Hp(target), 1000 - 4 * 100 - 10);
    EXPECT_TRUE(All<BulletComponent>().empty());
}

// (3000, 4000) is exactly 5000 from the origin and already counts as outside, while (3000, 3999)
// lies just within.
TEST_F(WeaponBulletTest, TheDeadZoneBeginsAtFiveThousand) {
    const Entity outside = world->Create(Translation{{3000, 4000, 0}}, BulletBasicMoveComponent{});
    const Entity inside = world->Create(Translation{{3000, 3999, 0}}, BulletBasicMoveComponent{});
    Step(2);
    EXPECT_FALSE(world->Exists(outside));
    EXPECT_TRUE(world->Exists(inside));
}

TEST_F(WeaponBulletTest, AShotWaitsForItsTemplateWhichOutlivesACleanUp) {
    ObjectTemplate::Define("late", R"({"extends": "bullet"})");
    Publish(
        R"("w": {"id": 1, "cooldown": 1, "targets": {"min": 3}, "bullet": {"template": "late", "life": 5, "speed": 1}})");
    // The template was defined only a moment ago, so the shot may have to wait some frames for it.
    // A minimum of 3 gives three bullets even though there are no targets.
    Fire(1);
    Step(6);
    EXPECT_EQ(All<BulletComponent>().size(), 3u);
    // Leaves a command waiting beside the bullets, so that the clean-up has both kinds to remove.
    Fire(1);
    DOTSWeaponSystemAccess::CleanUpWeaponSystemEntities(*world);
    EXPECT_TRUE(All<BulletComponent>().empty() && All<WeaponFireCommand>().empty());
    EXPECT_TRUE(world->Exists(AddressableExtension::DOTSPrefabAccess::GetDOTSPrefabMapping(*world).Find("late")));
}

class WeaponWorkersTest : public WeaponBulletTest {
protected:
    // The number of workers belongs to the whole process, so later tests need the usual one back.
    ~WeaponWorkersTest() override { Jobs::SetWorkerCount(usualWorkers); }

    // With more than one worker, forking is forced, so that even the small loads of these tests
    // are split.
    static void UseWorkers(int count) {
        Jobs::SetWorkerCount(count);
        Jobs::SetAlwaysFork(count > 1);
    }

private:
    // Read while the fixture is constructed, before a test can change it.
    int usualWorkers = Jobs::WorkerCount();
};

TEST_F(WeaponWorkersTest, AShotFromTheTriggerToTheDeath) {
    for (const int workers : {1, 8}) {
        SCOPED_TRACE(workers);
        UseWorkers(workers);
        // Speed 60 is one unit a frame, which makes the positions in the table whole numbers.
        Arm(R"("life": 5, "speed": 60, "turn": 20000)", R"("range": 9)");
        const Entity target = AddTarget({2.25f, 0}, 10);
        const Entity weapon = AddWeapon(1);
        Step(5);

        // Fire commands, bullets, records, hit points and the death mark at the end of each frame.
        using Frame = std::tuple<size_t, size_t, size_t, double, bool>;
        const Frame expected[] = {
            {1, 0, 0, 10, false},  // The weapon fires.
            {0, 0, 0, 10, false},  // The command finds its target.
            {0, 1, 0, 10, false},  // The bullet appears and flies to x = 1,
            {0, 1, 0, 10, false},  // then to x = 2,
            {1, 1, 0, 10, false},  // where it strikes.
            {0, 0, 1, 0, false},   // The hit lands.
            {0, 0, 1, 0, true},    // The target is dead.
        };
        world->Get<WeaponInputComponent>(weapon).wantToFire = true;
        for (const Frame& frame : expected) {
            Step();
            // Released after the first frame, because the cooldown of 0.05 seconds is only three
            // frames and the weapon would fire again within the table.
            world->Get<WeaponInputComponent>(weapon).wantToFire = false;
            EXPECT_EQ(Frame(All<WeaponFireCommand>().size(), All<BulletComponent>().size(), records.size(), Hp(target),
                            world->Has<WeaponTargetDeadTag>(target)),
                      frame);
        }
        // The weapon is named as the caster, not the bullet, which no longer exists by then.
        EXPECT_EQ(records.at(0).caster, weapon);
    }
}

TEST_F(WeaponWorkersTest, ASteadyBarrageAllocatesNothing) {
    UseWorkers(1);
    Arm(R"("life": 0.5, "speed": 9, "turn": 900, "pierce": 2)", R"("range": 9, "max": 2)");
    // A grid of ten by ten, with so many hit points that no target dies and the load stays even.
    for (int i = 0; i < 100; ++i) AddTarget(Vec2(2 + i % 10, i / 10), 1e9);
    world->Get<WeaponInputComponent>(AddWeapon(1)).wantToFire = true;
    Step();

    // The targets stand still, so their map is not made again.
    Query<const DOTSWeaponDamageRecord> made = QueryFilter(*world);
    const auto barrage = [&] {
        int hits = 0;
        for (int frame = 0; frame < 200; ++frame) {
            RunFrames();
            hits += made.Count();
            // Records are removed every frame; otherwise they would pile up and their storage
            // would have to grow.
            made.DestroyAll();
        }
        return hits;
    };
    // The first run lets buffers reach their full size, so that only the second is measured.
    barrage();
    const size_t before = AllocationCount();
    const int hits = barrage();
    EXPECT_EQ(AllocationCount(), before);
    // Shows that the second run really did strike targets and was not quiet for lack of work.
    EXPECT_GT(hits, 200);
}

TEST_F(WeaponWorkersTest, ABarrageEndsTheSameOnAnyNumberOfWorkers) {
    const auto barrage = [&](int workers) {
        UseWorkers(workers);
        Arm(R"("life": 2, "speed": 9, "turn": 400, "pierce": 1, "wobble": {"size": 1, "speed": 3})",
            R"("range": 9, "max": 2, "prefer": "any")");
        // A fixed seed gives both runs the same targets.
        Random random(3);
        for (int i = 0; i < 300; ++i) AddTarget({random.NextFloat(-8, 8), random.NextFloat(-8, 8)}, 30);
        for (int i = 0; i < 3; ++i) world->Get<WeaponInputComponent>(AddWeapon(1, 2, 2)).wantToFire = true;
        Step(120);

        // Holds the hit points of the targets and then the positions of the bullets in the order
        // the world lists them, so the comparison covers that order as well as the exact values.
        std::vector<double> state;
        for (const Entity target : All<WeaponTargetComponent>()) state.push_back(Hp(target));
        for (const Entity bullet : All<BulletComponent>()) state.push_back(Where(bullet).x);
        // Enough targets must die for the comparison to cover deaths too.
        EXPECT_GT(All<WeaponTargetDeadTag>().size(), 20u);
        return state;
    };
    EXPECT_EQ(barrage(1), barrage(8));
}

}  // namespace
}  // namespace Ember::Velkor::DOTSWeaponSystem
