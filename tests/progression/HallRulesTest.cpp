/*
 * Tests rules that apply between runs: power-up prices, menu doors, free roles, stage locks, run
 * equipment and the endless level list. The tests set save fields through PlayerData() where a
 * rule needs them, call the rule, and check its answer, the save, the uploads or TemporaryValue.
 * Rules that read design records first get a small JSON design or the shipped one.
 */
#include "progression/HallRules.h"
#include "progression/PowerUps.h"
#include "progression/Stages.h"
#include "progression/TemporaryValue.h"
#include "support/CoreTest.h"

namespace Ember::Game::UINS {
namespace {

using SaveNS::PlayerData;
using SaveNS::SaveData;
using HallRulesTest = CoreTest;

PropertyData PowerUp(RolePropertyType stat, int basePrice, int maxLevel) {
    PropertyData powerUp;
    powerUp.propertyType = stat;
    powerUp.basePrice = basePrice;
    powerUp.maxLevel = maxLevel;
    return powerUp;
}

TEST_F(HallRulesTest, EveryPurchaseRaisesEveryPriceUntilARefundPaysItAllBack) {
    const PropertyData power = PowerUp(RolePropertyType::Power, 100, 2),
                       luck = PowerUp(RolePropertyType::Lucky, 100, 5);
    // Each level bought of either power-up adds 10 to the next price, so the three cost 100, 110
    // and 120. That leaves 129, one less than the fourth would cost.
    PlayerData().coins = 459;
    for (const PropertyData* powerUp : {&power, &luck, &power}) EXPECT_TRUE(PowerUps::Buy(*powerUp));
    EXPECT_EQ(PlayerData().coins, 459u - 100 - 110 - 120);
    EXPECT_EQ(Uploads().size(), 3u) << "gold and level are stored together";
    EXPECT_EQ(SaveData::FromJson(Uploads().back())->unlockedPropertys, PlayerData().unlockedPropertys);

    const SaveData before = PlayerData();
    EXPECT_FALSE(PowerUps::Buy(luck)) << "one coin short";
    EXPECT_EQ(PlayerData(), before);
    // The low 32 bits of this balance are all clear, so cutting it down to 32 bits would make it
    // read as zero.
    PlayerData().coins = uint64_t{1} << 32;
    EXPECT_TRUE(PowerUps::CanBuy(luck));
    EXPECT_FALSE(PowerUps::Buy(power)) << "at its last level";

    PlayerData().coins = 0;
    EXPECT_EQ(PowerUps::Refund(), 330);
    EXPECT_EQ(PowerUps::Refund(), 0);
    EXPECT_EQ(PlayerData().coins, 330u);
    EXPECT_EQ(PowerUps::PriceOf(luck), 100);
    // The fallback 9 tells a level set back to 0 from an entry that was removed.
    EXPECT_EQ(PlayerData().unlockedPropertys.GetOr(static_cast<int>(RolePropertyType::Power), 9), 0);
}

TEST_F(HallRulesTest, DoorsOpenOneRunApartOrAllAtOnceForASeasonedPlayer) {
    const struct {
        uint64_t runs, wins;
        int64_t days;
        int doors;
    } cases[] = {{0, 3, 1, 0}, {1, 0, 1, 1}, {2, 0, 1, 2}, {3, 0, 1, 3}, {0, 4, 1, 3}, {0, 0, 2, 3}};
    // Wins and days count even without runs: three wins open nothing, a fourth opens all three
    // doors, and so does a second day.
    for (const auto& [runs, wins, days, doors] : cases) {
        PlayerData().enterGameNumber = runs;
        PlayerData().passNumber = wins;
        PlayerData().playDay = days;
        EXPECT_EQ(std::tuple(HallRules::ShowsTasks(), HallRules::ShowsShop(), HallRules::ShowsBattlePass()),
                  std::tuple(doors > 0, doors > 1, doors > 2))
            << runs << " runs, " << wins << " wins, " << days << " days";
    }
}

TEST_F(HallRulesTest, FreeRolesAreGrantedOnceAndTheFirstIsChosen) {
    UseDesign(
        R"({"roles": {"sold": {"id": 1, "currency": "Icon", "price": 5}, "first": {"id": 2}, "second": {"id": 3}}})");
    HallRules::GrantFreeRoles();
    HallRules::GrantFreeRoles();
    EXPECT_EQ(PlayerData().unlockedRoles, (std::map<int, int>{{2, 0}, {3, 0}}));
    EXPECT_EQ(PlayerData().useRole, 2);
    EXPECT_EQ(Uploads().size(), 1u);
}

TEST_F(HallRulesTest, AStageBehindAnAchievementNamesItAndOpensWithTheSave) {
    const RecordList<MapData>& stages = UseShippedDesign().GetAllMapExEndlessMode();
    EXPECT_TRUE(Stages::IsUnlocked(*stages.front()));
    EXPECT_FALSE(Stages::IsUnlocked(*stages.back()));
    for (const MapData* stage : stages) EXPECT_EQ(Stages::AchivementFor(*stage), stage->achivementData) << stage->name;
    HallRules::TestEquipSkill();
    EXPECT_TRUE(Stages::IsUnlocked(*stages.back()));
}

TEST_F(HallRulesTest, ARunGetsSkillsInSlotOrderAndNothingUnknown) {
    const GameDataSystem& design = UseShippedDesign();
    const EquipData* worn = design.GetEquipDatasNoFrame().Values().at(0);
    const RecordList<ItemData> skills = design.GetActiveSkillData().Values();
    PlayerData().equipEquip = {-7, worn->ID()};
    PlayerData().equipActiveSkill = {{2, skills.at(0)->ID()}, {1, skills.at(1)->ID()}, {0, -7}};
    // Starting twice shows that the lists are rebuilt, not appended to. The unknown id -7 is left
    // out of the run but stays in the save.
    for (int start = 0; start < 2; ++start) Stages::InitSkillAndEquip();
    EXPECT_EQ(TemporaryValue::EquipDatas, std::vector{worn});
    EXPECT_EQ(TemporaryValue::ActiveItemDatas, (std::vector{skills[1], skills[0]}));
    EXPECT_EQ(PlayerData().equipEquip.size(), 2u);
    // The lists point into this test's design and would otherwise outlast the test.
    TemporaryValue::Reset();
}

TEST_F(HallRulesTest, EndlessListsTheLevelsAroundTheBestWithWhatEachPaysNow) {
    MapData map;
    auto& [first, repeat] = map.endlessModeRewardData;
    first.resize(50);
    repeat.resize(10);
    const struct {
        uint32_t best;
        int rows;
        float position;
    } cases[] = {{0, 7, 1}, {2, 8, 1}, {20, 26, 5.f / 26}, {48, 50, 0}, {UINT32_MAX, 50, 0}};
    // The list runs six levels past the best, with at least 7 rows and at most the 50 that have a
    // first reward: 20 gives 26, 48 stops at 50. Adding 6 to the largest best in 32 bits would
    // wrap.
    for (const auto& [best, rows, position] : cases) {
        PlayerData().endlessMaxLevel = best;
        EXPECT_EQ(Endless::ListedLevels(map), rows) << best;
        EXPECT_FLOAT_EQ(Endless::ListPosition(map), position) << best;
    }

    PlayerData().endlessMaxLevel = 11;
    // Levels count from 1, the lists from 0. Level 10 is beaten and pays the tenth repeat reward,
    // 11 is beaten but past the ten repeat entries, and 12 still has its first reward.
    EXPECT_EQ(Endless::RewardOf(map, 10), &repeat[9]);
    EXPECT_EQ(Endless::RewardOf(map, 11), nullptr);
    EXPECT_EQ(Endless::RewardOf(map, 12), &first[11]);
}

}  // namespace
}  // namespace Ember::Game::UINS
