#pragma once

#include <vector>

#include "core/data/Reward.h"
#include "progression/rewards/Today.h"

/// A season lasts a calendar month. Experience raises its level, and each level has a reward on each of two tracks.
namespace Ember::Game::UINS::BattlePassHelper {

enum class Track { Normal, Upgraded };

struct LevelAndExp {
    int level = 0;  ///< It has no upper bound, though the rewards do.
    int localExp = 0;
    int maxExp = 0;  ///< What `localExp` must reach for the next level.

    bool operator==(const LevelAndExp&) const = default;
};

/// Entry i of each belongs to level i + 1.
struct RewardLists {
    std::vector<EndlessModeRewardInfo> nomal, up;
};

/// Starts a new season, counted from now, unless one is running.
void RefreshBattlePassTime();
TimeSpan GetRemainTimeDay();

/// The upgraded track is open this season.
bool IsBuy();
/// Opens the upgraded track and saves.
void Unlock();

/// Counts double on the upgraded track. The caller saves.
void AddExp(int exp);
/// Lifts a player who is below the first level onto it.
void EnsureBaseExp();
LevelAndExp GetLevelAndExp();

RewardLists GetAllRewardList();
/// `Locked` until the level is reached and the track is open.
ClaimState StateOf(Track track, int level);
bool IsHaveCanReward();

/// Each returns false, with nothing changed or saved, when there was nothing to claim.
bool Claim(Track track, int level);
bool ClaimAll();

}  // namespace Ember::Game::UINS::BattlePassHelper
