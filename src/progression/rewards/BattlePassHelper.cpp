/*
 * Runs the battle pass from the season's end, the experience, the purchase flag and the claimed
 * levels of each track, which are saved and reset together when a season starts. The level is not
 * stored but worked out from the experience on each call. Claiming goes through one list of what
 * is claimable now, marks the levels and then hands the rewards to UIHelper.
 */
#include "progression/rewards/BattlePassHelper.h"

#include "core/data/GameDataSystem.h"
#include "core/publishing/AdAndPurchase.h"
#include "core/save/Counters.h"
#include "core/save/SaveManager.h"
#include "progression/Grants.h"

namespace Ember::Game::UINS::BattlePassHelper {
namespace {

using SaveNS::PlayerData;
using SaveNS::SaveManager;

constexpr TimeSpan unknownSeasonLength{30 * TimeSpan::day};

const BattlePassData& Design() {
    const BattlePassData* pass = GameData().GetBattlePassRewardData();
    Require(pass != nullptr, "the design data have a battle pass");
    return *pass;
}

SaveNS::SaveSet& ClaimedLevels(Track track) {
    return track == Track::Normal ? PlayerData().battlePassNomalRecived : PlayerData().battlePassUpRecived;
}

struct Claimable {
    Track track;
    int level;
    EndlessModeRewardInfo reward;
};

/// By level, and within one the normal track first.
std::vector<Claimable> AllClaimable() {
    const RewardLists rewards = GetAllRewardList();
    std::vector<Claimable> found;
    for (int level = 1; level <= std::max(std::ssize(rewards.nomal), std::ssize(rewards.up)); ++level) {
        for (const Track track : {Track::Normal, Track::Upgraded}) {
            const auto& list = track == Track::Normal ? rewards.nomal : rewards.up;
            // The tracks may differ in length, so the level is checked against each list before
            // indexing.
            if (level <= std::ssize(list) && StateOf(track, level) == ClaimState::Claimable)
                found.push_back({track, level, list[level - 1]});
        }
    }
    return found;
}

}  // namespace

void RefreshBattlePassTime() {
    SaveNS::SaveData& save = PlayerData();
    const DateTime now = Calendar::Now();
    // An end that does not parse also starts a new season.
    if (const auto end = DateTime::Parse(save.battlePassEndTime); end && *end >= now) return;

    save.battlePassEndTime = now.AddMonths(1).ToString();
    save.isBattlePassBuy = false;
    save.battlePassExp = Design().baseExp;
    for (const Track track : {Track::Normal, Track::Upgraded}) {
        ClaimedLevels(track).clear();
        ClaimedLevels(track).present = true;
    }
    SaveManager::Instance().SaveData();
}

TimeSpan GetRemainTimeDay() {
    const auto end = DateTime::Parse(PlayerData().battlePassEndTime);
    // Negative when the season has ended and has not been refreshed.
    return end ? *end - Calendar::Now() : unknownSeasonLength;
}

bool IsBuy() {
    return PlayerData().isBattlePassBuy;
}

void Unlock() {
    // Experience already earned is not doubled afterwards, but upgraded rewards of levels already
    // reached become claimable at once.
    PlayerData().isBattlePassBuy = true;
    SaveManager::Instance().SaveData();
    AdAndPurchase::Track("BuyBattlePas");
}

void AddExp(int exp) {
    AddCapped(PlayerData().battlePassExp, exp);
    if (IsBuy()) AddCapped(PlayerData().battlePassExp, exp);
}

void EnsureBaseExp() {
    if (PlayerData().battlePassExp >= Design().baseExp) return;
    // Adds the base instead of setting it, so what was earned is kept: with a base of 100, 30
    // becomes 130, which is level 1 and 30 over.
    AddCapped(PlayerData().battlePassExp, Design().baseExp);
    SaveManager::Instance().SaveData();
}

LevelAndExp GetLevelAndExp() {
    const BattlePassData& pass = Design();
    LevelAndExp at{0, PlayerData().battlePassExp, pass.baseExp};
    // Each level costs LeveladdExp more than the last: with a base of 100 and 50 more each time,
    // 270 experience passes 100 and 150 and ends at level 2 with 20 of 200. The test on maxExp
    // prevents an endless loop when a level would cost nothing.
    while (at.localExp >= at.maxExp && at.maxExp > 0)
        at = {at.level + 1, at.localExp - at.maxExp, at.maxExp + pass.LeveladdExp};
    return at;
}

RewardLists GetAllRewardList() {
    RewardLists lists;
    for (const BattlePassRewardData& season : Design().BattlePassRewardDatas) {
        // Levels are numbered by reward, straight through the seasons: records with one and two
        // normal rewards fill normal levels 1, 2 and 3.
        for (const battlePassLevelReward& level : season.Reward) {
            lists.nomal.insert(lists.nomal.end(), level.nomalReward.begin(), level.nomalReward.end());
            lists.up.insert(lists.up.end(), level.upReward.begin(), level.upReward.end());
        }
    }
    return lists;
}

ClaimState StateOf(Track track, int level) {
    if (GetLevelAndExp().level < level) return ClaimState::Locked;
    if (ClaimedLevels(track).contains(level)) return ClaimState::Claimed;
    return track == Track::Normal || IsBuy() ? ClaimState::Claimable : ClaimState::Locked;
}

bool IsHaveCanReward() {
    return !AllClaimable().empty();
}

bool Claim(Track track, int level) {
    for (const Claimable& entry : AllClaimable()) {
        if (entry.track != track || entry.level != level) continue;
        // Marked before the reward is handed over, so a save made while granting already includes
        // the claim.
        ClaimedLevels(track).insert(level);
        UIHelper::SaveEndlessReward(entry.reward);
        return true;
    }
    return false;
}

bool ClaimAll() {
    std::vector<EndlessModeRewardInfo> rewards;
    // AllClaimable returns a list of its own, so marking levels here does not disturb the loop.
    for (const Claimable& entry : AllClaimable()) {
        ClaimedLevels(entry.track).insert(entry.level);
        rewards.push_back(entry.reward);
    }
    if (!rewards.empty()) UIHelper::SaveEndlessReward(rewards);
    return !rewards.empty();
}

}  // namespace Ember::Game::UINS::BattlePassHelper
