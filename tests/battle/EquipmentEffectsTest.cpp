/*
 * Plays short runs with equipment effects worn and checks what they do to items, weapons, stats,
 * coins and health rules. A run test calls Wear, and where needed fills
 * TemporaryValue::ActiveItemDatas, before StartRun, since the effects are taken up as the run
 * starts. It then moves the clock with RunFrames, RunSeconds or RunUntil so that the systems can
 * react, and reads the outcome from weapons, stats or components. The last test starts no run: it
 * hands small JSON designs to the reader and checks which effects it refuses.
 */
#include <gmock/gmock.h>

#include "battle/equipment/EquipSkillSystem.h"
#include "core/data/reading/DesignEnvironment.h"
#include "engine/input/Input.h"
#include "support/HeroTest.h"

namespace Ember {
namespace {

using namespace Game::UINS;
using enum Game::EquipEffectType;

class EquipmentEffectsTest : public HeroTest {
protected:
    EquipSkillSystem& Equipment() { return world.GetSystem<EquipSkillSystem>(); }
    // Waits for the weapon's reload flag to take the given value, so passing false waits for a
    // reload to end. The weapon is looked up and dereferenced at each check and must therefore
    // exist throughout.
    bool RunUntilReloading(std::string_view weapon, bool reloading = true) {
        return RunUntil([&] { return Weapon(weapon)->isReloading == reloading; });
    }
    float Power() { return Stats().damage.multiply; }
    bool IsPulled(Entity coin) { return world.Read<CoinOrbComponent>(coin).isMagnet; }
};

TEST_F(EquipmentEffectsTest, ItemsAndRaisedSkillsAreThereFromTheStart) {
    Wear({{EquipEffectType::Item, Item("feather")}, {TimeSpaceTriggerItem, Item("bow")}, {AddItem, Item("horn_2")}});
    TemporaryValue::ActiveItemDatas = {Item("horn")};
    StartRun();
    EXPECT_EQ(TemporaryValue::reborn, 1);
    EXPECT_TRUE(Weapon("bow"));
    EXPECT_TRUE(Weapon("horn_2"));
    // The active item is horn, but AddItem brings horn_2, and the run must hold and announce that
    // one alone.
    EXPECT_FALSE(Weapon("horn"));
    EXPECT_THAT(shownSkills, testing::ElementsAre(Item("horn_2")));
    EXPECT_FLOAT_EQ(Stats().defence, 0.25f);
}

TEST_F(EquipmentEffectsTest, AnItemAtItsLevelBringsAnotherOnce) {
    const double last = std::numeric_limits<double>::infinity();
    // The fourth value is the level asked for: a single sword meets the 1 and brings the bow, but
    // not the 2, so Power stays at 1 without the gauntlet's bonus.
    Wear({{HaveItemToItem, Item("sword"), Item("gauntlet"), 2, last},
          {HaveItemToItem, Item("sword"), Item("bow"), 1, 0}});
    StartRun({"sword"});
    EXPECT_EQ(Gameplay().GetItemLevel(Item("bow")), 1);
    EXPECT_EQ(Power(), 1);

    Gameplay().RemoveItem(Item("sword"));
    Gameplay().AddItem(Item("sword_2"));
    RunFrames(10);
    EXPECT_FLOAT_EQ(Power(), 1.3f);
}

TEST_F(EquipmentEffectsTest, DamageGrowsByTheMinuteAndTheLevelForOneRunOnly) {
    Wear({{MinAddDamage, {}, {}, 0.25}, {LevelAddDamage, {}, {}, 0.5}, {CollectionExpGetGold, {}, {}, 0.25, 3}});
    StartRun();
    // The worn share of 0.25 is kept as 25 out of a hundred.
    EXPECT_EQ(Equipment().CollectionExpGetGoldRamdom, 25);
    RunSeconds(59);
    EXPECT_EQ(Power(), 1);
    OfRun<GamePlayExpLevelData>().currentEXP = 6;
    // 59 + 62 seconds make two full minutes, and the experience is worth one level: 1 + 2 * 0.25 +
    // 0.5 = 2.
    RunSeconds(62);
    EXPECT_EQ(Power(), 2);

    manager->StopGame();
    RunFrames(4);
    // With nothing worn, a full minute and the same experience must add nothing, which shows that
    // no sum from the first run is carried over.
    Wear({});
    StartRun();
    OfRun<GamePlayExpLevelData>().currentEXP = 6;
    RunSeconds(61);
    EXPECT_EQ(Power(), 1);
    EXPECT_EQ(Equipment().CollectionExpGetGoldRamdom, 0);
}

TEST_F(EquipmentEffectsTest, AHitHastensOneWeaponAndCoinsHastenAll) {
    // The aura is not carried in this run, so its effect has no weapon to hasten.
    Wear({{InjuryCool, Item("bow"), {}, 1}, {InjuryCool, Item("aura"), {}, 1}});
    StartRun({"bow", "shield"});
    ASSERT_TRUE(RunUntilReloading("bow"));
    PlaceEnemy({1, 0}, 1);
    ASSERT_TRUE(RunUntil([&] { return Health().isHit; }));
    RunFrames();
    const float shield = Weapon("shield")->remainReloadTime;
    // Both weapons reload in step until the hit, which makes the shield the clock for the bow:
    // only the bow loses the extra second.
    EXPECT_NEAR(Weapon("bow")->remainReloadTime, shield - 1, 1e-3);

    world.Create(ReduceWeaponCDCommand{0.5f});
    world.Create(ReduceWeaponCDCommand{0.5f});
    // The two commands add up to 1 second for both weapons and six frames take another 0.1. That
    // gives 1.1 for the shield and, with the second from the hit, 2.1 for the bow.
    RunFrames(6);
    EXPECT_NEAR(Weapon("shield")->remainReloadTime, shield - 1.1f, 1e-3);
    EXPECT_NEAR(Weapon("bow")->remainReloadTime, shield - 2.1f, 1e-3);
}

TEST_F(EquipmentEffectsTest, LowHealthLendsAWeaponUntilItReloads) {
    for (const auto& [type, repeats] : {std::pair(HpTriggerItem, true), std::pair(HpOneceTriggerItem, false)}) {
        Wear({{type, Item("bow"), {}, 0.5}});
        StartRun();
        // Sets the health, notes whether the bow has come within four frames, then waits until it
        // is gone again so that the next call starts without it.
        const auto lendsAt = [&](float health) {
            Health().currentHp = health;
            RunFrames(4);
            const bool lent = Weapon("bow");
            EXPECT_TRUE(RunUntil([&] { return !Weapon("bow"); }));
            return lent;
        };
        // With 100 health the share 0.5 means 50, and 50 itself counts as low. The effect is armed
        // again only once health has been above that mark, which is why the step to 90 comes
        // before the last one.
        EXPECT_FALSE(lendsAt(51));
        EXPECT_TRUE(lendsAt(50));
        EXPECT_FALSE(lendsAt(20)) << "health has not recovered since";
        EXPECT_FALSE(lendsAt(90));
        EXPECT_EQ(lendsAt(20), repeats);
        manager->StopGame();
        RunFrames(4);
    }
}

TEST_F(EquipmentEffectsTest, WeaponsLentAgainAndAgainAreWatchedBeforeThoseLentOnce) {
    // Worn in the opposite order to the one expected below, so the buffer's order cannot come from
    // Wear.
    Wear({{HpOneceTriggerItem, Item("bow"), {}, 0.2}, {HpTriggerItem, Item("sword"), {}, 0.5}});
    StartRun();
    const auto commands = world.ReadBuffer<HPBelowWeaponCommand>(world.SingletonEntity<PlayerComponent>());
    ASSERT_EQ(commands.size(), 2);
    EXPECT_EQ(commands[0].weaponID, Item("sword")->internalID);
    EXPECT_TRUE(commands[0].isRepeat);
    EXPECT_EQ(commands[1].weaponID, Item("bow")->internalID);
    EXPECT_FALSE(commands[1].isRepeat);
    EXPECT_FLOAT_EQ(commands[1].hpBelow, 0.2f);
}

TEST_F(EquipmentEffectsTest, AHitToLowHealthPullsTheCoinsOnce) {
    // The mark is written as 50 here, not as a share like the 0.5 of HpTriggerItem. Hits of 25
    // take the health through 75, 50 and 25, and reaching 50 exactly is enough.
    Wear({{TriggerGoldManet, {}, {}, 50}});
    StartRun();
    const Entity coin = world.Create(CoinOrbComponent{});
    PlaceEnemy({1, 0}, 25);
    ASSERT_TRUE(RunUntil([&] { return Health().currentHp == 75; }));
    EXPECT_FALSE(IsPulled(coin));
    ASSERT_TRUE(RunUntil([&] { return Health().currentHp == 50; }));
    EXPECT_TRUE(IsPulled(coin));
    // This coin appears after the one pull has been spent, so the hit down to 25 must leave it
    // alone.
    const Entity later = world.Create(CoinOrbComponent{});
    ASSERT_TRUE(RunUntil([&] { return Health().currentHp == 25; }));
    EXPECT_FALSE(IsPulled(later));
}

TEST_F(EquipmentEffectsTest, AReadyWeaponPullsExperienceAndLetsTheHeroLeap) {
    Wear({{Flash, Item("bow"), {}, 3}, {Magnet, Item("bow")}});
    StartRun({"bow"});
    ASSERT_TRUE(RunUntilReloading("bow"));
    const Entity orb = world.Create(ExpOrbComponent{});
    Input::Steer({0, 1});
    // Measures how far the hero moves upwards in a single frame, which tells a leap from ordinary
    // walking.
    const auto stride = [] {
        const float from = Player::Instance->Owner().Position().y;
        RunFrames();
        return Player::Instance->Owner().Position().y - from;
    };
    // The bow takes 4 seconds to reload, so after 3 it is still busy and the hero only walks.
    RunSeconds(3);
    EXPECT_LT(stride(), 0.1f);
    EXPECT_FALSE(world.Read<ExpOrbComponent>(orb).autoCollectingBySkill);

    // These 90 frames last 1.5 seconds and span the moment when the bow is ready, so one stride
    // among them must be the leap of 3.
    float longest = 0;
    for (int i = 0; i < 90; ++i) longest = std::max(longest, stride());
    EXPECT_NEAR(longest, 3, 0.1f);
    EXPECT_TRUE(world.Read<ExpOrbComponent>(orb).autoCollectingBySkill);
}

TEST_F(EquipmentEffectsTest, ActiveSkillsReloadSoonerAndStrengthenWhileReady) {
    Wear({{ActiveSkillUpDamage, {}, {}, 0.25},
          {ActiveSkillUpDamage, {}, {}, 0.5},
          {ActiveSkillCool, {}, {}, 0.5},
          {ActiveSkillCool, {}, {}, 0.25}});
    TemporaryValue::ActiveItemDatas = {Item("shield")};
    StartRun({"bow"});
    // Both bonuses count while the shield is ready: 1 + 0.25 + 0.5. A second later it has been
    // used and the bonus is gone.
    EXPECT_EQ(Power(), 1.75f);
    RunSeconds(1);
    EXPECT_EQ(Power(), 1);
    EXPECT_EQ(Weapon("shield")->reloadTime, 3);
    // The bow is not an active item, so the two cooling effects pass it by.
    EXPECT_EQ(Weapon("bow")->reloadTime, 4);
}

TEST_F(EquipmentEffectsTest, UsingASkillEarnsImmunityAndPullsTheCoins) {
    Wear({{ActiveSkillInvincible, {}, {}, 1}, {ActiveOneSkillInvincible, Item("shield"), {}, 5}, {GoldMagnet}});
    TemporaryValue::ActiveItemDatas = {Item("horn"), Item("shield")};
    StartRun();
    // The shield must earn its own 5 seconds, neither the general 1 nor the sum of 6.
    for (const auto& [skill, seconds] : {std::pair("horn", 1.f), std::pair("shield", 5.f)}) {
        ASSERT_TRUE(RunUntilReloading(skill));
        ASSERT_TRUE(RunUntilReloading(skill, false));
        // Cleared just before the frame in which the skill is used, so that a time found
        // afterwards can only come from this use.
        Equipment().WeaponSkillIgnoreCD = OfHero<PlayerInjuredData>().ignoreCD = 0;
        const Entity coin = world.Create(CoinOrbComponent{});
        RunFrames();
        // The display's bridge may have handed it on already.
        EXPECT_EQ(std::max(Equipment().WeaponSkillIgnoreCD, OfHero<PlayerInjuredData>().ignoreCD), seconds);
        EXPECT_TRUE(IsPulled(coin));
    }
}

TEST(EquipmentDesignTest, AnEffectWithoutTheItemItNeedsIsRefused) {
    // Wraps one effect in the smallest design that reads without error: a ring whose four tiers
    // are the same, a plate with two levels and no template, and a bow with a weapon template.
    const auto read = [](std::string effect) {
        const std::string tier = R"({"text": "key", "effects": [)" + effect + "]}";
        const std::string design =
            R"({"items": {"plate": [{"id": 1}, {}], "bow": {"id": 5, "template": "weapons/base"}},
            "equipment": {"ring": {"id": 1, "frameId": 2, "type": "Ring", "pieces": [1, 2, 3, 4], "tiers": [)" +
            fmt::format("{0},{0},{0},{0}", tier) + "]}}}";
        Game::DesignEnvironment environment;
        Game::ReadDesignData(std::array{DataNode::Parse(design, "design")}, environment);
    };
    EXPECT_NO_THROW(read(R"({"type": "HaveItemToItem", "item": "plate", "getItem": "bow"})"));
    // The refused effects lack the item, name an unknown one, or name an existing item that does
    // not suit the effect.
    for (const char* effect : {R"({"type": "Item"})", R"({"type": "Item", "item": "nothing"})",
                               R"({"type": "HpTriggerItem", "item": "plate"})", R"({"type": "AddItem", "item": "bow"})",
                               R"({"type": "HaveItemToItem", "item": "bow", "getItem": "plate_2"})"}) {
        EXPECT_THROW(read(effect), DataError) << effect;
    }
}

}  // namespace
}  // namespace Ember
