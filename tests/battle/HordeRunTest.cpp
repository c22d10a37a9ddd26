/*
 * Plays whole runs of the game frame by frame and judges them by what the world then holds:
 * component counts, kills, damage taken and the current playlist. The fixture launches the engine
 * with a fixed seed, and StartRun builds the field; it has to precede AddCrowd, which places
 * enemies around the hero. Survive drives the frames and keeps the hero alive, and Arm adds the
 * test weapons where kills are wanted. Sixty frames count as one second.
 */
#include <bit>

#include "app/BattleScene.h"
#include "app/FrameOrder.h"
#include "app/TemplateComponents.h"
#include "bake/WeaponBlob.h"
#include "battle/enemies/EnemySpawnSystem.h"
#include "battle/enemies/OrbCreateCommands.h"
#include "battle/flock/Shoalgrid.h"
#include "battle/flock/SteeringAgent.h"
#include "battle/hero/Player.h"
#include "battle/hero_weapons/WeaponRootSystem.h"
#include "battle/run/CleanUp.h"
#include "battle/run/GameplayManager.h"
#include "battle/run/GameplaySystem.h"
#include "core/save/SaveManager.h"
#include "engine/FrameLoop.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioManager.h"
#include "engine/ecs/Transforms.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scenes.h"
#include "progression/TemporaryValue.h"
#include "support/AllocationCount.h"
#include "support/CoreTest.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember {
namespace {

using namespace Pelagon::Shoalgrid;
using namespace Velkor::DOTSWeaponSystem;
namespace TemporaryValue = Game::UINS::TemporaryValue;

/// The tests bring their own weapons, so that tuning the game's does not change them.
constexpr std::string_view weaponData = R"({"weapons": {
  "dart": {"id": 9000, "cooldown": 0.3, "targets": {"range": 9, "max": 2},
           "bullet": {"template": "bullets/dart", "speed": 9, "turn": 720, "life": 2},
           "onEnd": {"damage": 6, "buff": "push"}},
  "chill": {"id": 9001, "cooldown": 1, "targets": {"range": 4, "min": 0, "max": 12, "prefer": "any"},
            "onEnd": {"damage": 3, "buff": "slow"}}
}})";
// These repeat the ids in weaponData. Arm adds one weapon for each id here, so a weapon that is
// only in the data would be baked but not carried.
constexpr int weaponIds[] = {9000, 9001};

// Gives the id of the first shipped buff whose type matches the word in the weapon data, so "push"
// finds a PushBack buff. The weapons are the tests' own, but their buffs are the game's.
int ShippedBuffOfKind(const DataNode& kind) {
    using enum Game::BuffData::BuffType;
    const auto& buffs = Game::GameData().GetCollection()->allBuffData;
    const auto type = kind.AsEnum<Game::BuffData::BuffType>({{"push", PushBack}, {"slow", SlowDown}});
    const auto found = std::ranges::find(buffs, type, &Game::BuffData::type);
    Require(found != buffs.end(), "the game has a buff of each kind");
    return (*found)->internalID;
}

/// The game's whole frame and its own data on the meadow, without an interface.
class HordeRunTest : public CoreTest {
protected:
    HordeRunTest() { Launch(); }
    // MapData points at this fixture's own meadow and the job settings are global, so they are put
    // back here. A test may therefore change the workers without restoring them.
    ~HordeRunTest() override {
        TemporaryValue::Reset();
        Jobs::SetAlwaysFork(false);
        Jobs::SetWorkerCount(usualWorkers);
    }

    // Builds everything from nothing, so a test can call it again for a second, independent run.
    // Reseeding the global generator with 7 lets both launches draw the same numbers.
    void Launch() {
        ResetEngine();
        Random::Global() = Random(7);
        AudioManager::Initialize(Paths::Assets() / "audio", AudioOutput::None);
        RegisterTemplateComponents();
        Scenes::Register("field", BuildBattleField);
        Scenes::Register("elsewhere", [](SceneObject&) {});
        world = &World::CreateDefault();
        InstallSystems(*world);
        RunFrames(2);
        meadow.enemySpawnerData = "meadow";
        TemporaryValue::MapData = &meadow;
    }
    void StartRun() {
        Scenes::LoadAsync("field");
        Spawning().Init();
        RunFrames(2);
        GameplayManager::instance->StartGame();
        RunFrames(4);
    }
    // Bakes weaponData in memory and hands over the parsed blob before adding the weapons that
    // refer to it by id. One number serves as both weapon id and skill id.
    void Arm() {
        ObjectTemplate::Define("bullets/dart", R"({"components": {"DOTSBulletObject": {}}})");
        const auto baked = Bake::BakeWeapons(std::array{DataNode::Parse(weaponData, "weapons")},
                                             {ShippedBuffOfKind, [](const DataNode&) {}});
        world->GetSystem<SkillDataContainerSystem>().skillData =
            Blob<WeaponSystemDataCollection>::Parse(baked.bytes, "weapons");
        for (const int id : weaponIds) {
            world->GetSystem<WeaponRootSystem>().AddWeapon(
                {.weaponPrefab = "weapons/aimed", .weaponID = id, .skillID = id});
        }
    }
    /// Keeps the hero alive, and returns the damage that it took.
    float Survive(int frames) {
        constexpr float plenty = 10000;
        float damage = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Health is refilled before each frame, so what is missing afterwards is that frame's
            // damage alone: losses of 4, 0 and 6 over three frames return 10. Only 10000 points in
            // a single frame could use it up.
            world->GetSingleton<PlayerHpComponent>() = {plenty, plenty};
            RunFrames();
            const auto& health = world->ReadSingleton<PlayerHpComponent>();
            damage += health.currentMaxHp - health.currentHp;
        }
        return damage;
    }
    // Instantiates slimes directly, past the spawner, in a square of 24 by 24 units centred on the
    // hero. The offsets come from a local generator, so drawing them takes nothing from
    // Random::Global().
    void AddCrowd(int count) {
        const Entity slime = Conversion::ToPrefab(*world, *ObjectTemplate::Load("enemies/slime")->CreatePattern());
        JoinFlock(*world, slime, *Shoalgrid::First());
        Random random;
        for (int i = 0; i < count; ++i) {
            const Vec3 offset{random.NextFloat(-12, 12), random.NextFloat(-12, 12), 0};
            world->Get<AgentData>(world->Instantiate(slime)).Position = HeroPosition() + offset;
        }
    }

    template <class T>
    int CountOf() {
        return EntityQuery(QueryFilter(*world).With<T>()).Count();
    }
    std::vector<Vec2> EnemyPositions() {
        std::vector<Vec2> positions;
        Query<const AgentData>(QueryFilter(*world).With<EnemyData>()).ForEach([&](const AgentData& agent) {
            positions.emplace_back(agent.Position);
        });
        return positions;
    }
    static Vec3 HeroPosition() { return Player::Instance->Owner().Position(); }
    EnemySpawnSystem& Spawning() { return world->GetSystem<EnemySpawnSystem>(); }
    float& SpawnTime() { return world->GetSingleton<EnemySpawnerRuntimeData>().passedTime; }
    uint32_t Kills() { return world->ReadSingleton<GameplayRuntimeData>().killEnermyCount; }

    // Folds kills, entities, positions and target health into one number. Each step multiplies
    // after the xor, so order matters too: the same entities visited in another sequence give
    // another sum.
    uint64_t Checksum() {
        uint64_t sum = Kills();
        const auto mix = [&sum](uint64_t value) { sum = (sum ^ value) * 0x100000001B3; };
        Query<const LocalToWorld, const WeaponTargetComponent*>(*world).ForEach(
            [&](Entity entity, const LocalToWorld& transform, const WeaponTargetComponent* target) {
                mix(std::hash<Entity>()(entity));
                // Bits are mixed, not rounded values, so a difference in the last place of a float
                // shows. The two floats of a Vec2 fill the 64 bits, which leaves z out.
                mix(std::bit_cast<uint64_t>(Vec2(transform.Position())));
                if (target) mix(std::bit_cast<uint64_t>(target->currentHP));
            });
        return sum;
    }

    const int usualWorkers = Jobs::WorkerCount();
    Game::MapData meadow;
    World* world = nullptr;
};

TEST_F(HordeRunTest, EnemiesArriveHurtTheHeroDieAndDrop) {
    StartRun();
    EXPECT_GT(Survive(25 * 60), 0);
    EXPECT_GT(CountOf<EnemyData>(), 10);
    EXPECT_EQ(Kills(), 0);

    Arm();
    int orbRequests = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        Survive(1);
        // A request is made at the start of a frame and served within it.
        world->beginInitialization.Playback(*world);
        // The early playback turns pending requests into entities between frames. Without it they
        // would appear and be consumed inside the next frame, unseen by this count.
        orbRequests += CountOf<ExpOrbCreateCommand>();
    }
    EXPECT_GT(Kills(), 3);
    EXPECT_GT(orbRequests, 0);
}

// A corner of the starting square is about 17 units from the hero, so the bound of 8 holds only if
// the slimes have walked in. The spawner is off so that no newcomers are still on their way at the
// end.
TEST_F(HordeRunTest, ACrowdClosesInWithoutPilingUp) {
    StartRun();
    Spawning().enabled = false;
    AddCrowd(200);
    Survive(25 * 60);

    const std::vector<Vec2> positions = EnemyPositions();
    int touching = 0;
    for (const Vec2& position : positions) {
        EXPECT_LT(glm::distance(position, Vec2(HeroPosition())), 8);
        const auto isClose = [&](const Vec2& other) {
            // Comparing addresses leaves out only the enemy itself, so two on exactly the same
            // spot still count. A close pair adds two to the total, one for each side.
            return &other != &position && glm::distance(other, position) < 0.3f;
        };
        touching += std::ranges::any_of(positions, isClose);
    }
    EXPECT_LT(touching, 10);
}

TEST_F(HordeRunTest, TheBossPhasesSwitchAndTheNextRunStartsClean) {
    StartRun();
    const auto& schedules = world->ReadSingleton<EnemySpawnerComponent>().scheduleCollection->schedules;
    const auto* bossSchedule = std::ranges::find_if(schedules, &EnemySpawnSchedule::isSuperBoss);
    ASSERT_NE(bossSchedule, schedules.end());
    SpawnTime() = bossSchedule->timeDuration.x;
    Survive(60);
    ASSERT_EQ(CountOf<SuperBossTag>(), 1);
    EXPECT_EQ(AudioManager::CurrentPlaylist(), "bgm-boss1");

    EntityQuery enemies = QueryFilter(*world).With<EnemyData>();
    for (const Entity enemy : enemies.Entities()) world->Add<WeaponTargetDeadTag>(enemy);
    Survive(30);
    EXPECT_FALSE(Spawning().SuperBossIsDie) << "not while its corpse is there";
    const int beforeTheSpoils = CountOf<AgentData>();
    Survive(5 * 60);
    EXPECT_TRUE(Spawning().SuperBossIsDie);
    EXPECT_EQ(AudioManager::CurrentPlaylist(), "bgm-boss3");
    // The clock was moved to the boss's start, and 60 + 30 + 300 frames, or 6.5 seconds, have been
    // played since. Had it simply run on it would be past 5, so it must have been set back.
    EXPECT_LT(SpawnTime(), 5);
    EXPECT_GT(CountOf<AgentData>(), beforeTheSpoils);

    ASSERT_GT(CountOf<DropEquipFram>(), 0) << "with no display to hand it out";
    GameExtension::CleanUpGames();
    EXPECT_EQ(CountOf<DropEquipFram>(), 0);
    Scenes::LoadAsync("elsewhere");
    RunFrames(3);
    EXPECT_EQ(CountOf<GameCleanTag>() + CountOf<AgentData>() + CountOf<EnemySpawnerDataLoadedTag>(), 0);

    StartRun();
    EXPECT_GT(Survive(25 * 60), 0);
    EXPECT_EQ(world->GetSystem<GameplaySystem>().PauseCount(), 0);
    EXPECT_EQ(Kills(), 0);
    EXPECT_FALSE(Spawning().isHaveSuperBoss);
}

// Both runs start from a fresh launch and steer by the number of the second, so only the worker
// count differs. The check on kills rules out two runs that agree because nothing happened.
TEST_F(HordeRunTest, OneWorkerAndEightPlayTheSameRun) {
    const auto play = [&](int workers) {
        Jobs::SetWorkerCount(workers);
        Jobs::SetAlwaysFork(true);
        Launch();
        StartRun();
        AddCrowd(100);
        Arm();
        for (int second = 0; second < 50; ++second) {
            Input::Steer(Vec2(std::cos(second), std::sin(second)));
            Survive(60);
        }
        EXPECT_GT(Kills(), 20);
        return Checksum();
    };
    const uint64_t alone = play(1);
    EXPECT_EQ(play(8), alone);
}

TEST_F(HordeRunTest, ASteadyFrameOfAHordeAllocatesNothing) {
    StartRun();
    Spawning().enabled = false;
    AddCrowd(300);
    Arm();
    // With a billion points of health no slime dies, so the crowd keeps its size and the measured
    // seconds hold hits but no deaths.
    Query<WeaponTargetComponent>(*world).ForEach([](WeaponTargetComponent& target) { target.currentHP = 1e9; });
    Game::SaveNS::PlayerData().showDamage = true;
    // The hero starts and stops, hits and is hit.
    const auto fight = [&](int seconds) {
        float damage = 0;
        for (int second = 0; second < seconds; ++second) {
            Input::Steer({second % 2, 0});
            damage += Survive(60);
        }
        return damage;
    };
    // This warm-up lets storage grow to its full size, so that four more seconds of the same
    // pattern have nothing left to allocate.
    fight(20);
    const size_t before = AllocationCount();
    EXPECT_GT(fight(4), 0);
    EXPECT_EQ(AllocationCount(), before);
}

// Inspects each labelled template as a converted prefab, without starting a run. An enemy needs a
// speed, health, a target layer other than 0 and OutputJob as its way of being destroyed.
TEST_F(HordeRunTest, EveryEnemyTemplateCanBeSpawnedHitAndKilled) {
    for (const std::string& address : ObjectTemplate::AddressesLabelled("enemies")) {
        SCOPED_TRACE(address);
        const Entity enemy = Conversion::ToPrefab(*world, *ObjectTemplate::Load(address)->CreatePattern());
        EXPECT_GT(world->Read<SteeringData>(enemy).MaxSpeed, 0);
        EXPECT_GT(world->Read<WeaponTargetComponent>(enemy).currentHP, 0);
        EXPECT_NE(world->Read<SpatialHashmapTargetLayer>(enemy).layer, 0);
        EXPECT_EQ(world->Read<WeaponTargetDestructionComponent>(enemy).destroyMethod,
                  WeaponTargetDestructionComponent::DestroyMethod::OutputJob);
    }
}

}  // namespace
}  // namespace Ember
