/*
 * Follows enemies from the schedule that spawns them to the drop they leave, with a small set of
 * systems and design data made up in code. Tests build a spawner from schedule text or convert an
 * enemy directly, run frames and read the components. Kills are caused by adding a dead tag and
 * buffs by creating a command entity, which the installed systems then work off. What a test
 * expects often comes from numbers in ParseSchedules, DefineDesignData and DefineEnemy, so a
 * change there reaches several tests.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/TemplateComponents.h"
#include "battle/bridge/SpriteComponents.h"
#include "battle/enemies/BattleFlockSystems.h"
#include "battle/enemies/EnemyDestroySystem.h"
#include "battle/enemies/EnemySpawnSystem.h"
#include "battle/enemies/EnemySpawner.h"
#include "battle/enemies/FlushBuffSystem.h"
#include "battle/enemies/OrbCreateCommands.h"
#include "battle/flock/AgentComponents.h"
#include "battle/hero/HeroStats.h"
#include "battle/run/GameplayManager.h"
#include "battle/run/RunComponents.h"
#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"
#include "ecs_support/DOTSPrefabManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/world/Camera.h"
#include "progression/TemporaryValue.h"
#include "support/CoreTest.h"

namespace Ember {
namespace {

using namespace Pelagon::Shoalgrid;
using namespace Velkor::AddressableExtension;
using namespace Velkor::DOTSWeaponSystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using WarningType = EnemySpawnerData::WarningType;

// The kill test compares the chest's id with the one in the drop command.
enum DropId { coins = 7, chest = 8 };
// The design data has no entry for unknownBuff; it stands for an id that cannot be found.
enum BuffId { push = 1, slow = 2, unknownBuff = 3 };

EnemySpawnerData ParseSchedules(std::string_view lines) {
    // Several schedules may be passed, separated by commas. The difficulty of 2 goes into the
    // scaling test, and the tip time of 1 second is the cooling that the tip test measures.
    const auto text = fmt::format(R"({{"difficulty": 2, "warningTipSpaceTime": 1, "schedules": [{}]}})", lines);
    return EnemySpawnerData::Parse(DataNode::Parse(text, "test.json"));
}

/// A run with the enemies' own systems only, so that nothing moves and nothing kills.
class EnemyTest : public CoreTest {
protected:
    EnemyTest() {
        RegisterTemplateComponents();
        world.Install<Group<InitializationSystemGroup, BeginInitializationCommands, SceneConversionSystem,
                            DOTSPrefabManager, Game::GameDataSystem, EnemySpawnerInitializationSystem,
                            EnemyPrefabHandlingSystem, EndInitializationCommands>,
                      Group<SimulationSystemGroup, BeginSimulationCommands, EnemySpawnSystem, Game::FlushBuffSystem,
                            EnemyDestroySystem, EndSimulationCommands, DOTSPrefabRequestCommandManager>>();
        // Data and templates are in place before the first frame, so that the systems find them
        // when they first run.
        DefineDesignData();
        DefineEnemy("plain", "{}");
        // Away from the origin on purpose: a border or a heading worked out around (0, 0) would
        // fail the spawn test.
        SceneObject::Create("Camera").Add<Camera>().Owner().localPosition = {20, -7, -10};
        // The run's single entities, which the systems and Run() look up; the hero's data follows
        // on an entity of its own.
        world.Create(GameplayComponentData{}, GameplayRuntimeData{});
        world.Create(PlayerRuntimeData{});
        RunFrames();
    }
    ~EnemyTest() override { Game::UINS::TemporaryValue::Reset(); }

    void DefineDesignData() {
        const auto data = std::make_shared<Game::GameDataCollection>();
        // The closing 5 is the number of coins that the kill test expects in the command.
        data->Add(data->allDropData) = {{"coins", coins}, {}, {}, {}, {}, Game::DropType::Coin, 0, false, 5};
        data->Add(data->allDropData) = {{"chest", chest}, {}, {}, {}, {}, Game::DropType::Chest, 0, false, 3};
        // The 6 is the speed of the push. In the next entry 2 is the time that the slowing lasts
        // and 0.5 the factor on the speed.
        data->Add(data->allBuffData) = {{"push", push}, {}, {}, Game::BuffData::BuffType::PushBack, 0, 6};
        data->Add(data->allBuffData) = {{"slow", slow}, {}, {}, Game::BuffData::BuffType::SlowDown, 2, 0.5};
        data->BuildDataChains();
        Game::GameData().SetCollection(data);
        // The blob is made from the same collection, so both forms of the data agree.
        Game::GameData().gameDataBlob =
            Blob<Game::GameDataBlob>::Parse(Game::GameDataBlob::Serialize(*data, {}), "test");
    }

    static void DefineEnemy(const std::string& name, std::string_view enemy) {
        // The health of 100 and speed of 2 are the starting values that the scaling test
        // multiplies. Doubled braces are the JSON's own.
        ObjectTemplate::Define("enemies/" + name, fmt::format(R"({{"extends": "enemies/base", "components": {{
            "Enemy": {}, "DOTSTargetObject": {{"hp": 100}}, "SteeringAgent": {{"maxSpeed": 2}}}}}})",
                                                              enemy));
    }
    Entity MakeEnemy(const std::string& name, Vec2 position = {}) {
        const auto pattern = ObjectTemplate::Load("enemies/" + name)->CreatePattern();
        // Set on the pattern before it is converted, since the entity takes its position from
        // there. No spawner is involved, so the enemy keeps its unscaled values.
        pattern->localPosition = {position, 0};
        return Conversion::ToEntities(world, *pattern);
    }
    Entity MakeSpawner(std::string_view lines, uint32_t maxSpawnCount = 1000) {
        auto& spawner = SceneObject::Create("Spawner").Add<EnemySpawner>();
        spawner.referringData = std::make_shared<EnemySpawnerData>(ParseSchedules(lines));
        // The default of 1000 keeps the cap out of the way of tests that are not about it.
        spawner.maxSpawnCount = maxSpawnCount;
        return Conversion::ToEntities(world, spawner.Owner());
    }

    template <class T>
    int CountOf() {
        return EntityQuery(QueryFilter(world).With<T>()).Count();
    }
    template <class T>
    void KillAll() {
        EntityQuery query = QueryFilter(world).With<T>();
        // Only marks the enemies. The count, the drop and the corpse follow when the systems run
        // on the next frames.
        for (const Entity enemy : query.Entities()) world.Add<WeaponTargetDeadTag>(enemy);
    }
    GameplayRuntimeData& Run() { return world.GetSingleton<GameplayRuntimeData>(); }

    // The world is created first, and both members exist before the constructor body uses them.
    World& world = World::CreateDefault();
    GameplayManager& manager = SceneObject::Create("Manager").Add<GameplayManager>();
};

TEST(SpawnScheduleTest, UnsoundLinesAreRefusedByField) {
    // Each line breaks a rule and is paired with a part of the message, mostly the field's name.
    // The field "every" is refused in two ways: when it is missing beside a stretch of time, and
    // when it stands beside a single moment.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"enemy": [], "at": 0})", "enemy: there is no enemy"},
        {R"({"enemy": ")" + std::string(54, 'x') + R"(", "at": 0})", "enemy: the name is too long"},
        {R"({"enemy": "bat", "time": [9, 3], "every": 1})", "time: expected [least, most]"},
        {R"({"enemy": "bat", "time": 9, "every": 1})", "time: no frame"},
        {R"({"enemy": "bat", "time": [0, 9]})", "every"},
        {R"({"enemy": "bat", "at": 0, "count": -1})", "count: expected [least, most]"},
        {R"({"enemy": "bat", "at": 0, "warning": "Stage"})", "stage"},
        {R"({"enemy": "bat", "at": 0, "every": 1})", "every"},
    };
    for (const auto& test : cases) {
        // The parse is wrapped in a lambda so that the matcher can call it and catch the error
        // itself.
        EXPECT_THAT([&] { ParseSchedules(test.first); }, ThrowsMessage<DataError>(HasSubstr(test.second)))
            << test.first;
    }
}

TEST_F(EnemyTest, TheDefencesOfBothComponentsAreKept) {
    ObjectTemplate::Define("enemies/armoured", R"({"extends": "enemies/base", "components": {
        "Enemy": {"defences": {"Fire": 0.5}}, "DOTSTargetObject": {"defences": [{"elementIndex": 3, "defence": 0.25}]}}})");
    std::vector<std::pair<uint32_t, float>> defences;
    for (const auto& entry : world.ReadBuffer<WeaponTargetDefenceBuffer>(MakeEnemy("armoured"))) {
        defences.emplace_back(entry.elementMask, entry.defence);
    }
    // Elements are kept as bits: index 3 becomes 1 << 3 = 8, and Fire becomes 2. The entry of the
    // Enemy component comes first.
    EXPECT_THAT(defences, ElementsAre(std::pair(2u, 0.5f), std::pair(8u, 0.25f)));
}

TEST_F(EnemyTest, EnemiesAppearOnTheBorderScaledByCurseWaveAndDifficulty) {
    Game::UINS::TemporaryValue::CurrentWave = 4;
    world.GetSingleton<PlayerRuntimeData>().curse = 0.5f;
    // The curse of 0.5 fits the expected numbers: 41 enemies half as many again are 61.5, cut to
    // 61, and a speed of 2 becomes 3. An odd count is used so that the rounding shows.
    MakeSpawner(R"({"enemy": "plain", "at": 0, "count": 41})");
    RunSeconds(2);

    const Rect border = Camera::Main()->ViewRect().Grown(1.5f);
    // FlockData is not read; it is listed so that an enemy without it would be missing from the
    // count.
    Query<const AgentData, const SteeringData, const WeaponTargetComponent, const EnemyData, const FlockData> enemies{
        world};
    // Checked before the loop, which would pass without a word if there were no enemies.
    EXPECT_EQ(enemies.Count(), 61);
    enemies.ForEach([&](Entity entity, const AgentData& agent, const SteeringData& steering,
                        const WeaponTargetComponent& health, const EnemyData& data, const FlockData&) {
        // Inside the rectangle grown by 0.01 and outside the one shrunk by 0.01 leaves just a thin
        // band along the border.
        EXPECT_TRUE(border.Grown(0.01f).Contains(agent.Position) && !border.Grown(-0.01f).Contains(agent.Position));
        // The product with the unit vector towards the camera is 1 when the enemy heads straight
        // there at unit speed.
        EXPECT_NEAR(glm::dot(Vec2(agent.Velocity), glm::normalize(Vec2(20, -7) - Vec2(agent.Position))), 1, 1e-4);
        // Each copy must name itself, not the template it was made from.
        EXPECT_EQ(agent.Entity, entity);
        EXPECT_EQ(steering.MaxSpeed, 3);
        EXPECT_EQ(health.currentHP, 225);
        EXPECT_EQ(health.maxHp, 225);
        EXPECT_EQ(data.damage, 4);
    });
}

TEST_F(EnemyTest, AScheduleKeepsToItsTimeItsPaceAndThePause) {
    // Enemies are due at 1, 2 and 3 seconds; 4 would lie past the end at 3.5.
    MakeSpawner(R"({"enemy": "plain", "time": [1, 3.5], "every": 1})");
    RunSeconds(0.9f);
    EXPECT_EQ(CountOf<EnemyData>(), 0);
    RunSeconds(0.3f);
    EXPECT_EQ(CountOf<EnemyData>(), 1);
    Run().gamePaused = true;
    RunSeconds(5);
    EXPECT_EQ(CountOf<EnemyData>(), 1);
    Run().gamePaused = false;
    // The pause must not use up the schedule. If its 5 seconds counted, the time would be over and
    // the count would stay at 1.
    RunSeconds(5);
    EXPECT_EQ(CountOf<EnemyData>(), 3);
}

TEST_F(EnemyTest, OnlyImportantSchedulesPassTheCapWhichLowPerformanceLowers) {
    Game::SaveNS::PlayerData().highPerformace = false;
    MakeSpawner(R"({"enemy": "plain", "time": [0, 9], "every": 0.1},
                   {"enemy": "plain", "at": 4, "count": 10, "important": true})",
                25);
    // About 35 enemies would be due by now, but low performance brings the cap of 25 down to 15.
    RunSeconds(3.5f);
    EXPECT_EQ(CountOf<EnemyData>(), 15);
    RunSeconds(2);
    // The ten important ones arrive at second 4 although the cap is reached, while the ordinary
    // schedule still adds none.
    EXPECT_EQ(CountOf<EnemyData>(), 25);
}

TEST_F(EnemyTest, ARandomEnemyIsDrawnOnceForEachRun) {
    const EnemySpawnerData data = ParseSchedules(R"({"enemy": ["bat", "boar", "frog"], "at": 0})");
    std::set<std::string> drawn;
    // The draw happens in ToBlobData, so each call stands for a new run. With even chances, 60
    // draws miss one of three names less than once in a billion.
    for (int run = 0; run < 60; ++run) drawn.emplace(data.ToBlobData()->schedules[0].referringEnemy.View());
    EXPECT_THAT(drawn, ElementsAre("enemies/bat", "enemies/boar", "enemies/frog"));
}

TEST_F(EnemyTest, ATipIsNotRepeatedWhileItCoolsButAnotherKindReplacesIt) {
    const Entity spawner =
        MakeSpawner(R"({"enemy": "plain", "time": [0, 9], "every": 0.1, "warning": "Boss", "luck": "Coin"},
                                          {"enemy": "plain", "at": 3.2, "warning": "Stage", "stage": 2})");
    // Fetched anew at each use, as the component may not stay in the same place between frames.
    const auto tip = [&]() -> EnemySpawnerTip& { return world.Get<EnemySpawnerTip>(spawner); };
    RunSeconds(1.5f);
    // Reads each flag and clears it, as showing the banner would; the cooling starts from here.
    EXPECT_TRUE(std::exchange(tip().warningTip, false) && std::exchange(tip().specialTip, false));
    // The schedule asks for the tip every 0.1 seconds, but 0.9 seconds are short of the cooling of
    // 1. The next 0.4 take it past.
    RunSeconds(0.9f);
    EXPECT_FALSE(tip().warningTip || tip().specialTip) << "the cooling begins when the banner is shown";
    RunSeconds(0.4f);
    EXPECT_TRUE(std::exchange(tip().warningTip, false));
    // The test stands at 2.8 seconds and the stage is due at 3.2, well within the new cooling, so
    // only a tip of another kind can appear in these 30 frames.
    for (int frame = 0; frame < 30 && !tip().warningTip; ++frame) RunFrames();
    EXPECT_EQ(tip().warningType, WarningType::Stage);
    EXPECT_EQ(tip().warningStage, 2);
}

TEST_F(EnemyTest, ASpawnerThatEndsLeavesNoEnemyAndItsSuccessorGetsTheSameTemplates) {
    constexpr auto stream = R"({"enemy": "plain", "time": [0, 99], "every": 0})";
    const PrefabMapping& templates = DOTSPrefabAccess::GetDOTSPrefabMapping(world);
    // Covers what belongs to the run, so spawner and enemies go together.
    EntityQuery runEntities = QueryFilter(world).With<GameCleanTag>();
    MakeSpawner(stream);
    RunSeconds(0.5f);

    runEntities.DestroyAll();
    // Made before any frame runs, so the old spawner's templates are given up and asked for again
    // at the same time.
    MakeSpawner(stream);
    RunFrames();
    // An enemy here would be left over from the first spawner, ordered before it was destroyed.
    EXPECT_EQ(CountOf<EnemyData>(), 0);
    RunSeconds(0.5f);
    EXPECT_GT(CountOf<EnemyData>(), 10);

    runEntities.DestroyAll();
    RunFrames(3);
    EXPECT_EQ(CountOf<EnemyData>() + CountOf<EnemySpawnerDataLoadedTag>(), 0);
    // With no successor this time, the template itself must be let go.
    EXPECT_FALSE(templates.Find("enemies/plain"));
}

TEST_F(EnemyTest, AKillRequestsTheDropOfItsKindAndLeavesACorpseForAMoment) {
    // A chance of 1 makes the plain enemy's orb certain.
    manager.orbDropChance = 1;
    DefineEnemy("goblin", R"({"dropData": "coins"})");
    DefineEnemy("keeper", R"({"dropData": "chest", "dropEquip": true})");
    const Entity plain = MakeEnemy("plain", {1, 2});
    MakeEnemy("goblin");
    MakeEnemy("keeper", {5, 6});
    KillAll<EnemyData>();
    // Paused after the kill but before any frame, to show that deaths are still worked off during
    // a pause.
    Run().gamePaused = true;
    RunSeconds(0.5f);

    EXPECT_EQ(Run().killEnermyCount, 3);
    EXPECT_EQ(world.ReadSingleton<ExpOrbCreateCommand>().position, Vec2(1, 2));
    EXPECT_EQ(world.ReadSingleton<CoinOrbCreateCommand>().coinCount, 5);
    EXPECT_EQ(world.ReadSingleton<DropOrbCreateCommand>().dropId, chest);
    // The keeper died at (5, 6); its drop lies half a unit lower.
    EXPECT_EQ(world.ReadSingleton<DropOrbCreateCommand>().realPosition, Vec2(5, 5.5f));
    EXPECT_EQ(CountOf<DropEquipFram>(), 1);
    // The corpse is no longer an agent, though it stays on the screen with its dying animation. It
    // is still there after 0.5 seconds and gone by 0.7.
    EXPECT_FALSE(world.Has<AgentData>(plain));
    EXPECT_EQ(world.Read<SpriteSheetComponent>(plain).toType, SpriteSheetComponent::AnimationType::Dead);
    RunSeconds(0.2f);
    EXPECT_EQ(CountOf<EnemyData>(), 0);
}

TEST_F(EnemyTest, EveryKillOfAFrameCountsAndRollsForItself) {
    manager.orbDropChance = 0.25f;
    const Entity first = MakeEnemy("plain");
    // Starts at 1 because the first enemy already exists, which makes 1000 in all.
    for (int i = 1; i < 1000; ++i) world.Instantiate(first);
    KillAll<EnemyData>();
    RunFrames(3);
    EXPECT_EQ(Run().killEnermyCount, 1000);
    // Separate rolls give 250 with a standard deviation of about 14, so 50 is a wide margin. One
    // roll shared by the frame would give 0 or 1000.
    EXPECT_NEAR(CountOf<ExpOrbCreateCommand>(), 250, 50);
}

TEST_F(EnemyTest, BuffsPushAwayFromTheHitWithoutStackingAndSlowDown) {
    const Entity enemy = MakeEnemy("plain", {2, 0});
    const auto hit = [&](Entity target, BuffId buff, Vec2 from) {
        world.Create(DOTSWeaponAddBuffCommand{.target = target, .buffStartPosition = {from, 0}, .buffID = buff});
        RunFrames();
        // Reads the push of the one enemy whatever the target was, so a hit on the empty entity
        // also shows that nobody else was pushed.
        return world.Read<AccelerationData>(enemy).PushVelocity;
    };
    EXPECT_EQ(hit(enemy, unknownBuff, {0, 0}), Vec3(0));
    EXPECT_EQ(hit(Entity{}, push, {0, 0}), Vec3(0));
    EXPECT_EQ(hit(enemy, push, {0, 0}), Vec3(6, 0, 0));
    // From (9, 0) the push would go left, but the one to the right is still in force and is
    // neither replaced nor added to.
    EXPECT_EQ(hit(enemy, push, {9, 0}), Vec3(6, 0, 0));

    // Clears the earlier push, which would otherwise keep the next one from taking hold.
    world.Set(enemy, AccelerationData{});
    world.Get<AgentData>(enemy).Forward = Axis::up;
    // Hit and enemy are both at (2, 0), which gives no direction, so the push goes against
    // Forward: facing up, it is driven down.
    EXPECT_EQ(hit(enemy, push, {2, 0}), Vec3(0, -6, 0)) << "a hit dead on pushes it back the way it came";

    hit(enemy, slow, {});
    EXPECT_EQ(world.Read<SteeringData>(enemy).cdTimer, 2);
    EXPECT_EQ(world.Read<SteeringData>(enemy).modifier, 0.5f);
    // Commands with an unknown buff or an empty target must be removed too, or they would be tried
    // again on each frame.
    EXPECT_EQ(CountOf<DOTSWeaponAddBuffCommand>(), 0);
}

}  // namespace
}  // namespace Ember
