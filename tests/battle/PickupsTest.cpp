/*
 * Drives coins, experience orbs and item drops from creation to collection in a small world that
 * holds just the pick-up systems, one run entity and one hero. Tests either place a pick-up ready
 * to be collected or create a command and let the generating systems make it, then step frames and
 * read the totals on the run and the hero. Sounds pile up as command entities until a test takes
 * them. The last two tests use the full run of HeroTest instead, to check how pick-ups work with
 * pausing, kills and levels.
 */
#include <gmock/gmock.h>

#include "app/TemplateComponents.h"
#include "battle/equipment/EquipSkillSystem.h"
#include "battle/hero/HeroStats.h"
#include "battle/hero_weapons/WeaponRootSystem.h"
#include "battle/pickups/AllEnemiesSystems.h"
#include "battle/pickups/DropOrbAttractToPlayerSystem.h"
#include "battle/pickups/ExpOrbAttractToPlayerSystem.h"
#include "battle/pickups/OrbGenerateSystems.h"
#include "battle/pickups/Orbs.h"
#include "battle/pickups/PickupUpkeepSystems.h"
#include "battle/run/GameplayManager.h"
#include "battle/run/RunComponents.h"
#include "core/data/GameDataSystem.h"
#include "ecs_support/DOTSPrefabManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/platform/Paths.h"
#include "support/AllocationCount.h"
#include "support/HeroTest.h"

namespace Ember {
namespace {

using Game::DropType;
using Pelagon::Shoalgrid::AgentData;
using testing::ElementsAre;
using Velkor::DOTSWeaponSystem::WeaponTargetComponent;
using Velkor::DOTSWeaponSystem::WeaponTargetDeadTag;

struct DropKind {
    const char* name;
    DropType type;
    // Its meaning depends on the type: an amount for coins and health, a time for the freeze, and
    // the weapon's id for the temporary weapon.
    int count;
};
/// A drop's id is its type's value.
constexpr DropKind dropKinds[] = {
    {"coin", DropType::Coin, 10},
    {"hp", DropType::Hp, 30},
    {"collect_exp", DropType::CollectAllExp, 0},
    {"lucky", DropType::Lucky, 5},
    {"chest_silver", DropType::Chest, 2},
    {"clear_all", DropType::ClearAllEnemy, 0},
    {"freeze", DropType::Freeze, 5},
    {"temp_weapon", DropType::TempWeapon, 901},
    {"equip", DropType::Equip, 0},
    {"collect_gold", DropType::CollectAllGold, 0},
};
constexpr int coinId = static_cast<int>(DropType::Coin);
constexpr int chestId = static_cast<int>(DropType::Chest);
constexpr Vec2 farAway{20, 0};

/// The pick-ups alone, around a hero at the origin who pulls from 2 units away.
class PickupsTest : public EngineTest {
protected:
    // The run and the hero already exist here, since members are initialised before this body. The
    // drops are defined before the first frames, and the squared distance of 4 gives the reach of
    // 2 units.
    PickupsTest() {
        AudioManager::Initialize(Paths::Assets() / "audio", AudioOutput::None);
        RegisterTemplateComponents();
        world.Install<
            Group<InitializationSystemGroup, BeginInitializationCommands, SceneConversionSystem,
                  Velkor::AddressableExtension::DOTSPrefabManager, Game::GameDataSystem, EndInitializationCommands>,
            Group<SimulationSystemGroup, BeginSimulationCommands, ExpOrbVisibilitySystem, TimeWaitSystem,
                  ExpOrbGenerateSystem, DropOrbGenerateSystem, ExpOrbAttractToPlayerSystem,
                  DropOrbAttractToPlayerSystem, DestroyAllEnemiesSystem, FreezeAllEnemiesSystem, EndSimulationCommands,
                  DropOrbDestructionSystem>,
            WeaponRootSystem, EquipSkillSystem>();
        DefineDrops();
        Stats().absorbExpDistanceSq = 4;
        RunFrames(4);
    }

    // Makes one drop for each row of dropKinds and publishes the same collection twice, as a
    // serialized blob and as the collection itself, so both views agree on ids. Only chests have
    // to be approached closely.
    static void DefineDrops() {
        const auto collection = std::make_shared<Game::GameDataCollection>();
        for (const DropKind& kind : dropKinds) {
            Game::DropData& drop = collection->Add(collection->allDropData);
            drop.name = kind.name;
            drop.internalID = static_cast<int>(kind.type);
            drop.dropType = kind.type;
            drop.count = kind.count;
            drop.mustCloseToPick = kind.type == DropType::Chest;
            drop.chestRank = 3;
            collection->dropGenerateDatas[drop.internalID] = "drops/" + drop.name;
        }
        Game::GameData().gameDataBlob =
            Blob<Game::GameDataBlob>::Parse(Game::GameDataBlob::Serialize(*collection, {}), "drops");
        Game::GameData().SetCollection(collection);
    }

    // Puts down a pick-up without a create command. The default wait of 0 lets it be collected at
    // once, whereas a coin made by a command first has to wait about half a second.
    template <class T>
    Entity Place(T pickup, Vec2 position = Vec2(0), float wait = 0) {
        return world.Create(pickup, Translation{Vec3(position, 0)}, TimeWaitComponent{wait}, OrbTag{},
                            DOTSSimpleRendering::DOTSSimpleRenderVisibleData{});
    }
    template <class T>
    std::vector<T> Every() {
        std::vector<T> found;
        Query<const T>(world).ForEach([&](const T& one) { found.push_back(one); });
        return found;
    }
    // Destroys the sound commands after reading them, so the next call reports only the sounds
    // made since this one.
    std::vector<float> TakePitches() {
        std::vector<float> pitches;
        for (const auto& sound : Every<DOTSSoundPlayCommand>()) pitches.push_back(sound.overridePitch);
        sounds.DestroyAll();
        return pitches;
    }
    Vec2 PositionOf(Entity entity) { return world.Read<Translation>(entity).value; }
    PlayerRuntimeData& Stats() { return world.Get<PlayerRuntimeData>(hero); }
    GameplayRuntimeData& State() { return world.Get<GameplayRuntimeData>(run); }
    float Gold() { return world.Read<GamePlayGetGoldData>(run).currentGold; }
    uint64_t Exp() { return world.Read<GamePlayExpLevelData>(run).currentEXP; }

    // The order of these members matters: the world comes first because the run, the hero and the
    // sound query are all built from it.
    World& world = World::CreateDefault();
    Entity run = world.Create(GameplayComponentData{}, GameplayRuntimeData{}, GamePlayExpLevelData{},
                              GamePlayGetGoldData{0}, GamePlayChestRunTimeData{});
    Entity hero = world.Create(PlayerComponent{}, LocalToWorld{}, PlayerRuntimeData{}, PlayerBaseData{},
                               PlayerHpComponent{50, 100}, AfricaAbsourbPayComponent{});
    Query<const DOTSSoundPlayCommand> sounds{world};
    Object listener;
};

// The reach is 2 units, so the orb at 2.1 stays where it is. A called coin closes in at the same
// rate as an orb within reach, but turns 5 degrees about the hero in the frame.
TEST_F(PickupsTest, OrbsWithinReachComeStraightAndCalledOnesSpiralIn) {
    const Entity near = Place(ExpOrbComponent{}, {0.45f, 0});
    const Entity far = Place(ExpOrbComponent{}, {2.1f, 0});
    const Entity called = Place(CoinOrbComponent{1, true}, {0, 1});
    RunFrames();
    // One frame covers 1/6 of a unit, which is 10 units a second. From 0.45 that leaves about
    // 0.28, then 0.12, and the third step arrives, which is why the experience changes only after
    // the third frame.
    EXPECT_NEAR(PositionOf(near).x, 0.45f - 1 / 6.f, 1e-5);
    EXPECT_EQ(PositionOf(near).y, 0);
    EXPECT_NEAR(PositionOf(called).x, 5 / 6.f * std::sin(glm::radians(5.f)), 1e-5);
    EXPECT_NEAR(PositionOf(called).y, 5 / 6.f * std::cos(glm::radians(5.f)), 1e-5);

    RunFrames();
    EXPECT_EQ(Exp(), 0u);
    RunFrames();
    EXPECT_EQ(Exp(), 1u);
    EXPECT_FALSE(world.Exists(near));
    EXPECT_EQ(PositionOf(far), Vec2(2.1f, 0));
}

TEST_F(PickupsTest, AFreshCoinWaitsHalfASecondWhichAlsoPassesInAPause) {
    world.Create(CoinOrbCreateCommand{coinId, Vec2(0), 3});
    RunSeconds(0.5f);
    EXPECT_EQ(Gold(), 0);
    RunFrames(2);
    EXPECT_EQ(Gold(), 3);

    // The orb and the chest are placed without a wait, so only the pause can hold them back. The
    // new coin's wait runs out meanwhile, and a single frame after the pause is enough to collect
    // it: 3 + 4 = 7.
    State().gamePaused = true;
    world.Create(CoinOrbCreateCommand{coinId, Vec2(0), 4});
    Place(ExpOrbComponent{});
    Place(DropOrbComponent{chestId});
    RunSeconds(1);
    EXPECT_EQ(Gold(), 3);
    EXPECT_EQ(Exp(), 0u);
    EXPECT_EQ(Every<DropOrbComponent>().size(), 1u);
    State().gamePaused = false;
    RunFrames();
    EXPECT_EQ(Gold(), 7);
}

TEST_F(PickupsTest, EachKindOfItemTakesEffectAndTwoInAFrameBothCount) {
    // Greed applies to a coin drop but coinAddition does not: two drops of 10 at 1.5 make 30,
    // where the 9 would show at once. Two heals of 30 on 50 stop at the maximum of 100. The freeze
    // goes from 3 to 5, not to 13, because its times are not added up.
    Stats().greed = 0.5f;
    Stats().coinAddition = 9;
    State().freezeTime = 3;
    const Entity farOrb = Place(ExpOrbComponent{}, farAway);
    const Entity farCoin = Place(CoinOrbComponent{1}, farAway);
    const Entity enemy = world.Create(EnemyData{}, WeaponTargetComponent{});
    std::vector<int> announced;
    world.GetSystem<DropOrbDestructionSystem>().onDropCollected.Connect(listener,
                                                                        [&](int id, Vec2) { announced.push_back(id); });

    const struct {
        DropType type;
        std::function<double()> observe;
        double expected;
    } cases[] = {
        {DropType::Coin, [&] { return Gold(); }, 30},
        {DropType::Hp, [&] { return world.Read<PlayerHpComponent>(hero).currentHp; }, 100},
        {DropType::CollectAllExp, [&] { return world.Read<ExpOrbComponent>(farOrb).autoCollecting; }, true},
        {DropType::Lucky, [&] { return world.Read<PlayerBaseData>(hero).baseLucky; }, 1},
        {DropType::Chest, [&] { return world.Read<GamePlayChestRunTimeData>(run).chest; }, 2},
        {DropType::ClearAllEnemy, [&] { return world.Has<WeaponTargetDeadTag>(enemy); }, true},
        {DropType::Freeze, [&] { return State().freezeTime; }, 5},
        {DropType::TempWeapon, [&] { return State().tempWeapon; }, 901},
        {DropType::Equip, [&] { return std::ranges::count(announced, 8); }, 2},
        {DropType::CollectAllGold, [&] { return world.Read<CoinOrbComponent>(farCoin).isMagnet; }, true},
    };
    for (const auto& [type, observe, expected] : cases) {
        const int id = static_cast<int>(type);
        // The id serves as an index here, so the rows of dropKinds must follow the values of
        // DropType from 0 upwards without a gap.
        SCOPED_TRACE(dropKinds[id].name);
        // Makes sure that the expected value is not there already, so that the check after the
        // pick-up proves a change.
        EXPECT_NE(observe(), expected);
        announced.clear();
        Place(DropOrbComponent{id});
        Place(DropOrbComponent{id});
        RunFrames(2);
        EXPECT_EQ(observe(), expected);
        EXPECT_THAT(announced, ElementsAre(id, id));
    }
    EXPECT_EQ(world.Read<GamePlayChestRunTimeData>(run).rank, 3);
    EXPECT_FALSE(State().clearAllEnemy);

    // Those calls were for what lay on the ground then.
    const Entity laterOrb = Place(ExpOrbComponent{}, farAway);
    const Entity laterCoin = Place(CoinOrbComponent{1}, farAway);
    // The called pick-ups have 20 units to fly at 10 units a second, so 3 seconds are ample for
    // them, while the later ones must not have moved at all.
    RunSeconds(3);
    EXPECT_FALSE(world.Exists(farOrb) || world.Exists(farCoin));
    EXPECT_EQ(PositionOf(laterOrb), farAway);
    EXPECT_EQ(PositionOf(laterCoin), farAway);
}

// The chest lies 1.25 units away, within the usual reach of 2, yet stays for a whole second. The
// command carries two positions, and both events must report the second one.
TEST_F(PickupsTest, AChestMustBeWalkedOverAndBothEventsNameOnePlace) {
    std::vector<Vec2> places;
    const auto note = [&](int, Vec2 place) { places.push_back(place); };
    world.GetSystem<DropOrbGenerateSystem>().onDropCreated.Connect(listener, note);
    world.GetSystem<DropOrbDestructionSystem>().onDropCollected.Connect(listener, note);
    world.Create(DropOrbCreateCommand{chestId, {1.25f, 0}, {1.25f, -0.5f}});
    RunSeconds(1);
    EXPECT_EQ(places.size(), 1u);

    // Moves the hero through the translation column of its matrix, which brings the chest from
    // 1.25 units away to 1.
    world.Get<LocalToWorld>(hero).value[3].x = 0.25f;
    RunFrames(3);
    EXPECT_THAT(places, ElementsAre(Vec2(1.25f, -0.5f), Vec2(1.25f, -0.5f)));
    EXPECT_TRUE(Every<DropOrbComponent>().empty());
}

// Each orb is worth 1.25 and is collected on its own. The fractions have to be carried over to
// reach 8 * 1.25 = 10; dropping them each time would give 8.
TEST_F(PickupsTest, GrowthCountsForOrbsThatComeOneByOne) {
    Stats().growth = 0.25f;
    for (int orb = 0; orb < 8; ++orb) {
        Place(ExpOrbComponent{});
        RunFrames(2);
    }
    EXPECT_EQ(Exp(), 10u);
}

TEST_F(PickupsTest, ManyPickupsInOneFrameAllCountOnEightWorkers) {
    Jobs::SetWorkerCount(8);
    Jobs::SetAlwaysFork(true);
    // Both bonuses of a kind add up to 1 + 0.25 + 0.5 = 1.75. These fractions are exact in binary,
    // so the sums can be compared for equality in whatever order the workers add them.
    Stats().greed = Stats().expAddition = 0.25f;
    Stats().growth = Stats().coinAddition = 0.5f;
    world.AddBuffer<EquipComponent>(hero) = {{.effectType = Game::EquipEffectType::PickGoldCool, .value = 0.25}, {}};
    for (int i = 0; i < 5001; ++i) {
        Place(CoinOrbComponent{2});
        Place(ExpOrbComponent{});
    }
    RunFrames(2);
    Jobs::SetAlwaysFork(false);

    EXPECT_EQ(Gold(), 1.75f * 10002);
    // 5001 orbs at 1.75 come to 8751.75, of which the whole part counts.
    EXPECT_EQ(Exp(), 8751u);
    // The hero and the run have no Translation, so an empty result means that every pick-up is
    // gone.
    EXPECT_TRUE(Every<Translation>().empty());
    EXPECT_EQ(TakePitches().size(), 2u);
    // However many coins arrive in the frame, the cooldown is reduced once, by the 0.25 of the one
    // matching piece of equipment.
    EXPECT_THAT(Every<ReduceWeaponCDCommand>(), ElementsAre(testing::Field(&ReduceWeaponCDCommand::reduceTime, 0.25f)));
}

// A frame with a coin raises the pitch by 0.05 from 1, and 2 is the ceiling, which the 40 further
// coins reach with room to spare.
TEST_F(PickupsTest, ThePitchClimbsWhileCollectingAndSinksAfter) {
    const auto collectFor = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Place(CoinOrbComponent{1});
            RunFrames();
        }
        return TakePitches().back();
    };
    EXPECT_FLOAT_EQ(collectFor(1), 1.05f);
    EXPECT_FLOAT_EQ(collectFor(40), 2);
    RunFrames(59);
    // Over the 60 frames up to this coin the pitch sinks by 0.5, and the coin raises it again: 2 -
    // 0.5 + 0.05 = 1.55.
    EXPECT_NEAR(collectFor(1), 1.55f, 1e-4);
}

// Two orbs in one frame bring 7 gold, not 14, so the bonus is given once for the frame, and the
// 7.9 loses its fraction.
TEST_F(PickupsTest, BonusGoldArrivesOneFrameAfterItsRoll) {
    auto& equipment = world.GetSystem<EquipSkillSystem>();
    equipment.CollectionExpGetGoldNumber = 7.9;
    for (const auto& [percent, gold] : {std::pair{0.9, 0}, {100, 7}}) {
        equipment.CollectionExpGetGoldRamdom = percent;
        Place(ExpOrbComponent{});
        Place(ExpOrbComponent{});
        RunFrames();
        EXPECT_EQ(Gold(), 0);
        RunFrames(3);
        EXPECT_EQ(Gold(), gold);
    }
}

// Absorb time has run out after the first 0.2 seconds, so an ordinary orb placed then stays on the
// ground. The first orb brings 1 and the one called by skill brings 10, hence 11 rather than 12.
TEST_F(PickupsTest, ASuperBossCallsTheCoinsAndAbsorbTimeTheExperience) {
    world.Create(SuperBossTag{});
    world.Get<AfricaAbsourbPayComponent>(hero).stillTime = 0.1f;
    Place(CoinOrbComponent{1}, farAway);
    Place(ExpOrbComponent{}, farAway);
    RunSeconds(0.2f);
    Place(ExpOrbComponent{}, farAway);
    Place(ExpOrbComponent{.exp = 10, .autoCollectingBySkill = true}, farAway);
    RunSeconds(2.1f);
    EXPECT_EQ(Gold(), 1);
    EXPECT_EQ(Exp(), 11u);
}

TEST_F(PickupsTest, TheCapCullsSmallCoinsOutOfViewFirst) {
    // Fifty lie on the ground, which is the cap, and ten more drop.
    const struct {
        // Ten coins over the cap means ten to remove. With 30 out of view, 10 of those go; with
        // only 4, they all go and 6 in view follow. Coins worth 2 are spared even though 60 then
        // remain, and the ten new ones stay in each case.
        int outOfView, worth, leftOutOfView, leftInView;
    } cases[] = {{30, 1, 20, 20}, {4, 1, 0, 40}, {30, 2, 30, 20}};
    for (const auto& one : cases) {
        std::vector<Entity> coins;
        for (int i = 0; i < 50; ++i) {
            coins.push_back(Place(CoinOrbComponent{one.worth}, farAway));
            world.Set(coins.back(), DOTSSimpleRendering::DOTSSimpleRenderVisibleData{i >= one.outOfView});
        }
        RunFrames();
        for (int i = 0; i < 10; ++i) world.Create(CoinOrbCreateCommand{coinId, farAway, 1});
        RunFrames(2);

        const auto exists = [&](Entity coin) { return world.Exists(coin); };
        EXPECT_EQ(std::count_if(coins.begin(), coins.begin() + one.outOfView, exists), one.leftOutOfView);
        EXPECT_EQ(std::count_if(coins.begin() + one.outOfView, coins.end(), exists), one.leftInView);
        EXPECT_EQ(std::ssize(Every<CoinOrbComponent>()), one.leftOutOfView + one.leftInView + 10);
        Query<const CoinOrbComponent>(world).DestroyAll();
    }
}

// Without a GameplayManager instance the command is kept rather than lost. Once it is served there
// are three orbs for a limit of 2, and the one that goes must be the one lying still, not the one
// already flying in.
TEST_F(PickupsTest, ExperienceWaitsForTheBattleAndIsNotCulledOnItsWay) {
    const Entity coming = Place(ExpOrbComponent{.autoCollecting = true}, farAway);
    const Entity lying = Place(ExpOrbComponent{}, farAway);
    world.Create(ExpOrbCreateCommand{5, farAway});
    RunFrames(5);
    EXPECT_EQ(Every<ExpOrbCreateCommand>().size(), 1u);

    GameplayManager::instance = SceneObject::Create("Battle", SceneObject::Initially::Inactive).Add<GameplayManager>();
    GameplayManager::instance->expOrb = "drops/exp_small";
    GameplayManager::instance->maxOrbOnScreen = 2;
    RunFrames(6);
    EXPECT_TRUE(world.Exists(coming));
    EXPECT_FALSE(world.Exists(lying));
    EXPECT_EQ(Every<ExpOrbComponent>().back().exp, 5);
}

// No row of dropKinds has the id 77, so the command stays and is logged. Destroying the run entity
// is what ends the run here: commands that are still waiting and coins on the ground must then
// disappear alike.
TEST_F(PickupsTest, AnUnknownDropIsRetriedUntilTheRunEndsAndNothingOutlastsTheRun) {
    const Entity unknown = world.Create(DropOrbCreateCommand{77});
    world.Create(CoinOrbCreateCommand{coinId, farAway, 1});
    RunFrames();
    EXPECT_TRUE(WasLogged("dropId(77)"));
    EXPECT_TRUE(world.Exists(unknown));

    world.Destroy(run);
    world.Create(ExpOrbCreateCommand{1});
    RunFrames(2);
    EXPECT_FALSE(world.Exists(unknown));
    EXPECT_TRUE(Every<ExpOrbCreateCommand>().empty());
    EXPECT_TRUE(Every<CoinOrbComponent>().empty());
}

// The DestroyDelayComponent is what marks the corpse here. The flag follows freezeTime both ways,
// so setting the time to 0 releases the enemy in the next frame.
TEST_F(PickupsTest, AFreezeHoldsEnemiesButNotCorpses) {
    const Entity enemy = world.Create(EnemyData{}, AgentData{});
    const Entity corpse = world.Create(EnemyData{}, AgentData{}, DestroyDelayComponent{});
    State().freezeTime = 1;
    RunFrames();
    EXPECT_TRUE(world.Read<AgentData>(enemy).isFreeze);
    EXPECT_FALSE(world.Read<AgentData>(corpse).isFreeze);
    State().freezeTime = 0;
    RunFrames();
    EXPECT_FALSE(world.Read<AgentData>(enemy).isFreeze);
}

// A coin waits half a second and then flies about 1.4 units, so within 90 frames creating and
// collecting run side by side. The first rain lets storage grow, and the second is measured.
TEST_F(PickupsTest, ASteadyRainOfCoinsAllocatesNothing) {
    const auto rain = [&] {
        for (int frame = 0; frame < 90; ++frame) {
            world.Create(CoinOrbCreateCommand{coinId, {1, 1}, 1});
            RunFrames();
            // Nothing in this world consumes the sound commands, so they would pile up and need
            // ever more memory.
            sounds.DestroyAll();
        }
    };
    rain();
    const size_t before = AllocationCount();
    rain();
    EXPECT_EQ(AllocationCount(), before);
    // The first rain drops only 90 coins, so more gold than that shows that coins were also
    // collected while allocations were counted.
    EXPECT_GT(Gold(), 90);
}

using PickupsInTheRunTest = HeroTest;

TEST_F(PickupsInTheRunTest, ChestsInOneHeapOpenOneAfterTheOther) {
    StartRun();
    int opened = 0;
    Gameplay().onPlayerGetChest.Connect(*manager, [&](int) {
        ++opened;
        Gameplay().PauseGame();  // As its panel does.
    });
    const int chest = DropNamed(world, "chest_bronze").internalID;
    for (int i = 0; i < 3; ++i)
        world.Create(DropOrbComponent{chest}, TimeWaitComponent{}, Translation{GameplaySystem::startPosition});
    // The handler pauses the game as soon as one chest opens, which has to keep the others closed
    // until the resume. The second 3 checks that nothing opens once the heap is used up.
    for (const int expected : {1, 2, 3, 3}) {
        RunFrames(10);
        EXPECT_EQ(opened, expected);
        Gameplay().ResumeGame();
    }
}

// Follows one kill through each stage, frame by frame. A drop chance of 1 makes the orb certain,
// and a single point of health lets the first hit kill.
TEST_F(PickupsInTheRunTest, AKillBecomesAnOrbWhichFliesInAndRaisesTheLevel) {
    using Destruction = Velkor::DOTSWeaponSystem::WeaponTargetDestructionComponent;
    manager->expOrb = "drops/exp_small";
    manager->orbDropChance = 1;
    StartRun({"sword"});
    // The first level needs 6 points, so starting from 5 makes the single orb complete it.
    OfRun<GamePlayExpLevelData>().currentEXP = 5;
    const Entity enemy = PlaceEnemy({0.45f, 0}, 0);
    world.Get<WeaponTargetComponent>(enemy).currentHP = 1;
    world.Add(enemy, Destruction{Destruction::DestroyMethod::OutputJob});
    std::vector<int> levelsRaised;
    Gameplay().onPlayerLevelUp.Connect(
        *manager, [&](const GamePlayExpLevelData& level) { levelsRaised.push_back(level.currentPlayerLevel); });
    ASSERT_TRUE(RunUntil([&] { return OfRun<GameplayRuntimeData>().killEnermyCount == 1; }));

    // The frames after the one that counts the kill: the command is read, the orb appears and needs three steps.
    const struct {
        // The command and the orb are never there together. The level rises one frame after the
        // sixth point is counted, and the points then start again from 0.
        bool command, orb;
        uint64_t exp;
        int level;
    } frames[] = {
        {true, false, 5, 1}, {false, true, 5, 1}, {false, true, 5, 1}, {false, false, 6, 1}, {false, false, 0, 2}};
    for (const auto& expected : frames) {
        SCOPED_TRACE(&expected - frames + 1);
        RunFrames();
        EXPECT_EQ(world.HasSingleton<ExpOrbCreateCommand>(), expected.command);
        EXPECT_EQ(world.HasSingleton<ExpOrbComponent>(), expected.orb);
        EXPECT_EQ(OfRun<GamePlayExpLevelData>().currentEXP, expected.exp);
        EXPECT_EQ(OfRun<GamePlayExpLevelData>().currentPlayerLevel, expected.level);
        // The run starts at level 1, so the number of events must be one less than the level in
        // each frame, which also catches an event that comes early or twice.
        EXPECT_EQ(levelsRaised.size(), expected.level - 1u);
    }
    EXPECT_THAT(levelsRaised, ElementsAre(2));
    EXPECT_EQ(AudioManager::PlayCount("PickUp_Exp"), 1);
}

}  // namespace
}  // namespace Ember
