/*
 * Tests what a run offers and what it leaves behind: item cards, chests, and the booking of
 * results, bonuses and endless rewards. The fixture builds item chains, drops, maps and a battle
 * pass by hand and installs them as the design with an empty save. Offer and chest tests pass in a
 * set of held items and a seeded random source, then check properties over many rolls or exact
 * results where only one is possible. Run-end tests build a RunRecord, book it and read the save
 * back.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"
#include "progression/Offers.h"
#include "progression/RunChests.h"
#include "progression/RunEnd.h"
#include "progression/TemporaryValue.h"
#include "support/CoreTest.h"

namespace Ember::Game::UINS {
namespace {

using SaveNS::PlayerData;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int levels = 4;
constexpr int rolls = 400;

/// Eight weapons and eight passive items of four levels each, of which the last weapon is locked.
class RunRulesTest : public CoreTest {
protected:
    RunRulesTest() {
        for (int i = 0; i < 8; ++i) {
            // The lists keep pointers to the first level of each chain, so records must not move
            // when later ones are added.
            weapons.push_back(&AddChain(true));
            skills.push_back(&AddChain(false));
        }
        weapons.back()->achivement = &richGoal;
        // Holding puts this skill into every set of held items. As it is hidden, it must be
        // neither offered nor raised.
        activeSkill.isAciveSkill = activeSkill.isHiddenItem = true;
        richGoal.achivementType = AchivementData::AchivementType::TotalCoins;
        richGoal.value = 150;
        // These chances are the odds for reaching a chest rank; the chest test below derives its
        // expected shares from the 0.3.
        for (const float chance : {1.f, 0.3f}) {
            DropData& chest = Add(data->allDropData);
            chest.dropType = DropType::Chest;
            chest.chance = chance;
        }
        BattlePassData& pass = Add(data->allBattlePassData);
        pass.vectoryAddExp = 30;
        pass.failAddExp = 10;
        // Links the ring to the record under whose id its frames are saved.
        ring.PriceData = &frame;
        stage.mapDex = 2;
        endless.isEndlessMode = true;

        // AddChain links levels only backwards through prevItem, and the chains have to be built
        // before the tests step forward through them.
        data->BuildDataChains();
        UseDesign("{}").SetCollection(data);
        NewSave();
    }
    // RunOn stores a pointer to a map of this fixture, which must not remain once the data is
    // gone.
    ~RunRulesTest() override { TemporaryValue::Reset(); }

    template <class Record>
    Record& Add(RecordList<Record>& list) {
        Record& record = data->Add(list);
        // One counter serves all lists, so an id is unique across items, maps, equipment and the
        // rest.
        record.internalID = ++lastId;
        return record;
    }
    // Returns the first level, whose id stands for the whole chain in the held items.
    ItemData& AddChain(bool isWeapon) {
        std::vector<ItemData*> chain;
        for (int level = 1; level <= levels; ++level) {
            ItemData& item = Add(data->allItemData);
            item.isWeapon = isWeapon;
            item.Level = level;
            item.prevItem = chain.empty() ? nullptr : chain.back();
            chain.push_back(&item);
        }
        return *chain.front();
    }
    static void NewSave() { SaveNS::SaveManager::Instance().SetPlayerData(SaveNS::SaveData{}); }

    /// The first so many weapons and passive items, all at that level.
    OwnedItems Holding(int weaponCount, int skillCount, int level) const {
        // The key is the id of the first level while the item is the current level, so level 3 is
        // two steps up from the root.
        OwnedItems held{{activeSkill.ID(), &activeSkill}};
        for (int i = 0; i < weaponCount; ++i)
            held.push_back({weapons[i]->ID(), weapons[i]->GetItemByNextLevel(level - 1)});
        for (int i = 0; i < skillCount; ++i)
            held.push_back({skills[i]->ID(), skills[i]->GetItemByNextLevel(level - 1)});
        return held;
    }
    // Sets the current map as well as the one in the record, so both name the same map.
    static RunRecord RunOn(const MapData& map, bool isFail) {
        TemporaryValue::MapData = &map;
        return {{.map = &map, .isFail = isFail}};
    }

    // The member initialisers below call Add and AddChain, which use lastId and data, so these two
    // have to be declared first.
    int lastId = 0;
    Random random{7};
    std::shared_ptr<GameDataCollection> data = std::make_shared<GameDataCollection>();
    std::vector<ItemData*> weapons, skills;
    ItemData& activeSkill = AddChain(true);
    AchivementData& richGoal = Add(data->allAchivementData);
    EquipData& frame = Add(data->allEquipData);
    EquipData& ring = Add(data->allEquipData);
    MapData& stage = Add(data->allMapData);
    MapData& endless = Add(data->allMapData);
};

TEST_F(RunRulesTest, EveryOfferCanBeTakenWhole) {
    struct Case {
        int weapons, skills, level;
        float luck;
    };
    // The cases cover empty hands, one free slot of each kind with items at the first or last
    // level, and full slots with one level left to gain.
    for (const Case& c :
         {Case{0, 0, 1, 1}, {1, 0, 1, 0}, {5, 5, 1, 0.5f}, {5, 5, levels, 1}, {6, 6, levels - 1, 1}, {6, 2, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.weapons << " weapons, " << c.skills << " skills at " << c.level);
        const OwnedItems held = Holding(c.weapons, c.skills, c.level);
        for (int roll = 0; roll < rolls; ++roll) {
            const Offer offer = RandomItemTarnwell(held, c.luck, 0, random);
            std::set<const ItemData*> chains;
            std::map<bool, int> slots{{true, c.weapons}, {false, c.skills}};
            int weaponCards = 0;
            for (const OfferCard& card : offer) {
                // A card without an item stands for gold and takes no slot.
                if (!card.item) continue;
                const ItemData* root = card.item->GetRootItem();
                const OwnedItem* owned = FindOwned(held, root->ID());
                ASSERT_TRUE(chains.insert(root).second) << "an item is offered twice";
                ASSERT_TRUE(root != weapons.back() && root != &activeSkill);
                ASSERT_EQ(card.replace, owned ? owned->item : nullptr);
                ASSERT_EQ(card.isNew, !owned);
                ASSERT_GT(card.item->Level, owned ? c.level : 0);
                // Adds the card to its kind while checking: with five weapons held, one new weapon
                // makes six and a second in the same offer would fail. An upgrade adds nothing.
                ASSERT_LE(slots[root->isWeapon] += card.isNew, 6);
                weaponCards += root->isWeapon;
            }
            // At least two cards of an offer are passive items or gold.
            ASSERT_LE(weaponCards, std::ssize(offer) - 2);
        }
    }
}

TEST_F(RunRulesTest, LuckAddsTheUpgradeCardAndALevel) {
    struct Case {
        const char* what;
        int weapons, level;
        int upgradeLevel;
        bool isNew, isLuck;
    };
    // With full luck a weapon at level 1 is offered at 3. At level 3 only one step is left, so the
    // card goes to 4 and is not marked as lucky. At level 4 the card brings a new weapon instead.
    for (const Case& c : {Case{"two levels up", 1, 1, 3, false, true},
                          {"only one level is left", 1, levels - 1, levels, false, false},
                          {"nothing to raise", 1, levels, 1, true, true}}) {
        SCOPED_TRACE(c.what);
        const Offer offer = RandomItemTarnwell(Holding(c.weapons, 0, c.level), 1, 0, random);
        ASSERT_EQ(offer.size(), 4u);
        EXPECT_TRUE(offer.back().item->isWeapon);
        EXPECT_EQ(std::tuple(offer.back().item->Level, offer.back().isNew, offer.back().isLuck),
                  std::tuple(c.upgradeLevel, c.isNew, c.isLuck));
        // Luck also lets new items start at level 2. The held weapon cannot be among these three:
        // from level 1 it would go to 3, from level 3 to 4, and at level 4 it has no next level.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(offer[i].isLuck && offer[i].item->Level == 2);
    }

    for (int roll = 0; roll < rolls; ++roll) {
        // Without luck there is no fourth card, new items start at level 1 and the held ones go
        // from 1 to 2.
        const Offer offer = RandomItemTarnwell(Holding(1, 1, 1), 0, 0, random);
        ASSERT_EQ(offer.size(), 3u);
        for (const OfferCard& card : offer) ASSERT_TRUE(!card.isLuck && card.item->Level == (card.isNew ? 1 : 2));
    }
    EXPECT_EQ(RandomItemTarnwell({}, 1, 3, random).size(), 3u) << "a given count is kept";
}

TEST_F(RunRulesTest, GoldMakesUpForWhatIsLeftAndAchievementsAddToIt) {
    // With six of each kind at the last level nothing can be raised or added, so all four cards
    // are gold. The extra card still carries its luck mark.
    EXPECT_THAT(RandomItemTarnwell(Holding(6, 6, levels), 1, 0, random),
                ElementsAre(OfferCard{}, OfferCard{}, OfferCard{}, OfferCard{.isLuck = true}));

    EXPECT_THAT(UIHelper::GetCanRamdomItemData({}), Not(Contains(weapons.back())));
    // The last weapon needs this achievement, and it joins the pool as soon as the save lists the
    // id.
    PlayerData().unlockedAchivements.insert(richGoal.ID());
    EXPECT_THAT(UIHelper::GetCanRamdomItemData({}), Contains(weapons.back()));
}

TEST_F(RunRulesTest, AChestsRankFollowsTheOddsAndTheLuck) {
    struct Case {
        float luck;
        double copper, gold;
    };
    constexpr int chests = 20000;
    // The step to the next rank has a chance of 0.3 times one plus the luck, and gold takes two
    // steps. Without luck, copper keeps 0.7 and gold gets 0.3 * 0.3 = 0.09; luck 1 doubles the
    // chance to 0.6, giving 0.4 and 0.36; luck 3 makes it 1.2, which is certain.
    for (const Case& c : {Case{0, 0.7, 0.09}, {1, 0.4, 0.36}, {3, 0, 1}}) {
        std::map<ChestRank, double> share;
        for (int i = 0; i < chests; ++i) share[RandomChest(ChestRank::Copper, c.luck, random)] += 1.0 / chests;
        // For 20000 chests the standard deviation of a share is at most about 0.0035, so the
        // tolerance leaves more than three of them.
        EXPECT_NEAR(share[ChestRank::Copper], c.copper, 0.012) << c.luck;
        EXPECT_NEAR(share[ChestRank::Gold], c.gold, 0.012) << c.luck;
    }
}

TEST_F(RunRulesTest, AChestRaisesOneItemAgainAndAgainAndThenPaysGold) {
    const ChestReward gold{.isGold = true, .gold = 25};
    const auto level = [&](int number) { return ChestReward{weapons[0]->GetItemByNextLevel(number - 1)}; };
    // Each reward builds on the one before it: the weapon goes from level 2 to 3, then to 4, and
    // the other three rewards are gold because nothing is left to raise.
    EXPECT_THAT(RandomWeaponAndSkillCount(Holding(1, 0, 2), 5, random),
                ElementsAre(level(3), level(4), gold, gold, gold));

    const auto gifted = RandomWeaponAndSkillAfricaCount(Holding(1, 0, levels), 2, random);
    ASSERT_TRUE(gifted[0].item && gifted[0].isNew && !gifted[0].item->isWeapon);
    // The second reward raises the item that the first one gave. It still counts as new, since it
    // was not held before the chest.
    EXPECT_EQ(gifted[1], (ChestReward{.item = gifted[0].item->nextItem, .isNew = true}));
}

TEST_F(RunRulesTest, TheResultIsBooked) {
    struct Case {
        const MapData& map;
        bool isFail, hasPass;
        int failsInARow, passExp, piggyBank;
        uint64_t stages, endlessRuns;
        std::vector<std::string> events;
    };
    // A bought pass doubles the experience, 10 to 20 for a defeat and 30 to 60 for a win. A win on
    // either kind of map clears the row of defeats and adds 100 to the piggy bank, but only a
    // normal stage raises the stage count from 2 to 3.
    for (const Case& c : {Case{stage, true, false, 2, 10, 0, 2, 0, {}},
                          {endless, true, true, 2, 20, 0, 2, 0, {}},
                          {stage, false, true, 0, 60, 100, 3, 0, {"mission_2_complete", "Clearmission_3"}},
                          {endless, false, false, 0, 30, 100, 2, 1, {"endless_2_complete"}}}) {
        SCOPED_TRACE(c.passExp);
        NewSave();
        SaveNS::SaveData& save = PlayerData();
        save.continuefailNumber = 1;
        save.passMianMapNumber = 2;
        save.isBattlePassBuy = c.hasPass;
        save.equipEquip = {ring.ID()};
        save.unLockEquip[ring.ID()] = 1;
        // The save is renewed for each case but the events pile up, so only those added from here
        // on are compared.
        const auto eventsBefore = std::ssize(Events());

        const RunRecord run = RunOn(c.map, c.isFail);
        RunEnd::Book(run);
        RunEnd::BookSettlement(run);

        EXPECT_EQ(std::tie(save.continuefailNumber, save.battlePassExp, save.PiggyBankDimond),
                  std::tie(c.failsInARow, c.passExp, c.piggyBank));
        EXPECT_EQ(std::tie(save.passMianMapNumber, save.passEndlessNumber), std::tie(c.stages, c.endlessRuns));
        // The ring is worn at level 1, and a win records its id while a defeat does not.
        EXPECT_EQ(save.level1EquipPass.contains(ring.ID()), !c.isFail);
        EXPECT_EQ(save.dailyTaskPassStageNumer, c.isFail ? 0 : 1);
        EXPECT_EQ(std::vector(Events().begin() + eventsBefore, Events().end()), c.events);
    }
}

TEST_F(RunRulesTest, TheBonusTopsUpTheTakingsAndMayEarnAnAchievement) {
    for (const int times : {2, 3}) {
        NewSave();
        RunRecord run = RunOn(stage, true);
        run.gold = 100;
        run.killEnemy = 40;
        run.equipFrameDic = {{&ring, 3}};

        EXPECT_THAT(RunEnd::Book(run).achivementDatas, IsEmpty());
        // Booking has already paid the takings once, so the bonus adds the other times - 1 shares.
        // The goal of 150 coins is missed at 100 and reached at 200 or 300. Kills are not
        // multiplied.
        EXPECT_THAT(RunEnd::PayBonus(run, times), ElementsAre(&richGoal));
        EXPECT_EQ(PlayerData().coins, 100u * times);
        EXPECT_EQ(PlayerData().equipFrame.GetOr(frame.ID()), 3 * times);
        EXPECT_EQ(PlayerData().ekPoint, 40u);
    }
}

TEST_F(RunRulesTest, AnEndlessLevelPaysItsFirstRewardOnce) {
    const auto diamonds = [](int amount) { return EndlessModeRewardInfo{{RewardType::Diamond, amount}}; };
    // The left list holds the first rewards and the right one the repeat rewards. The empty entry
    // in the middle must not produce a card.
    endless.endlessModeRewardData = {{diamonds(100), diamonds(200)}, {diamonds(1), {}, diamonds(3)}};
    struct Case {
        uint32_t wave, best;
        bool isFail;
        size_t cards;
        uint32_t paid, bestAfter;
    };
    // Waves count from 0 and the best level from 1. Wave 0 on a new save pays 100 + 1 diamonds in
    // two cards, and only the 1 when repeated. Wave 1 pays 200 as its repeat entry is empty. Wave
    // 2 lies past the first rewards and pays nothing, yet raises the best to 3. A defeat changes
    // nothing.
    for (const Case& c : {Case{0, 0, false, 2, 101, 1},
                          {0, 1, false, 1, 1, 1},
                          {1, 1, false, 1, 200, 2},
                          {2, 2, false, 0, 0, 3},
                          {0, 0, true, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "wave " << c.wave << ", best " << c.best);
        NewSave();
        PlayerData().endlessMaxLevel = c.best;
        TemporaryValue::CurrentWave = c.wave;
        EXPECT_EQ(RunEnd::Book(RunOn(endless, c.isFail)).endlessRewards.size(), c.cards);
        EXPECT_EQ(std::tie(PlayerData().diamonds, PlayerData().endlessMaxLevel), std::tie(c.paid, c.bestAfter));
    }
}

TEST_F(RunRulesTest, ARatingIsAskedForOnceAndOnlyOnTheSecondStage) {
    // The refusal for the endless map must not use up the single request. The stage has mapDex 2
    // and qualifies even after a defeat.
    EXPECT_FALSE(RunEnd::ClaimRatingRequest(RunOn(endless, false)));
    EXPECT_TRUE(RunEnd::ClaimRatingRequest(RunOn(stage, true)));
    EXPECT_FALSE(RunEnd::ClaimRatingRequest(RunOn(stage, false)));
}

}  // namespace
}  // namespace Ember::Game::UINS
