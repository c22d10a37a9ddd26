/*
 * Runs the game's whole frame and checks what the player sees of weapons: damage texts, muzzle
 * flashes, the aim cross, trails and one-shot effects, besides the events for shots and reloads.
 * Scene objects are mostly made from JSON templates and become entities while frames run. Tests
 * act through these objects, the world or command buffers, advance by frames or seconds, and look
 * at the objects again. Weapon data must be published before a weapon fires or a one-shot effect
 * plays. An exception from a listener is expected to end up as one fault while the frames go on.
 */
#include <gmock/gmock.h>

#include "app/FrameOrder.h"
#include "app/TemplateComponents.h"
#include "bake/WeaponBlob.h"
#include "ecs_support/HybridConvertToEntity.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/world/Camera.h"
#include "engine/ui/WorldLabel.h"
#include "support/AllocationCount.h"
#include "support/EngineTest.h"
#include "weapons/DOTSWeaponSystemAccess.h"
#include "weapons/DOTSWeaponSystemGroup.h"
#include "weapons/aim/DOTSWeaponAimCrossUI.h"
#include "weapons/effects/DOTSParticleTrail.h"
#include "weapons/effects/DOTSVFXTrail.h"
#include "weapons/effects/DOTSWeaponParticlePlaySystem.h"
#include "weapons/effects/TrailPoints.h"
#include "weapons/firing/WeaponComponents.h"
#include "weapons/records/DOTSDamageTextMesh.h"

namespace Ember::Velkor::DOTSWeaponSystem {
namespace {

using namespace DOTSWeaponSystemAccess;
using testing::ElementsAre;
using testing::IsEmpty;

// These match the ids in the JSON below. The order of its skills matters too: their effects get
// the ids 1 and 2, on which the one-shot tests rely.
constexpr int pistol = 1;
constexpr int revolver = 2;
constexpr std::string_view weaponData = R"({
    "skills": {"first": {"effect": "test/spark"}, "second": {"effect": "test/nothing"}},
    "weapons": {
        "pistol": {"id": 1, "cooldown": 0.5, "accuracy": {"min": 0, "loss": 0.75}},
        "revolver": {"id": 2, "cooldown": 0.1, "magazine": 2, "reload": 1}
    }})";

/// The game's whole frame, without a run.
class WeaponEffectsTest : public EngineTest {
protected:
    WeaponEffectsTest() {
        RegisterTemplateComponents();
        InstallSystems(world);
    }

    void PublishWeapons() {
        const DataNode file = DataNode::Parse(weaponData, "weapons");
        // The template check is replaced by one that accepts everything, because the effects named
        // in the JSON are defined in some of the tests only.
        const auto baked = Bake::BakeWeapons({&file, 1}, {.checkTemplate = [](const DataNode&) {}});
        world.Create(SkillDataStorage{Blob<WeaponSystemDataCollection>::Parse(baked.bytes, "weapons")});
        RunFrames();
    }
    static SceneObject& Make(std::string_view json) {
        ObjectTemplate::Define("test/object", json);
        return ObjectTemplate::Load("test/object")->Instantiate();
    }
    /// Ready to fire on return.
    DOTSWeaponObject& MakeWeapon(int id) {
        PublishWeapons();
        auto& weapon = *Make(R"({
            "components": {"HybridConvertToEntity": {}, "DOTSWeaponObject": {}},
            "children": {"Muzzle": {"components": {"DOTSWeaponGunPoint": {"recoil": 3}}}}})")
                            .Get<DOTSWeaponObject>();
        // Has to come before the frames below, in which the object becomes an entity.
        weapon.SetDataBeforeConversion(id, id);
        weapon.onWeaponFired.Connect(listener, [this](float recoil) { recoils.push_back(recoil); });
        // Longer than the pistol's cooldown of 0.5 s, which a new weapon must wait out before its
        // first shot.
        RunSeconds(0.6f);
        return weapon;
    }
    static Entity EntityOf(const Component& component) {
        return component.Owner().Get<DOTSCore::HybridConvertToEntity>()->Entity();
    }
    void Record(DOTSWeaponDamageRecord record, Vec3 position = Vec3(0)) {
        // The record comes into being when the frame plays this buffer back, not at once, so a
        // test must run frames before it looks.
        world.endSimulation.CreateCommandBuffer().Create(record, Translation{position}, DOTSWeaponBattleRecordTag{});
    }
    template <class T>
    int Count() {
        return EntityQuery(QueryFilter(world).With<T>()).Count();
    }

    World& world = World::CreateDefault();
    Object listener;
    std::vector<float> recoils;
};

// Records and their texts

TEST_F(WeaponEffectsTest, AReceiverGetsEachRecordOnceUnlessItThrows) {
    std::vector<std::pair<float, uint32_t>> seen;
    bool throws = false;
    RegisterBattleDamageRecordCallback(world, listener, [&](auto positions, auto records) {
        for (size_t i = 0; i < records.size(); ++i) seen.emplace_back(positions[i].x, records[i].damage);
        if (std::exchange(throws, false)) throw std::runtime_error("receiver");
    });
    Record({.damage = 5}, {1, 0, 0});
    Record({.damage = 7}, {2, 0, 0});
    RunFrames(3);
    EXPECT_THAT(seen, ElementsAre(std::pair(1.f, 5u), std::pair(2.f, 7u)));

    // The receiver notes the record before it throws, and it throws once. The record is then
    // delivered again in a later frame, so 9 is seen twice and the count goes from 2 to 4.
    throws = true;
    Record({.damage = 9});
    RunFrames(3);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(TakeFaults().size(), 1u);

    UnregisterBattleDamageRecordCallback(world, listener);
    Record({.damage = 11});
    RunFrames();
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(Count<DOTSWeaponBattleRecordTag>(), 0);
}

TEST_F(WeaponEffectsTest, APooledTextShowsARecordHopsAndIsFreeAgain) {
    Make(R"({"position": [3, 0, -10], "components": {"Camera": {}}})");
    SceneObject& text = Make(R"({"extends": "effects/record_text",
        "components": {"DOTSDamageTextMesh": {"duration": 1, "offset": [0, 2, 0]}}})");
    const Label& label = text.Get<WorldLabel>()->Text();
    const Color critical = Color::Hex(0xff0000);
    SetBattleTextColor(world, std::array{Colors::black, critical});
    RunFrames();
    EXPECT_FALSE(text.ActiveSelf());

    Record({.damage = 1234, .isCritical = true}, {3, 0, 0});
    Record({.damage = 1});  // The pool has no text for this one.
    RunFrames(2);
    EXPECT_TRUE(text.ActiveSelf());
    EXPECT_EQ(label.GetText(), "1234");
    EXPECT_EQ(label.color, critical);
    EXPECT_EQ(text.Position(), Vec3(3, 0, 0));

    RunSeconds(0.1f);
    EXPECT_NEAR(text.localScale.x, 1.298225f, 1e-4);
    RunSeconds(0.4f);
    EXPECT_NEAR(text.Position().y, 2 * 1.375f, 1e-4);
    EXPECT_FLOAT_EQ(text.localScale.x, 1.51f);
    // Its forward axis points from the camera at (3, 0, -10) to the text at (3, 2.75, 0), which is
    // the direction (0, 2.75, 10).
    EXPECT_LT(glm::distance(text.Rotation() * Axis::forward, glm::normalize(Vec3(0, 2.75f, 10))), 1e-3);
    RunSeconds(0.55f);
    EXPECT_FALSE(text.ActiveSelf());

    SetBattleTextColor(world, {});
    // Damage is unsigned, but the text stops at the largest signed 32-bit number. With no colours
    // set the text is white.
    Record({.damage = 0xFFFFFFFF});
    RunFrames(2);
    EXPECT_EQ(label.GetText(), "2147483647");
    EXPECT_EQ(label.color, Colors::white);

    // The pool's one text must run out its second before it can show another record.
    RunSeconds(1.1f);
    SetBattleTextDemoUse(world, true);
    Record({.damage = 1});
    RunFrames(2);
    EXPECT_THAT(std::stoi(label.GetText()), testing::AllOf(testing::Ge(80), testing::Lt(150)));
}

// Weapon objects

TEST_F(WeaponEffectsTest, ASingleShotWaitsOutTheCooldownWhichCutsShorten) {
    DOTSWeaponObject& weapon = MakeWeapon(pistol);
    weapon.FireOnce();
    RunFrames();
    EXPECT_THAT(recoils, ElementsAre(3));
    EXPECT_FALSE(weapon.fireOnce);
    EXPECT_EQ(weapon.fireCD, 0.5f);
    EXPECT_EQ(weapon.remainFireCD, 0.5f);
    EXPECT_FLOAT_EQ(weapon.currentAccurate, 0.25f);

    // A request made during the cooldown is kept and served once the time is over. The two seconds
    // at the end show that it is not served twice.
    weapon.FireOnce();
    // Cuts made in the same frame add up: 0.5 - 0.1 - 0.2 = 0.2, less the frame that then runs.
    weapon.ReduceCd(0.1f);
    weapon.ReduceCd(0.2f);
    RunFrames();
    EXPECT_NEAR(weapon.remainFireCD, 0.2f - frameSeconds, 1e-5);
    EXPECT_EQ(recoils.size(), 1u);
    RunSeconds(0.25f);
    EXPECT_EQ(recoils.size(), 2u);
    RunSeconds(2);
    EXPECT_EQ(recoils.size(), 2u);
}

// With one round left and the trigger free, a cut of 5 s fills the magazine without the event.
// Holding the trigger then fires two rounds, three shots in total. The reload is announced at its
// start, since it is still running at the end, with about half of its 1 s left.
TEST_F(WeaponEffectsTest, AReloadIsAnnouncedOnceAndACutRefillsAnIdleMagazineSilently) {
    DOTSWeaponObject& weapon = MakeWeapon(revolver);
    int reloads = 0;
    weapon.onWeaponReloaded.Connect(listener, [&] { ++reloads; });
    weapon.FireOnce();
    RunFrames();
    EXPECT_EQ(weapon.remainBullet, 1);
    weapon.ReduceCd(5);
    RunFrames();
    EXPECT_EQ(weapon.remainBullet, 2);
    EXPECT_EQ(reloads, 0);

    weapon.fire = true;
    RunSeconds(0.6f);
    EXPECT_EQ(recoils.size(), 3u);
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(weapon.isReloading);
    EXPECT_NEAR(weapon.remainReloadTime, 0.55f, 0.15f);
    EXPECT_EQ(weapon.maxBullet, 2);
}

// The flash can be changed on a live weapon, and an empty name means none. The fixture's listener
// must still hear each shot exactly once although another one throws, which gives two recoils for
// two shots.
TEST_F(WeaponEffectsTest, AShotFlashesItsMuzzleAndIsAnnouncedOnceEvenIfAListenerThrows) {
    DOTSWeaponObject& weapon = MakeWeapon(pistol);
    const auto sparksAfterAShot = [&](std::string_view muzzle) {
        ChangeDOTSWeaponGunPointFireParticle(weapon, muzzle);
        RunSeconds(0.6f);
        weapon.FireOnce();
        RunFrames(2);
        size_t sparks = 0;
        weapon.Owner().ForEachInChildren<ParticleSystem>(
            [&](ParticleSystem& one) { sparks += one.Particles().size(); });
        return sparks;
    };
    EXPECT_GT(sparksAfterAShot("effects/muzzle_flash"), 0u);
    RegisterWeaponFireEvent(weapon, listener, [](float) { throw std::runtime_error("listener"); });
    EXPECT_EQ(sparksAfterAShot(""), 0u);
    EXPECT_EQ(recoils.size(), 2u);
    EXPECT_EQ(TakeFaults().size(), 1u);
}

// The aim cross

TEST_F(WeaponEffectsTest, TheCrossSpreadsWithItsWeaponAndFlashesForItsOwnersHits) {
    SceneObject& object = SceneObject::Create("Cross");
    auto& arm = object.CreateChild("Arm").Add<RectTransform>();
    auto& mark = object.CreateChild("Mark").Add<Image>();
    auto& cross = object.Add<DOTSWeaponAimCrossUI>();
    // The arm moves from 20 to 100 as accuracy falls from 1 to 0. One pistol shot leaves 0.25, so
    // the arm stands at 20 + 0.75 * 80 = 80.
    cross.animations = {{arm, {20, 0}, {100, 0}}};
    cross.hitTag = mark;
    cross.centerPoint = object.CreateChild("Centre").Add<Image>();
    cross.hitFlashDuration = 0.5f;
    object.Add<DOTSCore::HybridConvertToEntity>();

    DOTSWeaponObject& weapon = MakeWeapon(pistol);
    EXPECT_EQ(arm.anchoredPosition.x, 20);
    EXPECT_FALSE(cross.centerPoint->IsEnabled());
    cross.Bind(weapon);
    weapon.FireOnce();
    // The caster is the cross's own entity, not the bound weapon, so this record must not light
    // the mark.
    Record({.caster = EntityOf(cross)});
    RunFrames(2);
    EXPECT_FLOAT_EQ(arm.anchoredPosition.x, 80);
    EXPECT_EQ(mark.color.a, 0);

    Record({.caster = EntityOf(weapon)});
    RunFrames(2);
    EXPECT_EQ(mark.color.a, 1);
    RunSeconds(0.4f);
    EXPECT_NEAR(mark.color.a, 0.4f, 1e-4);
    EXPECT_NEAR(mark.Owner().localScale.x, 1.2f, 1e-4);

    UnbindDOTSWeaponFromAimCross(cross);
    RunFrames();
    // Full accuracy would close a bound cross again; after the unbinding the arm stays at 80.
    world.Get<WeaponAccurateComponent>(EntityOf(weapon)).currentAccurate = 1;
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(arm.anchoredPosition.x, 80);
    EXPECT_EQ(mark.color.a, 0);
}

// Trails

class TrailTest : public WeaponEffectsTest {
protected:
    /// Each has 15 slots to give, under id 1.
    static ParticleSystem& MakeParticleHost() {
        // Slot 0 is held back, so a capacity of 16 gives 15. The particle lifetime of 0.2 s is far
        // shorter than the trails tested, which must last regardless.
        return *Make(R"({"extends": "trails/particle_host", "components": {
            "DOTSParticleTrail": {"vfxIndex": 1, "capacity": 16}, "ParticleSystem": {"lifetime": 0.2}}})")
                    .Get<ParticleSystem>();
    }
    static VisualEffect& MakeGraphHost() {
        return *Make(R"({"extends": "trails/graph_host",
            "components": {"DOTSVFXTrail": {"vfxIndex": 1, "capacitySquareRoot": 4}}})")
                    .Get<VisualEffect>();
    }
    /// A point of both families.
    Entity ShootOne(float maxTrailTime = 100) {
        return world.Create(Translation{}, LocalToWorld{}, DOTSWeaponParticleTrailComponent{1},
                            DOTSWeaponVFXGraphTrailComponent{1}, DOTSWeaponVFXGraphTrailTimerComponent{maxTrailTime});
    }
    std::vector<Entity> Shoot(int count) {
        std::vector<Entity> bullets(count);
        for (Entity& bullet : bullets) bullet = ShootOne();
        return bullets;
    }
    void Destroy(const std::vector<Entity>& bullets) {
        for (const Entity bullet : bullets) world.Destroy(bullet);
    }
};

TEST_F(TrailTest, TrailsWaitForTheirHostStartOneAFrameAndLastAsLongAsTheirBullets) {
    // The points exist for two frames before their hosts do and are not lost. From then on each
    // host starts one trail a frame.
    const std::vector<Entity> bullets = Shoot(3);
    RunFrames(2);
    const ParticleSystem& particles = MakeParticleHost();
    const VisualEffect& effect = MakeGraphHost();
    for (int started = 1; started <= 3; ++started) {
        RunFrames();
        EXPECT_EQ(std::ssize(particles.Particles()), started);
        EXPECT_EQ(effect.AliveCount(), started);
    }
    world.Set(bullets[0], Translation{{4, 5, 0}});
    RunSeconds(1);
    ASSERT_EQ(particles.Particles().size(), 3u);
    EXPECT_EQ(particles.Particles()[0].position, Vec3(4, 5, 0));

    // Trails must end and destroyed points must go even while the group of weapon systems is
    // switched off.
    world.GetSystem<DOTSWeaponSystemGroup>().enabled = false;
    Destroy(bullets);
    RunFrames();
    EXPECT_THAT(particles.Particles(), IsEmpty());
    EXPECT_EQ(effect.AliveCount(), 0);
    EXPECT_FALSE(world.Exists(bullets[0]));
}

TEST_F(TrailTest, PointsBeyondTheLastSlotGetNoTrailAndEverySlotComesBack) {
    const ParticleSystem& particles = MakeParticleHost();
    const VisualEffect& effect = MakeGraphHost();

    // These end in the frame in which they take their slots, most before their trails have started.
    const std::vector<Entity> brief = Shoot(15);
    // This buffer does not destroy the points itself. When it is played back, it queues their
    // destruction in the buffer of beginInitialization, so they live long enough to take slots.
    const CommandWriter nextFrame = world.endSimulation.CreateCommandBuffer();
    for (const Entity bullet : brief) {
        nextFrame.Run(bullet, [this](EntityManager&, Entity doomed) {
            world.beginInitialization.CreateCommandBuffer().Destroy(doomed);
        });
    }
    RunFrames(3);
    EXPECT_THAT(particles.Particles(), IsEmpty());
    EXPECT_EQ(effect.AliveCount(), 0);

    // Two more than there are slots. Twenty frames suffice for fifteen trails that start one a
    // frame, and reaching fifteen proves that the brief points gave their slots back.
    std::vector<Entity> bullets = Shoot(17);
    RunFrames(20);
    EXPECT_EQ(particles.Particles().size(), 15u);
    EXPECT_EQ(effect.AliveCount(), 15);

    // Leaves the last two points alive. They stay marked as out of range and get no trail,
    // although slots are free again.
    bullets.resize(15);
    Destroy(bullets);
    RunFrames(3);
    EXPECT_THAT(particles.Particles(), IsEmpty());
    EXPECT_EQ(effect.AliveCount(), 0);
    EXPECT_EQ(Count<DOTSWeaponParticleTrailOutOfRangeMark>(), 2);
}

// Both hosts use id 1, so a point left from the earlier one may hold the same slot number as the
// new trail. Its end must not free that slot in the new host.
TEST_F(TrailTest, ASlotOfAnEarlierHostDoesNotEndATrailOfTheNext) {
    SceneObject& earlier = MakeParticleHost().Owner();
    const std::vector<Entity> leftover = Shoot(1);
    RunFrames();
    earlier.DestroyImmediate();
    const ParticleSystem& particles = MakeParticleHost();
    Shoot(1);
    RunFrames();
    Destroy(leftover);
    RunFrames(2);
    EXPECT_EQ(particles.Particles().size(), 1u);
}

TEST_F(TrailTest, AGraphTrailPointAgesAndDestroysItself) {
    const VisualEffect& effect = MakeGraphHost();
    const Entity point = ShootOne(0.51f);
    // The first frame starts the trail at age 0, and thirty more make 0.5 s. The fourth component
    // holds the age as a share of the maximum, 0.5 / 0.51. One more frame passes the maximum and
    // ends the trail; the entity follows a frame later.
    RunFrames(1 + 30);
    EXPECT_NEAR(DOTSVFXTrail::Registry::Find(1)->Positions()[1].w, 0.5f / 0.51f, 1e-4);
    RunFrames();
    EXPECT_EQ(effect.AliveCount(), 0);
    EXPECT_TRUE(world.Exists(point));
    RunFrames();
    EXPECT_FALSE(world.Exists(point));
    EXPECT_EQ(Count<DOTSWeaponVFXGraphTrailUpdateDirtyComponent>(), 0);
}

TEST_F(TrailTest, ASteadyStreamOfTrailsAndEffectsAllocatesNothing) {
    ObjectTemplate::Define("test/spark", R"({"extends": "effects/hit_fire"})");
    PublishWeapons();
    MakeParticleHost();
    const VisualEffect& effect = MakeGraphHost();
    std::array<Entity, 10> inFlight{};
    const auto stream = [&] {
        for (size_t frame = 0; frame < 200; ++frame) {
            world.Destroy(std::exchange(inFlight[frame % inFlight.size()], ShootOne()));
            for (const Entity bullet : inFlight) {
                if (auto* position = world.TryGet<Translation>(bullet)) position->value.x += 0.2f;
            }
            world.Create(DOTSWeaponParticlePlayComponent{1}, Translation{}, Rotation{});
            RunFrames();
        }
    };
    // The first run lets pools and buffers grow to the size they need. The second is measured, and
    // it starts with the ten points still in flight.
    stream();
    const size_t before = AllocationCount();
    stream();
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(effect.AliveCount(), 10);
}

// One-shot effects

class OneShotTest : public WeaponEffectsTest {
protected:
    static constexpr int spark = 1;
    static constexpr int withoutParticles = 2;

    OneShotTest() {
        ObjectTemplate::Define("test/nothing", "{}");
        // One particle per play, kept for 9 s, lets the tests count plays by counting particles.
        // The object neither is active nor plays by itself.
        ObjectTemplate::Define("test/spark", R"({"active": false, "components": {"ParticleSystem": {
            "playOnAwake": false, "space": "Local", "bursts": [{"count": 1}], "lifetime": 9, "direction": 0}}})");
    }
    Entity Play(int id, float x = 0, Quat rotation = noRotation) {
        return world.Create(DOTSWeaponParticlePlayComponent{id}, Translation{{x, 0, 0}}, Rotation{rotation});
    }
    ParticleSystem& Sparks() {
        const auto& handles = world.GetSystem<DOTSWeaponParticlePlaySystem>().cachedParticleHandles;
        return *(*handles.at(spark).Result())->Get<ParticleSystem>();
    }
};

// Three commands wait and each frame serves one. The particle system works in local space, yet
// particles already there must keep their places when the effect plays elsewhere.
TEST_F(OneShotTest, AnEffectPlaysOnceAFrameAndItsParticlesStayWhereTheyWere) {
    Play(spark, 1);
    RunSeconds(1);  // Without the weapon data nothing plays or ages.
    PublishWeapons();
    Play(spark, 2);
    Play(spark, 3);
    std::vector<float> places;
    for (size_t played = 1; played <= 3; ++played) {
        RunFrames();
        ASSERT_EQ(Sparks().Particles().size(), played);
    }
    for (const auto& particle : Sparks().Particles()) places.push_back(particle.position.x);
    EXPECT_THAT(places, testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(Count<DOTSWeaponParticlePlayComponent>(), 0);
}

// This effect has no particle system, so its command cannot be served. It survives thirteen frames
// and is gone after the fourteenth.
TEST_F(OneShotTest, ACommandThatCannotBeServedIsDroppedAtItsThirteenthWait) {
    PublishWeapons();
    const Entity command = Play(withoutParticles);
    RunFrames(1 + 12);
    EXPECT_TRUE(world.Exists(command));
    RunFrames();
    EXPECT_FALSE(world.Exists(command));
}

TEST_F(OneShotTest, AnEffectThatWentWithItsSceneIsMadeAgainAndFacesTheScreenAlongAShot) {
    PublishWeapons();
    Play(spark);
    RunFrames(2);
    Sparks().Owner().DestroyImmediate();

    // Flying left instead of right shows as half a turn in the plane of the screen, cos(pi) = -1,
    // with the size still 1.
    Play(spark, 0, glm::angleAxis(-pi / 2, Axis::up));  // Fired to the left.
    RunFrames(2);
    ASSERT_EQ(Sparks().Particles().size(), 1u);
    EXPECT_NEAR(Sparks().Particles()[0].size, 1, 1e-5);
    EXPECT_NEAR(std::cos(Sparks().Particles()[0].rotation), -1, 1e-5);
}

}  // namespace
}  // namespace Ember::Velkor::DOTSWeaponSystem
