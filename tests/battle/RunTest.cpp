/*
 * Plays battle runs from start to clean-up and checks the state they leave, then checks the sums
 * of saved upgrades, roles and equipment. A test writes the save or the run's components first,
 * calls StartRun with the names of the starting items, lets frames or seconds pass, and then reads
 * Health, Stats or OfRun. Experience and item changes are picked up by a following frame, so the
 * checks on them come after RunFrames. The last test needs no run, as it calls the price formula
 * directly.
 */
#include <gmock/gmock.h>

#include "battle/run/CleanUp.h"
#include "progression/GameplayFormula.h"
#include "progression/StatTotals.h"
#include "support/HeroTest.h"
#include "weapons/DOTSWeaponSystemGroup.h"

namespace Ember {
namespace {

using namespace Game::UINS;
using Game::SaveNS::PlayerData;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pair;

using RunLifeTest = HeroTest;
using RunItemsTest = HeroTest;
using StatTotalsTest = HeroTest;

// Keeps the order of the list, so the ElementsAre checks below test the order of the items as well
// as which ones are owned.
std::vector<std::string> NamesOf(const OwnedItems& items) {
    std::vector<std::string> names;
    for (const OwnedItem& owned : items) names.push_back(owned.item->name);
    return names;
}

TEST_F(RunLifeTest, PlaysTheChosenRoleOrElseTheDefault) {
    // Role 2 exists and is kept. Role 99 does not, so the run falls back to role 1 and writes that
    // back into the save, which is why useRole itself is read after StartRun.
    for (const auto& [saved, played, hero] : {std::tuple(2, 2, "heroes/ranger"), std::tuple(99, 1, "heroes/knight")}) {
        PlayerData().useRole = saved;
        StartRun();
        EXPECT_EQ(PlayerData().useRole, played);
        EXPECT_EQ(OfRun<GameplayComponentData>().playerChosenHero.View(), hero);
        EXPECT_EQ(Player::Instance->Owner().Position(), GameplaySystem::startPosition);
        manager->StopGame();
        // The hero and its singleton tag are gone within four frames of StopGame, so the next
        // round of the loop starts without a leftover hero.
        RunFrames(4);
        EXPECT_FALSE(Player::Instance);
        EXPECT_FALSE(world.HasSingleton<PlayerSingletonTag>());
    }
}

TEST_F(RunLifeTest, PausesNestAndStopTheClockTheFreezeAndTheWeapons) {
    StartRun();
    const auto& weapons = world.GetSystem<Velkor::DOTSWeaponSystem::DOTSWeaponSystemGroup>();
    const double before = OfRun<GameplayRuntimeData>().currentGameTime;
    OfRun<GameplayRuntimeData>().freezeTime = 3;
    Gameplay().PauseGame();
    Gameplay().PauseGame();
    // Pauses are counted: two pauses and one resume leave one, so the second that follows must
    // change neither the clock nor the freeze time.
    Gameplay().ResumeGame();
    RunSeconds(1);
    EXPECT_TRUE(OfRun<GameplayRuntimeData>().gamePaused);
    EXPECT_FALSE(weapons.enabled);

    Gameplay().ResumeGame();
    RunSeconds(1);
    EXPECT_TRUE(weapons.enabled);
    // Two seconds have been run since the start value was taken, but just one of them unpaused. A
    // difference of 1, and a freeze time down from 3 to 2, shows that the paused second was not
    // counted.
    EXPECT_NEAR(OfRun<GameplayRuntimeData>().currentGameTime - before, 1, 1e-3);
    EXPECT_NEAR(OfRun<GameplayRuntimeData>().freezeTime, 2, 1e-3);
}

TEST_F(RunLifeTest, LevelsComeOneAFrameAndKeepTheMissingHealth) {
    StartRun({"heart"});
    std::vector<int> levels;
    Gameplay().onPlayerLevelUp.Connect(*manager,
                                       [&](GamePlayExpLevelData level) { levels.push_back(level.currentPlayerLevel); });
    Health().currentHp = 80;
    // Enough for three levels, which cost 6, 14 and 24, with 3 left over towards the next one at
    // 36.
    OfRun<GamePlayExpLevelData>().currentEXP = 6 + 14 + 24 + 3;
    RunFrames();
    // The pause comes after a single frame, so one level has been granted, and the five paused
    // frames must not grant the other two.
    Gameplay().PauseGame();
    RunFrames(5);
    EXPECT_THAT(levels, ElementsAre(2));
    EXPECT_EQ(Health().currentMaxHp, 130);
    // The hero lacked 20 of 100 health before the level and lacks 20 of 130 after it: the maximum
    // grows, and the current value grows by the same amount.
    EXPECT_EQ(Health().currentHp, 110);

    Gameplay().ResumeGame();
    RunFrames(5);
    EXPECT_THAT(levels, ElementsAre(2, 3, 4));
    EXPECT_EQ(OfRun<GamePlayExpLevelData>().currentEXP, 3u);
    EXPECT_EQ(OfRun<GamePlayExpLevelData>().currentMaxEXP, 36u);
    EXPECT_FLOAT_EQ(Stats().damage.increase, 1.15f);
}

TEST_F(RunLifeTest, RegeneratesEachSecondUpToFullButNotFromDeath) {
    StartRun({"heart"});
    // The heart restores 2 a second: 50 becomes 52, 99 stops at the maximum of 100, and 0 stays 0
    // because a dead hero must not be revived by it.
    for (const auto& [from, to] : {std::pair(50.f, 52.f), std::pair(99.f, 100.f), std::pair(0.f, 0.f)}) {
        Health().currentHp = from;
        RunSeconds(1);
        EXPECT_EQ(Health().currentHp, to);
    }
}

TEST_F(RunLifeTest, AnnouncesChestsOnceAndLendsATemporaryWeaponForItsTime) {
    StartRun();
    int announced = 0;
    Gameplay().onPlayerGetChest.Connect(*manager, [&](int) { ++announced; });
    // Three chests at once give one announcement, and the many frames that follow must not repeat
    // it.
    OfRun<GamePlayChestRunTimeData>().chest = 3;
    OfRun<GameplayRuntimeData>().tempWeapon = Item("breath")->internalID;
    // The lent weapon is still there after 11.5 seconds and gone after 12.5. It must not end up in
    // the list of shown items.
    RunSeconds(11.5f);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(Weapon("breath"));
    RunSeconds(1);
    EXPECT_FALSE(Weapon("breath"));
    EXPECT_TRUE(shownItems.empty());
}

TEST_F(RunLifeTest, ASecondRunInheritsNothingFromTheFirst) {
    StartRun({"gauntlet", "sword"});
    PlaceEnemy({3, 0}, 0);
    RunSeconds(3);
    Gameplay().PauseGame();
    RunFrames();
    // No frame runs between these two changes and the clean-up, so they are still waiting when the
    // run ends. The next run must not carry them out.
    Gameplay().RemoveItem(Item("gauntlet"));
    Gameplay().AddItem(Item("boots"));

    Gameplay().ResumeGame();
    const Handle<PlayerSpawner> spawner = OfRun<Companion<PlayerSpawner>>();
    GameExtension::CleanUpGames();
    // Checked before a frame has run, so the tagged entities must be gone by the time CleanUpGames
    // returns.
    EXPECT_TRUE(EntityQuery(QueryFilter(world).With<GameCleanTag>()).IsEmpty());
    RunFrames(10);
    spawner->Owner().Destroy();
    RunFrames(4);
    EXPECT_EQ(manager->weaponRoot->ChildCount(), 0);

    StartRun({"gauntlet"});
    EXPECT_EQ(Gameplay().PauseCount(), 0);
    EXPECT_THAT(NamesOf(Gameplay().GetAddItem()), ElementsAre("gauntlet"));
    // One gauntlet gives 1.1. A buff left over from the first run, or a gauntlet taken off late,
    // would change this number.
    EXPECT_FLOAT_EQ(Stats().damage.multiply, 1.1f);
    EXPECT_LT(OfRun<GameplayRuntimeData>().currentGameTime, 0.1);
}

TEST_F(RunItemsTest, AnUpgradeReplacesItsLevelInPlace) {
    StartRun({"gauntlet", "sword", "boots", "feather", "horn"});
    for (const auto& [from, to] :
         {std::pair("gauntlet", "gauntlet_2"), std::pair("gauntlet_2", "gauntlet_3"), std::pair("sword", "sword_2")}) {
        // An upgrade is a removal and an addition before the same frame. The new level takes the
        // place of the old one, so the order of the shown items stays as it was at the start.
        Gameplay().RemoveItem(Item(from));
        Gameplay().AddItem(Item(to));
        RunFrames();
        // Asked with the level that was just replaced, the lookup still finds the owned one,
        // because both go back to the same root item.
        EXPECT_EQ(Gameplay().HasSameRootItem(Item(from))->item, Item(to));
    }
    EXPECT_THAT(NamesOf(shownItems), ElementsAre("gauntlet_3", "sword_2", "boots", "feather", "horn"));
    EXPECT_THAT(NamesOf(Gameplay().GetAddWeaponItem()), ElementsAre("sword_2"));
    EXPECT_THAT(NamesOf(Gameplay().GetAddSkillItem()), ElementsAre("gauntlet_3", "boots"));
    EXPECT_FALSE(Weapon("sword"));
    EXPECT_TRUE(Weapon("sword_2"));
    // The level is that of the item passed in, so it is 1 although gauntlet_3 is the one owned.
    EXPECT_EQ(Gameplay().GetItemLevel(Item("gauntlet")), 1);
}

TEST_F(RunItemsTest, OnlyBuffsThatWereAppliedAreTakenOff) {
    StartRun({"gauntlet", "boots"});
    EXPECT_FLOAT_EQ(Stats().targetRange.multiply, 1.5f);

    // As a chest does that raises one item twice.
    Gameplay().RemoveItem(Item("gauntlet"));
    Gameplay().AddItem(Item("gauntlet_2"));
    // No frame has run since gauntlet_2 was added, so its buff was not applied yet. Subtracting it
    // all the same would leave the damage away from the 1.3 that gauntlet_3 gives by itself.
    Gameplay().RemoveItem(Item("gauntlet_2"));
    Gameplay().AddItem(Item("gauntlet_3"));
    Gameplay().RemoveItem(Item("boots"));
    // The second removal finds no boots left and must do nothing, or the range multiplier would
    // not return to exactly 1.
    Gameplay().RemoveItem(Item("boots"));
    RunFrames();
    EXPECT_FLOAT_EQ(Stats().damage.multiply, 1.3f);
    EXPECT_FLOAT_EQ(Stats().moveSpeed, Player::Instance->movementSpeed);
    EXPECT_FLOAT_EQ(Stats().targetRange.multiply, 1);
    EXPECT_THAT(NamesOf(shownItems), ElementsAre("gauntlet_3"));
}

TEST_F(RunItemsTest, AWeaponWaitsForItsRootWithoutHoldingUpTheRest) {
    // Without the root the sword has nowhere to go and stays waiting, while the gauntlet behind it
    // in the queue is handled. Once a root exists the sword follows, so it ends up second in the
    // list.
    manager->weaponRoot->DestroyImmediate();
    StartRun({"sword", "gauntlet"});
    EXPECT_THAT(NamesOf(shownItems), ElementsAre("gauntlet"));
    manager->weaponRoot = SceneObject::Create("WeaponRoot");
    RunFrames(2);
    EXPECT_THAT(NamesOf(shownItems), ElementsAre("gauntlet", "sword"));
}

TEST_F(StatTotalsTest, PowerUpsAndRolesReachTheHeroInBattleUnits) {
    using enum RolePropertyType;
    EXPECT_THAT(UIHelper::GetAllProperty(), ElementsAre(Pair(MaxHp, 100)));

    PlayerData().unlockedPropertys = {{int(MaxHp), 2}, {int(Power), 3}, {int(Skip), 2}};
    // Role 99 has no record and must be passed over. The Lucky entry expected below can come just
    // from a role, since no such property is unlocked above.
    PlayerData().unlockedRoles = {{2, 0}, {99, 0}};
    EXPECT_THAT(UIHelper::GetAllProperty(),
                ElementsAre(Pair(MaxHp, 120), Pair(Power, 25), Pair(Lucky, 3), Pair(Skip, 2)));
    // Luck has no power-up record.
    EXPECT_THAT(UIHelper::GetPropertySkinToFight(),
                ElementsAre(Pair(MaxHp, 0), Pair(Power, FloatEq(0.1f)), Pair(Skip, 0)));

    TemporaryValue::CurrentWave = 16;
    StartRun();
    EXPECT_EQ(Health().currentHp, 120);
    // A Power total of 25 is a percentage and becomes 1 + 25 / 100, whereas MaxHp is used as a
    // plain amount and Skip becomes the number of jumps.
    EXPECT_FLOAT_EQ(Stats().damage.multiply, 1.25f);
    EXPECT_FLOAT_EQ(Stats().expAddition, 2);
    EXPECT_FLOAT_EQ(Stats().coinAddition, 0.16f);
    EXPECT_EQ(TemporaryValue::JumpTime, 2);
}

TEST_F(StatTotalsTest, WornEquipmentCountsItsItemsAtItsLevel) {
    Game::ItemData charm;
    charm.propertyType = RolePropertyType::Power;
    charm.addition = 0.25f;
    const auto design = std::make_shared<Game::GameDataCollection>();
    for (const int id : {1, 2, 3}) {
        Game::EquipData& piece = design->Add(design->allEquipData);
        piece.internalID = id;
        // The Magnet effect carries the same charm, so a sum that looked at the item without the
        // effect type would come out higher.
        piece.EffectItems1 = {{EquipEffectType::Item, &charm}, {EquipEffectType::Magnet, &charm}};
        piece.EffectItems3 = {{EquipEffectType::Item, &charm}, {EquipEffectType::Item, &charm}};
    }
    design->BuildDataChains();
    Game::GameData().SetCollection(design);
    PlayerData().unLockEquip = {{1, 0}, {2, 3}, {3, 3}};
    // Piece 3 is unlocked but not worn, and 99 is worn but has no record, so neither counts. The
    // expected 75 is three Item effects of 25 percent.
    PlayerData().equipEquip = {1, 2, 99};
    EXPECT_THAT(UIHelper::GetPropertyEquip(), ElementsAre(Pair(RolePropertyType::Power, 75)));
}

TEST(GameplayFormulaTest, PricesRiseByATenthAreRoundedDownAndNeverOverflow) {
    // Each step adds a tenth of the base price, not of the last price: 100 + 3 * 10 is 130, and 7
    // + 5 * 0.7 is 10.5, cut to 10. Results above the range stop at INT32_MAX, and 100 - 200 stops
    // at 0.
    EXPECT_EQ(GameplayFormula::GetUpgradePrice(100, 3), 130);
    EXPECT_EQ(GameplayFormula::GetUpgradePrice(7, 5), 10);
    EXPECT_EQ(GameplayFormula::GetUpgradePrice(100, INT32_MAX), INT32_MAX);
    EXPECT_EQ(GameplayFormula::GetUpgradePrice(100, -20), 0);
}

}  // namespace
}  // namespace Ember
