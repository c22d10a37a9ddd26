/*
 * Tests rewards that depend on the calendar and the save: sign-in, daily tasks, battle pass,
 * advert chests, month cards and gift packs. The fixture installs a small hand-built data
 * collection, an empty save and a fixed clock, which the tests move with Pass or Calendar::Set.
 * For tasks and the battle pass, a refresh call has to follow a change of date, as it starts the
 * day or season that later claims are checked against.
 */
#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"
#include "engine/math/Random.h"
#include "progression/rewards/BattlePassHelper.h"
#include "progression/rewards/DailyTasks.h"
#include "progression/rewards/GiftPacks.h"
#include "progression/rewards/MonthCardHelper.h"
#include "progression/rewards/Shop.h"
#include "progression/rewards/SignIn.h"
#include "support/EngineTest.h"

namespace Ember::Game::UINS {
namespace {

using SaveNS::PlayerData;

// Provides one battle pass with two rewards on each track, and two daily tasks: ten kills, and
// finishing the other task.
class RewardRulesTest : public EngineTest {
protected:
    RewardRulesTest() {
        const EndlessModeRewardInfo coin{{RewardType::Coin, 1}}, diamond{{RewardType::Diamond, 1}};
        BattlePassData& pass = data->Add(data->allBattlePassData);
        pass.baseExp = 100;
        pass.LeveladdExp = 50;
        pass.BattlePassRewardDatas = {{0, {{1, {coin, coin}, {diamond, diamond}}}}};
        kills.dailyTaskType = DailyTaskData::DailyTaskType::KillMonster;
        kills.taskTarget = 10;
        kills.battlePassExp = 7;
        finishAll.dailyTaskType = DailyTaskData::DailyTaskType::FinishAllDailyTask;
        finishAll.taskTarget = 1;
        // The records have to be complete before their chains are built, and GameDataSystem has to
        // be installed before GameData() can take the collection.
        data->BuildDataChains();

        World::CreateDefault().Install<GameDataSystem>();
        GameData().SetCollection(data);
        SaveNS::SaveManager::Instance().SetPlayerData(SaveNS::SaveData{});
        // One minute before midnight at the end of a month: Pass(60) starts a new day, and a month
        // added to the 31st has to end on February 28.
        Calendar::Set({2027, 1, 31, 23, 59, 0});
    }

    static void Pass(double seconds) { Calendar::Set(Calendar::Now().AddSeconds(seconds)); }

    // Members are initialised in this order, so data has to stand before the references that add
    // to it. The finishing task is added first, which makes the shown order differ from the table
    // order.
    std::shared_ptr<GameDataCollection> data = std::make_shared<GameDataCollection>();
    DailyTaskData& finishAll = data->Add(data->allDailyTasData);
    DailyTaskData& kills = data->Add(data->allDailyTasData);
};

TEST_F(RewardRulesTest, SignInGoesOnAtMidnightOneDayAtATime) {
    SevenSignData first, second;
    first.Day = 1;
    second.Day = 2;
    EXPECT_FALSE(SignIn::Claim(second));
    EXPECT_TRUE(SignIn::Claim(first));
    EXPECT_FALSE(SignIn::Claim(second));
    Pass(60);
    EXPECT_FALSE(SignIn::Claim(first));
    EXPECT_TRUE(SignIn::Claim(second));
    // Day 2 was claimed just now, so only the unreadable time can open another claim: it counts as
    // not having signed in today.
    PlayerData().sevenSignTime = "garbled";
    EXPECT_TRUE(SignIn::HasClaimable());
}

TEST_F(RewardRulesTest, ATaskIsClaimedOnceADay) {
    DailyTasks::RefreshDailyTask();
    PlayerData().dailyTaskKill = 9;
    EXPECT_FALSE(DailyTasks::HasClaimable());
    PlayerData().dailyTaskKill = 10;
    EXPECT_EQ(DailyTasks::InShownOrder(), (RecordList<DailyTaskData>{&kills, &finishAll}));
    // The kill task has reached its target but is not claimed yet, and that is enough here.
    EXPECT_EQ(DailyTasks::StateOf(finishAll), ClaimState::Claimable);

    PlayerData().isBattlePassBuy = true;
    EXPECT_TRUE(DailyTasks::Claim(kills));
    // A refresh on the same day must keep the claim. The bought pass doubles the 7 experience of
    // the task to 14.
    DailyTasks::RefreshDailyTask();
    EXPECT_FALSE(DailyTasks::Claim(kills));
    EXPECT_EQ(PlayerData().battlePassExp, 14);

    Pass(24 * 3600);
    DailyTasks::RefreshDailyTask();
    EXPECT_EQ(DailyTasks::StateOf(kills), ClaimState::Locked);
    EXPECT_EQ(PlayerData().login2Day, 1);
}

TEST_F(RewardRulesTest, APassSeasonPaysEachRewardOnceAndNothingBeyondTheLast) {
    using namespace BattlePassHelper;
    RefreshBattlePassTime();
    EXPECT_EQ(PlayerData().battlePassEndTime, "2027/2/28 23:59:00");
    // A level needs 100 plus 50 times its number, so 150 and then 200. Of the 160 added next, 150
    // are used up by level 1 and 10 remain.
    EXPECT_EQ(GetLevelAndExp(), (LevelAndExp{1, 0, 150}));
    AddExp(160);
    EXPECT_EQ(GetLevelAndExp(), (LevelAndExp{2, 10, 200}));

    AddExp(10000);
    EXPECT_FALSE(Claim(Track::Upgraded, 1));
    EXPECT_TRUE(Claim(Track::Normal, 2));
    EXPECT_FALSE(Claim(Track::Normal, 2));
    Unlock();
    // Pays the three rewards still open, normal 1 and upgraded 1 and 2. With normal 2 from before,
    // that makes two coins and two diamonds.
    EXPECT_TRUE(ClaimAll());
    EXPECT_FALSE(IsHaveCanReward());
    EXPECT_EQ(PlayerData().coins, 2u);
    EXPECT_EQ(PlayerData().diamonds, 2u);

    // The season ended at 23:59 the day before. The new one starts unbought, with its first normal
    // reward open before any experience is added.
    Calendar::Set({2027, 3, 1});
    RefreshBattlePassTime();
    EXPECT_FALSE(IsBuy());
    EXPECT_EQ(StateOf(Track::Normal, 1), ClaimState::Claimable);
}

TEST_F(RewardRulesTest, AdvertChestsKeepToTheirQuotaAndLeaveHeldChestsAlone) {
    Calendar::Set({2027, 1, 4, 9, 0, 0});
    PlayerData().goldenBox = 1;
    // The waits add up. A try 59 seconds after the first is too early and one at 60 works; an hour
    // later both chests of the day are used up, and the next day brings a new quota.
    for (const auto& [wait, given] : {std::pair{0, true}, {59, false}, {1, true}, {3600, false}, {24 * 3600, true}}) {
        Pass(wait);
        EXPECT_EQ(Shop::TakeAdvertChest(EquipChest::Gold).has_value(), given) << wait;
    }
    EXPECT_EQ(Shop::QuotaOf(EquipChest::Gold).left, 1);
    EXPECT_EQ(PlayerData().goldenBox, 1);
    EXPECT_EQ(PlayerData().openGoldBoxTime, 3);
}

TEST_F(RewardRulesTest, AMonthCardExtendsPaysDailyAndExpires) {
    constexpr auto card = MonthCardType::AgentCar;
    EXPECT_FALSE(MonthCardHelper::Claim(card));
    MonthCardHelper::Unlock(card, Calendar::Now());
    // A second unlock adds its 30 days to the running card instead of starting over.
    MonthCardHelper::Unlock(card, Calendar::Now());
    EXPECT_EQ(MonthCardHelper::DaysLeft(card), 60);
    EXPECT_TRUE(MonthCardHelper::Claim(card));
    EXPECT_FALSE(MonthCardHelper::Claim(card));
    Pass(60);
    EXPECT_TRUE(MonthCardHelper::Claim(card));
    EXPECT_EQ(PlayerData().diamonds, 300u);
    // The clock now stands 60 days and one minute after the unlocks, just past the end.
    Pass(60 * 24 * 3600);
    EXPECT_EQ(MonthCardHelper::StateOf(card), ClaimState::Locked);
}

TEST_F(RewardRulesTest, GiftConditions) {
    // More coins are held than were ever earned, so the amount spent must stop at 0 and not wrap.
    // Role 2 has an entry with value 1 and does not count as owned, while role 1 with value 0
    // does.
    PlayerData() = {.totalCoins = 100,
                    .coins = 600,
                    .totalDiamonds = 50,
                    .diamonds = 20,
                    .ekPoint = 10,
                    .passNumber = 3,
                    .unlockedRoles = {{1, 0}, {2, 1}},
                    .endlessMaxLevel = 4,
                    .dailyTaskAd = 2,
                    .unLockEquip = {{1, 2}, {2, 3}, {3, 1}},
                    .level1EquipPass = {9},
                    .openGoldBoxTime = 6,
                    .continuefailNumber = 7};
    // Each keyword at the last number for which it holds, and the first for which it does not.
    const std::tuple<std::string, int, int> limits[] = {
        {"通关次数", 3, 4},         {"无尽模式等级", 4, 5},   {"获得总金币", 100, 101}, {"获得总钻石", 50, 51},
        {"当前剩余金币", 601, 600}, {"当前剩余钻石", 21, 20}, {"消费总金币", 0, 1},     {"消费总钻石", 30, 31},
        {"装备总等级", 6, 7},       {"装备等级数量,2", 2, 3}, {"杀敌数量", 10, 11},     {"是否有皮肤", 1, 2},
        {"是否没有皮肤", 3, 1},     {"白色装备通关", 9, 8},   {"开金箱子次数", 6, 7},   {"今日看广告", 2, 3},
        {"连续通关失败次数", 7, 8}};
    // The two balance keywords ask for less than the number: 600 coins pass at 601 and fail at
    // 600. The keyword that carries its own argument 2 counts equipment of level 2 or higher, here
    // two of the three pieces.
    for (const auto& [keyword, holds, fails] : limits) {
        EXPECT_EQ(UIHelper::CouldGiftCondition(keyword + ',' + std::to_string(holds)), true) << keyword;
        EXPECT_EQ(UIHelper::CouldGiftCondition(keyword + ',' + std::to_string(fails)), false) << keyword;
    }

    const std::pair<std::string_view, std::optional<bool>> forms[] = {{"", true},
                                                                      {"0", true},
                                                                      {"abc,5", true},
                                                                      {"通关次数,3&杀敌数量,10", true},
                                                                      {"通关次数,3&杀敌数量,50", false},
                                                                      {"通关次数,9|杀敌数量,10", true},
                                                                      {"通关次数,9|杀敌数量,50", false},
                                                                      {"通关次数,3|杀敌数量,x", true},
                                                                      {"通关次数", std::nullopt},
                                                                      {"通关次数,-1", std::nullopt},
                                                                      {"装备等级数量,2", std::nullopt}};
    // An unknown keyword holds, while a known one with a missing or negative number gives no
    // answer. In an alternative, a first side that holds settles it even if the second is
    // malformed.
    for (const auto& [text, expected] : forms) EXPECT_EQ(UIHelper::CouldGiftCondition(text), expected) << text;
}

TEST_F(RewardRulesTest, APackIsOfferedInsideItsWindowBelowItsLimitAndNeverWhenMangled) {
    const auto now = static_cast<int64_t>((Calendar::Now() - DateTime::UnixEpoch()).TotalSeconds());
    // The end time is the current second, which still counts as inside the window.
    const TarnwellSDK::CouldGiftOne pack{.activityid = "a", .endtime = now, .extradata = "装备等级数量,0,0;2;2;300"};
    const auto offers = [](const auto& one, UIHelper::GiftType type = UIHelper::GiftType::Limited) {
        return !UIHelper::CouldGiftFiltration({&one, 1}, type).empty();
    };
    EXPECT_TRUE(offers(pack));
    EXPECT_FALSE(offers(pack, UIHelper::GiftType::Shop));

    Log::SetConsoleLevel(Log::Level::Error);
    Random random;
    for (int i = 0; i < 2000; ++i) {
        auto mangled = pack;
        const int length = static_cast<int>(pack.extradata.size());
        // The literal offers eight bytes, its closing zero included. After the swap the text is
        // cut at a random length, possibly inside a multi-byte character, and may only be offered
        // if two semicolons are left.
        mangled.extradata[random.NextInt(length)] = ",;|&-9\xff"[random.NextInt(8)];
        mangled.extradata.resize(random.NextInt(length + 1));
        EXPECT_TRUE(!offers(mangled) || std::ranges::count(mangled.extradata, ';') >= 2) << mangled.extradata;
    }
    EXPECT_TRUE(WasLogged("is malformed"));

    PlayerData().couldGiftBuy["a"] = 2;
    EXPECT_FALSE(offers(pack));
    // One purchase is below the limit of 2 again, so the refusal a second later comes from the end
    // time alone.
    PlayerData().couldGiftBuy["a"] = 1;
    Pass(1);
    EXPECT_FALSE(offers(pack));
}

}  // namespace
}  // namespace Ember::Game::UINS
