/*
 * Checks what rewards, shop goods, drops, achievements, endless runs and the save repair change in
 * the player's save. The fixture publishes a few linked records and starts with a fresh save.
 * Tests then call the UIHelper routines and compare single fields, or the whole save as JSON so
 * that unexpected changes show up too. The save and TemporaryValue are global, so cases have to
 * reset what they leave behind.
 */
#include <gmock/gmock.h>

#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Calendar.h"
#include "progression/Grants.h"
#include "progression/RunProgress.h"
#include "progression/SaveRepair.h"
#include "progression/TemporaryValue.h"
#include "progression/WeightedPick.h"
#include "support/EngineTest.h"

namespace Ember::Game::UINS {
namespace {

using SaveNS::PlayerData;
using SaveNS::SaveData;
using testing::ElementsAre;
using testing::IsEmpty;

// The id of the ring's price record, under which the save counts the ring's pieces and unlocks
// their drops.
constexpr int frameId = 70;

class GrantsTest : public EngineTest {
protected:
    GrantsTest() {
        frame.internalID = frameId;
        ring.isEquip = true;
        ring.PriceData = &frame;
        // Two prices make level 2 the ring's last.
        ring.piecesNumber = {1, 2};
        // The role carries a reward of its own, a drop of the ring's pieces. Some routines hand it
        // out along with the role, and the table below tells which.
        role.rewardType = RewardType::EquipFrameDrop;
        role.equpData = &ring;
        hiddenRole.isHide = true;
        World::CreateDefault().Install<GameDataSystem>();
        Publish();
        NewSave();
    }

    template <class Record>
    Record& Add(RecordList<Record>& list, int id) {
        Record& record = data->Add(list);
        // Ids are given by hand because the expected saves name them as plain numbers.
        record.internalID = id;
        return record;
    }
    void Publish() {
        data->BuildDataChains();
        GameData().SetCollection(data);
    }
    /// Of version 0, so that it is never uploaded.
    static void NewSave() { SaveNS::SaveManager::Instance().SetPlayerData(SaveData{}); }

    EndlessModeRewardInfo RewardOf(RewardType type) const {
        // All targets are filled in at once, so the type alone decides which of them a routine
        // uses.
        return {{.rewardType = type,
                 .rewardValue = 5,
                 .rewardMap = &map,
                 .rewardItem = &item,
                 .rewardProperty = &property,
                 .rewardRole = &role,
                 .rewardTalent = &talent,
                 .equpData = &ring,
                 .itemDataData = &item,
                 .skillPos = 3}};
    }

    std::shared_ptr<GameDataCollection> data = std::make_shared<GameDataCollection>();
    // These references point into the lists of data, so data must be declared before them.
    MapData& map = Add(data->allMapData, 1);
    ItemData& item = Add(data->allItemData, 2);
    PropertyData& property = Add(data->allPropertyData, 3);
    RoleData& role = Add(data->allRoleData, 4);
    RoleData& hiddenRole = Add(data->allRoleData, 5);
    TalentData& talent = Add(data->allTalentData, 6);
    EquipData& ring = Add(data->allEquipData, 7);
    EquipData& frame = Add(data->allEquipData, frameId);
};

TEST_F(GrantsTest, EachRoutineGrantsWhatItsTableSays) {
    // L: by list, S: single, A: achievement, E: one endless reward, N: several. The others change nothing.
    const struct {
        RewardType type;
        std::string_view routines;
        // The whole save expected after the call, with unnamed fields at their defaults. The same
        // reward can differ by routine: a role brings the ring's piece by list, single or several,
        // but comes alone through an achievement or as one endless reward.
        SaveData gained;
    } table[] = {
        {RewardType::Coin, "LAEN", {.totalCoins = 5, .coins = 5}},
        {RewardType::Diamond, "LAEN", {.totalDiamonds = 5, .diamonds = 5}},
        {RewardType::Map, "LSAEN", {.unlockedMaps = {1}}},
        {RewardType::Item, "LSAEN", {.unlockItems = {2}}},
        {RewardType::Property, "LSAEN", {.unlockedPropertys = {{3, 0}}}},
        {RewardType::Talent, "LSAEN", {.unlockedTalents = {6}}},
        {RewardType::EndlessMode, "LSAEN", {.isUnlockEndlessMode = true}},
        {RewardType::Equip, "LSAEN", {.equipFrame = {{frameId, 5}}}},
        {RewardType::Skill, "LSAEN", {.unLockActiveSkill = {2}}},
        {RewardType::SkillPos, "LSAEN", {.unlockSkillNumber = 4}},
        {RewardType::Role,
         "LSN",
         {.unlockedRoles = {{4, 0}}, .equipFrame = {{frameId, 1}}, .UnLockEquipFrameDrop = {{frameId, 0}}}},
        {RewardType::Role, "AE", {.unlockedRoles = {{4, 0}}}},
        {RewardType::EquipFrameDrop, "LSN", {.equipFrame = {{frameId, 1}}, .UnLockEquipFrameDrop = {{frameId, 5}}}},
        {RewardType::EquipFrameDrop, "AE", {.equipFrame = {{frameId, 1}}, .UnLockEquipFrameDrop = {{frameId, 0}}}},
        {RewardType::SliverBox, "EN", {.sliveBox = 1}},
        {RewardType::GoldBox, "EN", {.goldenBox = 1}},
    };
    // Goes through the numbers and not the table, so types without a row are tested for changing
    // nothing. A type numbered after GoldBox would be left out.
    for (int number = 0; number <= static_cast<int>(RewardType::GoldBox); ++number) {
        const EndlessModeRewardInfo reward = RewardOf(static_cast<RewardType>(number));
        const RewardEntry entry = RewardEntry::From(reward);
        AchivementData achivement;
        // Copies only the Reward part, so the achievement's own fields keep their defaults.
        static_cast<Reward&>(achivement) = reward;

        for (const char routine : std::string_view("LSAEN")) {
            // Gains would add up from one routine to the next without a fresh save.
            NewSave();
            if (routine == 'L') UIHelper::GetReward({&entry, 1});
            if (routine == 'S') UIHelper::GetReward(entry.type, entry.id, entry.number);
            if (routine == 'A') UIHelper::GrantAchivements({&achivement});
            if (routine == 'E') UIHelper::SaveEndlessReward(reward);
            // This overload takes a list. Even with one reward it differs from the call above: for
            // a piece drop it stores 5 as the unlock value, where the single one stores 0.
            if (routine == 'N') UIHelper::SaveEndlessReward({&reward, 1});
            // The comparison is about rewards alone, so any mark that an achievement was met is
            // removed first.
            PlayerData().unlockedAchivements.clear();

            SaveData expected;
            for (const auto& row : table) {
                // No pair of type and routine is in more than one row, so the order of the rows
                // does not matter. Without a match, the expected save stays at its defaults.
                if (row.type == entry.type && row.routines.find(routine) != row.routines.npos) expected = row.gained;
            }
            EXPECT_EQ(PlayerData().ToJson(), expected.ToJson()) << "type " << number << " by " << routine;
        }
    }
}

TEST_F(GrantsTest, AnEndlessRewardTakesOneStepOffARoleAndPaysForASpareSlot) {
    PlayerData().unlockedRoles[role.ID()] = 2;
    // The entry counts the steps still missing: 2 becomes 1, then 0, and a further reward must not
    // take it below 0.
    for (const int missing : {1, 0, 0}) {
        UIHelper::SaveEndlessReward(RewardOf(RewardType::Role));
        EXPECT_EQ(PlayerData().unlockedRoles[role.ID()], missing);
    }
    // A hidden role is not given out, even when asked for by its id.
    UIHelper::GetReward(RewardType::Role, hiddenRole.ID(), 1);
    EXPECT_FALSE(PlayerData().unlockedRoles.contains(hiddenRole.ID()));

    // Position 3 is the third bit, hence 4. The first reward opens the slot, and the second finds
    // it open and pays 1000 diamonds instead.
    UIHelper::SaveEndlessReward(std::vector(2, RewardOf(RewardType::SkillPos)));
    EXPECT_EQ(PlayerData().unlockSkillNumber, 4);
    EXPECT_EQ(PlayerData().diamonds, 1000u);
}

TEST_F(GrantsTest, GoodsOpenOneChestGoldFirstAndExtendCardsFromTheLaterOfEndAndNow) {
    // The card dates below are reckoned from this day, so it has to be fixed.
    Calendar::Set({2027, 1, 4});
    // The three cards cover an end still to come, one long past and one that cannot be read as a
    // date. The last two both count from today: 4 January plus 30 days is 3 February. The first
    // keeps its later end and gains a hundred years from it.
    PlayerData().monthCardLow = "2027/1/6 0:00:00";
    PlayerData().monthCardMiddle = "2020/1/1 0:00:00";
    PlayerData().monthCardHigh = "soon";
    // Silver stands before gold on purpose: the gold chest is opened all the same, and the silver
    // one is kept in the save. The unknown type at the end must be passed over.
    const Goods goods[] = {{GoodsType::SliverBox, 0, 1}, {GoodsType::GoldBox, 0, 1},
                           {GoodsType::RemoveAdCard},    {GoodsType::MonthCardMiddle},
                           {GoodsType::MonthCardHigh},   {static_cast<GoodsType>(99), 1, 1}};
    const RolledChest opened = UIHelper::GetGoodsReward(goods);

    ASSERT_EQ(opened.size(), 3u);
    const SaveData& save = PlayerData();
    EXPECT_EQ(save.equipFrame.GetOr(frameId), opened[0].pieces + opened[1].pieces + opened[2].pieces);
    EXPECT_EQ(std::tuple(save.goldenBox, save.sliveBox, save.openGoldBoxTime, save.removeAd), std::tuple(0, 1, 1, 1));
    EXPECT_EQ(save.monthCardLow, "2127/1/6 0:00:00");
    EXPECT_EQ(save.monthCardMiddle, "2027/2/3 0:00:00");
    EXPECT_EQ(save.monthCardHigh, "2027/2/3 0:00:00");
    // The gold chest was used up by the purchase, so none is left to open.
    EXPECT_THAT(UIHelper::OpenHeldChest(EquipChest::Gold), IsEmpty());
}

TEST_F(GrantsTest, APieceDropsOnlyWhenUnlockedAndStillOfUse) {
    const equipStruct drops[] = {{&ring, 1, 2}};
    EXPECT_EQ(UIHelper::GetDropChset(drops).equip, nullptr);
    // The entry itself unlocks the drop, even with a value of 0.
    PlayerData().UnLockEquipFrameDrop[frameId] = 0;
    EXPECT_EQ(UIHelper::GetDropChset(drops).pieces, 2);
    // At its last level the ring has no use for more pieces, so nothing drops.
    PlayerData().unLockEquip[ring.ID()] = 2;
    EXPECT_EQ(UIHelper::GetDropChset(drops).equip, nullptr);

    // Of weights 1, 2 and 1, the first wins twice in four and the last never.
    std::array<int, 3> wins{};
    for (int i = 0; i < 4000; ++i) ++wins.at(UIHelper::GetRandomIndexLinear(std::array{1, 2, 1}));
    // The spread of 4000 even draws is about 32, so a margin of 150 practically never fails by
    // chance.
    EXPECT_NEAR(wins[0], 2000, 150);
    EXPECT_EQ(wins[2], 0);
}

TEST_F(GrantsTest, AnAchievementIsMetOnceAndWhatItPaysCountsOnlyNextTime) {
    AchivementData& survive = Add(data->allAchivementData, 1);
    survive.achivementType = AchivementData::AchivementType::TalentSurvival;
    survive.map = &map;
    // The value is in minutes: 59 seconds are too few and 60 are enough.
    survive.value = 1;
    survive.rewardType = RewardType::Coin;
    survive.rewardValue = 200;
    AchivementData& earn = Add(data->allAchivementData, 2);
    earn.achivementType = AchivementData::AchivementType::TotalCoins;
    // Only the 200 coins paid by the first achievement can meet this one.
    earn.value = 200;
    // The constructor published before these records were added, so they have to be linked now.
    Publish();

    EXPECT_THAT(UIHelper::RefeshAchivement({.map = &map, .survivalSeconds = 59}), IsEmpty());
    EXPECT_THAT(UIHelper::RefeshAchivement({.map = nullptr, .survivalSeconds = 60}), IsEmpty());
    const RunOutcome run{.map = &map, .talent = &talent, .survivalSeconds = 60};
    // The same run is judged three times. The first call meets the survival and pays 200 coins,
    // the second counts those coins, and the third finds nothing new.
    EXPECT_THAT(UIHelper::RefeshAchivement(run), ElementsAre(&survive));
    EXPECT_THAT(UIHelper::RefeshAchivement(run), ElementsAre(&earn));
    EXPECT_THAT(UIHelper::RefeshAchivement(run), IsEmpty());
    EXPECT_EQ(PlayerData().coins, 200u);
}

TEST_F(GrantsTest, TheEndlessLevelRisesByOneHoweverFarTheRunWent) {
    map.isEndlessMode = true;
    TemporaryValue::MapData = &map;
    // From a best level of 5, wave 4 is too low, wave 5 raises it to 6, and wave 9 also gives just
    // 6.
    for (const auto& [wave, best] : {std::pair{4u, 5u}, {5u, 6u}, {9u, 6u}}) {
        PlayerData().endlessMaxLevel = 5;
        TemporaryValue::CurrentWave = wave;
        EXPECT_EQ(UIHelper::RefreshEndlessLevel(), best == 6);
        EXPECT_EQ(PlayerData().endlessMaxLevel, best);
    }
    // MapData points at a member of this fixture, so it must not outlive the test.
    TemporaryValue::Reset();
}

TEST_F(GrantsTest, TheRepairRestoresWhatIsOwedAndThenAddsNothingMore) {
    // The save below lists this achievement as met but lacks the map that it pays, which the
    // repair has to add.
    static_cast<Reward&>(Add(data->allAchivementData, 1)) = RewardOf(RewardType::Map);
    map.isEndlessMode = true;
    // There is a reward for one endless level only, while the save claims level 9, so the repair
    // must cope with a level beyond the list.
    map.endlessModeRewardData.endlessModeRewards = {RewardOf(RewardType::Skill)};
    Publish();
    PlayerData().unlockedAchivements = {1};
    PlayerData().endlessMaxLevel = 9;

    // The first repair adds the map, the endless mode, the skill and the visible role. The hidden
    // role is not added, and the role's own piece is still missing.
    UIHelper::GameInitVerify();
    SaveData expected{.unlockedRoles = {{4, 0}},
                      .unlockedMaps = {1},
                      .unlockedAchivements = {1},
                      .isUnlockEndlessMode = true,
                      .endlessMaxLevel = 9,
                      .unLockActiveSkill = {2},
                      .unlockSkillNumber = 1};
    EXPECT_EQ(PlayerData().ToJson(), expected.ToJson());

    UIHelper::GameInitVerify();
    UIHelper::GameInitVerify();
    // The role's piece is added once the role is owned. Two more repairs bring one piece and not
    // two, so repeated starts do not pay it again.
    expected.equipFrame[frameId] = 1;
    expected.UnLockEquipFrameDrop[frameId] = 0;
    EXPECT_EQ(PlayerData().ToJson(), expected.ToJson());
}

}  // namespace
}  // namespace Ember::Game::UINS
