/*
 * Writes a finished run into the save and reports wins to the tracking service. `Book` does the
 * main work in a fixed order: result, endless best, takings, achievements, endless rewards and
 * collection book, where later steps read what earlier ones wrote. `PayBonus` comes after it and
 * pays the same takings again for the advert. The daily task counts are kept apart from both, in
 * functions of their own.
 */
#include "progression/RunEnd.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/data/GameDataSystem.h"
#include "core/publishing/AdAndPurchase.h"
#include "core/save/Counters.h"
#include "core/save/SaveManager.h"
#include "progression/Grants.h"
#include "progression/TemporaryValue.h"
#include "progression/rewards/BattlePassHelper.h"
#include "progression/rewards/PiggyBank.h"

namespace Ember::Game::UINS::RunEnd {
namespace {

using SaveNS::PlayerData;
using SaveNS::SaveManager;

constexpr int ratingMapDex = 2;
constexpr int triplePercent = 8;
constexpr std::array<uint64_t, 5> reportedClears{3, 5, 7, 10, 20};

void Save() {
    SaveManager::Instance().SaveData();
}

// Returns a reference, so that one place can count the clear and another read the same counter.
uint64_t& ClearsLike(const MapData& map) {
    return map.isEndlessMode ? PlayerData().passEndlessNumber : PlayerData().passMianMapNumber;
}

void BookResult(const RunOutcome& run) {
    if (run.isFail) {
        AddCapped(PlayerData().continuefailNumber, 1);
    } else {
        // A win ends the row of failures.
        PlayerData().continuefailNumber = 0;
        ++ClearsLike(*run.map);
        AddCapped(PlayerData().PiggyBankDimond, PiggyBank::diamondsPerWin);
    }
    // Without a pass record no experience is added, but the rest is still saved.
    if (const BattlePassData* pass = GameData().GetBattlePassRewardData())
        BattlePassHelper::AddExp(run.isFail ? pass->failAddExp : pass->vectoryAddExp);
    Save();
}

void BookStarterEquipment() {
    bool added = false;
    for (const int worn : PlayerData().equipEquip) {
        // Picks worn pieces whose stored level is exactly 1. `insert` reports true only for an id
        // that was not in the set yet, so a run that adds nothing new skips the save.
        if (PlayerData().unLockEquip.GetOr(worn) == 1) added |= PlayerData().level1EquipPass.insert(worn).second;
    }
    if (added) Save();
}

void ReportVictory(const MapData& map) {
    const char* kind = map.isEndlessMode ? "endless" : "mission";
    const int64_t stage = map.isEndlessMode ? int64_t{PlayerData().endlessMaxLevel} + 1 : map.mapDex;
    AdAndPurchase::Track(fmt::format("{}_{}_complete", kind, stage));
    // `BookResult` has counted this clear already, so the third clear reads 3 here. The event goes
    // out only when the count equals a listed number.
    if (std::ranges::count(reportedClears, ClearsLike(map)) > 0)
        AdAndPurchase::Track(fmt::format("Clear{}_{}", kind, ClearsLike(map)));
}

void PayTakings(const RunRecord& run, int times) {
    // Pieces are credited once per round, while the gold is multiplied and paid in one go.
    for (int paid = 0; paid < times; ++paid) UIHelper::CreditPieces(run.equipFrameDic);
    // This saves the pieces too.
    SaveManager::Instance().TryChangeGolds(run.gold * times);
}

std::vector<const EndlessModeRewardInfo*> GrantEndlessRewards(const EndlessModeRewardData& table, bool isNewBest) {
    // An index from 0, so wave 0 reads the rewards of level 1. A wave past the end of the first
    // table pays nothing, not even a repeat reward.
    const size_t wave = TemporaryValue::CurrentWave;
    std::vector<const EndlessModeRewardInfo*> rewards;
    if (wave >= table.endlessModeRewards.size()) return rewards;

    // A new best earns the first-clear reward and the repeat reward together; otherwise only the
    // repeat reward is left.
    if (isNewBest) rewards.push_back(&table.endlessModeRewards[wave]);
    if (wave < table.endlessModeRepeatRewards.size()) rewards.push_back(&table.endlessModeRepeatRewards[wave]);
    // Dropped before the grant, so that the list returned holds only what was really given.
    std::erase_if(rewards, [](const Reward* reward) { return reward->rewardType == RewardType::None; });
    for (const EndlessModeRewardInfo* reward : rewards) UIHelper::SaveEndlessReward(*reward);
    return rewards;
}

}  // namespace

bool ClaimRatingRequest(const RunOutcome& run) {
    if (run.map->mapDex != ratingMapDex || PlayerData().isComment != 0) return false;
    // Set as the request is claimed, so a second call returns false even if the player never
    // answers.
    PlayerData().isComment = 1;
    return true;
}

RunHonours Book(const RunRecord& run) {
    BookResult(run);
    // Must come before the endless rewards, which need to know whether the best was raised. A
    // failed run never gets this far, because `&&` stops first.
    const bool isNewBest = !run.isFail && UIHelper::RefreshEndlessLevel();
    if (!run.isFail) {
        BookStarterEquipment();
        ReportVictory(*run.map);
    }
    PayTakings(run, 1);
    SaveManager::Instance().AddSkillNumber(run.killEnemy);

    // Follows the takings, because goals on total coins are checked against the save and not
    // against the run.
    RunHonours honours{.achivementDatas = UIHelper::RefeshAchivement(run)};
    if (!run.isFail && run.map->isEndlessMode)
        honours.endlessRewards = GrantEndlessRewards(run.map->endlessModeRewardData, isNewBest);
    UIHelper::RefreshHandBook(run);
    return honours;
}

void BookSettlement(const RunOutcome& run) {
    // Overwrites the level with this run's, whereas `RefreshDailyTask` adds to it.
    PlayerData().dailyTaskLevel = run.lastLevel;
    if (!run.isFail) AddCapped(PlayerData().dailyTaskPassStageNumer, 1);
    AddCapped(PlayerData().dailyTaskStartStagenumber, 1);
    AddCapped(PlayerData().enterGameNumber, 1);
    Save();
}

int RollBonus(Random& random) {
    // The draws 0 to 7 out of 0 to 99 give 3, which is 8 in 100.
    return random.NextInt(100) < triplePercent ? 3 : 2;
}

RecordList<AchivementData> PayBonus(const RunRecord& run, int times) {
    // `Book` has paid the takings once, so only the rest is due: with 200 gold and `times` 3,
    // another 400 are paid.
    PayTakings(run, times - 1);
    return UIHelper::RefeshAchivement(run);
}

void RefreshDailyTask(const RunRecord& run) {
    // Counts levels gained, not the level reached: a run that ends at level 8 adds 7.
    AddCapped(PlayerData().dailyTaskLevel, run.lastLevel - 1);
    AddCapped(PlayerData().dailyTaskKill, static_cast<int>(run.killEnemy));
    if (!run.isFail) {
        AddCapped(PlayerData().dailyTaskPassStageNumer, 1);
        AddCapped(PlayerData().passNumber, 1);
    }
    Save();
}

}  // namespace Ember::Game::UINS::RunEnd
